/*
 * Gives the feedback for one thing being run into, picked by its type: an animator trigger, a
 * particle object, a vibration, or hiding the thing itself. It reports no outcome to the run.
 */
#include "minigames/ropedrop/RopeDropCollision.h"

#include "core/haptics/VibrationManager.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

using Managers::VibrationManager;

void RopeDropCollision::OnHit() {
    switch (CollisionType) {
        case CollisionTypes::Die:
            if (_animator) _animator->SetTrigger("Die");
            VibrationManager::Vibrate(HapticTypes::Failure);
            break;
        // Buzzes like a deadly hit but sends no trigger, so an assigned animator stays as it is.
        case CollisionTypes::Awning:
            VibrationManager::Vibrate(HapticTypes::Failure);
            break;
        case CollisionTypes::Coin:
            if (_animator) _animator->SetTrigger("Coin");
            if (_particleSystem) _particleSystem->SetActive(true);
            VibrationManager::Vibrate();
            break;
        case CollisionTypes::Pants:
        case CollisionTypes::Shirt:
            Object().SetActive(false);
            VibrationManager::Vibrate(HapticTypes::Success);
            break;
        case CollisionTypes::FinishLine:
            break;
    }
}

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
