#pragma once

#include "engine/scene/Component.h"

class NoTouchInterstitialController;

/// Lets the SDK's no-touch interstitial run while a level is being played, and only then.
class NoTouchInterstitialManager : public Component {
public:
    Ref<NoTouchInterstitialController> _controller;

    static Ref<NoTouchInterstitialManager> Instance() { return _instance; }
    /// What remote configuration says; off by default.
    static bool IsSwitchedOn();

    /// Takes effect once remote configuration has arrived and the player has consented.
    void Initialize();

protected:
    void OnCreate() override { _instance = this; }

private:
    void FollowLevels();

    static inline Ref<NoTouchInterstitialManager> _instance;
};
