#pragma once

#include "screens/OverlayUI.h"

/// An overlay that places every `Rect3DOverlayUIElement` below it each time it opens.
class Rect3DOverlayUI : public OverlayUI {
protected:
    void OnBeforeOpen(const Value&) override { UpdateRectTransforms(); }

    virtual void UpdateRectTransforms();
};
