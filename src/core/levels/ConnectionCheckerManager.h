#pragma once

#include "engine/scene/Component.h"

class NoConnectionPopupUI;

/// Tells whether the internet can be reached, and shows the no-connection popup past the screen registry.
class ConnectionCheckerManager : public Component {
public:
    /// Found in the scene when not set.
    Ref<NoConnectionPopupUI> _noConnectionPopupUI;

    static Ref<ConnectionCheckerManager> Instance() { return _instance; }

    void Initialize();
    bool CheckIsConnectionValid() const;
    void OpenPopup();
    void ClosePopup();

private:
    static inline Ref<ConnectionCheckerManager> _instance;
};
