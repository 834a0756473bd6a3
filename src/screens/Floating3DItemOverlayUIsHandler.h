#pragma once

#include "engine/scene/GameObject.h"

class Camera;

/// Measures the world rectangle that the overlay camera sees at the depth of the 3D overlays. One in the scene.
class Floating3DItemOverlayUIsHandler : public Component {
public:
    Ref<Camera> _camera;
    /// Holds all 3D overlay content; its distance from the camera is the rectangle's depth.
    Ref<GameObject> _overlaysParent;

    static Vec3 ViewportTopLeft() { return _topLeft; }
    static Vec3 ViewportBottomRight() { return _bottomRight; }

    /// Comes before any of the static operations.
    void Initialize();
    /// Measures again, after a change of resolution.
    static void UpdateBorders();
    /// The point's z is its depth in front of the overlay camera.
    static Vec3 ScreenPointToOverlayUIPoint(Vec3 screenPoint);
    /// Hides or shows all 3D overlay content at once.
    static void SetActiveCurrentFloatingObject(bool active);

private:
    static inline Ref<Camera> _sharedCamera;
    static inline Ref<GameObject> _sharedParent;
    static inline Vec3 _topLeft, _bottomRight;
};
