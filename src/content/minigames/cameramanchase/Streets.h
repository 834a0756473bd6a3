#pragma once

#include <string>
#include <vector>

#include "content/kit/people/Look.h"

/// The streets of the chase, apart from the set that shows them. Distances are in metres along the street.
namespace content::chase {

enum class Obstacle { Bin, Cone, Crates, Hydrant, Planter };

struct Hurdle {
    float along;
    /// To the right of the middle of the street, as the runners see it.
    float across;
    Obstacle kind;
};

struct Street {
    std::string name;
    kit::Look mother, cameraman;
    /// How far the street sways left and right of a straight line, and over what length it does so.
    float bend = 3.2f, wave = 17;
    /// Where the mother starts and stops; the cameraman starts at 0 and stops a little short of her.
    float motherStart = 14, motherEnd = 112, cameramanEnd = 109;
    /// She runs this far right of the middle, clear of everything in the cameraman's way.
    float motherLane = -2.2f;
    std::vector<Hurdle> hurdles;
};

/// Main street on a Saturday: bins, cones and crates along the shops.
Street MainStreet();

}  // namespace content::chase
