#pragma once

#include "engine/scene/Component.h"

/// Starts the platform's not-responding watchdog on the first frame.
class ANRDetector : public Component {
public:
    static void Init();

protected:
    void OnStart() override;
};
