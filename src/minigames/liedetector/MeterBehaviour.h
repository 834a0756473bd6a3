#pragma once

#include "engine/scene/Component.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {

/// The lie meter's needle, which swings to a reading and then trembles there.
class MeterBehaviour : public Component {
public:
    /// From the worst lie to the plain truth.
    enum class LieMeter { ExtremeLiar = 0, Red = 1, Orange = 2, Yellow = 3, Lime = 4, Green = 5, Truthful = 6 };

    /// The needle's angle for a reading, in degrees about the pivot's forward axis: lies to the negative side. A value
    /// off the scale gives 1.
    static float AngleOf(LieMeter lieMeter);

    /// Turns about its own forward axis.
    Ref<GameObject> _meterPivot;

    void UpdateMeter(LieMeter lieMeter);
    /// Swings the needle to `_lieValue` in 0.2 s, then keeps it trembling until the next reading.
    void NewPoint();

    float LieValue() const { return _lieValue; }

private:
    float _lieValue = 0;
};

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
