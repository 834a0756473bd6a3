#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace MiniGames::CheaterInspector {
class CheaterInspector_Player;
}

/// The phone: its animator shows camera mode, the capturing countdown and a cancel, and its capturing clip's end
/// takes the photo.
class CheaterInspector_CameraBehaviour : public Component {
public:
    std::vector<Ref<Image>> _photos;
    Ref<Camera> _captureCamera;
    Ref<Utilities::AnimEventTriggerDetector> _animEvent;
    Ref<Animator> _animator;
    uint32_t _defaultCullingMask = Layers::All, _renderCullingMask = Layers::All;
    Ref<MiniGames::CheaterInspector::CheaterInspector_Player> _player;
    int _photoWidthRes = 0, _photoHeightRes = 0;
    int _currentPhotoIndex = 0;
    TexturePtr _currentCapturedImage;

    void Init(MiniGames::CheaterInspector::CheaterInspector_Player& player);
    void Activate() { TriggerAnimator("Activate"); }
    void DeActivate() { TriggerAnimator("Deactivate"); }
    void Loading() { TriggerAnimator("Capturing"); }
    void Cancel() { TriggerAnimator("Cancel"); }
    void Capture();
    void TriggerAnimator(const std::string& key);

protected:
    void OnDestroy() override;
};

/// A suspect. Its clips say through its relay when it can be photographed; once photographed it stays out of reach.
class CheaterInspector_Capturables : public Component {
public:
    static constexpr int SuspectLayer = 21;

    Ref<BoxCollider> _collider;
    Ref<Utilities::AnimEventTriggerDetector> _animEvent;

    /// Below 0.5 switches the collider off, anything else on.
    void ColliderEnabled(float value);
    void Captured();
    bool IsCaptured() const { return _captured; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool _captured = false, _subscribed = false;
};

/// Marks a level's scene.
class CheaterInspector_LevelBehaviour : public Component {};

/// A photo taker of its own, for a template's bindings: no culling switch and no callback.
class SnapShot : public Component {
public:
    std::vector<Ref<Image>> _photos;
    Ref<Camera> _captureCamera;
    int _photoWidthRes = 0, _photoHeightRes = 0;
    int _currentPhotoIndex = 0;
    TexturePtr _currentCapturedImage;

    void Capture();

protected:
    void OnStart() override;
};
