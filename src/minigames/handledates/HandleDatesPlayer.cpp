/*
 * Moves the playboy by the player's drags, starts a date when he walks into an open spot, and
 * keeps the camera on the scene at hand. Entering a spot switches input off and turns the camera
 * to the partner. The level later gives control back through ChangeBackToWalking, or ends the walk
 * through SwitchToSlapView, Dispose and GetSlapped. The input handlers all obey inputDisabled.
 * Guests and the disco light run apart from this.
 */
#include "minigames/handledates/HandleDatesPlayer.h"

#include "core/utilities/Extensions.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "minigames/handledates/HandleDatesDates.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

// Camera

void HandleDatesCameraFollower::SwitchToView(CameraType viewType) {
    CurrentViewType = viewType;
    // An earlier view's move must not go on pulling the camera against the new one.
    Tween::CancelOn(Object());
    switch (viewType) {
        case CameraType::SlapView:
            ReadyToFollow = false;
            Tween::Move(Object(), FollowedPosition() + SlapViewOffset, 0.3f).OnComplete(Action(this, [this] {
                ReadyToFollow = true;
            }));
            break;
        case CameraType::MeetingPartner:
            ReadyToFollow = false;
            // The tween's own value is not used: it only calls FrameThePartner at each step for
            // 0.4 seconds, after which Follow goes on with the same framing.
            Tween::Value(Object(), 0, 1, 0.4f, Callback<float>(this, [this](float) { FrameThePartner(Time::Delta()); }))
                .OnComplete(Action(this, [this] { ReadyToFollow = true; }));
            break;
        case CameraType::Normal:
            Tween::Move(Object(), FollowedPosition() + FollowOffset, 0.3f)
                .SetEase(Ease::OutCirc)
                .OnComplete(Action(this, [this] { ReadyToFollow = true; }));
            break;
    }
}

void HandleDatesCameraFollower::Follow() {
    if (CurrentViewType == CameraType::Normal) return CameraFollower::Follow();
    FrameThePartner(Time::Delta());
}

void HandleDatesCameraFollower::FrameThePartner(float seconds) {
    GameObject& camera = Object();
    const Vec3 offset = CurrentViewType == CameraType::MeetingPartner ? MeetingPartnerOffset : SlapViewOffset;
    const Vec3 target = FollowedPosition() + offset;
    // Each call covers a share of the way left. If FollowSpeed were 5, a frame of 0.02 seconds
    // would cover a tenth.
    camera.SetPosition(Math::Lerp(camera.Position(), target, Math::Clamp01(seconds * FollowSpeed)));
    if (!CurrentPartner) return;
    const Vec3 look = CurrentPartner->Position() - camera.Position();
    // A look of almost no length gives no direction to turn to.
    if (glm::length(look) < 1e-4f) return;
    camera.SetRotation(Math::Slerp(camera.Rotation(), Math::LookRotation(look), FollowSpeed * seconds));
}

// Playboy

void HandleDatesPlayboyController::Initialize(Ref<HandleDatesInputManager> inputManager, Camera& camera) {
    InputManager = std::move(inputManager);
    // A follower set beforehand keeps its own target; only one found here is given the playboy.
    if (!_cameraFollow) {
        _cameraFollow = camera.Object().Get<HandleDatesCameraFollower>();
        if (_cameraFollow) _cameraFollow->TargetToFollow = Object();
    }
    inputDisabled = false;
    Subscribe(true);
    _currentRotDir = {0, 1, 0};
}

void HandleDatesPlayboyController::Dispose() {
    inputDisabled = true;
    Subscribe(false);
}

void HandleDatesPlayboyController::Subscribe(bool on) {
    // Asking twice for the same state does nothing, so Dispose may be called again and no handler
    // is added twice.
    if (!InputManager || on == _subscribed) return;
    _subscribed = on;
    if (on) {
        InputManager->OnDragging.Add(this, &HandleDatesPlayboyController::OnDragged);
        InputManager->OnSelected.Add(this, &HandleDatesPlayboyController::OnSelected);
        InputManager->OnRelease.Add(this, &HandleDatesPlayboyController::OnReleased);
    } else {
        InputManager->OnDragging.Remove(this, &HandleDatesPlayboyController::OnDragged);
        InputManager->OnSelected.Remove(this, &HandleDatesPlayboyController::OnSelected);
        InputManager->OnRelease.Remove(this, &HandleDatesPlayboyController::OnReleased);
    }
}

void HandleDatesPlayboyController::SetMode(PlayboyMode mode) {
    _currentMode = mode;
    switch (mode) {
        case PlayboyMode::Idle:
            Halt();
            inputDisabled = false;
            _playerAnimator->SetBool("Walk", false);
            break;
        case PlayboyMode::Walking:
            _playerAnimator->SetBool("Walk", true);
            break;
        case PlayboyMode::Slapped:
            _playerAnimator->SetBool("Walk", false);
            _playerAnimator->SetTrigger("Slapped");
            break;
        case PlayboyMode::Dancing:
            Dispose();
            _playerAnimator->SetBool("Walk", false);
            _playerAnimator->SetTrigger("Dance");
            _playerAnimator->SetTrigger("Slapped");
            break;
    }
}

