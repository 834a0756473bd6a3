/*
 * Runs the fight as a chain of taps, animator triggers and the keys that clips send back. A tap or
 * a ready cheater only starts a clip; the damage, door hits and texture changes happen when that
 * clip sends its key. Camera keys start the two phases and swap what a tap does, and the door's
 * key sends everyone on from the first to the second. The two can-attack flags keep each fighter
 * to one blow at a time, and `_gameFinished` blocks further blows once somebody is knocked out.
 */
#include "minigames/slapking/CharactersController.h"

#include "core/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "engine/Random.h"
#include "metagames/RewardedObjectManager.h"
#include "minigames/slapking/MoneySlapMinigame.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

using Managers::VibrationManager;

namespace {

constexpr std::string_view MainTexture = "_MainTex", NormalMap = "_BumpMap";

// Picks which cheater is shown, as an index into the per-item lists; without a store it is the
// first.
int SelectedItem() {
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    return store ? store->GetSelectedItem(MiniGameTypes::SlapKing) : 0;
}

/// The first cheater's animator sits on his own object, the others' one below it.
GameObject& Holder(const Ref<Animator>& animator, int item) {
    GameObject& object = animator->Object();
    return item == 0 || !object.Parent() ? object : *object.Parent();
}

}  // namespace

void CharactersController::SetDoor() {
    SetDoorTextures(0);
}

void CharactersController::SetDoorTextures(int index) const {
    _doorMaterial->SetTexture(MainTexture, _doorMaps.at(index));
    _doorMaterial->SetTexture(NormalMap, _doorNormalMaps.at(index));
}

void CharactersController::Initialize(MoneySlapMinigame& moneySlapMinigame, InputField& inputField) {
    _moneySlapMinigame = &moneySlapMinigame;
    _inputField = &inputField;
    const int item = SelectedItem();

    for (const Ref<GameObject>& dummy : _dummyCheaters) dummy->SetActive(false);
    for (const Ref<Animator>& animator : _cheaterAnimators) Holder(animator, item).SetActive(false);
    // The lists of dummies, animators and detectors must each have an entry for the selected item,
    // as `at` throws on an index out of range.
    _dummyCheaters.at(item)->SetActive(true);
    _cheaterAnimator = _cheaterAnimators.at(item);
    Holder(_cheaterAnimator, item).SetActive(true);
    _cheaterAnimEventTriggerDetector = _cheaterAnimEventTriggerDetectors.at(item);

    // The listeners are in place before the camera gets "Enter", so a key sent early in its clip
    // is still heard.
    _cheatedAnimEventTriggerDetector->AnimEventOccured.Add(this, &CharactersController::OnCheatedEvent);
    _cheaterAnimEventTriggerDetector->AnimEventOccured.Add(this, &CharactersController::OnCheaterEvent);
    _doorAnimEventTriggerDetector->AnimEventOccured.Add(this, &CharactersController::OnDoorEvent);
    _cameraAnimEventTriggerDetector->AnimEventOccured.Add(this, &CharactersController::OnCameraEvent);

    _cameraAnimator->SetTrigger("Enter");
    _cheaterHealthBar->Initialize(item == 1 ? _headPortrait : nullptr);
    _cheatedHealthBar->Initialize(nullptr);
    SetDoorTextures(0);
}

void CharactersController::Dispose() {
    for (const auto& relay : {_cheatedAnimEventTriggerDetector, _doorAnimEventTriggerDetector,
                              _cameraAnimEventTriggerDetector, _cheaterAnimEventTriggerDetector}) {
        // The cheater's detector is only set by `Initialize`, hence the null check.
        if (relay) relay->AnimEventOccured.RemoveAll(this);
    }
    // Takes off either tap handler, whichever phase the fight is in.
    if (_inputField) _inputField->PointerClick.RemoveAll(this);
    _moveTween.Cancel();
    _rotateTween.Cancel();
    _cheatedHealthBar->Dispose();
    _cheaterHealthBar->Dispose();
}

void CharactersController::OnCameraEvent(const std::string& key) {
    if (key == "Phase1Started") {
        _dummyCheater->SetActive(false);
        _cheater->SetActive(true);
        _inputField->PointerClick.Add(this, &CharactersController::CheatedHitDoor);
        Phase1Started();
    } else if (key == "Phase2Started") {
        if (auto* bars = _cheatedHealthBar->Object().Parent()) {
            if (auto* slide = bars->Get<Animator>()) slide->SetTrigger("Enter");
        }
        // The door handler comes off before the cheater handler goes on, so one tap can't act on
        // both.
        _inputField->PointerClick.Remove(this, &CharactersController::CheatedHitDoor);
        // The last tap on the door cleared this flag, and a "CanAttack" key need not have come
        // since. Without the reset the first tap of the fight could be ignored.
        _cheatedCanAttack = true;
        _inputField->PointerClick.Add(this, &CharactersController::CheatedHitCheater);
        Phase2Started();
        // The cheater opens the fight himself; after that his own "CanAttack" key starts each
        // further blow.
        CheaterHitCheated();
    }
}

void CharactersController::CheatedHitDoor() {
    if (!_cheatedCanAttack || _gameFinished) return;
    _cheatedCanAttack = false;
    // The count rises when a blow lands, not on the tap. At 0, 1 and 2 hits the tap swings at the
    // door, and at 3 it kicks.
    _cheatedAnimator->SetTrigger(_doorHitCount < DoorHits ? "AttackDoor" : "KickDoor");
}

