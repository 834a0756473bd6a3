#pragma once

#include "screens/Floating3DItemOverlayUIElement.h"
#include "screens/OverlayUI.h"

/// An overlay of one floating item, which sets off from the overlay's origin at each opening.
class Floating3DItemOverlayUI : public OverlayUI {
public:
    Ref<Floating3DItemOverlayUIElement> Floating3DItemOverlayUiElement;

protected:
    Floating3DItemOverlayUI() = default;

    void OnInitialize() override;
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;

    /// Restarts a running drift inside the new rectangle as soon as the resolution changes, so that nothing drifts
    /// off the screen meanwhile. An item that has stopped, such as a popped balloon, stays where it is.
    virtual void OnUpdated();
};
