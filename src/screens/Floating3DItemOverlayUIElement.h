#pragma once

#include <optional>

#include "core/utilities/TweenWrapper.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Ease.h"
#include "engine/physics/Collider.h"

/// Something that drifts about in front of the game, whatever the time scale, and can be tapped.
class Floating3DItemOverlayUIElement : public Component, public PointerHandler {
public:
    enum class Edges { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    /// World units a second.
    float _speed = 1;
    Ease _movementCurve = Ease::Linear;
    /// The tap target; its width is the item's size.
    Ref<SphereCollider> _collider;
    /// Drifts from edge to edge, never the same one twice running, instead of between points inside.
    bool _onlyBounceFromEdges = false;

    void Initialize() {}
    /// Shows the item and drifts until stopped.
    void StartFloating();
    void StopFloating();
    /// Begins a running drift anew, inside the rectangle as it is now.
    void UpdateFloating();
    /// Stops and hides the item.
    void Disable();

    void OnPointerDown(const PointerEvent&) final { OnTappedOnTheItem(); }

protected:
    virtual void OnTappedOnTheItem() = 0;
    virtual void OnHitToBorder() = 0;

    /// Moves to a world position at `customSpeed`, or else `_speed`. Stop the drift first.
    void FloatToPosition(Vec3 target, Ease easing, std::optional<float> customSpeed = {}, Action onComplete = {});

private:
    void Drift();
    Vec3 RandomPointInside();
    Vec3 RandomPointOnEdge();
    Edges PickEdge() const;

    Utilities::TweenWrapper _tweenWrapper;
    Vec3 (Floating3DItemOverlayUIElement::*_getRandomPos)() = nullptr;
    Edges _lastContactEdge{};
};
