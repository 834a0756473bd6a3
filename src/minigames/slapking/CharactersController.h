#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/render/Material.h"
#include "minigames/slapking/HealthBar.h"
#include "minigames/slapking/InputField.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

class MoneySlapMinigame;

/// The two fighters, the door between them and the camera, driven by their animation events: taps break the door in
/// three hits and kick it open, then each tap is a blow at the cheater, who strikes back on his own.
class CharactersController : public Component {
public:
    static constexpr float CheatedDamage = 20, CheaterDamage = 15;
    static constexpr int DoorHits = 3, BlowVariants = 3, SplinterCount = 50;
    static constexpr float WalkInSeconds = 0.8333333f;

    Event<> Phase1Started, Phase2Started, GameFinished;

    Ref<GameObject> _cheated;
    /// Where the cheated walks to in the room.
    Ref<GameObject> _cheatedPoint;
    /// Swapped as the door phase starts: the first is hidden, the second shown.
    Ref<GameObject> _dummyCheater, _cheater;
    /// One per rewarded item; only the selected one is shown.
    std::vector<Ref<GameObject>> _dummyCheaters;
    Ref<HealthBar> _cheatedHealthBar, _cheaterHealthBar;
    Ref<Animator> _doorAnimator, _cameraAnimator, _cheatedAnimator, _womenAnimator;
    /// One per rewarded item. The first sits on the cheater's own object, the others one below theirs.
    std::vector<Ref<Animator>> _cheaterAnimators;
    Ref<Utilities::AnimEventTriggerDetector> _doorAnimEventTriggerDetector, _cameraAnimEventTriggerDetector,
        _cheatedAnimEventTriggerDetector;
    std::vector<Ref<Utilities::AnimEventTriggerDetector>> _cheaterAnimEventTriggerDetectors;
    Ref<ParticleSystem> _batParticle, _kickParticle;
    MaterialPtr _doorMaterial;
    /// Index 0 is the whole door, index n the door after n hits.
    std::vector<TexturePtr> _doorMaps, _doorNormalMaps;
    /// Goes on the cheater's bar when the second cheater is selected.
    SpritePtr _headPortrait;

    void SetDoor();
    void Initialize(MoneySlapMinigame& moneySlapMinigame, InputField& inputField);
    void Dispose();

    bool IsFinished() const { return _gameFinished; }
    int DoorHitCount() const { return _doorHitCount; }
    bool CheatedCanAttack() const { return _cheatedCanAttack; }

private:
    void OnCameraEvent(const std::string& key);
    void OnCheatedEvent(const std::string& key);
    void OnCheaterEvent(const std::string& key);
    void OnDoorEvent(const std::string& key);

    void CheatedHitDoor();
    void DoorGotHit(bool kick);
    void SetDoorTextures(int index) const;
    void MoveCheatedToPoint();
    void CheatedHitCheater();
    void CheaterGotHit();
    void CheaterHitCheated();
    void CheatedGotHit();
    static std::string RandomBlow(const char* name);

    Ref<Animator> _cheaterAnimator;
    Ref<Utilities::AnimEventTriggerDetector> _cheaterAnimEventTriggerDetector;
    Utilities::TweenWrapper _moveTween, _rotateTween;
    int _doorHitCount = 0;
    Ref<InputField> _inputField;
    Ref<MoneySlapMinigame> _moneySlapMinigame;
    bool _cheaterCanAttack = true, _cheatedCanAttack = true;
    bool _gameFinished = false;
};

}  // namespace GameMechBehaviours::MiniGames::MoneySlap
