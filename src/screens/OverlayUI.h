#pragma once

#include "screens/BaseUI.h"
#include "screens/ScreenTypes.h"

/// A screen that lies over the running level. Any number can be open.
class OverlayUI : public BaseUI {
public:
    OverlayTypes _type = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;

    OverlayTypes OverlayType() const { return _type; }

    /// Tells the overlays that the resolution has changed.
    static void UpdateOverlays() { Updated(); }

protected:
    static inline Event<> Updated;
};
