#pragma once

#include "core/input/PlayerInputBase.h"
#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

namespace MiniGames::HideTheEvidence_Minigame::HideTheEvidence_Scripts {

/// On the room's own walls, floor and furniture: a press there is a tap that missed every item.
class HouserRobberyEnvironmentCollider : public Component, public PointerHandler {
public:
    Event<> OnEnvironmentClick;

    void OnPointerDown(const PointerEvent& /*event*/) override { OnEnvironmentClick(); }
};

}  // namespace MiniGames::HideTheEvidence_Minigame::HideTheEvidence_Scripts

namespace HouseRobbery {

using MiniGames::HideTheEvidence_Minigame::HideTheEvidence_Scripts::HouserRobberyEnvironmentCollider;

class HouseRobberyMinigameManager;

/// Hears the finger that goes down on an item's collider; nothing else.
class HouseRobberyCollectibleCollider : public PlayerInputBase {
public:
    Event<> Collected;

protected:
    void OnObjectSelected(const PointerEvent& /*data*/) override { Collected(); }
};

/// Something in the rooms that can be tapped: an item of the list, which is taken, or a decoy, which only bounces.
///
/// A listed item's animator takes "Enter" (a hint wiggle) and "Stole"; the end of the steal clip calls the relay's
/// argument-less event, once.
class HouseRobberyCollectible : public Component {
public:
    /// How far along world z a decoy bounces, and how long one way takes.
    static constexpr float BounceDistance = 0.2f, BounceSeconds = 0.1f;
    /// How long its picture on the list takes to light up.
    static constexpr float ImageSeconds = 0.5f;

    Event<HouseRobberyCollectible&, int, int> Collected;
    Event<HouseRobberyCollectible&> FalseCollected;
    Event<HouseRobberyCollectible&> AnimFinished;

    /// True for an item of the list, false for a decoy.
    bool _trueCollectible = true;
    int _reward = 0, _weight = 0;
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _detector;

    void Initialize(Ref<GameObject> cameraTransform, HouseRobberyMinigameManager& manager, Ref<Image> image);
    /// From now on it answers taps.
    void GameStarted();
    /// The hint wiggle, unless it has been taken.
    void Shake();
    void OnObjectSelected();

    bool IsCollected() const { return _collected; }
    bool IsInitialized() const { return _initialized; }
    bool IsFinished() const { return _finished; }
    /// It answers taps now.
    bool IsListening() const { return _listening; }
    Ref<Image> ListImage() const { return _image; }

protected:
    void OnDestroy() override;

private:
    void OnGameFinished();
    void OnStealEnded();
    void Listen(bool on);

    Ref<Image> _image;
    Ref<GameObject> _cameraTransform;
    Ref<HouseRobberyCollectibleCollider> _collider;
    Ref<HouseRobberyMinigameManager> _manager;
    bool _collected = false, _initialized = false, _finished = false, _listening = false;
};

/// The list of what to take, in the level's order. The first half lies in room one, the rest in room two.
class HouseRobberyLevelData : public Component {
public:
    std::vector<Ref<HouseRobberyCollectible>> Collectibles;

    int Count() const { return int(Collectibles.size()); }
    /// How many of them lie in room one.
    int FirstRoomCount() const { return Count() / 2; }
};

/// The camera's intro and its move to the second room. Its animator takes "Enter" and "Transition"; the first
/// argument-less event of its relay ends the intro.
class HouseRobberyCamera : public Component {
public:
    Event<> CameraSet;

    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _detector;

    void Initialize();

private:
    void OnIntroEnded();
};

/// A fill bar that eases to a new weight. The game does not drive it.
class HouseRobberyWeightBar : public Component {
public:
    static constexpr float BarSeconds = 0.1f;

    Ref<Image> _image;

    void Initialize(float weight);
    void SetWeight(float weight);
    float CurrentWeight() const { return _currentWeight; }

private:
    float _currentWeight = 0;
    std::optional<Tween> _barTween;
};

}  // namespace HouseRobbery
