/*
 * Gathers a floor plan in three stores that grow side by side: `_shell`, `_furniture` and the
 * blocking rectangles in `_solids`. The constructor lays ground and floor, and the chained calls
 * then append in any order. Nothing ties a drawn shape to its rectangle afterwards, so a method
 * that adds both must keep them in step. `AddPlan` takes only the solids from the plan, so its
 * scenery should come from that plan's `Finish`.
 */
#include "content/kit/places/Plan.h"

#include "engine/physics/Collider.h"

namespace kit {
namespace {

using namespace palette;

// Colliders have this height whatever the drawn one, so walls 0.9 high block as fully as tall
// ones.
constexpr float SolidHeight = 2;

}  // namespace

Plan::Plan(Vec2 size, const PlanStyle& style) : _size(size), _style(style) {
    AddGround();
    AddFloor();
}

// Centre lines lie half a thickness outside the floor, which puts the inner faces on its edge: for
// 6 by 9 and walls 0.3 thick, at x = ±3.15 and z = ±4.65. `doorWidth` parts the end points of the
// far walls, and `Wall` runs 0.15 past each, so 1.3 leaves 1 clear.
Plan& Plan::Surround(float doorX, float doorWidth) {
    const Vec2 half = _size / 2.f;
    const float t = _style.wallThickness / 2;
    Wall({-half.x - t, -half.y - t}, {half.x + t, -half.y - t});
    Wall({-half.x - t, -half.y - t}, {-half.x - t, half.y + t});
    Wall({half.x + t, -half.y - t}, {half.x + t, half.y + t});
    Wall({-half.x - t, half.y + t}, {doorX - doorWidth / 2, half.y + t});
    Wall({doorX + doorWidth / 2, half.y + t}, {half.x + t, half.y + t});
    return *this;
}

Plan& Plan::Backdrop(float height, Color paper, Color panelling) {
    const Vec2 half = _size / 2.f;
    const float t = _style.wallThickness;
    AddTallWall({{0, 0, half.y}}, _size.x, height, paper, panelling);
    // The solid lies behind the papered face, flush with it, and is two thicknesses longer to
    // close the corners with the side walls.
    _solids.push_back({{0, half.y + t / 2}, {_size.x + 2 * t, t}});
    for (const float side : {-1.f, 1.f}) {
        AddTallWall({{side * half.x, 0, 0}, {0, side * 90, 0}}, _size.y, height, paper, panelling);
        _solids.push_back({{side * (half.x + t / 2), 0}, {t, _size.y}});
    }
    return *this;
}

void Plan::AddTallWall(const Placement& foot, float length, float height, Color paper, Color panelling) {
    _shell.Push(foot);
    const int stripes = int(length / 0.4f);
    const float stripe = length / stripes;
    for (int i = 0; i < stripes; ++i) {
        _shell.Quad({{(i + 0.5f) * stripe - length / 2, height / 2, 0}}, {stripe, height},
                    Lighten(paper, float(i % 2) * 0.18f));
    }
    constexpr float PanelTop = 1.1f;
    _shell.Box({{0, PanelTop / 2, 0}}, {length, PanelTop, 0.04f}, panelling)
        .Box({{0, PanelTop, 0}}, {length, 0.07f, 0.1f}, White)
        .Box({{0, 0.08f, 0}}, {length, 0.16f, 0.08f}, White)
        .Box({{0, height - 0.12f, 0}}, {length, 0.24f, 0.14f}, White)
        .Pop();
}

Plan& Plan::Wall(Vec2 from, Vec2 to) {
    const float t = _style.wallThickness, h = _style.wallHeight;
    const Vec2 centre = (from + to) / 2.f;
    // Across the wall the difference is 0, leaving the thickness; along it, half a thickness is
    // added at each end, so walls that share a point fill their corner. From {-3, 0} to {-1, 0} at
    // 0.3 gives 2.3 by 0.3.
    const Vec2 size = glm::abs(to - from) + Vec2(t);
    _shell.Box({{centre.x, h / 2, centre.y}}, {size.x, h, size.y}, _style.wall, 0.04f)
        .Box({{centre.x, h + 0.02f, centre.y}}, {size.x + 0.04f, 0.06f, size.y + 0.04f}, _style.wallTop, 0.02f)
        .Box({{centre.x, 0.06f, centre.y}}, {size.x + 0.05f, 0.12f, size.y + 0.05f}, White);
    _solids.push_back({centre, size});
    return *this;
}

Plan& Plan::Put(const MeshPtr& prop, Vec3 position, float turned, float scale) {
    _furniture.Append({position, {0, 180 + turned, 0}, Vec3(scale)}, *prop);
    return *this;
}

Plan& Plan::Block(const MeshPtr& prop, Vec3 position, Vec2 footprint, float turned, float scale) {
    // The footprint is taken as given, neither turned nor scaled with the prop: for a quarter turn
    // the caller must swap its sides.
    _solids.push_back({{position.x, position.z}, footprint});
    return Put(prop, position, turned, scale);
}

Plan& Plan::Lay(const MeshPtr& prop, Vec3 position, float turned) {
    _shell.Append({position, {0, 180 + turned, 0}}, *prop);
    return *this;
}

void Plan::AddFloor() {
    const bool planks = _style.flooring == Flooring::Planks;
    const Vec2 cell = planks ? Vec2(0.35f, 1.8f) : Vec2(0.7f);
    const float contrast = _style.flooring == Flooring::Tiles ? 0.45f : 0.07f;
    const Vec2 half = _size / 2.f;
    for (int column = 0; column * cell.x < _size.x; ++column) {
        const float x0 = column * cell.x - half.x, width = std::min(cell.x, _size.x - column * cell.x);
        const float offset = planks ? float(column % 3) * 0.6f : 0;
        for (float z0 = -half.y - offset; z0 < half.y; z0 += cell.y) {
            const float from = std::max(z0, -half.y), to = std::min(z0 + cell.y, half.y);
            // Staggered planks start before the edge, so the row can be -1; squaring it below
            // keeps the remainder from going negative. Rounding absorbs the error that builds up
            // in z0.
            const int row = int(std::lround((z0 + half.y) / cell.y));
            const int tone = planks ? (column * 2 + row * row) % 3 : (column + row) % 2;
            _shell.Quad({{x0 + width / 2, 0.005f, (from + to) / 2}, {90, 0, 0}}, {width, to - from},
                        Lighten(_style.floor, float(tone) * contrast));
        }
    }
}

// Ground at -0.01, paving at -0.005 and floor at 0.005 keep their order without flickering.
void Plan::AddGround() {
    _shell.Quad({{0, -0.01f, 0}, {90, 0, 0}}, _size * 4.f, _style.ground);
    // Paving round the walls, so that the building does not sit on the lawn like a box.
    _shell.Quad({{0, -0.005f, 0}, {90, 0, 0}}, _size + Vec2(1.4f), Lighten(Shade(_style.ground, 0.25f), 0.5f));
}

GameObject& AddPlan(GameObject& parent, const Plan& plan, const Scenery& scenery) {
    GameObject& room = scenery.AddTo(parent);
    GameObject& solids = room.Child("Solids");
    for (const Footprint& solid : plan.Solids()) {
        solids.Child("Solid", {solid.centre.x, SolidHeight / 2, solid.centre.y})
            .Add<BoxCollider>(Vec3(solid.size.x, SolidHeight, solid.size.y));
    }
    return room;
}

}  // namespace kit
