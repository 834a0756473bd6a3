#pragma once

#include "engine/scene/GameObject.h"

namespace kit {

/// A handle on something just put in a scene, for saying where it stands. Its front is its own +z, and it starts out
/// turned to -z, towards a camera that is not turned. Places are local to its parent, in metres.
template <class Self>
class Placed {
public:
    GameObject& Object() const { return *_object; }
    operator GameObject&() const { return *_object; }

    Self At(Vec3 position) const {
        _object->SetLocalPosition(position);
        return Chain();
    }
    /// From facing the camera; positive turns it towards the left of the screen.
    Self Turned(float degrees) const {
        _object->SetLocalEuler({0, 180 + degrees, 0});
        return Chain();
    }
    /// Turns about the vertical only. Place it first.
    Self Facing(const GameObject& target) const {
        _object->LookAt({target.Position().x, _object->Position().y, target.Position().z});
        return Chain();
    }
    Self Scaled(float factor) const {
        _object->SetLocalScale(factor);
        return Chain();
    }

protected:
    explicit Placed(GameObject& object) : _object(object) { object.SetLocalEuler({0, 180, 0}); }

private:
    Self Chain() const { return static_cast<const Self&>(*this); }

    Ref<GameObject> _object;
};

}  // namespace kit
