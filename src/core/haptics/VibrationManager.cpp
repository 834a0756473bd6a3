#include "core/haptics/VibrationManager.h"

#include "core/AssetsManager.h"
#include "core/data/GameDataManager.h"
#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "services/Services.h"

namespace Managers {
namespace {

enum class Rank { Free, Plain, Preset, Transient, Pattern };

constexpr float SingleHapticHoldSeconds = 0.2f;

struct State {
    Rank lock = Rank::Free;
    Tween lockTimer, pattern, patternEnd;
};

State& Shared() {
    static State state;
    return state;
}

/// Holds the lock for that many real seconds. False when haptics are off or the lock's holder does not rank lower.
bool TakeLock(Rank rank, float seconds = SingleHapticHoldSeconds) {
    State& state = Shared();
    if (!VibrationManager::IsVibrateEnabled() || state.lock >= rank) return false;
    state.lock = rank;
    state.lockTimer.Cancel();
    state.lockTimer =
        Tween::Delay(AssetsManager::Instance(), seconds, [] { Shared().lock = Rank::Free; }).IgnoreTimeScale();
    return true;
}

void EndPattern() {
    Shared().lock = Rank::Free;
    Shared().pattern.Cancel(true);
}

}  // namespace

bool VibrationManager::IsVibrateEnabled() {
    return GameDataManager::IsVibrateEnabled();
}

void VibrationManager::Vibrate() {
    if (TakeLock(Rank::Plain)) Services::GetHaptics().Vibrate();
}

void VibrationManager::Vibrate(HapticTypes hapticType) {
    if (TakeLock(Rank::Preset)) Services::GetHaptics().PlayPreset(hapticType);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
    if (TakeLock(Rank::Transient)) Services::GetHaptics().PlayTransient(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticTypes hapticType, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
    TriggerVibration(std::vector{hapticType}, seconds, false, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<HapticTypes> hapticType, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
    if (hapticType.empty() || !TakeLock(Rank::Pattern, seconds)) return;
    State& state = Shared();
    state.pattern.Cancel();
    state.patternEnd.Cancel();

    // Copies of an action share its state, so the start and the repeats count on together.
    const Action playNext = [presets = std::move(hapticType), isRandom, played = size_t(0)]() mutable {
        const size_t index = isRandom ? size_t(Random::Range(0, int(presets.size()))) : played++ % presets.size();
        Services::GetHaptics().PlayPreset(presets[index]);
    };
    const float period = vibrateAmountForSecond > 0 ? 1 / vibrateAmountForSecond : std::numeric_limits<float>::max();
    const auto anchor = AssetsManager::Instance();
    state.pattern = Tween::Value(anchor, 0, 1, period, {})
                        .Repeat()
                        .CompleteOnEveryRepeat()
                        .IgnoreTimeScale(ignoreTimeScale)
                        .OnStart(playNext)
                        .OnComplete(playNext);
    state.patternEnd = Tween::Delay(anchor, seconds, &EndPattern).IgnoreTimeScale(ignoreTimeScale);
}

void VibrationManager::ReleaseVibration() {
    Shared().lockTimer.Cancel();
    Shared().patternEnd.Cancel();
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
