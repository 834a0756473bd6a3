#pragma once

namespace MiniGames::RealLifeTinder {

/// Where the person at the front is swiped.
enum class TinderChoices { None = 0, Right = 1, Left = 2, Up = 3 };

}  // namespace MiniGames::RealLifeTinder
