/*
 * Keeps a running noise level and turns a needle to show it. A change updates the level first and
 * then starts a turn; only the end of that turn decides whether the level is too high.
 * `_valueChanging` ties the two together: while it is set, falls are dropped, and a rise clears it
 * to take over.
 */
#include "minigames/onenightescaper/NoiseMeterBehaviour.h"

#include "engine/motion/Tween.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

void NoiseMeterBehaviour::UpdateTheBarRotation(float changeOfValue) {
    if (!_enabled) return;
    GameObject& needle = BarRectTransform->Object();
    if (changeOfValue > 0) {
        _valueChanging = false;
        Tween::CancelOn(needle);
    }
    if (_valueChanging) return;

    _valueChanging = true;
    _currentPercentage += changeOfValue;
    _barSpeed = changeOfValue > 0 ? RiseSeconds : FallSeconds;
    // Silence is reached: nothing more fades until the next step, which may leave the level a little below 0.
    if (_currentPercentage <= 0) return;

    // With the default offset of 75, a level of 0.1 gives 60 degrees and 0.5 gives 0; the clamp
    // holds a level of 1.04 at -75.
    const float angle = Math::Lerp(_rotationOffset, -_rotationOffset, Math::Clamp01(_currentPercentage));
    if (!Tween::IsTweening(needle)) {
        Tween::RotateLocal(needle, {0, 0, angle}, _barSpeed).OnComplete(Action(this, [this] { OnTurnEnded(); }));
    }

    if (changeOfValue > 0 && CheckForWarn()) {
        Animator->SetTrigger(WarnTrigger);
    } else {
        Animator->ResetTrigger(WarnTrigger);
    }

    if (WarningImage && !Tween::IsTweening(WarningImage->Object())) {
        // Clear up to half way, then twice the excess: a level of 0.75 gives an alpha of 0.5.
        const float alpha = Math::Clamp01((_currentPercentage - 0.5f) * 2);
        Tween::Tint(WarningImage->Object(), WarningImage->GetColor().WithAlpha(alpha), WarningFadeSeconds);
    }
}

void NoiseMeterBehaviour::OnTurnEnded() {
    if (_currentPercentage > FailLevel) {
        // Switched off before the event is raised, so no later change can raise it again.
        _enabled = false;
        OnFail();
    }
    _valueChanging = false;
}

bool NoiseMeterBehaviour::CheckForWarn() const {
    const float level = _currentPercentage;
    const auto within = [level](float low, float high) { return level > low && level < high; };
    return within(0.6f, 0.7f) || within(0.7f, 0.8f) || within(0.85f, 0.95f);
}

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
