#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace content::robbery {

/// Something lying about in one of the rooms.
struct Thing {
    std::string name;
    MeshPtr (*mesh)();
    /// On the floor of its room, or on a piece of furniture; in metres from the room's middle.
    Vec3 at;
    float turned = 0;
    /// The picture on the list; none for a decoy.
    SpritePtr (*picture)() = nullptr;
};

/// Two rooms: what to take from each, in the list's order, and what only gets in the way.
struct House {
    std::string name;
    std::vector<Thing> firstRoom, secondRoom, decoysFirst, decoysSecond;
};

House ExFlat();

}  // namespace content::robbery
