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

    /// Restarts the drift inside the current rectangle. Not tied to `Updated`: each leg of a drift reads the borders
    /// afresh, and a restart would cut short a balloon's flight.
    virtual void OnUpdated();
};
