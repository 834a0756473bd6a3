/*
 * Takes photos by rendering a capture camera and copying its texture into sprites, and switches
 * the colliders of the suspects. Animation events drive both: one triggers the phone's capture,
 * another carries a number that turns a suspect's collider on or off. The phone needs `Init`
 * before its first photo, as that reads the picture size, saves the culling mask and subscribes to
 * the event.
 */
#include "minigames/cheaterinspector/CheaterInspector_CameraBehaviour.h"

#include "minigames/cheaterinspector/CheaterInspector_Player.h"

namespace {

/// A new opaque picture of the camera's view, shown whole in the slot.
TexturePtr Photograph(Camera& camera, int width, int height, Image* slot) {
    if (!camera.TargetTexture || width < 1 || height < 1) return nullptr;
    // Rendered on the spot, so the read-back shows this moment under the culling mask the caller
    // has set.
    camera.Render();
    const TexturePtr shot = camera.TargetTexture->ReadBack();
    auto picture = Texture::Create(width, height);
    picture->Filter = TextureFilter::Linear;
    auto pixels = picture->Edit();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color32 pixel = shot->Pixel(x, y);
            pixel.a = 255;
            // Rows lie one after another: in a picture 4 pixels wide, pixel (1, 2) goes to 2 * 4 +
            // 1 = 9.
            pixels[size_t(y) * size_t(width) + size_t(x)] = pixel;
        }
    }
    if (slot) slot->SetSprite(Sprite::Create(picture, {}, "Photo"));
    return picture;
}

}  // namespace

// Phone

void CheaterInspector_CameraBehaviour::Init(MiniGames::CheaterInspector::CheaterInspector_Player& player) {
    _player = player;
    if (_captureCamera && _captureCamera->TargetTexture) {
        _photoWidthRes = _captureCamera->TargetTexture->Width();
        _photoHeightRes = _captureCamera->TargetTexture->Height();
    }
    _currentPhotoIndex = 0;
    if (_animEvent) {
        // Removed first so that a repeated `Init` does not leave two listeners, which would take
        // two photos for one event.
        _animEvent->AnimEventOccuredNonParam.Remove(this, &CheaterInspector_CameraBehaviour::Capture);
        _animEvent->AnimEventOccuredNonParam.Add(this, &CheaterInspector_CameraBehaviour::Capture);
    }
    // `Capture` puts this mask back after each photo, so a change made to the camera's mask after
    // `Init` lasts only until the next one.
    if (_captureCamera) _defaultCullingMask = _captureCamera->CullingMask;
}

void CheaterInspector_CameraBehaviour::OnDestroy() {
    if (_animEvent) _animEvent->AnimEventOccuredNonParam.Remove(this, &CheaterInspector_CameraBehaviour::Capture);
}

void CheaterInspector_CameraBehaviour::TriggerAnimator(const std::string& key) {
    if (!_animator) return;
    // A trigger stays set until a transition uses it, so leftovers are cleared before they can
    // fire after the new one.
    for (const char* trigger : {"Activate", "Deactivate", "Cancel", "Capturing"}) _animator->ResetTrigger(trigger);
    _animator->SetTrigger(key);
}

void CheaterInspector_CameraBehaviour::Capture() {
    if (!_captureCamera) return;
    _captureCamera->CullingMask = _renderCullingMask;
    // Slots are reused in turn: with 3 of them the fourth photo, index 3, lands in slot 0 again.
    // With none, the picture is still kept in `_currentCapturedImage`.
    Image* slot = _photos.empty() ? nullptr : _photos[size_t(_currentPhotoIndex) % _photos.size()].Get();
    _currentCapturedImage = Photograph(*_captureCamera, _photoWidthRes, _photoHeightRes, slot);
    ++_currentPhotoIndex;
    if (_player) _player->Captured();
    _captureCamera->CullingMask = _defaultCullingMask;
}

// Suspects

void CheaterInspector_Capturables::OnStart() {
    if (!_animEvent || _subscribed) return;
    // Keeps a second start from adding the listener again.
    _subscribed = true;
    _animEvent->AnimEventOccuredWithFloat.Add(this, &CheaterInspector_Capturables::ColliderEnabled);
}

void CheaterInspector_Capturables::OnDestroy() {
    if (_animEvent) _animEvent->AnimEventOccuredWithFloat.Remove(this, &CheaterInspector_Capturables::ColliderEnabled);
}

void CheaterInspector_Capturables::ColliderEnabled(float value) {
    // A suspect already photographed stays out of reach, whatever its clip says, or it would count twice.
    if (!_collider || _captured) return;
    // The clip's number works as a switch: 0.5 and above is on, anything lower is off.
    _collider->SetEnabled(value >= 0.5f);
}

void CheaterInspector_Capturables::Captured() {
    _captured = true;
    if (_collider) _collider->SetEnabled(false);
}

// Stand-alone photo taker

void SnapShot::OnStart() {
    if (_captureCamera && _captureCamera->TargetTexture) {
        _photoWidthRes = _captureCamera->TargetTexture->Width();
        _photoHeightRes = _captureCamera->TargetTexture->Height();
    }
    _currentPhotoIndex = 0;
}

// Fills the slots in turn as the phone does, but keeps the camera's own culling mask and reports
// to no player.
void SnapShot::Capture() {
    if (!_captureCamera) return;
    Image* slot = _photos.empty() ? nullptr : _photos[size_t(_currentPhotoIndex) % _photos.size()].Get();
    _currentCapturedImage = Photograph(*_captureCamera, _photoWidthRes, _photoHeightRes, slot);
    ++_currentPhotoIndex;
}
