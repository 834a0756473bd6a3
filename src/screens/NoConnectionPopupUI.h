#pragma once

#include "screens/PopupUI.h"

/// Shown while a level waits for the internet. It is opened and closed directly, not through the registry.
class NoConnectionPopupUI : public PopupUI {
public:
    /// The visible window, authored at its full scale.
    Ref<GameObject> _popupParent;

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    Vec3 _initScale{1};
    /// From the end of the window's growing until the end of its shrinking.
    bool _isOpen = false;
};
