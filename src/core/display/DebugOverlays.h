#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Utilities {

/// Writes the frame rate, the resolution and the build over the game. If the game runs slowly 8 s after its start, it
/// also drops the graphics quality.
class FPSDisplay : public Component {
public:
    std::string _buildNote = "T1_32_2";

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

private:
    Routine CheckQuality();

    float _deltaTime = 0, _fps = 0;
    std::string _testName;
};

/// Writes the running mini-game and level over the game.
class GameNameGuiDisplay : public Component {
protected:
    void OnGui() override;
};

}  // namespace Utilities
