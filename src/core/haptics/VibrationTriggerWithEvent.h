/*
 * Forwards haptic requests to `VibrationManager`, whose lock and setting still decide whether
 * anything plays.
 */
#pragma once

#include "core/haptics/VibrationManager.h"
#include "engine/scene/Component.h"

namespace Utilities {

/// Lets animation cues and buttons play haptics.
class VibrationTriggerWithEvent : public Component {
public:
    void TriggerVibration(HapticTypes hapticType) { Managers::VibrationManager::Vibrate(hapticType); }
    // Up and down differ in sharpness alone, 1 against 0.3; the intensity is the caller's.
    void TriggerTransientHapticUp(float intensity) { Managers::VibrationManager::TransientVibration(intensity, 1); }
    void TriggerTransientHapticDown(float intensity) {
        Managers::VibrationManager::TransientVibration(intensity, 0.3f);
    }
};

}  // namespace Utilities
