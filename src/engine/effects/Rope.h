#pragma once

#include "engine/render/Drawable.h"

/// Ties a point of the rope on its parent to an object: the point `At` of the way along (0 the start, 1 the end)
/// follows `Target`'s position every physics step. Without a target that point hangs free. Retarget it at any time,
/// to the rope's own object, say, to let go of whatever held it.
class RopeAttachment : public Component {
public:
    Ref<GameObject> Target;
    float At = 0;

    void Retarget(GameObject* target) { Target = target; }
};

/// A rope of equal links that hangs, swings and follows the `RopeAttachment`s on its object's children. It moves only
/// in physics steps, so it rests at time scale 0, and is drawn as a round-looking band that faces the camera. It
/// collides with nothing.
///
///     auto& rope = root.Child("Rope").Add<Rope>();
///     rope.Length = 3;
///     auto& top = rope.Object().Child("Top").Add<RopeAttachment>();
///     top.Target = &beam;
class Rope : public Drawable {
public:
    /// In world units, at rest.
    float Length = 2;
    int Links = 24;
    float Thickness = 0.05f;
    Color Tint = Color::Hex(0xc89a62);
    /// Share of the speed lost per second.
    float Drag = 0.6f;
    /// Rounds of length correction per step: more is stiffer and costs more.
    int Stiffness = 8;

    /// The points from the start to the end, in world space; empty until the rope first moves or is laid out.
    const std::vector<Vec3>& Points() const { return _points; }
    /// Lays the rope out straight from its first attachment: towards its last one when that is fixed, else downwards.
    void Lay();

    void Draw(DrawList& list, const Camera& camera) override;
    Vec3 SortingPoint() const override;

protected:
    void OnPhysicsStep() override;

private:
    std::vector<std::pair<size_t, Vec3>> Pins() const;

    std::vector<Vec3> _points, _previous;
};
