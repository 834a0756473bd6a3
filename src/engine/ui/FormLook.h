#pragma once

#include "engine/render/Painter.h"

/// The look that toggles, input fields and drop-downs come with.
namespace FormLook {

inline constexpr Color Ink = Color::Hex(0x2b2140);

/// A white nine-sliced box with round corners.
inline SpritePtr Box() {
    static const SpritePtr box =
        Painter(48, 48).RoundedRect({0, 0, 48, 48}, 16, Colors::White).ToSprite(SpriteBorder::All(20));
    return box;
}

}  // namespace FormLook
