#pragma once

#include "content/kit/Placed.h"
#include "content/kit/places/Props.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

/// A mesh as an object of its own, for whatever moves, is touched or is held.
class Prop : public Placed<Prop> {
public:
    Prop(GameObject& parent, std::string name, MeshPtr mesh) : Placed(parent.Child(std::move(name))) {
        Object().Add<MeshRenderer>(std::move(mesh));
    }
};

enum class Flooring { Planks, Tiles, Carpet };

struct RoomStyle {
    Color wall = palette::Peach;
    Color panelling = palette::Cream;
    Color floor = palette::Wood;
    Flooring flooring = Flooring::Planks;
    float width = 7;
    float backWall = 2.4f;  ///< Its z. The room is open towards -z, and its floor runs on under the camera.
};

/// A finished set, which costs two draws. Keep it in a static and add it to each scene that needs it.
struct Scenery {
    MeshPtr shell;  ///< Floor and walls, which cast no shadow.
    MeshPtr furniture;

    GameObject& AddTo(GameObject& parent) const;
};

/// Furnishes a room around the origin, merging all that never moves.
///
///     static const Scenery study = Room({.wall = palette::Mint})
///         .Put(props::Desk(), {0, 0, 1.5f})
///         .Hang(props::Clock(), {0.8f, 2.2f})
///         .Finish();
class Room {
public:
    explicit Room(const RoomStyle& style = {});

    /// Facing the camera unless turned; see `Placed::Turned`.
    Room& Put(const MeshPtr& prop, Vec3 position, float turned = 0, float scale = 1);
    /// On the back wall.
    Room& Hang(const MeshPtr& prop, Vec2 position, float scale = 1);
    /// For rugs and backdrops, which need no shadow.
    Room& Lay(const MeshPtr& prop, Vec3 position = {});
    Scenery Finish() const { return {_shell.Build(), _furniture.Build()}; }

private:
    void AddFloor();
    void AddWall(const Placement& foot, float length);

    RoomStyle _style;
    MeshBuilder _shell, _furniture;
};

}  // namespace kit
