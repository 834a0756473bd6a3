#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

/// The few widgets that the system layer is made of. They follow the game's look but cannot use its kit, which stands
/// on top of the services.
namespace Services::Local::Look {

inline constexpr Color Ink = Color::Hex(0x2b2140), SoftInk = Color::Hex(0x5d5278), Mist = Color::Hex(0xe9e3f7);
inline constexpr Color Green = Color::Hex(0x3fcf6f), Blue = Color::Hex(0x35b8e8), Gold = Color::Hex(0xffc93c);
inline constexpr Color Pink = Color::Hex(0xff5c8a), Violet = Color::Hex(0x8f6bff);

/// From back to front.
enum class Depth { Banner, Ad, Dialog };

/// A new root canvas on the system layer.
Canvas& Layer(std::string name, Depth depth);
/// Takes an object off the screen at once, also while the frame is held.
void Remove(const Ref<GameObject>& object);

/// A rounded rectangle; a radius of half its height makes a pill.
Image& Slab(GameObject& parent, std::string name, Color color, float radius);
/// A white card on a soft shadow, in the middle of its parent.
RectTransform& Card(GameObject& parent, Vec2 size);
/// A fat button with a lip.
Button& LipButton(GameObject& parent, std::string name, std::string label, Color color);
/// A coloured disc with an emoji on it.
Image& Medallion(GameObject& parent, std::string emoji, Color color, float diameter);

}  // namespace Services::Local::Look
