#pragma once

#include <SDL.h>

#include "engine/Math.h"

namespace host {

/// The largest rectangle of the screen's shape that fits, centred, in an area of that size.
Rect Letterbox(Vec2 area);

/// Hands a pointer, key, focus or quit event of the window to the engine.
void Forward(const SDL_Event& event, SDL_Window* window);

}  // namespace host
