#pragma once

#include <string>
#include <vector>

#include "content/kit/people/Look.h"

namespace content::reallifetinder {

struct Single {
    std::string name;
    kit::Look look;
    std::string bio;
};

/// One variant: who is in the queue, front first.
struct Queue {
    std::vector<Single> singles;
};

Queue SpeedDating();
/// The one for the rewarded item.
Queue CostumeParty();

}  // namespace content::reallifetinder
