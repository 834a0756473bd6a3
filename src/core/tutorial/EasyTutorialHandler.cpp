/*
 * Shows a chosen tutorial phase through `TutorialManager` after a delay. Both ways to show share
 * one pending tween, which `Finish` also cancels.
 */
#include "core/tutorial/EasyTutorialHandler.h"

namespace GameMechBehaviours::Tutorial {

using Managers::TutorialManager;

TutorialManager::HandMovementData EasyTutorialHandler::HandMovementDataWithTransforms::ToHandMovementData() const {
    return {RenderingCamera, HandActionType, FromObject->Position(), ToObject->Position(), LoopType, Time};
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
    _tweenWrapper.Cancel();
    // Only the index is captured, so a bad one throws when the delay ends, whereas
    // `ShowWithCustomCamera` throws at the call.
    _tweenWrapper = Tween::Delay(this, delay, [this, index] {
        TutorialManager::ShowHand(_tutorialPhases.at(size_t(index)).ToHandMovementData());
    });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, Ref<Camera> camera, float delay) {
    _tweenWrapper.Cancel();
    auto movement = _tutorialPhases.at(size_t(index)).ToHandMovementData();
    movement.RenderingCam = camera;
    _tweenWrapper = Tween::Delay(this, delay, [movement] { TutorialManager::ShowHand(movement); });
}

void EasyTutorialHandler::Finish() {
    // Cancelled first, or a waiting show could bring the hand back after it was hidden.
    _tweenWrapper.Cancel();
    TutorialManager::HideHand();
}

}  // namespace GameMechBehaviours::Tutorial
