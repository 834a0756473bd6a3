/*
 * Runs a small life simulation. The character walks between areas, and the area he enters sets his
 * mode, which drives his animator, the bar over his head and the stored stats. The selfie area
 * turns his input off and starts a mask and stream sequence, whose chat choices change popularity
 * and send followers to their places, until its end puts him back to idle. Borders take popularity
 * a point at a time and open once paid. Bar, panels, chat and borders share their numbers through
 * `Preferences`, and popularity changes are also announced by a static event.
 */
#include "minigames/lifesim/LifeSim.h"

#include <limits>

#include "base/Log.h"
#include "core/utilities/Extensions.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

// The camera

void CameraFollow::OnStart() {
    if (!TargetToFollow) Log::Error("TargetToFollow is null");
    Initialize();
}

// The selfie view only turns the camera and leaves its position where `SwitchToView` put it. The
// mask view does nothing, so the tweens started there have the camera to themselves.
void CameraFollow::Follow() {
    GameObject& self = Object();
    switch (CurrentViewType) {
        case ViewType::Normal:
            CameraFollower::Follow();
            break;
        case ViewType::Selfie:
            // With the phone at the camera's own position there would be no direction to look in.
            if (Phone && glm::length(Phone->Position() - self.Position()) > 1e-4f) {
                // Turns a share of the remaining way each frame: at speed 5 and a frame of 0.02 s,
                // a tenth. The clamp makes a very long frame land on the goal instead of turning
                // past it.
                self.SetRotation(Math::Slerp(self.Rotation(), Math::LookRotation(Phone->Position() - self.Position()),
                                             Math::Clamp01(FollowSpeed * Time::Delta())));
            }
            break;
        case ViewType::PuttingMask:
            break;
    }
}

