#pragma once

#include "playtest/Bot.h"

namespace playtest {

/// A thumb on a floating joystick: it goes down where the stick should appear and tilts it by gliding, never further
/// than `reach` from where it went down, so the stick is never towed and the tilt is exactly the glide's direction.
///
///     stick.Tilt(player, {0, 1});   // walk up the screen
///     stick.Lift(player);           // let go
class Stick {
public:
    /// `home` is where the thumb goes down, in screen pixels; `reach` is below the stick's radius.
    Stick(Vec2 home, float reach) : _home(home), _reach(reach) {}

    /// Puts the thumb down if it is up, then glides it over `seconds` to tilt the stick along `direction` (screen
    /// axes, x right and y up). A zero direction centres it.
    void Tilt(Player& player, Vec2 direction, float seconds = 0.12f);
    void Lift(Player& player);
    bool IsDown() const { return _down; }

private:
    Vec2 _home;
    float _reach;
    bool _down = false;
};

}  // namespace playtest
