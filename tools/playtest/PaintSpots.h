#pragma once

#include <functional>
#include <optional>

#include "engine/effects/Paintable.h"

namespace playtest {

/// How a painting bot looks over a surface for work left to do.
struct PaintSearch {
    /// Whether the texel still wants painting, as a person would see it.
    std::function<bool(int x, int y)> todo;
    /// Every how many texels it looks, along both axes.
    int step = 2;
    /// A patch with fewer texels to do than this is done enough.
    float fewest = 4;
    /// How much more a far patch must hold to be preferred to a nearer one.
    float preference = 1.5f;
};

/// The middle of the patch of the surface, one of six by six, with most work left, nearest `near` among near equals,
/// in the surface's own plane; none when all is done. `near` is in that plane too.
std::optional<Vec2> WorstPatch(PaintableTexture& surface, Vec2 near, const PaintSearch& search);

}  // namespace playtest