void CharactersController::OnCheatedEvent(const std::string& key) {
    if (key == "HitDoor") {
        DoorGotHit(false);
        _batParticle->Emit(SplinterCount);
        // `DoorGotHit` has already raised the count, so the first hit shows index 1 and the third
        // index 3. The kick raises it to 4 but leaves the textures alone, so the maps need only
        // four entries.
        SetDoorTextures(_doorHitCount);
    } else if (key == "KickDoor") {
        DoorGotHit(true);
        _kickParticle->Emit(SplinterCount);
    } else if (key == "HitGuy" || key == "KickGuy") {
        CheaterGotHit();
        _batParticle->Emit(SplinterCount);
    } else if (key == "CanAttack") {
        _cheatedCanAttack = true;
    } else if (key == "Dead") {
        // A loss opens the popup only here, once the death clip sends its key. A win has already
        // called `FinishMiniGame` when the deciding blow landed.
        GameFinished();
        _moneySlapMinigame->OpenRewardedPopup();
    }
}

void CharactersController::DoorGotHit(bool kick) {
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    ++_doorHitCount;
    if (kick) {
        VibrationManager::Vibrate(HapticTypes::Success);
        VibrationManager::Vibrate(HapticTypes::Success);
        _doorAnimator->SetTrigger("KickOpen");
    } else {
        // The three hits send "Break1", "Break2" and "Break3", so the door's animator needs a
        // trigger for each.
        _doorAnimator->SetTrigger("Break" + std::to_string(_doorHitCount));
    }
}

void CharactersController::OnDoorEvent(const std::string& key) {
    if (key != "DoorOpened") return;
    _cheatedAnimator->SetTrigger("WalkInside");
    _cheaterAnimator->SetTrigger("Busted");
    _womenAnimator->SetTrigger("Run");
    _cameraAnimator->SetTrigger("Transition");
    MoveCheatedToPoint();
}

void CharactersController::MoveCheatedToPoint() {
    // Earlier tweens are cancelled so that two of them never pull the same object to different
    // places.
    _moveTween.Cancel();
    _rotateTween.Cancel();
    _moveTween = Tween::Move(_cheated, _cheatedPoint->Position(), WalkInSeconds);
    _rotateTween = Tween::Rotate(_cheated, _cheatedPoint->Euler(), WalkInSeconds);
}

std::string CharactersController::RandomBlow(const char* name) {
    // The upper bound is written as excluded: with 3 variants the range is 1 to 4, meant to give
    // "Hit1", "Hit2" or "Hit3".
    return name + std::to_string(Random::Range(1, BlowVariants + 1));
}

void CharactersController::CheatedHitCheater() {
    if (!_cheatedCanAttack || _gameFinished) return;
    _cheatedCanAttack = false;
    if (_cheaterHealthBar->CanTakeDamage(CheatedDamage)) {
        _cheatedAnimator->SetTrigger(RandomBlow("Hit"));
    } else {
        // The finisher is the last blow that a tap can start, so the handler comes off at the
        // swing and not when the blow lands.
        _inputField->PointerClick.Remove(this, &CharactersController::CheatedHitCheater);
        _cheatedAnimator->SetTrigger("FinishHim");
    }
}

void CharactersController::CheaterGotHit() {
    // The first knock-out decides: a blow that lands after it is only a flourish.
    if (_gameFinished) return;
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    // `TakeDamage` returns true for the blow that knocks out; any other blow ends here with a
    // flinch.
    if (!_cheaterHealthBar->TakeDamage(CheatedDamage)) {
        _cheaterAnimator->SetTrigger("GotHit");
        return;
    }
    // A finisher has already removed this handler, but a knock-out by an ordinary blow would get
    // here with it still attached.
    _inputField->PointerClick.Remove(this, &CharactersController::CheatedHitCheater);
    VibrationManager::Vibrate(HapticTypes::Success);
    VibrationManager::Vibrate(HapticTypes::Success);
    _cheaterAnimator->SetTrigger("Die");
    _moneySlapMinigame->FinishMiniGame(true, 2.85f);
    _gameFinished = true;
}

void CharactersController::OnCheaterEvent(const std::string& key) {
    if (key == "HitGuy") {
        CheatedGotHit();
    } else if (key == "CanAttack") {
        _cheaterCanAttack = true;
        // Striking again as soon as he is ready keeps the cheater's blows coming without any tap,
        // until `_gameFinished` stops them.
        CheaterHitCheated();
    } else if (key == "Dead") {
        GameFinished();
    }
}

void CharactersController::CheaterHitCheated() {
    if (!_cheaterCanAttack || _gameFinished) return;
    _cheaterCanAttack = false;
    _cheaterAnimator->SetTrigger(RandomBlow("Hit"));
}

void CharactersController::CheatedGotHit() {
    // A blow already under way when the cheater was knocked out can still send its key, and must
    // not turn the win into a loss.
    if (_gameFinished) return;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    if (!_cheatedHealthBar->TakeDamage(CheaterDamage)) {
        _cheatedAnimator->SetTrigger("GotHit");
        return;
    }
    _inputField->PointerClick.Remove(this, &CharactersController::CheatedHitCheater);
    _cheaterCanAttack = false;
    VibrationManager::Vibrate(HapticTypes::Failure);
    _cheatedAnimator->SetTrigger("Die");
    // From here both fighters' attack methods return early, and so does `CheaterGotHit`, so a late
    // blow can't win a lost fight.
    _gameFinished = true;
}

}  // namespace GameMechBehaviours::MiniGames::MoneySlap
