/*
 * Turns press and release into walking, and a ray cast each frame into the end of the run. Both
 * endings go through `Stop`, which sets `_isFinished`; from then on presses, releases and looks
 * are ignored, so `FinishGame` is called from here once at the most.
 */
#include "minigames/amazingpervert/Amazing_Player.h"

#include "minigames/amazingpervert/Amazing_Enemy.h"
#include "minigames/amazingpervert/Amazing_Gameplay.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

void Amazing_Player::InitPlayer(Ref<Amazing_Gameplay> gameplay) {
    _input->OnSelected.Add(this, &Amazing_Player::Selected);
    _input->OnRelease.Add(this, &Amazing_Player::Released);
    _amazingGameplay = gameplay;
}

void Amazing_Player::OnDestroy() {
    // The input may already be gone when this object is destroyed.
    if (!_input) return;
    _input->OnSelected.Remove(this, &Amazing_Player::Selected);
    _input->OnRelease.Remove(this, &Amazing_Player::Released);
}

void Amazing_Player::Selected(Vec3 /*ratio*/) {
    if (_isFinished) return;
    SetisMoving(true);
}

void Amazing_Player::Released() {
    if (_isFinished) return;
    SetisMoving(false);
}

void Amazing_Player::SetisMoving(bool moving) {
    _isMoving = moving;
    // Set once per press or release, not per frame: the default speed gives 2 units per second
    // until the finger lifts.
    _body->Velocity = moving ? -Math::Right * _speed : Vec3(0);
    _anim->SetTrigger(moving ? "Walk" : "Stop");
}

void Amazing_Player::OnUpdate() {
    if (_isFinished) return;
    // Only the nearest hit is tested, so a collider on another layer hides a sight box or the goal
    // behind it.
    vision = Physics::Raycast({_rayStart->Position(), _rayStart->Forward()}, _rayLength);
    if (!vision) return;
    const int layer = vision->Target->Object().Layer();
    if (layer == Amazing_Enemy::SightLayer) {
        Busted();
    } else if (layer == GoalLayer) {
        Win();
    }
}

void Amazing_Player::Stop() {
    _isFinished = true;
    SetisMoving(false);
}

void Amazing_Player::Busted() {
    if (_isFinished) return;
    Stop();
    // Comes after the "Stop" trigger that `Stop` has just set, so the animator receives both in
    // one frame.
    _anim->SetTrigger("Busted");
    _amazingGameplay->FinishGame(false);
}

void Amazing_Player::Win() {
    if (_isFinished) return;
    Stop();
    _anim->SetTrigger("Win");
    _amazingGameplay->FinishGame(true);
}

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
