/*
 * Sets out a street of the chase as plain data: who runs, what they wear and where the obstacles
 * stand; sway and running distances keep the defaults of Street.
 */
#include "content/minigames/cameramanchase/Streets.h"

#include "content/kit/people/Cast.h"

namespace content::chase {

Street MainStreet() {
    using enum Obstacle;
    // Hurdles are listed by distance, from 20 to 98, inside the cameraman's run of 0 to 109. The
    // pairs at 46 and 80 leave the middle open.
    return {
        .name = "Main street",
        .mother = kit::cast::Lola,
        .cameraman = kit::cast::Bruno.With(kit::Hat::Cap).Wearing(kit::Outfit::TShirt, Color::Hex(0x35b8e8)),
        .hurdles = {{20, 0, Bin},
                    {27, -1.4f, Cone},
                    {33, 1.3f, Crates},
                    {40, 0, Planter},
                    {46, -1.6f, Hydrant},
                    {46, 1.6f, Cone},
                    {53, 0.2f, Bin},
                    {59, -1.2f, Crates},
                    {64, 1.5f, Cone},
                    {69, -0.2f, Planter},
                    {75, 1.4f, Bin},
                    {80, -1.4f, Cone},
                    {80, 1.5f, Hydrant},
                    {87, 0, Crates},
                    {93, -1.5f, Bin},
                    {98, 1.2f, Planter}},
    };
}

}  // namespace content::chase
