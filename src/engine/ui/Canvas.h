#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

/// The root of a tree of widgets, which are drawn and touched in hierarchy order. A canvas inside another only
/// matters when it overrides the sorting; disabling any canvas hides what is below it.
class Canvas : public Placeable<Canvas> {
public:
    enum class RenderMode {
        /// Over everything the cameras drew. World positions below it are screen pixels.
        Overlay,
        /// Fills the view of `WorldCamera` at `PlaneDistance`, so nearer things hide it. Without a camera, an overlay.
        Camera,
        /// A rectangle in the world, posed like any object.
        World,
    };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode Mode = RenderMode::Overlay;
    /// A world canvas without one is touched through the main camera.
    Ref<Camera> WorldCamera;
    float PlaneDistance = 1;
    /// Higher is in front; equal ones go by the order they were enabled in.
    int SortingOrder = 0;
    bool OverrideSorting = false;
    bool TakesTouches = true;
    /// Above every other canvas and immediate mode, and still touchable while the frame is held.
    bool SystemLayer = false;

    ScaleMode Scaling = ScaleMode::ScaleWithScreenSize;
    Vec2 ReferenceResolution{1080, 1920};
    /// 0 scales with the screen's width, 1 with its height.
    float MatchWidthOrHeight = 0;
    float ConstantScale = 1;

    /// Makes the object itself a canvas; below another canvas it fills its parent and overrides the sorting.
    static Canvas& AddTo(GameObject& object, int sortingOrder = 0);
    /// The same on a new child.
    static Canvas& Create(GameObject& parent, std::string name, int sortingOrder = 0);
    Canvas& InFrontOf(Camera& camera, float distance = 1);
    /// Stands in the world, `size` canvas units large, each of them `unit` world units.
    Canvas& InWorld(Vec2 size, float unit = 0.01f);
    Canvas& AsSystemLayer() { return SystemLayer = true, *this; }

    /// The canvas that decides how an object is shown, or null: the outermost on or above it, unless one on the way
    /// there has a mode of its own or is a system layer.
    static Canvas* RootOf(const GameObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }
    /// Screen pixels per canvas unit, for a canvas that fills the screen.
    float ScaleFactor() const;
    /// The camera through which it is seen; null for an overlay.
    Camera* ViewCamera() const;
    /// Sizes and poses a root canvas for the screen as it is now. Each frame's layout does so by itself.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool StandsAlone() const { return Mode != RenderMode::Overlay || SystemLayer; }

    /// Where the object stood before it was first fitted to the screen.
    std::optional<std::pair<Vec3, Quat>> _authoredPose;
};

/// Fades, disables or makes untouchable everything on and below its object.
class CanvasGroup : public Component, public Fadable {
public:
    bool Interactable = true;
    bool BlocksRaycasts = true;

    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = Math::Clamp01(alpha); }

private:
    float _alpha;
};

/// Clips the drawing and touching of everything on and below its object to its rectangle.
class RectMask : public Placeable<RectMask> {
public:
    static RectMask& Create(GameObject& parent, std::string name) { return Make(parent, std::move(name)); }
};
