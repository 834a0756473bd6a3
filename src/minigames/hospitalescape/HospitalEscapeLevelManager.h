#pragma once

#include "engine/effects/Paintable.h"
#include "engine/effects/ParticleSystem.h"
#include "minigames/hospitalescape/HospitalEscapeNurseBehaviour.h"
#include "minigames/hospitalescape/HospitalEscapePathDrawer.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

/// One room of the hospital, played once, in order.
struct Stage {
    /// The floor's picture that shows the drawn trail.
    Ref<PaintableTexture> DrawableArea;
    /// Where the camera stands for this room.
    Ref<GameObject> CameraViewTransform;
    Ref<HospitalEscapePathDrawer> PathDrawer;
    /// Shown when the room's turn comes.
    Ref<GameObject> DoorHintCircle;
    bool DoorHaveAnimator = false;
    /// Takes "Unlock".
    Ref<Animator> DoorAnimator;
    /// The leaf that swings open when the door has no animation of its own.
    Ref<GameObject> DoorObject;
    /// The walk out: up to the door, then through it.
    Ref<GameObject> ExitWayStart, ExitWayEnd;
    bool IsPoliceHoldingDoor = false;
    std::vector<Ref<HospitalEscapeNurseBehaviour>> HolderPolices;
    bool IsContainingStealableObjects = false;
    std::vector<Ref<HospitalEscapeCollectableObject>> Stealables;
    bool HasKeyOnStage = false;
    Ref<HospitalEscapeCollectableObject> Key;
    /// A hint that shows near the key.
    Ref<GameObject> KeyParticle;
    bool HasOutfitsOnStage = false;
    std::vector<Ref<HospitalEscapeCollectableObject>> Outfits;
    /// Their start colour tells whether the door will open.
    std::vector<Ref<ParticleSystem>> _doorCheckpointParticles;
};

/// A hospital of rooms. It enters them one by one, shows the hints, clears the trail after a failed try, opens each
/// door once the escaper has what it takes and moves the camera on; the last door wins, a nurse's catch loses.
class HospitalEscapeLevelManager : public Component {
public:
    static constexpr Color LockedFirst{1, 0, 0, 0.35f}, Locked{1, 0, 0, 0.2f}, Open{0, 1, 0, 0.2f};
    static constexpr Color Blinded{0, 1, 0, 1};
    static constexpr float ShakeOffset = 0.7f, ShakeSeconds = 0.05f;
    static constexpr float CameraMoveSeconds = 0.4f;
    static constexpr float CaughtDelay = 0.3f;

    Event<> OnMinigameFinish, OnCaught;
    Ref<HospitalEscape_EscaperCharacterBehaviour> EscaperBehaviour;
    std::vector<Stage> _stages;
    std::vector<Ref<HospitalEscapeNurseBehaviour>> _polices;

    void Initialize(Ref<HospitalEscapeInputManager> inputManager, Ref<Camera> camera);
    void LateInitialize();

    void OnKeyCollect();
    void OnThiefCaught();
    void ResetDrawableArea();
    void KeyFeedback();
    void OutfitFeedback();
    void UnlockDoor();
    void ExitFromTheCurrentDoor(float time);
    void OnStageFinish();
    void OnOutfitSwitch();

    /// The stage being played, and the index of the next one to enter.
    const Stage& CurrentStage() const { return _stages.at(size_t(_currentStage)); }
    int CurrentIndexOfStage() const { return _currentIndexOfStage; }

private:
    void EnterStage(bool first);
    void SetDoorParticles(Color color) const;
    void SetDrawerEnabled(bool enabled) const;

    int _currentStage = 0;
    Ref<Camera> _camera;
    int _currentIndexOfStage = 0;
    Ref<HospitalEscapeInputManager> _inputManager;
};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
