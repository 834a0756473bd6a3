/*
 * Keeps a finger down between tilts, so a change of direction glides on from the last tilt.
 */
#include "playtest/Stick.h"

namespace playtest {

void Stick::Tilt(Player& player, Vec2 direction, float seconds) {
    if (!_down) {
        player.Press(_home);
        _down = true;
    }
    const float length = glm::length(direction);
    // So short a direction has no usable angle, and dividing by a length of 0 would give NaN.
    const Vec2 tilt = length > 1e-4f ? direction / length * _reach : Vec2(0);
    player.MoveTo(_home + tilt, seconds);
}

void Stick::Lift(Player& player) {
    if (!_down) return;
    player.Release();
    _down = false;
}

}  // namespace playtest