void HandleDatesPlayboyController::OnSelected(Vec3) {
    if (!inputDisabled) Wake();
}

void HandleDatesPlayboyController::OnDragged(Vec3 dpadRatio) {
    if (inputDisabled) return;
    Steer(dpadRatio);
    if (_currentMode != PlayboyMode::Walking) SetMode(PlayboyMode::Walking);
}

void HandleDatesPlayboyController::OnReleased() {
    // A release during a date is ignored, because Idle would switch input back on.
    if (!inputDisabled) SetMode(PlayboyMode::Idle);
}

void HandleDatesPlayboyController::OnTriggerEnter(Collider& other) {
    if (auto* spot = other.Object().GetInParents<HandleDatesMeetArea>(); spot && spot->IsEnable) {
        SetMode(PlayboyMode::Idle);
        // Has to follow SetMode, whose Idle branch switches input on.
        inputDisabled = true;
        HandleDatesPartnerBehaviour& partner = *spot->PartnerBehaviour;
        const auto turnTo = [](GameObject& who, Vec3 point) {
            // The point is brought to the turner's own height, which keeps the figure from
            // tilting: from height 0, a point (2, 1.6, 3) becomes (2, 0, 3). A point at the
            // turner's own place gives no direction, so the turn is left out.
            const Vec3 flat{point.x, who.Position().y, point.z};
            if (glm::distance(flat, who.Position()) > 1e-3f) who.LookAt(flat);
        };
        turnTo(partner.Object(), EyeViewTransform->Position());
        turnTo(Object(), partner.LookAtTransform->Position());
        // Closes the spot now, since Activate comes only 0.8 seconds later and entering again
        // would start the date twice.
        spot->IsEnable = false;
        StartDate(partner, *spot);
    }
    if (auto* rose = other.Object().GetInParents<HandleDatesSpecialGift>(); rose && !rose->IsTaken) {
        _flower->SetActive(true);
        // This is a single flag, so a second rose picked up while he holds one adds nothing.
        _haveSpecialGift = true;
        rose->PickUp();
    }
}

void HandleDatesPlayboyController::StartDate(HandleDatesPartnerBehaviour& partner, HandleDatesMeetArea& meetArea) {
    if (_cameraFollow) {
        _cameraFollow->CurrentPartner = partner.EyeViewHeight;
        _cameraFollow->SwitchToView(CameraType::MeetingPartner);
    }
    Ref<HandleDatesMeetArea> spot = &meetArea;
    Tween::Delay(this, 0.3f, [this, spot] {
        // The body stays hidden until SwitchToSlapView or ChangeBackToWalking shows it again.
        if (BodyMesh) BodyMesh->SetActive(false);
        Tween::Delay(this, 0.5f, [this, spot] {
            if (spot) spot->Activate(_haveSpecialGift);
        });
    });
}

void HandleDatesPlayboyController::SwitchToSlapView(GameObject& target) {
    if (BodyMesh) BodyMesh->SetActive(true);
    if (!_cameraFollow) return;
    _cameraFollow->CurrentPartner = target;
    _cameraFollow->SwitchToView(CameraType::SlapView);
}

void HandleDatesPlayboyController::ChangeBackToWalking() {
    if (BodyMesh) BodyMesh->SetActive(true);
    if (_cameraFollow) _cameraFollow->SwitchToView(CameraType::Normal);
    _playerAnimator->SetBool("Walk", false);
    // Idle gives back the input that entering the spot took away. Despite the method's name he
    // walks only at the next drag.
    Tween::Delay(this, 0.3f, [this] { SetMode(PlayboyMode::Idle); });
}

void HandleDatesPlayboyController::GetSlapped() {
    _playerAnimator->SetTrigger("Slapped");
}

// Guests and the light

void HandleDatesNPCBehaviour::Initialize() {
    if (!_animator) return;
    // A random offset keeps guests with the same clip from moving in step.
    _animator->SetFloat("CycleOffset", Random::Range(0.1f, 1.f));
    if (StartingStyle == HandleDates_Scripts::StartingStyle::Sitting) {
        _animator->SetBool("Sit", true);
        return;
    }
    if (IdleAnims.empty()) return;
    for (const std::string& state : _animator->StateNames()) {
        std::string lower = state;
        // Lower case lets a state such as "Idle_02" match. The unsigned char is there because
        // tolower is undefined for negative characters.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (lower.find("idle") != std::string::npos)
            _animator->SwapClip(state, Utilities::Extensions::PickRandom(IdleAnims));
    }
}

void DiscoLightBehaviour::OnUpdate() {
    // Fades run one at a time, a second each: while a tween runs on this object no new colour is
    // picked.
    if (IsFinished || !DiscoLight || Tween::IsTweening(Object())) return;
    // Whole numbers up to 254, as parts of the full 255.
    const auto part = [] { return float(Random::Range(0, 255)) / 255; };
    // A draw of 51 gives 51 / 255, or 0.2. The starting colour is read once, so the fade runs
    // evenly from it.
    const Color from = DiscoLight->GetColor(), to{part(), part(), part(), 1};
    Tween::Value(Object(), 0, 1, 1,
                 Callback<float>(this, [this, from, to](float t) { DiscoLight->SetColor(Math::Lerp(from, to, t)); }));
}

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts
