/*
 * Keeps an item drifting by chaining tweens: each arrival picks a new target and sets off again.
 * `StartFloating` chooses between inside points and edge points, and the shared tween wrapper lets
 * stopping, restarting and hiding act on the current leg.
 */
#include "screens/Floating3DItemOverlayUIElement.h"

#include "engine/Random.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"

using Borders = Floating3DItemOverlayUIsHandler;

void Floating3DItemOverlayUIElement::StartFloating() {
    Object().SetActive(true);
    StopFloating();
    _getRandomPos = _onlyBounceFromEdges ? &Floating3DItemOverlayUIElement::RandomPointOnEdge
                                         : &Floating3DItemOverlayUIElement::RandomPointInside;
    Drift();
}

void Floating3DItemOverlayUIElement::StopFloating() {
    _tweenWrapper.Cancel();
}

void Floating3DItemOverlayUIElement::UpdateFloating() {
    // An active tween is the sign of a running drift, so a stopped item isn't set moving again.
    if (_tweenWrapper.HasActiveTween()) StartFloating();
}

void Floating3DItemOverlayUIElement::Disable() {
    StopFloating();
    Object().SetActive(false);
}

void Floating3DItemOverlayUIElement::FloatToPosition(Vec3 target, Ease easing, std::optional<float> customSpeed,
                                                     Action onComplete) {
    // Duration follows from distance, so speed stays even across legs: 6 units at speed 2 take 3
    // s. The speed must not be zero.
    const float seconds = glm::distance(Object().Position(), target) / customSpeed.value_or(_speed);
    _tweenWrapper =
        Tween::Move(this, target, seconds).SetEase(easing).IgnoreTimeScale().OnComplete(std::move(onComplete));
}

void Floating3DItemOverlayUIElement::Drift() {
    FloatToPosition((this->*_getRandomPos)(), _movementCurve, {}, [this] {
        // The next leg starts before the hook runs, so a hook that stops the drift has the last
        // word.
        Drift();
        if (_onlyBounceFromEdges) OnHitToBorder();
    });
}

Vec3 Floating3DItemOverlayUIElement::RandomPointInside() {
    const Vec3 topLeft = Borders::ViewportTopLeft(), bottomRight = Borders::ViewportBottomRight();
    return {Random::Range(topLeft.x, bottomRight.x), Random::Range(bottomRight.y, topLeft.y), topLeft.z};
}

Vec3 Floating3DItemOverlayUIElement::RandomPointOnEdge() {
    const Vec3 topLeft = Borders::ViewportTopLeft(), bottomRight = Borders::ViewportBottomRight();
    // Insetting by the radius makes the item touch the border instead of crossing it: a left
    // border at -5 and radius 0.5 give -4.5.
    const float radius = _collider->WorldShape().halfSize.x;
    const float left = topLeft.x + radius, right = bottomRight.x - radius;
    const float top = topLeft.y - radius, bottom = bottomRight.y + radius;

    const Edges edge = _lastContactEdge = PickEdge();
    if (edge == Edges::Left || edge == Edges::Right) {
        return {edge == Edges::Left ? left : right, Random::Range(top, bottom), bottomRight.z};
    }
    return {Random::Range(left, right), edge == Edges::Top ? top : bottom, bottomRight.z};
}

Floating3DItemOverlayUIElement::Edges Floating3DItemOverlayUIElement::PickEdge() const {
    // Two digits of one draw serve as two coins.
    const float draw = Random::Value();
    // A draw of 0.5375 gives 53 and 537, both odd, so the candidate is `Left`, or `Top` if `Left`
    // was last.
    const bool prefersSide = int(draw * 100) % 2 != 0, nearTopLeft = int(draw * 1000) % 2 != 0;
    const Edges side = nearTopLeft ? Edges::Left : Edges::Right, end = nearTopLeft ? Edges::Top : Edges::Bottom;
    const Edges candidate = prefersSide ? side : end, fallback = prefersSide ? end : side;
    // The fallback lies on the other axis, so it can't equal the last edge either. Before the
    // first pick the last edge is zero, which matches none.
    return candidate == _lastContactEdge ? fallback : candidate;
}
