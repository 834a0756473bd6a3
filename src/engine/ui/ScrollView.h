#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Layout.h"

/// Moves a larger rectangle behind its own by drag and wheel, with inertia, on unscaled time. It never scrolls past
/// the content's edges.
class ScrollView : public Placeable<ScrollView>, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> Content;
    bool Horizontal = false, Vertical = true;
    bool Inertia = true;
    /// Canvas units per wheel notch.
    float WheelStep = 120;
    /// With the new normalized position.
    Event<Vec2> Scrolled;

    /// A masked, touchable view with an empty full-width `Content` that hangs from its top.
    static ScrollView& Create(GameObject& parent, std::string name);
    /// Makes the content a column of full-width children, each as tall as it prefers, that grows with them.
    ScrollView& AsList(float spacing = 0, Insets padding = {});

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void StopMovement() { _velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// How far the view's bottom left corner lies inside the content, and how far it can.
    Vec2 Offset() const;
    Vec2 Range() const;
    void ScrollTo(Vec2 offset);

    Vec2 _velocity{0}, _draggedThisFrame{0};
    bool _dragging = false;
};
