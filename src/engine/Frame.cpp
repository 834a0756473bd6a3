/*
 * Drives each frame in a fixed order: clocks, posted actions, input, scene, canvases, drawing,
 * then clean-up and saving. Focus, pause and the hold count live here; a pause or a hold skips the
 * scene's part while the rest goes on. Posted actions may come from other threads, so their queue
 * has a lock.
 */
#include "engine/Frame.h"

#include <mutex>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/GuiPass.h"

namespace {

bool focused = true, paused = false;
int holds = 0;
// Game time not yet covered by a physics step, carried from frame to frame.
float unsimulatedTime = 0;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

void RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        // Locked only for the swap: a running action may call Post without a deadlock, and what it
        // posts runs in the next frame.
        const std::lock_guard lock(postedMutex);
        actions.swap(posted);
    }
    for (const auto& action : actions) Log::Guard(action);
}

void RunPhysics() {
    // The slack keeps a frame of exactly one step from alternating between none and two.
    constexpr float slack = 1e-5f;
    // A frame of 1/30 s runs two steps; frames of 1/120 s run one every other time.
    for (unsimulatedTime += Time::Delta(); unsimulatedTime >= Time::PhysicsStep - slack;) {
        unsimulatedTime -= Time::PhysicsStep;
        Time::SetInsidePhysicsStep(true);
        Scene::RunPhysicsStepHooks();
        Physics::Step();
        Routines::RunPhysicsStep();
        Time::SetInsidePhysicsStep(false);
    }
}

void MoveScene() {
    Scene::RunStarts();
    RunPhysics();
    Scene::RunUpdates();
    Tween::UpdateAll();
    Routines::RunFrame();
    Animator::UpdateAll();
    // Comes after updates, tweens, routines and animators, so that it sees where they left things.
    Scene::RunLateUpdates();
    ParticleSystem::UpdateAll();
}

}  // namespace

void Frame::Run(double realSeconds, const std::function<void()>& draw) {
    // Settled before posted actions and input run, so a Hold or pause made by them stops the scene
    // from the next frame.
    const bool moving = !IsHeld() && !paused;
    if (moving) {
        Time::Advance(realSeconds);
    } else {
        Time::AdvanceRealOnly(realSeconds);
    }
    RunPosted();
    if (!paused) Input::Dispatch();
    if (moving) MoveScene();
    Canvases::Update();
    // Immediate mode only records here, so that this frame's picture holds it.
    if (moving) GuiPass::Run();
    if (draw) draw();
    if (moving) Routines::RunEndOfFrame();
    Scene::RunDestruction();
    Preferences::SaveInBackground();
}

void Frame::RunFor(double realSeconds) {
    for (long frames = std::lround(realSeconds * 60); frames > 0; --frames) Run();
}

void Frame::SetFocused(bool now) {
    if (std::exchange(focused, now) != now) Scene::NotifyFocus(now);
}

void Frame::SetPaused(bool now) {
    if (std::exchange(paused, now) == now) return;
    Scene::NotifyPause(now);
    // Follows the notice, so that what components store on pausing is written too.
    if (now) Preferences::Save();
}

void Frame::Quit() {
    SetFocused(false);
    SetPaused(true);
    Scene::NotifyQuit();
    Preferences::Save();
}

void Frame::Hold() {
    ++holds;
}
void Frame::Release() {
    // Stops at zero, so that a surplus Release cannot cancel a later Hold.
    holds = std::max(holds - 1, 0);
}
bool Frame::IsHeld() {
    return holds > 0;
}

bool Application::IsFocused() {
    return focused;
}
bool Application::IsPaused() {
    return paused;
}

void Application::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}
