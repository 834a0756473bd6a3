#pragma once

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "minigames/common/CameraFollower.h"
#include "minigames/common/FloatingJoystick.h"
#include "minigames/common/StickWalker.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

class HandleDatesMeetArea;
class HandleDatesPartnerBehaviour;

/// The party's joystick: its radius is a seventh of the screen's width.
class HandleDatesInputManager : public Common::FloatingJoystick {
public:
    HandleDatesInputManager() : FloatingJoystick(1.f / 7) {}
};

enum class CameraType { Normal = 0, MeetingPartner = 1, SlapView = 2 };

/// Follows the playboy from above in the normal view; in a meeting or a slap it moves to an offset from him and turns
/// to look at the partner.
class HandleDatesCameraFollower : public Common::CameraFollower {
public:
    CameraType CurrentViewType = CameraType::Normal;
    Vec3 MeetingPartnerOffset{0.2f, 5, -0.7f}, SlapViewOffset{0.2f, 5, -0.7f};
    Ref<GameObject> CurrentPartner;

    void SwitchToView(CameraType viewType);

protected:
    void Follow() override;

private:
    /// One step towards the meeting or slap view.
    void FrameThePartner(float seconds);
};

enum class PlayboyMode { Idle = 0, Walking = 1, Slapped = 2, Dancing = 3 };

/// The man the player walks through the party to his dates. He picks up roses and starts a meeting when he steps on
/// a meeting spot.
class HandleDatesPlayboyController : public Common::StickWalker, public ContactListener {
public:
    Ref<HandleDatesInputManager> InputManager;
    /// Takes the bool "Walk" and the triggers "Slapped" and "Dance".
    Ref<Animator> _playerAnimator;
    /// The rose in his hand, switched off at first.
    Ref<GameObject> _flower;
    /// Where a partner looks; his visible body, hidden while he faces a date.
    Ref<GameObject> EyeViewTransform, BodyMesh;

    bool _haveSpecialGift = false;
    Ref<HandleDatesCameraFollower> _cameraFollow;

    HandleDatesPlayboyController() { _speed = 10; }

    PlayboyMode Mode() const { return _currentMode; }
    void SetMode(PlayboyMode mode);

    void Initialize(Ref<HandleDatesInputManager> inputManager, Camera& camera);
    /// Input off for good.
    void Dispose();
    void OnSelected(Vec3 dragRatio);
    void OnDragged(Vec3 dpadRatio);
    void OnReleased();
    void StartDate(HandleDatesPartnerBehaviour& partner, HandleDatesMeetArea& meetArea);
    void SwitchToSlapView(GameObject& target);
    void ChangeBackToWalking();
    void GetSlapped();

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void Subscribe(bool on);

    PlayboyMode _currentMode = PlayboyMode::Idle;
    bool _subscribed = false;
};

enum class StartingStyle { Standing = 0, Sitting = 1 };

/// A guest at the party, who idles, dances or sits.
class HandleDatesNPCBehaviour : public Component {
public:
    HandleDates_Scripts::StartingStyle StartingStyle = HandleDates_Scripts::StartingStyle::Standing;
    /// Clips one of which replaces each of the animator's idle clips.
    std::vector<ClipPtr> IdleAnims;
    Ref<Animator> _animator;

    void Initialize();
};

/// Changes its light's colour once a second, until the night is over.
class DiscoLightBehaviour : public Component {
public:
    Ref<Light> DiscoLight;
    bool IsFinished = false;

protected:
    void OnUpdate() override;
};

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts
