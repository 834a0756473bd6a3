#pragma once

#include "core/input/InputEventHandler.h"

/// The base of touch controllers. Of the fingers on its object's graphic or collider it tracks one, the first down,
/// and calls the hooks for that one. It activates itself on its first frame.
class PlayerInputBase : public Component {
public:
    virtual void ActivateController();
    /// A finger that is down stays tracked, and its release is missed.
    virtual void DeactivateController();

protected:
    /// An override of either calls this one first.
    void OnCreate() override;
    void OnStart() override;

    /// Runs at every activation; set `MultiTouchSupport` here.
    virtual void InitOnActivate() {}
    virtual void OnObjectSelected(const PointerEvent& /*data*/) {}
    virtual void OnObjectDragged(const PointerEvent& /*data*/) {}
    /// The tracked finger was lifted and no other takes over.
    virtual void OnObjectReleased(const PointerEvent& /*data*/) {}
    /// With multi-touch, the earliest finger still down takes over from a lifted one.
    virtual void OnFingerChanged(const PointerEvent& /*oldFingerData*/, int /*newFingerID*/) {}
    virtual void OnMultitouchOtherFingersDragged(const PointerEvent& /*data*/) {}

    Ref<InputEventHandler> inputEventHandler;
    bool MultiTouchSupport = false;

private:
    static constexpr int NoFinger = -1;

    InputEventHandler& Handler();
    // These route the handler's events to the hooks above.
    void _onObjectSelected(const PointerEvent& data);
    void _onObjectDragged(const PointerEvent& data);
    void _onObjectReleased(const PointerEvent& data);

    int _touchingInputID = NoFinger;
    std::vector<int> _touchIDlist;
};
