#pragma once

#include "content/kit/places/Room.h"

namespace kit {

struct PlanStyle {
    Color floor = palette::Wood;
    Flooring flooring = Flooring::Planks;
    Color wall = palette::Peach;
    /// Seen from above, the tops of the walls.
    Color wallTop = palette::Cream;
    /// Around the building.
    Color ground = palette::Mint;
    float wallHeight = 0.9f;
    float wallThickness = 0.3f;
};

/// Something that stops a walker: a rectangle of the floor, in x and z.
struct Footprint {
    Vec2 centre;
    Vec2 size;
};

/// A building seen from above, for games played on the floor: a floor of `size` around the origin, low walls, the
/// furniture, and the lawn around it, merged into one `Scenery`. Walls and the furniture that is `Block`ed are also
/// solid footprints, which `AddTo` turns into static colliders.
///
///     static const Plan flat = Plan({6, 9}).Surround(1.5f).Wall({-3, 0}, {-1, 0}).Block(props::Sofa(), {2, 0, -2},
///     {2.1f, 0.9f});
class Plan {
public:
    explicit Plan(Vec2 size, const PlanStyle& style = {});

    /// The four outer walls, with a doorway of that width at `doorX` in the far wall (+z).
    Plan& Surround(float doorX, float doorWidth = 1.3f);
    /// Tall walls along the far side (+z) and both sides, papered in stripes over panelling like a `Room`'s, for a
    /// building looked into from the south; the near side is left open, or to a low `Wall`. Solid like the others.
    Plan& Backdrop(float height, Color paper, Color panelling = palette::Cream);
    /// A straight wall between two points of the floor that share an x or a z.
    Plan& Wall(Vec2 from, Vec2 to);
    /// Furniture, its front towards the camera unless turned (see `Placed::Turned`).
    Plan& Put(const MeshPtr& prop, Vec3 position, float turned = 0, float scale = 1);
    /// The same, and solid over that footprint.
    Plan& Block(const MeshPtr& prop, Vec3 position, Vec2 footprint, float turned = 0, float scale = 1);
    /// Rugs and the like, which cast no shadow.
    Plan& Lay(const MeshPtr& prop, Vec3 position = {}, float turned = 0);

    Vec2 Size() const { return _size; }
    const std::vector<Footprint>& Solids() const { return _solids; }
    Scenery Finish() const { return {_shell.Build(), _furniture.Build()}; }

private:
    void AddFloor();
    void AddGround();
    void AddTallWall(const Placement& foot, float length, float height, Color paper, Color panelling);

    Vec2 _size;
    PlanStyle _style;
    MeshBuilder _shell, _furniture;
    std::vector<Footprint> _solids;
};

/// The finished scenery of a plan with a static box collider over each of its solid footprints.
GameObject& AddPlan(GameObject& parent, const Plan& plan, const Scenery& scenery);

}  // namespace kit
