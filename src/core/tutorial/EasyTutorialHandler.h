#pragma once

#include "core/tutorial/TutorialManager.h"
#include "core/utilities/TweenWrapper.h"

namespace GameMechBehaviours::Tutorial {

/// A mini-game's tutorial phases, each a hand movement between two of its objects. A show replaces a pending one.
class EasyTutorialHandler : public Component {
public:
    struct HandMovementDataWithTransforms {
        Ref<Camera> RenderingCamera;
        HandActionTypes HandActionType{};
        Ref<GameObject> FromObject, ToObject;
        LoopTypes LoopType{};
        float Time = 1;

        Managers::TutorialManager::HandMovementData ToHandMovementData() const;
    };

    std::vector<HandMovementDataWithTransforms> _tutorialPhases;

    /// Reads the objects' positions when the delay is over.
    void ShowTutorial(int index, float delay = 2);
    /// Reads them now.
    void ShowWithCustomCamera(int index, Ref<Camera> camera, float delay = 2);
    void Finish();

private:
    /// The show that waits for its delay.
    Utilities::TweenWrapper _tweenWrapper;
};

}  // namespace GameMechBehaviours::Tutorial
