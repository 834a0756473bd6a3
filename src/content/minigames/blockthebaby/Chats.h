#pragma once

#include <array>
#include <string>

#include "content/kit/people/Look.h"
#include "content/kit/places/Rooms.h"

namespace content::blockthebaby {

/// Someone who keeps calling the phone's owner "baby".
struct Texter {
    std::string name;
    kit::Look look;
    /// The first try, the second after it was blocked or got through, and how they leave.
    std::string first, second, leaving;
};

/// One level: whose phone it is, who guards it, and who texts.
struct Chat {
    std::string phone;
    kit::Look guardian, owner;
    kit::Mood room;
    std::string intro, won, lost;
    std::array<Texter, 7> texters;
};

Chat MikesPhone();
Chat TinasPhone();
Chat ReginaldsPhone();

}  // namespace content::blockthebaby
