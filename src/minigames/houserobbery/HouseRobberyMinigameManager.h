#pragma once

#include "core/minigame/MiniGameManager.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/scene/Template.h"
#include "minigames/houserobbery/HouseRobberyCollectible.h"

namespace HouseRobbery {

/// The item hunt: take everything on the list from two rooms of a house. The first half of the list lies in room one;
/// when it is taken the camera moves on and the list shows the rest. Decoys and the bare room only answer with a
/// wiggle. Taking the last item wins; nothing loses.
class HouseRobberyMinigameManager : public MiniGameManager {
public:
    /// When the list slides in, after play starts; when its pictures swap, after half is taken.
    static constexpr float ListDelay = 1, SwapDelay = 0.1f;
    /// From a tap on the bare room to the items' hint.
    static constexpr float ShakeDelay = 0.05f;
    /// From the last steal to the level's end.
    static constexpr float FinishDelay = 1;

    /// Every item hears it when the last one has been taken.
    Event<> GameFinished;

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    std::vector<Template<HouseRobberyLevelData>> _levels;
    /// The door takes "Enter"; the list "Enter" (it slides in); the camera "Transition"; the tutorial "Exit".
    Ref<Animator> _doorAnimator, _uiAnimator, _cameraAnimator, _tutorialAnimator;
    Ref<Utilities::AnimEventTriggerDetector> _cameraAnimEventTriggerDetector;
    /// One picture per item of a level, in the level's order.
    std::vector<Ref<Image>> _images;
    /// Holds the decoys.
    Ref<GameObject> _otherCollectiblesParent;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }

    void ShakeCollectibles();
    void OnCameraSet();
    void OnCollected(HouseRobberyCollectible& item, int reward, int weight);
    void OnFalseCollected(HouseRobberyCollectible& item);
    void OnAnimFinished(HouseRobberyCollectible& item);
    void OnCameraAnimEventOccured(const std::string& key);

    Ref<HouseRobberyLevelData> CurrentLevel() const { return _currentLevel; }
    int CollectedCount() const { return _collectedCount; }
    bool IsFinished() const { return _finished; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    /// Items from..to-1 of the level become tappable and wiggle.
    void PresentRoom(int from, int to) const;

    Ref<HouseRobberyLevelData> _currentLevel;
    Ref<HouseRobberyCamera> _houseRobberyCamera;
    Utilities::TweenWrapper _delayedCall;
    bool _finished = false;
    int _collectedCount = 0;
    std::vector<Ref<HouseRobberyCollectible>> _otherCollectibles;
};

}  // namespace HouseRobbery
