#pragma once

#include <stdexcept>

#include "base/Event.h"
#include "base/Value.h"
#include "engine/scene/GameObject.h"

/// The life cycle of every screen. A screen is visible exactly while its object is active, and starts closed whatever
/// that object's authored state. An error in a hook reaches the caller and leaves `IsOpen` as already set.
class BaseUI : public Component {
public:
    Event<> Opened, Closed;

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    /// Only the first call does anything. Opening does not call it.
    void Initialize();
    /// Does nothing on an open screen, and drops the parameters.
    void Open(const Value& parameters = {});
    /// Does nothing on a closed screen.
    void Close();

protected:
    virtual void OnInitialize() {}
    /// The object is activated between the two open hooks, and deactivated between the two close hooks.
    virtual void OnBeforeOpen(const Value& parameters) = 0;
    virtual void OnAfterOpen(const Value& parameters) = 0;
    virtual void OnBeforeClose() = 0;
    virtual void OnAfterClose() = 0;

private:
    bool _isOpen = false, _isInitialized = false;
};

/// Thrown by the hooks of a screen that is not meant to be opened or closed.
struct NotImplemented : std::logic_error {
    NotImplemented() : std::logic_error("This screen does not implement opening and closing.") {}
};
