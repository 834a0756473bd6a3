#pragma once

#include "core/sound/SoundManager.h"

namespace Utilities {

/// Plays a sound from an animation event.
class TriggerSoundWithAnimatorEvent : public Component {
public:
    /// Plays `Skreeve` whatever the event names.
    bool _isQuambo = false;

    void TriggerSound(SoundTypes soundTypes) {
        SoundManager::PlayOneShot(_isQuambo ? SoundTypes::Skreeve : soundTypes);
    }
};

}  // namespace Utilities