void CameraFollow::SwitchToView(ViewType viewType) {
    CurrentViewType = viewType;
    // Drops what an earlier view left running on the camera, so that two moves don't pull it to
    // different places.
    Tween::CancelOn(Object());
    switch (viewType) {
        case ViewType::Normal:
            // The goal is worked out once, at the switch; a target that moves meanwhile is caught
            // up with only after following resumes.
            Tween::Move(Object(), FollowedPosition() + FollowOffset, SwitchSeconds)
                .SetEase(Ease::OutCirc)
                .OnComplete(Action(this, [this] { ReadyToFollow = true; }));
            break;
        case ViewType::Selfie:
            // Following stays off for the move and for `SwitchSeconds` after it, so the camera
            // settles before it starts turning to the phone.
            ReadyToFollow = false;
            Tween::Move(Object(), FollowedPosition() + SelfieOffset, SwitchSeconds).OnComplete(Action(this, [this] {
                Tween::Delay(Object(), SwitchSeconds, [this] { ReadyToFollow = true; });
            }));
            break;
        // This view is a passing one: once the camera has arrived and waited, it switches itself
        // to the selfie view.
        case ViewType::PuttingMask:
            ReadyToFollow = false;
            Tween::Rotate(Object(), Vec3(40, 15, 0), PuttingMaskSeconds);
            Tween::Move(Object(), FollowedPosition() + PuttingMaskOffset, PuttingMaskSeconds)
                .OnComplete(Action(this, [this] {
                    Tween::Delay(Object(), SwitchSeconds, [this] { SwitchToView(ViewType::Selfie); });
                }));
            break;
    }
}

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts {
namespace {

using Keys = TolvaneDataKeys;

// Adds to a stored stat without a limit; a negative `by` lowers it. The limit is applied where
// stats are shown: 0.9 grown by 0.2 is stored as 1.1 and drawn as a full bar.
void Grow(const char* key, float by) {
    Preferences::SetFloat(key, Preferences::GetFloat(key) + by);
}

}  // namespace

// The bar over his head

void TolvaneCharacterBarController::SetIconForBar(PlayerMode playerMode) {
    // The old icon goes before the lookup, so a mode without an icon leaves the bar with none.
    if (CurrentActiveIcon) CurrentActiveIcon->SetActive(false);
    const auto icon = std::ranges::find(BarIcons, playerMode, &BarIcon::Mode);
    if (icon == BarIcons.end() || !icon->Icon) return;
    CurrentActiveIcon = icon->Icon->Object();
    CurrentActiveIcon->SetActive(true);
    const char* key = playerMode == PlayerMode::Enjoying   ? Keys::__HAPPY_STAT__
                      : playerMode == PlayerMode::Cleaning ? Keys::__HYGIENE_STAT__
                      : playerMode == PlayerMode::Eating   ? Keys::__HUNGER_STAT__
                                                           : nullptr;
    // Modes without a stat keep the fill the bar had.
    if (key && FillingBarImage) FillingBarImage->SetFill(std::clamp(Preferences::GetFloat(key), 0.f, 1.f));
}

// Stat panels

void TolvaneStatController::Activate() {
    // The sign is turned on each call: an amount of 0.2 works as -0.2 after the first activation
    // and as 0.2 again after a second.
    ChangeAmount = -ChangeAmount;
    switch (StatType) {
        case StatType::Hygiene:
            _key = Keys::__HYGIENE_STAT__;
            break;
        case StatType::Happiness:
            _key = Keys::__HAPPY_STAT__;
            break;
        case StatType::Hungeriness:
            _key = Keys::__HUNGER_STAT__;
            break;
    }
    if (FillerImage) FillerImage->SetFill(std::clamp(Preferences::GetFloat(_key), 0.f, 1.f));
    Object().SetActive(true);
    // `IsActive` waits for the landing, which keeps `OnUpdate` from starting a fill while the
    // panel is still flying in.
    Tween::MoveLocal(Object(), TargetPlaceForStat, FlySeconds).SetEase(Ease::InCirc).OnComplete(Action(this, [this] {
        IsActive = true;
    }));
    Tween::Scale(Object(), Vec3(FlyScale), FlySeconds);
}

void TolvaneStatController::OnUpdate() {
    if (!IsActive || !FillerImage || _key.empty()) return;
    // The panel shows the stat shifted by the amount: a stored 0.5 with -0.2 aims at 0.3.
    const float target = Preferences::GetFloat(_key) + ChangeAmount;
    const float fill = FillerImage->Fill();
    // One tween on the panel at a time; without this check each frame would start another. `min()`
    // is the smallest positive normal float, so in practice only an exact match counts as arrived.
    if (Tween::IsTweening(Object()) || std::abs(fill - target) < std::numeric_limits<float>::min()) return;
    Tween::Value(Object(), fill, target, FollowSeconds,
                 Callback<float>(this, [this](float value) { FillerImage->SetFill(std::clamp(value, 0.f, 1.f)); }));
}

// Areas

void TolvaneInteractionArea::OnCharEnters() {
    if (!StarAvailable) return;
    if (Aura) Aura->Rate = 0;
    if (!StarObject) return;
    // An animator left on could keep writing the star's scale against the shrinking tween.
    if (auto* animator = StarObject->Get<Animator>()) animator->SetEnabled(false);
    Tween::Scale(*StarObject, Vec3(0), StarSeconds).SetEase(Ease::OutBack);
}

// The character

void TolvaneCharacterBehaviour::OnCreate() {
    Initialize();
}

void TolvaneCharacterBehaviour::Initialize() {
    // Each call puts the stats back to their starting values, so calling this again in mid-game
    // loses what was earned.
    HandleInitStats();
    if (ChatInteraction) {
        // Removing first keeps a single subscription when this runs again; with two, one finished
        // chat would send him back twice.
        ChatInteraction->OnComplete.Remove(this, &TolvaneCharacterBehaviour::ChangeBackToWalking);
        ChatInteraction->OnComplete.Add(this, &TolvaneCharacterBehaviour::ChangeBackToWalking);
    }
    inputDisabled = false;
    _currentMode = PlayerMode::Idle;
    // `_subscribed` does the same for the input events, and `Dispose` clears it so that a later
    // call can subscribe again.
    if (_inputManager && !_subscribed) {
        _subscribed = true;
        _inputManager->OnDragging.Add(this, &TolvaneCharacterBehaviour::OnDragged);
        _inputManager->OnSelected.Add(this, &TolvaneCharacterBehaviour::OnSelected);
        _inputManager->OnRelease.Add(this, &TolvaneCharacterBehaviour::OnReleased);
    }
    _currentRotDir = {0, 1, 0};
    Tween::Delay(this, StatPanelDelay, [this] {
        if (HappinessStat) HappinessStat->Activate();
    });
}

void TolvaneCharacterBehaviour::HandleInitStats() {
    for (const char* key : {Keys::__HUNGER_STAT__, Keys::__HAPPY_STAT__, Keys::__HYGIENE_STAT__}) {
        // Overwrites what an earlier session stored. Half full lies between the colour limits of
        // 0.25 and 0.6, so a bar at this value is coloured yellow.
        Preferences::SetFloat(key, 0.5f);
    }
}

void TolvaneCharacterBehaviour::Dispose() {
    // Input goes off even when there is nothing to unsubscribe, which also stops the physics and
    // frame updates below.
    inputDisabled = true;
    if (!_inputManager || !_subscribed) return;
    _subscribed = false;
    _inputManager->OnDragging.Remove(this, &TolvaneCharacterBehaviour::OnDragged);
    _inputManager->OnSelected.Remove(this, &TolvaneCharacterBehaviour::OnSelected);
    _inputManager->OnRelease.Remove(this, &TolvaneCharacterBehaviour::OnReleased);
}

Ref<CameraFollow> TolvaneCharacterBehaviour::Follower() const {
    return Camera ? Camera->Get<CameraFollow>() : nullptr;
}

void TolvaneCharacterBehaviour::OnSelected(Vec3) {
    if (!inputDisabled) Wake();
}

void TolvaneCharacterBehaviour::OnDragged(Vec3 dpadRatio) {
    if (inputDisabled) return;
    // Every drag sets walking mode again, so moving off is what ends eating or cheering and takes
    // the bar away.
    SetMode(PlayerMode::Walking);
    Steer(dpadRatio);
}

void TolvaneCharacterBehaviour::OnReleased() {
    // A finger lifted during the mask or stream sequence must not lead to Idle, which would turn
    // input back on and drop the selfie pose halfway through.
    if (inputDisabled) return;
    Halt();
    SetMode(PlayerMode::Idle);
}

void TolvaneCharacterBehaviour::PlayBustedSequence() {
    Halt();
}

// Hiding only shrinks the bar and leaves its object active; walking mode and `HandleUIBar` are
// what switch the object off.
void TolvaneCharacterBehaviour::ShowBar(bool on) {
    if (!TolvaneCharacterBarController) return;
    GameObject& bar = TolvaneCharacterBarController->Object();
    if (on) {
        bar.SetActive(true);
        Tween::Scale(bar, Vec3(1), BarStepSeconds);
    } else {
        Tween::Scale(bar, Vec3(0), BarStepSeconds);
    }
}

// Animator flags stay as they were last set, so each case has to clear the ones that would clash
// with its own pose. `_playerAnimator` is used without a check and must be assigned before the
// first mode change.
void TolvaneCharacterBehaviour::SetMode(PlayerMode mode) {
    _currentMode = mode;
    Animator& animator = *_playerAnimator;
    switch (mode) {
        case PlayerMode::Idle:
            Halt();
            // This is where the stream sequence gives control back, since `ChangeBackToWalking`
            // ends in Idle.
            inputDisabled = false;
            animator.SetBool("Selfie", false);
            animator.SetBool("Walk", false);
            animator.SetBool("Cheer", false);
            break;
        case PlayerMode::Enjoying:
            // The icon is set before the bar is shown, which also loads the stored stat into the
            // fill, so the bar grows with the right value already in it.
            if (TolvaneCharacterBarController) TolvaneCharacterBarController->SetIconForBar(PlayerMode::Enjoying);
            ShowBar(true);
            animator.SetBool("Walk", false);
            animator.SetBool("Cheer", true);
            break;
        case PlayerMode::Walking:
            HandleIncreaseParticle(false);
            if (TolvaneCharacterBarController) TolvaneCharacterBarController->Object().SetActive(false);
            animator.SetBool("Cheer", false);
            ShowBar(false);
            animator.SetBool("Walk", true);
            break;
        case PlayerMode::StreamingPhone:
            animator.SetBool("Walk", false);
            animator.SetBool("Cheer", false);
            animator.SetBool("Selfie", true);
            break;
        case PlayerMode::Cleaning:
            break;
        case PlayerMode::Eating:
            if (TolvaneCharacterBarController) TolvaneCharacterBarController->SetIconForBar(PlayerMode::Eating);
            ShowBar(true);
            animator.SetBool("Walk", false);
            animator.SetBool("Cheer", false);
            animator.SetBool("Selfie", false);
            break;
        case PlayerMode::PuttingMask:
            animator.SetBool("Walk", false);
            animator.SetBool("Cheer", false);
            animator.SetBool("Selfie", false);
            animator.SetTrigger("PuttingMask");
            break;
    }
}

void TolvaneCharacterBehaviour::OnPhysicsStep() {
    if (inputDisabled) return;
    StickWalker::OnPhysicsStep();
    // Only the position is copied here; `OnUpdate` turns the canvas.
    if (BarCanvas) BarCanvas->SetPosition(Object().Position());
}

void TolvaneCharacterBehaviour::OnUpdate() {
    if (inputDisabled) return;
    if (BarCanvas && Camera) {
        // Aims at a point straight ahead along the camera's view, not at the camera itself, so the
        // bar stays flat to the screen wherever he stands.
        BarCanvas->LookAt(BarCanvas->Position() + Camera->Forward(), Camera->Up());
    }
    StickWalker::OnUpdate();
    // Idle drains the bar, and enjoying or eating fills it; the other modes leave it alone. Asking
    // every frame is fine because `HandleUIBar` ignores calls while a step is running.
    if (_currentMode == PlayerMode::Idle) {
        HandleUIBar(false);
    } else if (_currentMode == PlayerMode::Enjoying || _currentMode == PlayerMode::Eating) {
        HandleUIBar(true);
    }
}

// Null for a mode that moves no stat. Idle is one of these, so draining there changes what is
// shown but not what is stored.
const char* TolvaneCharacterBehaviour::StatOf(PlayerMode mode) {
    if (mode == PlayerMode::Eating) return Keys::__HUNGER_STAT__;
    if (mode == PlayerMode::Enjoying) return Keys::__HAPPY_STAT__;
    return nullptr;
}

// Moves the fill by one step of `_uiBarChangeOffset` over `BarStepSeconds` and books the step on
// the stat when it ends. With an offset of 0.1, a fill of 0.5 goes to 0.6.
void TolvaneCharacterBehaviour::HandleUIBar(bool isIncreasing) {
    if (!TolvaneCharacterBarController || !TolvaneCharacterBarController->FillingBarImage) return;
    Image& fill = *TolvaneCharacterBarController->FillingBarImage;
    // The fill's own tween is the lock: a new step starts only when the last one is over.
    if (Tween::IsTweening(fill.Object())) return;
    GameObject& bar = TolvaneCharacterBarController->Object();
    if (isIncreasing) {
        if (!bar.ActiveSelf()) {
            bar.SetActive(true);
            Tween::Scale(bar, Vec3(1), BarStepSeconds);
        }
    } else if (bar.ActiveSelf()) {
        // The object is switched off only after the shrink, or the bar would vanish at once.
        Tween::Scale(bar, Vec3(0), BarStepSeconds).OnComplete(Action(this, [this] {
            TolvaneCharacterBarController->Object().SetActive(false);
        }));
    }
    const float from = fill.Fill(), to = from + (isIncreasing ? _uiBarChangeOffset : -_uiBarChangeOffset);
    Ref<Image> image = fill;
    Tween::Value(fill.Object(), from, to, BarStepSeconds,
                 Callback<float>(this,
                                 [this, image](float value) {
                                     image->SetFill(std::clamp(value, 0.f, 1.f));
                                     HandleUIBarColor();
                                 }))
        .SetEase(Ease::OutCirc)
        .OnComplete(Action(this, [this, image, isIncreasing] {
            // The stat is looked up as the step ends, so the mode he is in by then decides which
            // one changes, if any.
            const char* stat = StatOf(_currentMode);
            if (isIncreasing) {
                // The step that fills the bar is not added to the stat, and neither is any after
                // it while the bar stays full.
                if (image->Fill() >= 1) return;
                HandleIncreaseParticle(true);
                if (stat) Grow(stat, _uiBarChangeOffset);
            } else if (stat) {
                Grow(stat, -_uiBarChangeOffset);
            }
        }));
}

void TolvaneCharacterBehaviour::HandleUIBarColor() {
    // The fill calls this on each change of value; `_isColoring` lets one fade finish before
    // another may start.
    if (_isColoring || !TolvaneCharacterBarController || !TolvaneCharacterBarController->FillingBarImage) return;
    _isColoring = true;
    Image& fill = *TolvaneCharacterBarController->FillingBarImage;
    const float amount = fill.Fill();
    // Red up to and including 0.25, yellow below 0.6, green from 0.6 on.
    const Color to = amount <= 0.25f ? Color{1, 0, 0, 1}
                     : amount < 0.6f ? Color{1, 0.9215686f, 0.0156863f, 1}
                                     : Color{0, 1, 0, 1};
    const Color from = fill.GetColor();
    Ref<Image> image = fill;
    // The fade runs on the bar's object, not the fill's. On the fill it would count as a running
    // step and hold `HandleUIBar` up.
    Tween::Value(TolvaneCharacterBarController->Object(), 0, 1, BarStepSeconds,
                 Callback<float>(this, [image, from, to](float t) { image->SetColor(Math::Lerp(from, to, t)); }))
        .OnComplete(Action(this, [this] { _isColoring = false; }));
}

void TolvaneCharacterBehaviour::HandleIncreaseParticle(bool isActive) {
    if (!IncreaseParticle) return;
    if (isActive) {
        if (!IncreaseParticle->IsPlaying()) IncreaseParticle->Play();
        IncreaseParticle->Rate = ParticleRate;
    } else {
        // The system is left playing with nothing to emit, so turning it on again needs only the
        // rate.
        IncreaseParticle->Rate = 0;
    }
}

void TolvaneCharacterBehaviour::OnTriggerEnter(Collider& other) {
    // Looks up through the parents, so the collider may sit on a child of the area.
    auto* area = other.Object().GetInParents<TolvaneInteractionArea>();
    if (!area) return;
    area->OnCharEnters();
    switch (area->AreaType) {
        case AreaType::FoodArea:
            SetMode(PlayerMode::Eating);
            break;
        case AreaType::SelfieArea:
            // The sequence needs input on, a chat to open and that chat off cooldown. The chat
            // puts itself on cooldown as it opens, and while that lasts the area just makes him
            // cheer.
            if (!inputDisabled && ChatInteraction && !ChatInteraction->IsOnCooldown) {
                // He would otherwise slide on at full speed while his input is off.
                PlayBustedSequence();
                // Stays set through the mask, the stream and the chat, so that drags and releases
                // can't break the chain; Idle clears it at the end.
                inputDisabled = true;
                SetMode(PlayerMode::PuttingMask);
            } else {
                SetMode(PlayerMode::Enjoying);
            }
            break;
        case AreaType::HappinessArea:
            SetMode(PlayerMode::Enjoying);
            break;
    }
}

// The middle of the sequence: camera to the selfie view, after `StreamDelay` the phone pose, and
// `ChatDelay` later the chat. Activating the chat's object is what starts it, through its
// `OnEnable`.
void TolvaneCharacterBehaviour::ActivateMaskOnFace() {
    if (_maskOnFace) _maskOnFace->SetActive(true);
    if (const auto follow = Follower()) follow->SwitchToView(CameraFollow::ViewType::Selfie);
    Tween::Delay(this, StreamDelay, [this] {
        SetMode(PlayerMode::StreamingPhone);
        Tween::Delay(this, ChatDelay, [this] {
            if (ChatInteraction) ChatInteraction->Object().SetActive(true);
        });
    });
}

// Answers the chat's `OnComplete`. Hiding the chat also resets its parts through `OnDisable`, and
// the delayed Idle clears the selfie pose and gives input back.
void TolvaneCharacterBehaviour::ChangeBackToWalking() {
    if (ChatInteraction) ChatInteraction->Object().SetActive(false);
    if (const auto follow = Follower()) follow->SwitchToView(CameraFollow::ViewType::Normal);
    _playerAnimator->SetBool("Walk", false);
    Tween::Delay(this, BackDelay, [this] { SetMode(PlayerMode::Idle); });
}

// The stream's chat

void TolvaneStreamChatInteraction::OnEnable() {
    _currentChatPart = 0;
    // Set on opening, so that entering the selfie area again doesn't start a second sequence.
    IsOnCooldown = true;
    _tmp.clear();
    for (auto* follower : Scene::FindAll<TolvaneFollowerBehaviour>()) {
        if (!follower->Object().ActiveInHierarchy()) continue;
        _tmp.emplace_back(follower);
        // `_tmp` is built anew at each opening and holds every active follower. `Followers` is
        // kept between openings and gains only those with no place of their own yet, each once.
        if (!follower->_targetTransform && std::ranges::find(Followers, Ref(follower)) == Followers.end()) {
            Followers.emplace_back(follower);
        }
    }
    if (!ChatParts.empty() && ChatParts[0]) Tween::Scale(*ChatParts[0], Vec3(1), ShowSeconds).SetEase(Ease::OutCirc);
}

void TolvaneStreamChatInteraction::OnDisable() {
    for (const auto& part : ChatParts) {
        if (part) part->SetActive(false);
    }
    // Leaves just the first part active, ready for the next opening.
    if (!ChatParts.empty() && ChatParts[0]) ChatParts[0]->SetActive(true);
}

void TolvaneStreamChatInteraction::Mask(TolvaneFollowerBehaviour& follower, float speed) {
    const Ref<GameObject> place = Utilities::Extensions::PickRandom(FollowerTransforms);
    // A place is taken off the list only if the follower accepted the mask, so one who is already
    // masked uses none up.
    if (follower.PutMaskOn(speed, place) && place) std::erase(FollowerTransforms, place);
}

void TolvaneStreamChatInteraction::OnClick(bool isCorrectChoice) {
    const auto replay = [](const Ref<ParticleSystem>& particles) {
        if (!particles) return;
        // Stopping first makes a burst that is still playing start afresh with this click.
        if (particles->IsPlaying()) particles->Stop();
        particles->Play();
    };
    if (isCorrectChoice) {
        replay(MaskParticle);
        Tween::Delay(this, PointsDelay, [] { TolvanePopularityController::ChangePopularity(RightPoints, true); });
        Grow(TolvaneDataKeys::__HAPPY_STAT__, HappinessStep);
        // Half of the list, rounded down: of five followers, the first two.
        for (int i = 0; i < std::ssize(Followers) / 2; ++i) {
            if (Followers[size_t(i)]) Mask(*Followers[size_t(i)], FirstWalkSeconds);
        }
        // This list can overlap the one above; `PutMaskOn` turns down anyone already masked, so
        // nobody is sent twice.
        for (const auto& follower : _tmp) {
            if (follower) Mask(*follower, FirstWalkSeconds);
        }
    } else {
        replay(PeaceParticle);
        Tween::Delay(this, PointsDelay, [] { TolvanePopularityController::ChangePopularity(WrongPoints, true); });
        Grow(TolvaneDataKeys::__HAPPY_STAT__, -HappinessStep);
    }
    Tween::Delay(this, NextDelay, [this] {
        // With three parts, clicks on indexes 0 and 1 lead to the next part and a click on index 2
        // ends the chat.
        if (_currentChatPart + 1 < std::ssize(ChatParts)) {
            Ref<GameObject> shown = ChatParts[size_t(_currentChatPart)];
            ++_currentChatPart;
            Ref<GameObject> next = ChatParts[size_t(_currentChatPart)];
            // The next part appears only once the old one has shrunk away, so the two don't
            // overlap.
            Tween::Scale(*shown, Vec3(0), HideSeconds).SetEase(Ease::OutCirc).OnComplete(Action(this, [next] {
                if (!next) return;
                next->SetActive(true);
                Tween::Scale(*next, Vec3(1), NextShowSeconds).SetEase(Ease::OutCirc);
            }));
            return;
        }
        // Whoever is still unmasked goes now, whatever the last choice was.
        for (const auto& follower : Followers) {
            if (follower) Mask(*follower, LastWalkSeconds);
        }
        // Must come last: `ChangeBackToWalking` answers it by switching this chat's object off.
        OnComplete();
    });
}

// Popularity

Event<int, bool> TolvanePopularityController::OnPopularityChange;

int TolvanePopularityController::Popularity() {
    return Preferences::GetInt(TolvaneDataKeys::__POPULARITY__);
}

void TolvanePopularityController::ChangePopularity(int popularityChange, bool showFeedback) {
    const int now = Popularity();
    // A change that would go below zero is dropped whole, with no event: at 3 points, -5 leaves 3.
    if (now + popularityChange < 0) return;
    Preferences::SetInt(TolvaneDataKeys::__POPULARITY__, now + popularityChange);
    // Sent after the new total is stored, because `SetPopularityText` reads the total back instead
    // of adding up the change.
    OnPopularityChange(popularityChange, showFeedback);
}

void TolvanePopularityController::OnCreate() {
    // Unlike the stats, popularity carries over from an earlier session; only a missing value
    // starts at 0.
    if (!Preferences::HasKey(TolvaneDataKeys::__POPULARITY__)) Preferences::SetInt(TolvaneDataKeys::__POPULARITY__, 0);
    if (_currentPopularityScore) _currentPopularityScore->SetText(std::to_string(Popularity()));
    OnPopularityChange.Add(this, &TolvanePopularityController::SetPopularityText);
}

void TolvanePopularityController::SetPopularityText(int change, bool showFeedback) {
    if (change > 0) {
        if (_positiveScore) _positiveScore->SetText(std::to_string(change));
        if (showFeedback && FeedbackAnimator) FeedbackAnimator->SetTrigger("Gain");
    } else if (change < 0) {
        if (_negativeScore) _negativeScore->SetText(std::to_string(change));
        if (showFeedback && FeedbackAnimator) FeedbackAnimator->SetTrigger("Loss");
    }
    // The total is refreshed on every change, even when the feedback animation is held back.
    if (_currentPopularityScore) _currentPopularityScore->SetText(std::to_string(Popularity()));
}

// Borders

void TolvaneBorderBehaviour::OnCreate() {
    if (RequiredPopularity) RequiredPopularity->SetText(std::to_string(CurrentRequiredPopularity));
}

// Takes one point per call for as long as he keeps touching the border. What is paid stays paid: a
// price of 10 met with 4 points goes down to 6 and waits for the rest.
void TolvaneBorderBehaviour::OnCollisionStay(const Collision& collision) {
    if (!collision.Other) return;
    auto* payer = collision.Other->Object().GetInParents<TolvaneCharacterBehaviour>();
    // Once paid it takes nothing more, though he may still be pushing while it shrinks away.
    if (!payer || TolvanePopularityController::Popularity() < 1 || CurrentRequiredPopularity <= 0) return;
    // No feedback here, as the loss animation would otherwise be triggered for each single point.
    TolvanePopularityController::ChangePopularity(-1, false);
    --CurrentRequiredPopularity;
    if (RequiredPopularity) RequiredPopularity->SetText(std::to_string(CurrentRequiredPopularity));
    if (CurrentRequiredPopularity <= 0) Open(*payer);
}

void TolvaneBorderBehaviour::Open(TolvaneCharacterBehaviour& payer) {
    // The callback runs after `OpenSeconds`, so it keeps a ref and checks it rather than relying
    // on the parameter.
    Ref<TolvaneCharacterBehaviour> character = payer;
    Tween::Scale(Object(), Vec3(0), OpenSeconds).OnComplete(Action(this, [this, character] {
        // Opening the border is also what brings in his hunger panel.
        if (character && character->HungerinessStat) character->HungerinessStat->Activate();
        Object().SetActive(false);
    }));
}

// Fans

void TolvaneFollowerBehaviour::OnCreate() {
    Initialize();
}

bool TolvaneFollowerBehaviour::PutMaskOn(float speed, Ref<GameObject> place) {
    if (_isMasked) return false;
    // A follower that already has a place keeps it and ignores the one offered.
    if (!_targetTransform) _targetTransform = std::move(place);
    // In spite of its name this holds seconds: it becomes the length of the walk in
    // `WalkToTarget`.
    _speed = speed;
    _isMasked = true;
    if (_animator) _animator->SetTrigger("PuttingMask");
    return true;
}

void TolvaneFollowerBehaviour::TurnTo(Vec3 point) {
    // Takes the follower's own height, so it turns on the spot without tilting up or down.
    const Vec3 flat{point.x, Object().Position().y, point.z};
    // A point right where it stands gives no direction to turn to.
    if (glm::distance(flat, Object().Position()) > 1e-3f) Object().LookAt(flat);
}

void TolvaneFollowerBehaviour::FaceTheCharacter() {
    if (const auto* character = Scene::Find<TolvaneCharacterBehaviour>()) TurnTo(character->Object().Position());
}

void TolvaneFollowerBehaviour::WalkToTarget() {
    if (Mask) Mask->SetActive(true);
    if (!_targetTransform) {
        // No place was left for it: it cheers where it is.
        Tween::Delay(this, CheerDelay, [this] { RandomlyAnimate(); });
        return;
    }
    if (_animator) {
        _animator->SetBool("Sit", false);
        _animator->SetBool("Walk", true);
    }
    TurnTo(_targetTransform->Position());
    // The time is fixed, so a longer way means a faster walk: 10 units in 2 s is 5 units a second,
    // 4 units only 2.
    Tween::Move(Object(), _targetTransform->Position(), _speed).OnComplete(Action(this, [this] {
        FaceTheCharacter();
        Tween::Delay(this, CheerDelay, [this] { RandomlyAnimate(); });
    }));
}

void TolvaneFollowerBehaviour::RandomlyAnimate() {
    if (!_animator) return;
    _animator->SetBool("Walk", false);
    // One draw does two jobs, the cycle offset and the choice of pose: 0.3 cheers with offset 0.3,
    // 0.7 raises a fist with offset 0.7. The offset keeps the crowd from moving in step.
    const float r = Random::Range(0.f, 1.f);
    _animator->SetFloat("CycleOffset", r);
    _animator->SetBool(r < 0.5f ? "Cheer" : "FistUp", true);
}

void TolvaneFollowerBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag != "Finish") return;
    // Ends the walk where the follower is; left running, the tween would slide it on to its place
    // while it cheers.
    Tween::CancelOn(Object());
    FaceTheCharacter();
    RandomlyAnimate();
}

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts
