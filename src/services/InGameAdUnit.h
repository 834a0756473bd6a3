#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

NAMED_ENUM(AdUnitRatio, Box, Portrait, Landscape, WideLandscape);

/// Marks the renderer on its object as a surface that in-game advertising may fill, such as a poster or a billboard.
/// Until an ad arrives the surface shows whatever main texture the game gave it.
class InGameAdUnit : public Component {
public:
    AdUnitRatio ratio = AdUnitRatio::Box;
};
