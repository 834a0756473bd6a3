#pragma once

#include <string>
#include <vector>

#include "content/kit/people/Look.h"
#include "content/kit/places/Rooms.h"
#include "engine/motion/Clip.h"

namespace content::inspector {

/// Two people who flirt now and then, and can be photographed only while they do.
struct Couple {
    kit::Look cheater, lover;
    Vec3 at;
    /// Which way the pair faces, from facing the camera.
    float turned;
    /// Seconds into its cycle at which the pair starts, so that the couples take turns.
    float offset;
};

/// Someone who is just there, doing their thing.
struct Bystander {
    kit::Look look;
    Vec3 at;
    float turned;
    ClipPtr doing;
};

/// One place to inspect.
struct Place {
    std::string name;
    GameObject& (*room)(GameObject& parent, kit::Mood mood);
    kit::Mood mood;
    float backWall, halfWidth;
    std::vector<Couple> couples;
    std::vector<Bystander> bystanders;
    /// Extra dressing, for the place's mood.
    void (*dress)(GameObject& root);
};

Place BusyCafe();
Place CandlelitRestaurant();
Place OfficeParty();

}  // namespace content::inspector
