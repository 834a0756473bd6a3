#pragma once

#include <string>
#include <vector>

#include "content/kit/people/Look.h"
#include "content/kit/places/Plan.h"

/// The parties of the double-date game, apart from the set that shows them.
namespace content::dates {

struct Exchange {
    /// What the date says, then the right and the wrong answer.
    std::string line, right, wrong;
};

struct Date {
    kit::Look look;
    /// Where the date stands; the playboy comes up from the south to meet them.
    Vec2 at;
    /// The last is never asked: a date ends on the answer before it.
    std::vector<Exchange> talk;
};

struct Guest {
    kit::Look look;
    Vec2 at;
    float turned = 0;
    bool sitting = false;
};

struct Party {
    std::string name;
    const kit::Plan* plan;
    Vec2 playboy;
    std::vector<Date> dates;
    std::vector<Guest> guests;
    Vec2 rose;
    bool disco = false;
};

/// Two dates at a garden party.
Party GardenParty();
/// Three dates at a club, under a disco light.
Party ClubNight();

}  // namespace content::dates
