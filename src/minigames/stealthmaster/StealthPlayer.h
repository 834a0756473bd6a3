#pragma once

#include "core/input/JoystickRatio_InputManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/physics/Collider.h"
#include "minigames/common/StickWalker.h"

namespace GameMechBehaviours::MiniGames::StealthMaster {

enum class PlayerMode { Idle = 0, Normal = 1, Stone = 2, Busted = 3 };

/// The thief's walk. A finger on the stick walks; lifting it freezes the thief into a statue, which the police
/// cannot see. After a release the idle hint comes back if the player waits too long.
class StealthPlayerBehaviour : public ::MiniGames::Common::StickWalker {
public:
    /// Seconds from the start to the first hint, and without a finger before it shows again.
    static constexpr float FirstHintSeconds = 2, IdleHintSeconds = 7;

    Ref<JoystickRatio_InputManager> _inputManager;
    /// Takes the triggers "Walk", "Stone" and "Busted".
    Ref<Animator> _playerAnimator;
    /// Its object is the hint that the level shows a player who does not touch.
    Ref<Animator> TutorialAnimator;

    PlayerMode Mode() const { return _currentMode; }
    void SetMode(PlayerMode mode);
    /// Whether a radar that sees the thief now catches it: before the first touch, or while walking.
    bool CheckIfBustable() const { return _currentMode == PlayerMode::Idle || _currentMode == PlayerMode::Normal; }
    bool Touching() const { return _touching; }

    void Initialize();
    void OnSelected(Vec3 delta);
    void OnDragged(Vec3 dpadRatio);
    void OnReleased();
    /// Stops the thief where it stands, facing the camera, and plays the catch. The hint stays as it is.
    void PlayBustedSequence();
    /// Input off, then it walks out to `to` in 2 s.
    void PlayCompletedSequence(GameObject& to);

protected:
    void OnCreate() override;

private:
    Routine InputReleased();
    void ShowHint(bool shown) const;

    PlayerMode _currentMode = PlayerMode::Idle;
    bool _touching = false;
    RoutineHandle _idleHint;
};

/// The thief's pick-ups and the door, heard on the thief's body.
class StealthPlayerThiefBehaviour : public Component, public ContactListener {
public:
    static constexpr int KeyLayer = 18;

    Ref<StealthPlayerBehaviour> _movement;
    /// The key carried on the back, switched off at first.
    Ref<GameObject> _backKey;
    Ease _curve = Ease::OutBack;
    Ref<Component> _clothesController;

    bool _haveKey = false, busted = false, completed = false;

    void Initialize() { _haveKey = false; }
    void PlayerTakeKey();
    void RemoveBackKey();

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace GameMechBehaviours::MiniGames::StealthMaster
