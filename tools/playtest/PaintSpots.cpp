/*
 * Sums the unfinished texels into a coarse grid, then picks a patch by weighing its count against
 * its distance. The answer is the mean position of the texels found there, so it leans towards the
 * work.
 */
#include "playtest/PaintSpots.h"

#include <array>

namespace playtest {

std::optional<Vec2> WorstPatch(PaintableTexture& surface, Vec2 near, const PaintSearch& search) {
    constexpr int Patches = 6;
    const Texture& picture = *surface.Texture();
    std::array<std::array<Vec3, Patches>, Patches> patches{};  // Sums of x, y and the count.
    for (int y = 1; y < picture.Height(); y += search.step) {
        for (int x = 1; x < picture.Width(); x += search.step) {
            if (search.todo(x, y))
                patches[size_t(y * Patches / picture.Height())][size_t(x * Patches / picture.Width())] += Vec3(x, y, 1);
        }
    }
    std::optional<Vec2> best;
    float bestCount = 0, bestDistance = 0;
    for (const auto& row : patches) {
        for (const Vec3& patch : row) {
            if (patch.z < search.fewest) continue;
            // Half a texel shifts to its centre: a mean x of 24.5 in a picture 100 wide on a
            // surface 2 wide gives -0.5.
            const Vec2 local = (Vec2(patch) / patch.z + 0.5f) / picture.Size() * surface.Size - surface.Size / 2.f;
            const float distance = glm::distance(local, near);
            // With a preference of 1.5 and a best count of 40, a patch above 60 wins from
            // anywhere, and one above 26.7 only if it is nearer. A nearer, smaller pick leaves the
            // count at 40, so the bar does not sink step by step.
            if (!best || patch.z > bestCount * search.preference ||
                (patch.z > bestCount / search.preference && distance < bestDistance)) {
                best = local, bestCount = std::max(bestCount, patch.z), bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace playtest
