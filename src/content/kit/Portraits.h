#pragma once

#include "content/kit/people/Look.h"
#include "engine/render/Sprite.h"

/// Head-and-shoulders pictures of people, for photos, profiles and ID cards: a square of `size` pixels with a
/// rounded backdrop, drawn from the same look as the person in the scene.
namespace kit::sprites {

SpritePtr Portrait(const Look& look, Color backdrop, int size = 256);
/// A swaddled baby; the look's `top` colours the blanket and its hair colour the tuft.
SpritePtr BabyPortrait(const Look& look, Color backdrop, int size = 256);

}  // namespace kit::sprites
