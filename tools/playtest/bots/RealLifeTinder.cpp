#include "engine/Application.h"
#include "minigames/reallifetinder/RealLifeTinder_Gameplay.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using MiniGames::RealLifeTinder::RealLifeTinder_Gameplay;

constexpr float LookingSeconds = 1.2f;

/// Trashes, dates and marries by turns, so that every way out is taken.
bool Play(Player& player) {
    const Ref<RealLifeTinder_Gameplay> gameplay = Scene::Find<RealLifeTinder_Gameplay>();
    if (!gameplay || !gameplay->CurrentLevel()) return false;
    const auto& level = *gameplay->CurrentLevel();
    if (level._input->inputDisabled || !level.CurrentChar()) return false;
    // Nothing may lie over the screen, such as the curtain of the level's start.
    const auto reach = TouchPoint(level._input->Object());
    if (!reach) return false;

    // Counted afresh for each level played.
    static const void* playing = nullptr;
    static int turn = 0;
    if (playing != &level) playing = &level, turn = 0;

    const Vec2 ways[] = {{-1, 0}, {1, 0}, {0, 1}};
    const Vec2 from = *reach;
    player.Wait(LookingSeconds);
    player.Swipe(from, from + ways[turn++ % 3] * (float(Screen::Width()) * 0.3f), 0.3f);
    return true;
}

const RegisterBot bot(MiniGameTypes::RealLifeTinder, Play);

}  // namespace
}  // namespace playtest
