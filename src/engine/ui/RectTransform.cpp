/*
 * Ties each rectangle to its parent's by anchors, pivot and size delta, and derives its size and
 * anchored position whenever they are asked for. Getters call FollowParent first, so that a
 * re-parented object catches up before its numbers are used. Setters that change the shape end in
 * Reshaped, which writes the position, forgets layout slots and refits the children. Widgets reach
 * all this through RectComponent::Rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace {

Rect RectAbove(const GameObject& object) {
    const GameObject* parent = object.Parent();
    const RectTransform* above = parent ? parent->GetInParents<RectTransform>() : nullptr;
    // LocalRect makes the ancestor follow its own parent first, so a chain catches up from the top
    // down.
    return above ? above->LocalRect() : Rect{};
}

// Stops at the first rectangle on each branch, whose FitInto carries on below if anything changed.
// Inactive children are included.
void FitChildren(const GameObject& object, Rect rect) {
    for (const GameObject* child : object.Children()) {
        if (const auto* rectangle = child->Get<RectTransform>()) {
            rectangle->FitInto(rect);
        } else {
            FitChildren(*child, rect);
        }
    }
}

const Camera* ViewCameraOf(const GameObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->ViewCamera() : nullptr;
}

Vec2 WithAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

RectTransform& RectComponent::Rectangle() const {
    if (!_rectangle) _rectangle = RectTransform::Of(Object());
    return *_rectangle;
}

Rect RectComponent::ScreenRect() const {
    const RectTransform& rectangle = Rectangle();
    const Rect local = rectangle.LocalRect();
    Vec2 min = rectangle.LocalToScreen(local.Min()), max = min;
    // All four corners count, since a turned rectangle may have its extremes at any of them.
    for (const Vec2& corner : {Anchors::TopLeft, Anchors::TopRight, Anchors::BottomRight}) {
        const Vec2 point = rectangle.LocalToScreen(local.Min() + local.Size() * corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void RectComponent::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) const {
    Rectangle().SetAnchors(anchorMin, anchorMax).SetOffsets(offsetMin, offsetMax);
}

void RectComponent::Pin(Vec2 anchor, Vec2 position) const {
    // Read before the anchors change, because the size depends on their span. In a parent 400
    // wide, a stretched rectangle with delta -40 is 360 wide, and 360 must become the new delta.
    const Vec2 size = Rectangle().Size();
    Rectangle().SetAnchors(anchor, anchor).SetSizeDelta(size).SetAnchoredPosition(position);
}

void RectComponent::Resize(Vec2 size) const {
    RectTransform& rectangle = Rectangle();
    const bool fillsParent = rectangle.AnchorMax() - rectangle.AnchorMin() == Vec2(1);
    if (fillsParent) rectangle.SetAnchors(Anchors::Center, Anchors::Center);
    rectangle.SetSize(size);
}

void RectComponent::Shift(Vec2 position) const {
    Rectangle().SetAnchoredPosition(position);
}

// With spread anchors the anchor point already moves by their span's share, so only the size
// delta's share is added: a delta of -40 and a pivot going from 0.5 to 0 shift the position by 20.
void RectComponent::MovePivot(Vec2 pivot) const {
    RectTransform& rectangle = Rectangle();
    Vec2 position = rectangle.AnchoredPosition();
    // A rectangle that was placed by its edges stays where it is.
    if (rectangle.AnchorMin() != rectangle.AnchorMax()) position += rectangle.SizeDelta() * (pivot - rectangle.Pivot());
    rectangle.SetPivot(pivot).SetAnchoredPosition(position);
}

// With spread anchors the point lies between them at the pivot's fraction.
Vec2 RectTransform::AnchorPoint() const {
    return _parentRect.Min() + _parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::FollowParent() const {
    // An empty _lastParent differs even from a null parent, so the first call fits as well.
    // Changes to the parent's rectangle arrive through FitChildren instead.
    if (_lastParent != Object().Parent()) FitInto(RectAbove(Object()));
}

void RectTransform::FitInto(Rect parentRect) const {
    GameObject& object = Object();
    const bool newParent = _lastParent != object.Parent();
    if (newParent || parentRect != _parentRect) {
        // Re-parenting that kept the world pose has changed the local position, and then that is the one to keep.
        const bool keepsWorldPose = newParent && _lastParent && object.LocalPosition() != _lastPosition;
        // Taken before _parentRect changes. If a centred parent grows from 400 to 600, a right
        // anchor goes from 200 to 300 and the object moves by 100, which keeps its anchored
        // position.
        const Vec2 oldAnchor = AnchorPoint();
        _parentRect = parentRect;
        // Must be stored before LocalRect is called below, which would otherwise come back here
        // through FollowParent without end.
        _lastParent = object.Parent();
        if (newParent) ForgetSlots();
        if (!keepsWorldPose) object.SetLocalPosition(object.LocalPosition() + Vec3(AnchorPoint() - oldAnchor, 0));
        FitChildren(object, LocalRect());
    }
    // Noted even when nothing else changed, so that moves by tweens are taken in before a later
    // change of parent is judged.
    _lastPosition = object.LocalPosition();
}

Vec2 RectTransform::AnchoredPosition() const {
    FollowParent();
    return Vec2(Object().LocalPosition()) - AnchorPoint();
}

Vec2 RectTransform::Size() const {
    FollowParent();
    return _parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

// Places the pivot at the origin: a width of 100 with pivot 0.5 runs from -50 to 50.
Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowParent();
    // Remembered so that this move is not mistaken for one made by re-parenting. Depth is kept.
    _lastPosition = Vec3(AnchorPoint() + position, Object().LocalPosition().z);
    Object().SetLocalPosition(_lastPosition);
    return *this;
}

// The caller passes the position because, once anchors or pivot have changed, the old one can no
// longer be derived.
void RectTransform::Reshaped(Vec2 anchoredPosition) {
    ForgetSlots();
    SetAnchoredPosition(anchoredPosition);
    FitChildren(Object(), LocalRect());
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Reshaped(position);
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    Reshaped(position);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // Returning early also keeps the layout slots.
    if (sizeDelta == _sizeDelta) return *this;
    _sizeDelta = sizeDelta;
    Reshaped(AnchoredPosition());
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    FollowParent();
    return SetSizeDelta(size - _parentRect.Size() * (_anchorMax - _anchorMin));
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // The lower left corner lies delta times pivot before the pivot. Offsets 20 and -20 with pivot
    // 0.5 give delta -40 and position 0.
    Reshaped(min + _sizeDelta * _pivot);
    return *this;
}

void RectTransform::TakeSlot(int axis, float start, float size) {
    // Comes before the slot test, because it may notice a new parent and forget slots given by the
    // old one.
    const Vec2 position = AnchoredPosition();
    if (_slots[axis] == Vec2(start, size)) return;
    // Reshaped forgets both slots, so the other axis's slot is saved here and put back at the end.
    const std::optional<Vec2> otherSlot = _slots[1 - axis];
    _anchorMin[axis] = _anchorMax[axis] = Anchors::TopLeft[axis];
    _sizeDelta[axis] = size;
    // Slots count downwards while y points up, hence the signs. Start 10 and size 100 with pivot
    // 0.5 give 60 for x and -60 for y.
    Reshaped(WithAxis(position, axis, axis == 0 ? start + size * _pivot.x : -start - size * (1 - _pivot.y)));
    _slots[axis] = Vec2(start, size);
    _slots[1 - axis] = otherSlot;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    FollowParent();
    const Vec3 world = Object().TransformPoint({local, 0});
    const Camera* camera = ViewCameraOf(Object());
    return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
    FollowParent();
    const Camera* camera = ViewCameraOf(Object());
    // Without a camera, world units are pixels and the ray runs straight ahead.
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{{screen, 0}, Math::Forward};
    const Mat4& world = Object().WorldMatrix();
    const Vec3 right = world[0], up = world[1], toRay = ray.origin - Vec3(world[3]);

    // Solves x * right + y * up = toRay + distance * direction by Cramer's rule.
    const Vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(normal, ray.direction);
    // Measured against the normal's length, so the limit does not depend on scale. A scale of zero
    // gives 0 <= 0 and ends here too, before the division.
    if (std::abs(facing) <= glm::length(normal) * 1e-5f) return std::nullopt;
    // The distance along the ray is minus this quotient, so a positive one means the plane is hit
    // behind the camera.
    if (camera && glm::dot(normal, toRay) / facing > 0) return std::nullopt;
    return Vec2(glm::dot(glm::cross(toRay, up), ray.direction), glm::dot(glm::cross(right, toRay), ray.direction)) /
           facing;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const auto local = ScreenToLocal(screen);
    return local && LocalRect().Contains(*local);
}
