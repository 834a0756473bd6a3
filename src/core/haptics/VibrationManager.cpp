#include "core/haptics/VibrationManager.h"

#include "core/AssetsManager.h"
#include "core/data/GameDataManager.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "services/Services.h"

namespace Managers {
namespace {

/// The levels of the lock; a request is refused while the lock is at its own level or above.
enum Rank { Free = -1, Plain = 1, Preset = 2, Transient = 3, Pattern = 6 };

constexpr float SingleHapticHoldSeconds = 0.2f;

struct State {
    int _androidVibrating = Free;
    /// Frees the lock.
    Utilities::TweenWrapper _androidDelayWrapper;
    /// The running pattern, and the timer that ends it.
    Utilities::TweenWrapper _triggerWrapper, _delayWrapper;
};

State& Shared() {
    static State state;
    return state;
}

/// Holds the lock for that many real seconds. False when haptics are off or the lock's holder does not rank lower.
bool TakeLock(Rank rank, float seconds = SingleHapticHoldSeconds) {
    State& state = Shared();
    if (!VibrationManager::IsVibrateEnabled() || state._androidVibrating > rank - 1) return false;
    state._androidVibrating = rank;
    state._androidDelayWrapper.Cancel();
    state._androidDelayWrapper =
        Tween::Delay(AssetsManager::Instance(), seconds, [] { Shared()._androidVibrating = Free; }).IgnoreTimeScale();
    return true;
}

void EndPattern() {
    Shared()._androidVibrating = Free;
    Shared()._triggerWrapper.Cancel(true);
}

}  // namespace

bool VibrationManager::IsVibrateEnabled() {
    return GameDataManager::IsVibrateEnabled();
}

void VibrationManager::Vibrate() {
    if (TakeLock(Plain)) Services::GetHaptics().Vibrate();
}

void VibrationManager::Vibrate(HapticTypes hapticType) {
    if (TakeLock(Preset)) Services::GetHaptics().PlayPreset(hapticType);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
    if (TakeLock(Transient)) Services::GetHaptics().PlayTransient(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticTypes hapticType, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
    TriggerVibration(std::vector{hapticType}, seconds, false, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<HapticTypes> hapticType, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
    if (hapticType.empty() || !TakeLock(Pattern, seconds)) return;
    State& state = Shared();
    state._triggerWrapper.Cancel();
    state._delayWrapper.Cancel();

    // Copies of an action share its state, so the start and the repeats count on together.
    const Action playNext = [presets = std::move(hapticType), isRandom, played = size_t(0)]() mutable {
        const size_t index = isRandom ? size_t(Random::Range(0, int(presets.size()))) : played++ % presets.size();
        Services::GetHaptics().PlayPreset(presets[index]);
    };
    const float period = vibrateAmountForSecond > 0 ? 1 / vibrateAmountForSecond : std::numeric_limits<float>::max();
    const auto anchor = AssetsManager::Instance();
    state._triggerWrapper = Tween::Value(anchor, 0, 1, period, {})
                                .Repeat()
                                .CompleteOnEveryRepeat()
                                .IgnoreTimeScale(ignoreTimeScale)
                                .OnStart(playNext)
                                .OnComplete(playNext);
    state._delayWrapper = Tween::Delay(anchor, seconds, &EndPattern).IgnoreTimeScale(ignoreTimeScale);
}

void VibrationManager::ReleaseVibration() {
    Shared()._androidDelayWrapper.Cancel();
    // Ending the timer's work here, rather than through it, plays a running pattern's last haptic just the same.
    Shared()._delayWrapper.Cancel();
    EndPattern();
    Services::GetHaptics().StopAll();
}

void VibrationManager::StopAllHaptics() {
    if (IsVibrateEnabled()) Services::GetHaptics().StopAll();
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness, float, bool threaded) {
    Services::GetHaptics().UpdateContinuous(intensity, sharpness, threaded);
}

void VibrationManager::ManifestAdder() {
    Services::GetHaptics().Vibrate();
}

}  // namespace Managers
