#pragma once

#include "content/kit/people/Look.h"
#include "engine/render/Sprite.h"

namespace kit {

/// A flat head-and-shoulders picture of a person, on a round backdrop of `backdrop`, for chats, cards and contact
/// lists. Made once for each look and backdrop.
SpritePtr Portrait(const Look& look, Color backdrop);

}  // namespace kit
