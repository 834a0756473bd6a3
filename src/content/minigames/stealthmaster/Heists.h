#pragma once

#include <string>
#include <vector>

#include "content/kit/places/Plan.h"
#include "engine/Math.h"

/// The houses of the sneaking game, apart from the set that shows them.
namespace content::stealth {

struct Patrol {
    std::vector<Vec2> points;
    int start = 0;
    int direction = 1;
    float speed = 1.15f;
};

struct Heist {
    std::string name;
    const kit::Plan* plan;
    Vec2 thief, key;
    /// The doorway is in the far wall.
    float doorX;
    std::vector<Patrol> police;
    std::vector<Vec2> coins;
    Vec2 disguise;
    /// Where the camera stands and looks, and how wide it sees.
    Vec3 eye, at;
    float fieldOfView = 52;
};

/// One officer, a crossing and a key: the lesson.
Heist Lounge();
/// Two officers and a wall between the key and the door.
Heist Gallery();
/// Three officers, three rooms, and a patrol that turns a corner.
Heist Mansion();

}  // namespace content::stealth
