#pragma once

#include "services/HapticDevice.h"

class Component;

namespace Managers {

/// All haptic feedback, under the player's vibration setting. A request is dropped while one of equal or higher rank
/// holds the lock: plain, preset, transient and pattern rank in that order. A single haptic holds it for 0.2 s, a
/// pattern for its length.
class VibrationManager {
public:
    static bool IsVibrateEnabled();

    static void Vibrate();
    static void Vibrate(HapticTypes hapticType);
    static void TransientVibration(float intensity, float sharpness);
    /// A pattern: plays when it starts, that many times a second, and when it ends.
    static void TriggerVibration(HapticTypes hapticType, float seconds, float vibrateAmountForSecond = 1,
                                 bool ignoreTimeScale = false);
    /// Takes the presets in turn, or at random.
    static void TriggerVibration(std::vector<HapticTypes> hapticType, float seconds, bool isRandom = false,
                                 float vibrateAmountForSecond = 1, bool ignoreTimeScale = false);
    /// Frees the lock and ends a pattern, whatever the setting.
    static void ReleaseVibration();
    static void StopAllHaptics();

    /// Continuous haptics are not played, so these two do nothing.
    static void ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*duration*/, Component* /*mono*/,
                                 bool /*threaded*/ = true) {}
    static void StopContinuousHaptic() {}
    static void UpdateContinuousHaptic(float intensity, float sharpness, float duration, bool threaded = true);

    /// One plain vibration, past the setting and the lock.
    static void ManifestAdder();
};

}  // namespace Managers
