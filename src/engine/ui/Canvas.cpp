/*
 * Finds the canvas that decides for an object and fits root canvases to the screen or to a
 * camera's view. RootOf underlies the rest: view camera, scale and fit are worked out from the
 * root's settings, even when asked of a nested canvas. The fit overwrites the object's pose, so
 * the earlier one is kept for InWorld.
 */
#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/ui/Canvases.h"

namespace {

/// Leaves an object alone that is posed so already: moving it would make everything below work out its matrix again.
void SetWorldPose(GameObject& object, Vec3 position, Quat rotation, float scale) {
    Vec3 localScale(scale);
    if (const GameObject* parent = object.Parent()) {
        const Vec3 above = parent->WorldScale();
        // A parent flattened to zero on some axis cannot be divided out, so the pose is left as it
        // is.
        if (above.x * above.y * above.z == 0) return;
        localScale /= above;
        position = parent->InverseTransformPoint(position);
        rotation = Math::Inverse(parent->Rotation()) * rotation;
    }
    if (object.LocalPosition() != position) object.SetLocalPosition(position);
    if (object.LocalRotation() != rotation) object.SetLocalRotation(rotation);
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
}

}  // namespace

Canvas& Canvas::AddTo(GameObject& object, int sortingOrder) {
    Canvas& canvas = object.GetOrAdd<Canvas>();
    canvas.SortingOrder = sortingOrder;
    if (canvas.IsRoot()) {
        canvas.FitToScreen();
    } else {
        canvas.Stretched().OverrideSorting = true;
    }
    return canvas;
}

Canvas& Canvas::Create(GameObject& parent, std::string name, int sortingOrder) {
    return AddTo(parent.Child(std::move(name)), sortingOrder);
}

Canvas& Canvas::InFrontOf(Camera& camera, float distance) {
    Mode = RenderMode::Camera;
    WorldCamera = camera;
    PlaneDistance = distance;
    FitToScreen();
    return *this;
}

Canvas& Canvas::InWorld(Vec2 size, float unit) {
    Mode = RenderMode::World;
    Sized(size).Object().SetLocalScale(unit);
    // Puts back the pose that a fit to the screen, such as the one in OnEnable, had replaced.
    if (_authoredPose) Object().SetLocalPosition(_authoredPose->first).SetLocalRotation(_authoredPose->second);
    _authoredPose.reset();
    return *this;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* outermost = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (auto* canvas = at->Get<Canvas>()) {
            // The nearest canvas that stands alone ends the climb; plain overlays are passed, each
            // replacing the last. A plain canvas below a world canvas thus belongs to the world
            // canvas, whatever lies above that.
            if (canvas->StandsAlone()) return canvas;
            outermost = canvas;
        }
    }
    return outermost;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = *RootOf(Object());
    if (root.Mode == RenderMode::Overlay) return nullptr;
    // Only a world canvas falls back on the main camera; camera mode without a camera gives null
    // and counts as an overlay.
    return root.WorldCamera || root.Mode == RenderMode::Camera ? root.WorldCamera.Get() : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(Object());
    if (root.Scaling == ScaleMode::ConstantPixelSize) return root.ConstantScale;
    const Camera* camera = ViewCamera();
    const Vec2 ratio = (camera ? camera->PixelArea().Size() : Screen::Size()) / root.ReferenceResolution;
    // A weighted geometric mean: 2160 by 2400 pixels against 1080 by 1920 gives ratios 2 and 1.25,
    // so 2 at match 0, 1.25 at match 1 and about 1.58 at 0.5.
    return std::pow(ratio.x, 1 - root.MatchWidthOrHeight) * std::pow(ratio.y, root.MatchWidthOrHeight);
}

void Canvas::FitToScreen() {
    if (Mode == RenderMode::World || !IsRoot()) return;
    // Only the first fit records the pose; later ones would record a fitted one.
    if (!_authoredPose) _authoredPose.emplace(Object().LocalPosition(), Object().LocalRotation());

    const Camera* camera = ViewCamera();
    const float scale = ScaleFactor();
    const Vec2 size = (camera ? camera->PixelArea().Size() : Screen::Size()) / scale;
    Rectangle().SetSize(size);
    if (camera) {
        const GameObject& eye = camera->Object();
        // The scale is the view's height over the canvas height: 9.6 world units for 1920 canvas
        // units make 0.005.
        SetWorldPose(Object(), eye.Position() + eye.Forward() * PlaneDistance, eye.Rotation(),
                     camera->ViewSizeAt(PlaneDistance).y / size.y);
    } else {
        SetWorldPose(Object(), {Screen::Size() / 2.f, 0}, Quat(1, 0, 0, 0), scale);
    }
}

void Canvas::OnEnable() {
    Canvases::JoinOverlay();
    Roster<Canvas>::Join(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
}
