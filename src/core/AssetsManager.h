#pragma once

#include "engine/scene/Component.h"

/// An object that lasts as long as the game, for timers that must outlive any mini-game.
class AssetsManager : public Component {
public:
    static Ref<AssetsManager> Instance() { return _instance; }

    void Initialize() { _instance = this; }

private:
    static inline Ref<AssetsManager> _instance;
};
