#pragma once

#include "engine/render/Sprite.h"

/// The pictures that widgets and effects are made of. Unless it says otherwise each is white, to be tinted.
namespace kit::sprites {

/// Nine-sliced, with corners of `CornerRadius` pixels.
inline constexpr float CornerRadius = 64;
SpritePtr Rounded();
/// Nine-sliced, with a lip and a dark soft shadow.
SpritePtr Card();

SpritePtr Circle();
SpritePtr Ring();
/// A dot that fades towards its rim.
SpritePtr Glow();
SpritePtr Rays();
/// Points down.
SpritePtr Tail();
SpritePtr RibbonEnd();

SpritePtr Star();
SpritePtr Sparkle();
SpritePtr Heart();
SpritePtr Cloud();
SpritePtr Drop();
SpritePtr Slip();
SpritePtr Streamer();

SpritePtr Tick();
SpritePtr Cross();
/// Points right.
SpritePtr Arrow();
SpritePtr Restart();
SpritePtr Vibration(bool on);

/// In their own colours.
SpritePtr VideoBadge();
SpritePtr Banknote();
/// A gloved hand whose fingertip is at `HandTip`, as a pivot.
SpritePtr Hand();
inline const Vec2 HandTip{0.39f, 0.95f};

}  // namespace kit::sprites
