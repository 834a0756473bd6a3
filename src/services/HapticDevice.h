#pragma once

#include "base/Enum.h"

NAMED_ENUM(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact, None);

namespace Services {

/// Intensity and sharpness run from 0 to 1.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;

    /// The device's plain vibration.
    virtual void Vibrate() = 0;
    virtual void PlayPreset(HapticTypes preset) = 0;
    virtual void PlayTransient(float intensity, float sharpness) = 0;
    virtual void UpdateContinuous(float intensity, float sharpness, bool threaded) = 0;
    virtual void StopAll() = 0;
};

}  // namespace Services
