#pragma once

#include "engine/ui/Image.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

enum class SwipeDirections { Up = 0, Down = 1, Left = 2, Right = 3, Empty = 4 };

/// The direction each arrow of the strip asks for, and the one expected now.
class SwipeGenerationBehaviour : public Component {
public:
    /// One per arrow; an arrow turned by a right angle sets its own when the strip starts.
    std::vector<SwipeDirections> _angles;
    /// In strip order.
    std::vector<Ref<Image>> _arrows;
    SwipeDirections _currentAngle = SwipeDirections::Up;

    /// Moves the expectation on to the next arrow. Unforced, the first call is only taken note of: it comes as the
    /// strip starts, before any arrow has reached the zone.
    void Iterate(bool forceIterate);
    /// Reads the directions from the arrows' turns: 0 is up, 90 left, 180 down and 270 right.
    void DirectionAssigner();
    SwipeDirections GetDirection() const { return _currentAngle; }

protected:
    void OnStart() override { DirectionAssigner(); }

private:
    int _index = 0;
    bool _firstIteration = false;
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
