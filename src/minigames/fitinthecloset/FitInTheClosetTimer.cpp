/*
 * Counts down from TimeLimit while ticking and, each frame, turns the share of time left into bar,
 * text and icon position, then raises OnTimesUp at most once per start.
 */
#include "minigames/fitinthecloset/FitInTheClosetTimer.h"

#include <fmt/core.h>

#include "engine/Time.h"
#include "engine/motion/Tween.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {
namespace {

constexpr float IconStepSeconds = 0.01f;

}  // namespace

void FitInTheClosetTimer::Initialize(SpritePtr scaredMan) {
    if (_scaredManImage) _scaredManImage->SetSprite(std::move(scaredMan));
}

void FitInTheClosetTimer::StartTimer() {
    _timeRemaining = TimeLimit;
    if (_timerText) _timerText->SetText(fmt::format("{0}", int(TimeLimit)));
    IsTimeTicking = true;
}

void FitInTheClosetTimer::OnUpdate() {
    if (!IsTimeTicking) return;
    const float share = TimeLimit > 0 ? _timeRemaining / TimeLimit : 0;
    if (_angryMan && !Tween::IsTweening(*_angryMan)) {
        // With 7.5 of 15 s left the share is 0.5 and the icon heads for x = 46, halfway between
        // -260 and 352.
        const float from = _angryMan->AnchoredPosition().x, to = Math::Lerp(AngryManEndX, AngryManStartX, share);
        Tween::Value(*_angryMan, from, to, IconStepSeconds, [icon = _angryMan](float x) {
            icon->SetAnchoredPosition({x, icon->AnchoredPosition().y});
        });
    }
    if (_countdownBar) _countdownBar->SetFill(share);
    if (_timerText) _timerText->SetText(fmt::format("{0}s", int(_timeRemaining)));
    _timeRemaining -= Time::Delta();
    if (_timeRemaining < 0) {
        // Cleared first, so a listener that calls StartTimer is not switched off again afterwards.
        IsTimeTicking = false;
        OnTimesUp();
    }
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
