/*
 * Sorts the handler's pointer events by finger and passes them to the hooks. A press claims the
 * tracked place if it is free, and a release hands it to another finger or empties it. The list of
 * fingers that are down matters only with multi-touch, where it supplies the successor.
 */
#include "core/input/PlayerInputBase.h"

void PlayerInputBase::OnCreate() {
    Handler();
}

void PlayerInputBase::OnStart() {
    Handler().PointerDowned.Add(this, &PlayerInputBase::_onObjectSelected);
    Handler().PointerDragged.Add(this, &PlayerInputBase::_onObjectDragged);
    Handler().PointerUpped.Add(this, &PlayerInputBase::_onObjectReleased);
    ActivateController();
}

void PlayerInputBase::ActivateController() {
    Handler().SetEnabled(true);
    InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
    Handler().SetEnabled(false);
}

// Found on demand, since a controller may be switched before its object has ever been active.
InputEventHandler& PlayerInputBase::Handler() {
    if (!inputEventHandler) inputEventHandler = Object().GetOrAdd<InputEventHandler>();
    return *inputEventHandler;
}

void PlayerInputBase::_onObjectSelected(const PointerEvent& data) {
    if (MultiTouchSupport) {
        // A finger whose release was missed is still listed, and listed twice it would never be released.
        std::erase(_touchIDlist, data.pointerId);
        // Appending keeps the order of the presses, so the front is the earliest finger still
        // down.
        _touchIDlist.push_back(data.pointerId);
        if (_touchingInputID == NoFinger) _touchingInputID = data.pointerId;
        if (_touchingInputID == data.pointerId) OnObjectSelected(data);
    } else if (_touchingInputID == NoFinger) {
        OnObjectSelected(data);
        _touchingInputID = data.pointerId;
    }
}

void PlayerInputBase::_onObjectDragged(const PointerEvent& data) {
    if (data.pointerId == _touchingInputID) {
        OnObjectDragged(data);
    } else if (MultiTouchSupport) {
        OnMultitouchOtherFingersDragged(data);
    }
}

void PlayerInputBase::_onObjectReleased(const PointerEvent& data) {
    // Erased before the list is tested, or the lifted finger could be chosen as its own successor.
    std::erase(_touchIDlist, data.pointerId);
    if (data.pointerId != _touchingInputID) return;
    if (MultiTouchSupport && !_touchIDlist.empty()) {
        _touchingInputID = _touchIDlist.front();
        // The event still describes the lifted finger, while the tracked id is already the new
        // one.
        OnFingerChanged(data, _touchingInputID);
    } else {
        _touchingInputID = NoFinger;
        OnObjectReleased(data);
    }
}
