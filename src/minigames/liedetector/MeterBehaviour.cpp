/*
 * Turns a reading into a needle angle, swings the needle there and leaves it trembling. Each new
 * reading replaces the motion of the one before.
 */
#include "minigames/liedetector/MeterBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {
namespace {

constexpr float SwingSeconds = 0.2f, TrembleSeconds = 0.35f, TrembleDegrees = 3;

}  // namespace

float MeterBehaviour::AngleOf(LieMeter lieMeter) {
    switch (lieMeter) {
        case LieMeter::ExtremeLiar:
            return -85;
        case LieMeter::Red:
            return -60;
        case LieMeter::Orange:
            return -38;
        case LieMeter::Yellow:
            return 1;
        case LieMeter::Lime:
            return 30;
        case LieMeter::Green:
            return 65;
        case LieMeter::Truthful:
            return 83;
    }
    return 1;
}

void MeterBehaviour::UpdateMeter(LieMeter lieMeter) {
    _lieValue = AngleOf(lieMeter);
    NewPoint();
}

void MeterBehaviour::NewPoint() {
    // The tremble has no end of its own, so it must be cancelled here or it would go on pulling at
    // the needle during the new swing.
    Tween::CancelOn(_meterPivot);
    Tween::RotateLocal(_meterPivot, {0, 0, _lieValue}, SwingSeconds).OnComplete([pivot = _meterPivot] {
        // The tremble starts from the angle the needle really has after the swing, and reaches 3
        // degrees from it.
        const float z = pivot->LocalEuler().z;
        Tween::RotateLocal(pivot, {0, 0, z + TrembleDegrees}, TrembleSeconds).SetEase(Ease::Shake).PingPong(-1);
    });
    Managers::VibrationManager::ContinuousHaptic(0.35f, 0.2f, 0.2f, this, false);
}

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
