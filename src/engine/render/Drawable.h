#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

class Camera;

/// Something that cameras see. A subclass that overrides `OnEnable` or `OnDisable` calls the one here too.
class Drawable : public Component {
public:
    /// Blended things are drawn by rising order, then from far to near.
    int SortingOrder = 0;

    /// Called only when a picture is drawn, once for each camera that sees it. Must not change the scene.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;
    /// By default, when the camera's mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// The point whose distance from the camera sorts it.
    virtual Vec3 SortingPoint() const { return Object().Position(); }

protected:
    void OnEnable() override { Roster<Drawable>::Join(this); }
    void OnDisable() override { Roster<Drawable>::Leave(this); }
};
