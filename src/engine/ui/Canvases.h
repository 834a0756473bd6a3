#pragma once

#include "engine/Math.h"

class Graphic;

/// All canvases together, for the frame loop and the pointer.
namespace Canvases {

/// The orders in which canvases and immediate mode draw over the cameras.
inline constexpr int OverlayOrder = 0, ImmediateOrder = 100, SystemOrder = 200;

/// For the frame loop, before drawing and also while held: fits every canvas to the screen and runs the layouts.
void Update();

enum class Group { Game, System };
/// The topmost graphic of that group that takes a touch there, or null.
Graphic* Raycast(Vec2 screen, Group group);

/// Makes sure that overlay canvases are drawn.
void JoinOverlay();

}  // namespace Canvases
