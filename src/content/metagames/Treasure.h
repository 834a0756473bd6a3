#pragma once

#include "content/kit/Palette.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// The shiny things that prizes are made of, in world units, seen from -z. Each mesh is made once and shared.
namespace content::treasure {

inline constexpr Color Gold = Color::Hex(0xffc93c), DeepGold = Color::Hex(0xe89a1c), PaleGold = Color::Hex(0xfff0a8);

/// A gold key about 1 long, lying along x with its bow on the left.
MeshPtr Key();
/// A coin about 1 across, facing -z.
MeshPtr Coin();
/// A cut gem about 1 across, facing -z.
MeshPtr Gem(Color color = kit::palette::Blue);
/// A chest about 1.3 wide standing on its origin, without its lid; the lid hinges at (0, 0.62, 0.4).
MeshPtr ChestBody(Color wood, Color bands);
MeshPtr ChestLid(Color wood, Color bands);
/// A round balloon about 1 across around its origin, with its knot below.
MeshPtr BalloonSkin(Color color);
/// The string that hangs from a balloon's knot, 1 long.
MeshPtr BalloonString();

/// Shiny, for anything gold.
MaterialPtr Shiny();
/// See-through, for a balloon with something inside.
MaterialPtr Clear(float alpha = 0.55f);
/// Takes no light, for glows.
MaterialPtr Glowing();

}  // namespace content::treasure
