/*
 * Holds the parts of the robbery that answer touches and clip events: the items and decoys, the
 * intro camera and the weight bar. An item is wired by Initialize, hears touches from GameStarted
 * on, raises Collected when taken and AnimFinished when its clip reports. The camera raises
 * CameraSet after its intro, and the bar glides from one weight to the next.
 */
#include "minigames/houserobbery/HouseRobberyCollectible.h"

#include "minigames/houserobbery/HouseRobberyMinigameManager.h"

namespace HouseRobbery {

// Items and decoys

void HouseRobberyCollectible::Initialize(Ref<GameObject> cameraTransform, HouseRobberyMinigameManager& manager,
                                         Ref<Image> image) {
    _cameraTransform = std::move(cameraTransform);
    _manager = manager;
    _image = std::move(image);
    manager.GameFinished.Add(this, &HouseRobberyCollectible::OnGameFinished);
    _initialized = true;
    _collider = Object().GetInChildren<HouseRobberyCollectibleCollider>(true);
    if (_trueCollectible && _detector)
        _detector->AnimEventOccuredNonParam.Add(this, &HouseRobberyCollectible::OnStealEnded);
}

void HouseRobberyCollectible::OnGameFinished() {
    if (_manager) _manager->GameFinished.Remove(this, &HouseRobberyCollectible::OnGameFinished);
    _finished = true;
}

void HouseRobberyCollectible::OnStealEnded() {
    AnimFinished(*this);
}

void HouseRobberyCollectible::Listen(bool on) {
    // Before Initialize has found the collider this does nothing. The flag keeps the handler from
    // being added twice, so repeated calls change nothing.
    if (!_collider || on == _listening) return;
    _listening = on;
    if (on) {
        _collider->Collected.Add(this, &HouseRobberyCollectible::OnObjectSelected);
    } else {
        _collider->Collected.Remove(this, &HouseRobberyCollectible::OnObjectSelected);
    }
}

void HouseRobberyCollectible::GameStarted() {
    Listen(true);
}

void HouseRobberyCollectible::Shake() {
    if (!_collected && _animator) _animator->SetTrigger("Enter");
}

void HouseRobberyCollectible::OnObjectSelected() {
    if (!_trueCollectible) {
        // The bounce is measured from the present z, so starting another in mid-bounce would shift
        // the decoy from its place. FalseCollected is still raised for each touch.
        if (!Tween::IsTweening(Object())) {
            Tween::Move(Object(), Axis::Z, Object().Position().z + BounceDistance, BounceSeconds)
                .SetEase(Ease::Shake)
                .PingPong(2);
        }
        FalseCollected(*this);
        return;
    }
    if (!_initialized || _collected || _finished) return;
    // Marked and unhooked before Collected is raised, so a second touch, even from within a
    // handler, cannot count the reward and weight twice.
    _collected = true;
    Listen(false);
    if (_animator) _animator->SetTrigger("Stole");
    Collected(*this, _reward, _weight);
    if (_image) Tween::Tint(*_image, Colors::White, ImageSeconds);
}

void HouseRobberyCollectible::OnDestroy() {
    // The collider may sit on a child object, so it must not keep a handler to an item that is
    // gone.
    Listen(false);
}

// The camera

void HouseRobberyCamera::Initialize() {
    // Subscribed before the clip starts, so its event cannot be missed.
    _detector->AnimEventOccuredNonParam.Add(this, &HouseRobberyCamera::OnIntroEnded);
    _animator->SetTrigger("Enter");
}

void HouseRobberyCamera::OnIntroEnded() {
    _detector->AnimEventOccuredNonParam.Remove(this, &HouseRobberyCamera::OnIntroEnded);
    CameraSet();
}

// The weight bar

void HouseRobberyWeightBar::Initialize(float weight) {
    if (!_image) _image = Object().Get<Image>();
    _currentWeight = weight;
    if (_image) _image->SetFill(weight);
}

void HouseRobberyWeightBar::SetWeight(float weight) {
    // The member is emptied before the cancel, so a completion that runs during it finds nothing
    // left to reset.
    if (_barTween) std::exchange(_barTween, std::nullopt)->Cancel(true);
    // Read after the cancel, since a completion updates _currentWeight. That value moves only when
    // a glide completes: after one from 0 to 0.4, the next starts at 0.4.
    const float from = _currentWeight;
    _barTween = Tween::Value(this, from, weight, BarSeconds,
                             Callback<float>(this,
                                             [this](float fill) {
                                                 if (_image) _image->SetFill(fill);
                                             }))
                    .OnComplete(Action(this, [this, weight] {
                        _currentWeight = weight;
                        _barTween.reset();
                    }));
}

}  // namespace HouseRobbery
