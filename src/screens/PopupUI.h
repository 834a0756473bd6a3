#pragma once

#include "screens/BaseUI.h"
#include "screens/ScreenTypes.h"

class Image;

/// A screen that interrupts play. The registry keeps at most one of them open.
class PopupUI : public BaseUI {
public:
    /// The full-screen image that keeps touches from whatever lies below.
    Ref<Image> _backGroundInputBlocker;
    PopupTypes _type = PopupTypes::LevelEndPopup;

    PopupTypes PopupType() const { return _type; }
};
