#pragma once

#include "engine/Math.h"

/// The game's colours. Rooms are pastel; people and whatever can be touched are strong.
namespace kit::palette {

inline constexpr Color Peach = Color::Hex(0xffe3d1), Mint = Color::Hex(0x7fe0cf), Sky = Color::Hex(0xa8e4ff);
inline constexpr Color Wood = Color::Hex(0xf2c48d), Cream = Color::Hex(0xfff7ec), Lilac = Color::Hex(0xdcd0ff);
inline constexpr Color Blush = Color::Hex(0xffc4cf);

inline constexpr Color Blue = Color::Hex(0x35b8e8), Pink = Color::Hex(0xff5c8a), Violet = Color::Hex(0x8f6bff);
inline constexpr Color Gold = Color::Hex(0xffc93c), Orange = Color::Hex(0xff8a4c);

/// For yes and for no.
inline constexpr Color Green = Color::Hex(0x3fcf6f), Red = Color::Hex(0xff4d6d);

/// Ink stands in for black, Slate for grey; Night is the deep blue of dark scenes.
inline constexpr Color Ink = Color::Hex(0x2b2140), Slate = Color::Hex(0x9a93b5), Night = Color::Hex(0x232a66);
inline constexpr Color White = Colors::White;

/// A colour in shadow, which leans violet; `amount` is from 0 to 1.
constexpr Color Shade(Color color, float amount = 0.3f) {
    return color * Color{1 - amount * 0.85f, 1 - amount, 1 - amount * 0.6f, 1};
}

/// A colour that far on its way to white.
constexpr Color Lighten(Color color, float amount = 0.3f) {
    const auto lift = [amount](float part) { return part + (1 - part) * amount; };
    return {lift(color.r), lift(color.g), lift(color.b), color.a};
}

}  // namespace kit::palette
