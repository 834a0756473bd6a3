#include <gmock/gmock.h>

#include "engine/render/MeshBuilder.h"

namespace {

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

/// The shadow pass draws a coarser copy of round shapes: far fewer triangles, the same slots, nearly the same outline.
TEST(ShadowCaster, RoundShapesCastFromACoarserCopyWithTheSameSlotsAndOutline) {
    const MeshPtr head = MeshBuilder()
                             .Detail(6)
                             .Sphere({}, 0.25f, Colors::White)
                             .Slot(1)
                             .Detail(3)
                             .Limb({0, -0.5f, 0}, {0, -0.2f, 0}, 0.08f, 0.06f, Colors::White)
                             .Torus({{0, 0.2f, 0}}, 0.2f, 0.03f, Colors::White)
                             .Build();
    const Mesh& caster = head->ShadowCaster();
    ASSERT_NE(&caster, head.get());
    EXPECT_LT(caster.TriangleCount() * 3, head->TriangleCount());
    ASSERT_EQ(caster.Slots().size(), head->Slots().size());
    for (const auto& slot : caster.Slots()) EXPECT_FALSE(slot.empty());
    EXPECT_LT(Largest(caster.LocalBounds().min - head->LocalBounds().min), 0.02f);
    EXPECT_LT(Largest(caster.LocalBounds().max - head->LocalBounds().max), 0.02f);

    // Appending carries the copy along, slot for slot.
    const MeshPtr twice = MeshBuilder().Append({}, *head).Append({{1, 0, 0}}, *head).Build();
    EXPECT_EQ(twice->ShadowCaster().TriangleCount(), 2 * caster.TriangleCount());
    EXPECT_EQ(twice->ShadowCaster().Slots().size(), head->Slots().size());
}

/// Shapes with nothing to simplify cast with their own triangles rather than keep a copy that saves nothing.
TEST(ShadowCaster, SharpShapesCastThemselves) {
    const MeshPtr crate = MeshBuilder()
                              .Box({}, Vec3(1), Colors::White)
                              .Quad({{0, 1, 0}}, {1, 1}, Colors::White)
                              .Detail(1)
                              .Sphere({}, 0.1f, Colors::White)
                              .Build();
    EXPECT_EQ(&crate->ShadowCaster(), crate.get());
}
