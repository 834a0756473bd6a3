#pragma once

#include <optional>

#include "base/Enum.h"
#include "engine/render/Camera.h"

class TutorialHandOverlayUI;

NAMED_ENUM(HandActionTypes, Free, Drag, Click);
/// Once, again and again from the start, or back and forth.
NAMED_ENUM(LoopTypes, None, Normal, PingPong);

namespace Managers {

/// Shows the hand that teaches a gesture, in the families that `GameConfig` lists for it. The statics do nothing
/// before `Initialize`.
class TutorialManager : public Component {
public:
    struct HandMovementData {
        /// The camera that sees the two points.
        Ref<Camera> RenderingCam;
        HandActionTypes HandActionType{};
        Vec3 StartWorldPos, EndWorldPos;
        LoopTypes LoopType{};
        /// Seconds of one movement.
        float Time = 1;
    };

    void Initialize();

    static void ShowHand(HandMovementData handMovementData);
    static void HideHand();
    /// Shows the last movement again, unless it was hidden or its camera is gone.
    static void RestartTutorialHand();

private:
    void OnLevelSessionStarted();

    static inline Ref<TutorialManager> _instance;
    std::optional<HandMovementData> _lastHand;
    bool _isAlreadyFinished = false;
    Ref<TutorialHandOverlayUI> _tutorialHandOverlayUi;
};

}  // namespace Managers
