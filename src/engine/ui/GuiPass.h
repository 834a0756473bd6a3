#pragma once

#include "engine/Math.h"

/// Immediate mode as the frame loop and the pointer see it. Positions are screen pixels from the bottom left, and
/// refer to the controls as the last pass placed them.
namespace GuiPass {

/// Runs every component's `OnGui`, then places what they asked for.
void Run();

bool Covers(Vec2 position);
void Press(Vec2 position);
void Drag(Vec2 delta);
void Release(Vec2 position, bool mayClick);
void Wheel(Vec2 position, Vec2 notches);
/// Takes the keyboard from the text field that has it.
void DropFocus();

}  // namespace GuiPass
