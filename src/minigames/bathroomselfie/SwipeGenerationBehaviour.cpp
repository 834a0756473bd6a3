/*
 * Keeps a cursor into the list of directions, which is filled from the arrows' rotations at start
 * and then advanced one arrow at a time by Iterate.
 */
#include "minigames/bathroomselfie/SwipeGenerationBehaviour.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

void SwipeGenerationBehaviour::Iterate(bool forceIterate) {
    // On the last arrow the expectation stays where it is, so the index never runs past the list.
    if (_index >= std::ssize(_angles) - 1) return;
    if (forceIterate) {
        _firstIteration = true;
    } else if (!std::exchange(_firstIteration, true)) {
        return;
    }
    ++_index;
    _currentAngle = _angles[_index];
}

void SwipeGenerationBehaviour::DirectionAssigner() {
    for (int i = 0; i < std::ssize(_arrows) && i < std::ssize(_angles); ++i) {
        const float angle = _arrows[i]->Object().LocalEuler().z;
        // The comparisons are exact: an arrow at 45 matches none of them and keeps the direction
        // already in _angles.
        if (angle == 0) {
            _angles[i] = SwipeDirections::Up;
        } else if (angle == 90) {
            _angles[i] = SwipeDirections::Left;
        } else if (angle == 180) {
            _angles[i] = SwipeDirections::Down;
        } else if (angle == 270) {
            _angles[i] = SwipeDirections::Right;
        }
    }
}

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
