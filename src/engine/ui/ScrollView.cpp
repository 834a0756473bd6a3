/*
 * Scrolls by shifting the content's anchored position under a view that stays put. Drag, wheel,
 * coasting and SetNormalizedPosition all go through ScrollTo, which limits the offset, moves the
 * content and raises Scrolled. Drag events add up in _draggedThisFrame, from which OnLateUpdate
 * measures a velocity while the drag lasts; afterwards the same method spends that velocity as
 * inertia.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

/// The share of its speed that coasting content keeps after a second, and the speed at which it stops.
constexpr float SpeedKeptPerSecond = 0.135f, RestingSpeed = 5;
/// How quickly the measured speed follows the finger, per second.
constexpr float SpeedTracking = 20;

}  // namespace

ScrollView& ScrollView::Create(GameObject& parent, std::string name) {
    GameObject& object = Image::Create(parent, std::move(name), Colors::Clear);
    object.Add<RectMask>();
    auto& view = object.Add<ScrollView>();
    view.Content = RectTransform::Create(object, "Content").Pivoted(Anchors::Top).AlongTop(0);
    return view;
}

ScrollView& ScrollView::AsList(float spacing, Insets padding) {
    GameObject& content = Content->Object();
    content.Add<ColumnLayout>(spacing, Alignment::Top).Padded(padding).Controlling(true, true).Expanding(true, false);
    content.Add<SizeFitter>();
    return *this;
}

Vec2 ScrollView::Offset() const {
    const Vec3 corner = Content->Object().TransformPoint({Content->LocalRect().Min(), 0});
    return Rectangle().LocalRect().Min() - Vec2(Object().InverseTransformPoint(corner));
}

Vec2 ScrollView::Range() const {
    return Content->Size() - Rectangle().Size();
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!Content) return Anchors::TopLeft;
    const Vec2 offset = Offset(), range = Range();
    // An axis with nothing to scroll reports the left or the top, which also avoids dividing by
    // zero.
    return {range.x > 0 ? Math::Clamp01(offset.x / range.x) : 0, range.y > 0 ? Math::Clamp01(offset.y / range.y) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!Content) return;
    // The content may have grown in this very frame.
    Layout::Rebuild(Object());
    StopMovement();
    ScrollTo(Range() * position);
}

void ScrollView::ScrollTo(Vec2 offset) {
    const Vec3 scale = Object().WorldScale();
    // A view flattened to zero scale has no inverse transform, which Offset needs.
    if (scale.x * scale.y == 0) return;
    const Vec2 range = Range(), current = Offset();
    Vec2 shift(0);
    // With a range of 600, a request for 700 becomes 600. Content 200 shorter than the view with a
    // pivot of 1 gets -200, which lines up the top edges.
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? Horizontal : Vertical)) continue;
        // Content smaller than the view rests where its pivot says.
        const float allowed =
            range[axis] > 0 ? std::clamp(offset[axis], 0.f, range[axis]) : range[axis] * Content->Pivot()[axis];
        // The request was limited, so coasting ends on this axis while the other may go on.
        if (allowed != offset[axis]) _velocity[axis] = 0;
        // Content moves against the offset: going from 100 to 150 shifts it by -50.
        shift[axis] = current[axis] - allowed;
    }
    // Keeps a resting view from raising Scrolled every frame, since OnLateUpdate calls this even
    // at zero velocity.
    if (glm::length(shift) < 0.01f) return;
    Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);
    Scrolled(NormalizedPosition());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto from = Rectangle().ScreenToLocal(event.position - event.delta);
    const auto to = Rectangle().ScreenToLocal(event.position);
    if (!Content || !from || !to) return;
    _draggedThisFrame += *from - *to;
    ScrollTo(Offset() + *from - *to);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!Inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!Content) return;
    // Without vertical scrolling the wheel's y drives x instead: a y of -1 adds one WheelStep to
    // the x offset.
    const Vec2 notches = Vertical ? event.scrollDelta : Vec2(event.scrollDelta.x - event.scrollDelta.y, 0);
    StopMovement();
    ScrollTo(Offset() + notches * WheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Emptied before the early return, so movement from a frame without time is not counted in a
    // later one.
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (!Content || seconds <= 0) return;
    if (_dragging) {
        // A finger held still feeds in zeros, so the speed dies away before release. A frame of
        // 1/60 s covers a third of the difference.
        _velocity = Math::Lerp(_velocity, dragged / seconds, seconds * SpeedTracking);
        return;
    }
    // The power makes the decay independent of frame rate: two half-second frames keep the same
    // share as one full second.
    _velocity *= std::pow(SpeedKeptPerSecond, seconds);
    if (glm::length(_velocity) < RestingSpeed) StopMovement();
    ScrollTo(Offset() + _velocity * seconds);
}

void ScrollView::OnDisable() {
    // A view disabled in mid-drag must not still count as dragged when it is enabled again.
    _dragging = false;
    StopMovement();
}
