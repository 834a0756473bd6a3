#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

/// The needle meter of how much noise the sneaking has made, from 0 (quiet) to 1. Each change turns the needle to
/// match; a turn that ends above `FailLevel` wakes her, freezes the meter and raises `OnFail`.
///
/// A rise always takes over from a turn in progress. A fall waits for the needle: while it is still turning, the fall
/// is dropped, so the noise fades by one step for each completed turn.
class NoiseMeterBehaviour : public Component {
public:
    static constexpr float FailLevel = 0.95f;
    /// Seconds of a needle turn.
    static constexpr float RiseSeconds = 0.2f, FallSeconds = 0.25f, WarningFadeSeconds = 0.1f;
    static constexpr const char* WarnTrigger = "Warn";

    Event<> OnFail;

    /// Takes "Warn" while the noise climbs through a danger band, and "Finish" when the night is over.
    Ref<::Animator> Animator;
    /// The needle, turned about z.
    Ref<RectTransform> BarRectTransform;
    /// Shown more strongly the louder it gets, from half way up.
    Ref<Image> WarningImage;
    /// The needle's angle at silence; at full noise it is the negative.
    float _rotationOffset = 75;

    void UpdateTheBarRotation(float changeOfValue);
    /// Whether the noise is in one of the bands that warn: (0.6, 0.7), (0.7, 0.8) or (0.85, 0.95).
    bool CheckForWarn() const;

    float CurrentPercentage() const { return _currentPercentage; }
    bool IsValueChanging() const { return _valueChanging; }
    bool IsEnabled() const { return _enabled; }

private:
    void OnTurnEnded();

    float _currentPercentage = 0;
    float _barSpeed = RiseSeconds;
    bool _valueChanging = false;
    bool _enabled = true;
};

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
