#pragma once

#include <string>
#include <vector>

#include "content/kit/people/Look.h"
#include "content/kit/places/Plan.h"

/// The flats of the sneaking-out game, apart from the set that shows them.
namespace content::escaper {

struct Night {
    std::string name;
    const kit::Plan* plan;
    kit::Look man, woman;
    /// Where he starts, and the points he tiptoes through, on the floor (x, z). The last is in the doorway.
    Vec2 start;
    std::vector<Vec2> path;
    /// The bed's middle on the floor and its turn (see `Placed::Turned`); she sleeps in it.
    Vec2 bed;
    float bedTurned = 0;
    /// The doorway is in the far wall.
    float doorX;
    /// Share of a step he covers of what is left to the next point, per second of the step.
    float speed = 0.7f;
    float stepNoise = 0.15f, fade = 0.04f;
};

/// Her studio: one room, the door past the foot of the bed.
Night Studio();
/// Her family's house: a long way round, past the living room.
Night Townhouse();

}  // namespace content::escaper
