/*
 * Builds a room from its style and shows it as two objects. The constructor lays the floor and
 * three walls, leaving the side towards -z open; furnishing calls then append to one of two
 * builders. The choice decides the shadow: `Put` and `Hang` fill the furniture, which keeps its
 * shadow, while `Lay` joins the shell, whose shadow `AddTo` turns off.
 */
#include "content/kit/places/Room.h"

namespace kit {
namespace {

using namespace palette;

constexpr float WallHeight = 7, FloorStart = -7, PanelTop = 0.95f;

}  // namespace

GameObject& Scenery::AddTo(GameObject& parent) const {
    GameObject& room = parent.Child("Room");
    room.Child("Shell").Add<MeshRenderer>(shell).CastsShadow = false;
    room.Child("Furniture").Add<MeshRenderer>(furniture);
    return room;
}

Room::Room(const RoomStyle& style) : _style(style) {
    AddFloor();
    AddWall({{0, 0, style.backWall}}, style.width);
    for (const float side : {-1.f, 1.f}) {
        // Centred between the back wall and the floor's start: a back wall at 2.4 gives a length
        // of 9.4 around z = -2.3. The quarter turns face both walls inwards.
        AddWall({{side * style.width / 2, 0, (style.backWall + FloorStart) / 2}, {0, side * 90, 0}},
                style.backWall - FloorStart);
    }
}

Room& Room::Put(const MeshPtr& prop, Vec3 position, float turned, float scale) {
    _furniture.Append({position, {0, 180 + turned, 0}, Vec3(scale)}, *prop);
    return *this;
}

Room& Room::Hang(const MeshPtr& prop, Vec2 position, float scale) {
    // Stands off by 0.04, so the back of a prop 0.08 deep just meets the wall.
    return Put(prop, {position, _style.backWall - 0.04f}, 0, scale);
}

Room& Room::Lay(const MeshPtr& prop, Vec3 position) {
    _shell.Append({position, {0, 180, 0}}, *prop);
    return *this;
}

void Room::AddFloor() {
    const bool planks = _style.flooring == Flooring::Planks;
    const Vec2 cell = planks ? Vec2(0.35f, 1.8f) : Vec2(0.7f);
    const float contrast = _style.flooring == Flooring::Tiles ? 0.55f : 0.07f;
    for (int column = 0; column * cell.x < _style.width; ++column) {
        const float x = (column + 0.5f) * cell.x - _style.width / 2;
        // Staggered planks begin behind the back wall, which hides their extra length, so no cell
        // needs cutting there.
        const float start = _style.backWall + (planks ? column % 3 * 0.6f : 0);
        for (int row = 0; start - row * cell.y > FloorStart; ++row) {
            const int tone = planks ? (column * 2 + row * row) % 3 : (column + row) % 2;
            _shell.Quad({{x, 0, start - (row + 0.5f) * cell.y}, {90, 0, 0}}, cell,
                        Lighten(_style.floor, tone * contrast));
        }
    }
}

void Room::AddWall(const Placement& foot, float length) {
    _shell.Push(foot);
    const int stripes = int(length / 0.28f);
    const float stripe = length / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = (i + 0.5f) * stripe - length / 2;
        _shell.Quad({{x, WallHeight / 2, 0}}, {stripe, WallHeight}, Lighten(_style.wall, i % 2 * 0.25f));
        if (i % 2 == 0) continue;
        // Just in front of the panelling's face at -0.02. One and a half stripes wide on every
        // second stripe, the panels leave gaps of half a stripe.
        _shell.Quad({{x, 0.54f, -0.026f}}, {stripe * 1.5f, 0.56f}, Shade(_style.panelling, 0.06f));
    }
    _shell.Box({{0, PanelTop / 2, 0}}, {length, PanelTop, 0.04f}, _style.panelling)
        .Box({{0, PanelTop, 0}}, {length, 0.06f, 0.09f}, White)
        .Box({{0, 0.07f, 0}}, {length, 0.14f, 0.08f}, White)
        .Pop();
}

}  // namespace kit
