#pragma once

#include "engine/scene/Component.h"

/// Announces when the newest finger lands or lifts, anywhere on the screen.
class TouchTrackingUtility : public Component {
public:
    /// Both pass the number of touches.
    static inline Event<int> TouchDownTracked, TouchUpTracked;

    static void Initialize();

protected:
    void OnUpdate() override;
};
