#pragma once

#include "content/kit/places/Room.h"

/// Furnished rooms that fill the picture of a default `Stage`, with the floor around the origin left free to act on.
namespace kit {

enum class Mood { Peach, Mint, Sky, Lilac, Night };

GameObject& LivingRoom(GameObject& parent, Mood mood = Mood::Peach);
GameObject& Bedroom(GameObject& parent, Mood mood = Mood::Lilac);
GameObject& Bathroom(GameObject& parent, Mood mood = Mood::Sky);
GameObject& Office(GameObject& parent, Mood mood = Mood::Mint);
GameObject& Restaurant(GameObject& parent, Mood mood = Mood::Peach);
/// A café with a table in the middle and a bar on the right, around x = 2.
GameObject& Cafe(GameObject& parent, Mood mood = Mood::Peach);
/// A talk-show stage: curtains, a sunburst and an arch of bulbs.
GameObject& Studio(GameObject& parent, Mood mood = Mood::Lilac);

}  // namespace kit
