#pragma once

#include <optional>

#include "engine/scene/GameObject.h"

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace Anchors {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchors

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Insets() = default;
    Insets(float all) : Insets(all, all) {}
    Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect r) const { return {r.x + left, r.y + bottom, r.width - left - right, r.height - top - bottom}; }
};

class RectTransform;

/// Base of the components that occupy their object's rectangle.
class RectComponent : public Component {
public:
    /// The object's rectangle; one is added when it has none.
    RectTransform& Rectangle() const;
    /// In screen pixels: the upright box around the rectangle, and its middle.
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const { return ScreenRect().Center(); }

    /// So that a widget can be passed wherever a parent is asked for.
    operator GameObject&() const { return Object(); }

protected:
    void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) const;
    void Pin(Vec2 anchor, Vec2 position) const;
    void Resize(Vec2 size) const;
    void Shift(Vec2 position) const;
    void MovePivot(Vec2 pivot) const;

private:
    mutable Ref<RectTransform> _rectangle;
};

/// Gives a widget chainable placement. A new rectangle is 100 by 100, centred in its parent.
///
///     auto& card = Image::Create(canvas, "Card", sprite).At(Anchors::Top, {0, -400}).Sized({800, 300});
///     Text::Create(card, "Title", "Well done!", 90).Stretched(20).Outlined(ink, 6);
template <class Self, class Base = RectComponent>
class Placeable : public Base {
public:
    /// Puts the pivot that far from the anchor.
    Self& At(Vec2 position) { return this->Shift(position), Me(); }
    /// Anchors it to a point of the parent, and puts the pivot (still its centre unless changed) that far from there.
    Self& At(Vec2 anchor, Vec2 position) { return this->Pin(anchor, position), Me(); }
    Self& Sized(Vec2 size) { return this->Resize(size), Me(); }
    Self& Pivoted(Vec2 pivot) { return this->MovePivot(pivot), Me(); }
    /// Fills the parent but for a margin.
    Self& Stretched(Insets margin = {}) { return Spanning({0, 0}, {1, 1}, margin); }
    /// Fills that fraction of the parent but for a margin.
    Self& Spanning(Vec2 anchorMin, Vec2 anchorMax, Insets margin = {}) {
        this->Place(anchorMin, anchorMax, {margin.left, margin.bottom}, {-margin.right, -margin.top});
        return Me();
    }
    /// A full-width strip along the parent's top or bottom edge, `gap` away from it.
    Self& AlongTop(float height, float gap = 0) { return Spanning({0, 1}, {1, 1}, {0, gap, 0, -gap - height}); }
    Self& AlongBottom(float height, float gap = 0) { return Spanning({0, 0}, {1, 0}, {0, -gap - height, 0, gap}); }
    /// Turned anticlockwise.
    Self& Tilted(float degrees) { return this->Object().SetLocalEuler({0, 0, degrees}), Me(); }
    Self& Hidden() { return this->Object().SetActive(false), Me(); }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
    /// A new child of `parent` with a rectangle and this component.
    static Self& Make(GameObject& parent, std::string name) {
        Self& made = parent.Child(std::move(name)).template Add<Self>();
        made.Rectangle();
        return made;
    }
};

/// A rectangle around its object's origin, tied to the parent's rectangle by anchors; y is up.
///
/// The object's local position is where the pivot lies, so tweens, clips and `SetPosition` move a rectangle like any
/// other object, and the anchored position follows. An object without a rectangle passes its parent's on.
class RectTransform final : public Placeable<RectTransform> {
public:
    /// An empty rectangle, to group others.
    static RectTransform& Create(GameObject& parent, std::string name) { return Make(parent, std::move(name)); }
    static RectTransform& Of(GameObject& object) { return object.GetOrAdd<RectTransform>(); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// The size beyond that of the anchors' own rectangle.
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const;
    /// From the lower left anchor to the lower left corner, and likewise at the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    Vec2 Size() const;
    /// In the object's own space.
    Rect LocalRect() const;

    /// Changing anchors or pivot keeps the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchorMin(Vec2 min) { return SetAnchors(min, _anchorMax); }
    RectTransform& SetAnchorMax(Vec2 max) { return SetAnchors(_anchorMin, max); }
    RectTransform& SetPivot(Vec2 pivot);
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetOffsets(Vec2 min, Vec2 max);
    RectTransform& SetOffsetMin(Vec2 min) { return SetOffsets(min, OffsetMax()); }
    RectTransform& SetOffsetMax(Vec2 max) { return SetOffsets(OffsetMin(), max); }

    /// Between the object's own plane and screen pixels, through whatever shows its canvas.
    Vec2 LocalToScreen(Vec2 local) const;
    /// Nothing when the plane is seen edge on, lies behind the camera or has scale zero.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    /// For layout: takes note of the parent's rectangle as it is now.
    void FitInto(Rect parentRect) const;
    /// For layout groups: `start` counts from the parent's left or top edge. Being given the same slot again changes
    /// nothing, so a tween may carry an item away from it.
    void TakeSlot(int axis, float start, float size);

protected:
    void OnDisable() override { ForgetSlots(); }

private:
    void FollowParent() const;
    Vec2 AnchorPoint() const;
    void Reshaped(Vec2 anchoredPosition);
    void ForgetSlots() const { _slots[0] = _slots[1] = std::nullopt; }

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{100};
    // As of the last `FitInto`; no parent at all before the first.
    mutable std::optional<const GameObject*> _lastParent;
    mutable Rect _parentRect;
    mutable Vec3 _lastPosition;
    mutable std::optional<Vec2> _slots[2];
};
