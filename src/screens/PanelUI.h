#pragma once

#include "screens/BaseUI.h"
#include "screens/ScreenTypes.h"

/// A screen that stays up through play. The registry keeps one of them open.
class PanelUI : public BaseUI {
public:
    PanelTypes _type = PanelTypes::GamePanel;

    PanelTypes PanelType() const { return _type; }
};
