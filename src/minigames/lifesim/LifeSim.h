#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/handledates/HandleDatesPlayer.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

/// Frames the walker from above; during a live stream it holds still and looks at his phone.
class CameraFollow : public Common::CameraFollower {
public:
    enum class ViewType { Normal = 0, Selfie = 1, PuttingMask = 2 };

    static constexpr float SwitchSeconds = 0.3f, PuttingMaskSeconds = 0.7f;

    ViewType CurrentViewType = ViewType::Normal;
    Vec3 SelfieOffset{0.2f, 5, -0.7f}, PuttingMaskOffset{-15, 5, -0.7f};
    /// What the selfie view looks at.
    Ref<GameObject> Phone;

    CameraFollow() { ReadyToFollow = true; }

    void SwitchToView(ViewType viewType);

protected:
    void OnStart() override;
    void Follow() override;
};

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts

/// A life in a small town: walk between places that make him happy or fed, and stream from the selfie spot for fans.
/// These pieces are put together by a scene; nothing else refers to them, and no level ends by them.
namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts {

/// The keys of the preferences store. The three stats restart at 0.5 with each character; popularity is kept.
struct TolvaneDataKeys {
    static constexpr const char* __HAPPY_STAT__ = "happiness";
    static constexpr const char* __HUNGER_STAT__ = "hungriness";
    static constexpr const char* __HYGIENE_STAT__ = "hygiene";
    static constexpr const char* __POPULARITY__ = "popularity";
};

enum class PlayerMode {
    Idle = 0,
    Enjoying = 1,
    Walking = 2,
    StreamingPhone = 3,
    Cleaning = 4,
    Eating = 5,
    PuttingMask = 6
};
enum class AreaType { HappinessArea = 0, SelfieArea = 1, FoodArea = 2 };
enum class StatType { Hygiene = 0, Happiness = 1, Hungeriness = 2 };

/// The same floating stick as at the party: a seventh of the screen's width.
class TolvaneInputManager : public Common::FloatingJoystick {
public:
    TolvaneInputManager() : FloatingJoystick(1.f / 7) {}
};

struct BarIcon {
    Ref<Image> Icon;
    PlayerMode Mode = PlayerMode::Idle;
};

/// The bar over his head: an icon for what he is doing and how far it has filled.
class TolvaneCharacterBarController : public Component {
public:
    std::vector<BarIcon> BarIcons;
    /// Filled from 0 to 1.
    Ref<Image> FillingBarImage;
    Ref<GameObject> CurrentActiveIcon;

    /// Shows the mode's icon, and for a mode with a stat, that stat.
    void SetIconForBar(PlayerMode playerMode);
};

/// A panel that shows one stored stat and follows it as it changes.
class TolvaneStatController : public Component {
public:
    static constexpr float FlySeconds = 0.4f, FlyScale = 1.5f, FollowSeconds = 0.5f;

    /// Local; where it flies to when activated.
    Vec3 TargetPlaceForStat{0};
    TolvaneScripts::StatType StatType = TolvaneScripts::StatType::Happiness;
    bool IsActive = false;
    Ref<Image> FillerImage;
    /// Added to the stored value it shows; its sign flips with each activation.
    float ChangeAmount = 0;

    void Activate();
    const std::string& Key() const { return _key; }

protected:
    void OnUpdate() override;

private:
    std::string _key;
};

/// A place to stand in. The character reacts as he enters it; its star marker goes on each entry.
class TolvaneInteractionArea : public Component {
public:
    static constexpr float StarSeconds = 0.2f;

    TolvaneScripts::AreaType AreaType = TolvaneScripts::AreaType::HappinessArea;
    bool StarAvailable = true;
    /// Has an animator of its own.
    Ref<GameObject> StarObject;
    Ref<ParticleSystem> Aura;

    void OnCharEnters();
};

class TolvaneStreamChatInteraction;
class TolvaneFollowerBehaviour;

/// The walker. His animator takes the bools "Walk", "Cheer" and "Selfie" and the trigger "PuttingMask".
class TolvaneCharacterBehaviour : public Common::StickWalker, public ContactListener {
public:
    /// The bar moves this quickly, and its particles run at this rate while it fills.
    static constexpr float BarStepSeconds = 0.1f, ParticleRate = 7;
    /// From the mask on his face to the stream, and from the stream to its chat.
    static constexpr float StreamDelay = 0.3f, ChatDelay = 0.5f, BackDelay = 0.3f;
    static constexpr float StatPanelDelay = 0.1f;

    Ref<TolvaneStatController> HappinessStat, HungerinessStat, HygieneStat;
    Ref<TolvaneScripts::TolvaneCharacterBarController> TolvaneCharacterBarController;
    /// Carries the `CameraFollow`.
    Ref<GameObject> Camera;
    Ref<TolvaneInputManager> _inputManager;
    Ref<Animator> _playerAnimator;
    /// The bar's canvas, kept over him and turned to the camera.
    Ref<GameObject> BarCanvas;
    /// One step of the bar.
    float _uiBarChangeOffset = 0.1f;
    Ref<TolvaneStreamChatInteraction> ChatInteraction;
    Ref<GameObject> _maskOnFace;
    Ref<ParticleSystem> IncreaseParticle;

    PlayerMode Mode() const { return _currentMode; }
    void SetMode(PlayerMode mode);

    void Initialize();
    void HandleInitStats();
    void Dispose();
    void OnDragged(Vec3 dpadRatio);
    void OnSelected(Vec3 dragRatio);
    void OnReleased();
    void HandleUIBar(bool isIncreasing);
    void HandleUIBarColor();
    void HandleIncreaseParticle(bool isActive);
    /// Bound to the end of the putting-mask clip.
    void ActivateMaskOnFace();
    /// The stream's chat is over.
    void ChangeBackToWalking();
    /// He stops where he is.
    void PlayBustedSequence();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// The stat that a mode fills, or null.
    static const char* StatOf(PlayerMode mode);
    void ShowBar(bool on);
    Ref<CameraFollow> Follower() const;

    PlayerMode _currentMode = PlayerMode::Idle;
    bool _isColoring = false, _subscribed = false;
};

/// The questions of a live stream, one at a time. Right answers win popularity and fans, who mask up like him and
/// gather round; wrong ones cost popularity.
class TolvaneStreamChatInteraction : public Component {
public:
    static constexpr int RightPoints = 150, WrongPoints = -50;
    static constexpr float HappinessStep = 0.1f, PointsDelay = 0.1f, NextDelay = 0.2f;
    static constexpr float FirstWalkSeconds = 1.5f, LastWalkSeconds = 2.5f;
    static constexpr float ShowSeconds = 0.4f, HideSeconds = 0.5f, NextShowSeconds = 0.6f;

    /// The last question has been answered.
    Event<> OnComplete;
    /// Once a stream has begun no other can, in this scene.
    bool IsOnCooldown = false;

    /// One per question, each with two answers bound to `OnClick`.
    std::vector<Ref<GameObject>> ChatParts;
    Ref<ParticleSystem> MaskParticle, PeaceParticle;
    std::vector<Ref<TolvaneFollowerBehaviour>> Followers;
    /// Where fans may stand; each place is taken once.
    std::vector<Ref<GameObject>> FollowerTransforms;

    void OnClick(bool isCorrectChoice);
    int CurrentChatPart() const { return _currentChatPart; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A random free place for the follower, taken off the list when it accepts.
    void Mask(TolvaneFollowerBehaviour& follower, float speed);

    std::vector<Ref<TolvaneFollowerBehaviour>> _tmp;
    int _currentChatPart = 0;
};

/// The running total of popularity, and how much the last change was.
class TolvanePopularityController : public Component {
public:
    /// Every display hears each change: (change, whether to show it off).
    static Event<int, bool> OnPopularityChange;

    Ref<Text> _currentPopularityScore, _negativeScore, _positiveScore;
    /// Takes the triggers "Gain" and "Loss".
    Ref<Animator> FeedbackAnimator;

    /// Nothing when popularity would fall below 0.
    static void ChangePopularity(int popularityChange, bool showFeedback);
    static int Popularity();
    void SetPopularityText(int change, bool showFeedback);

protected:
    void OnCreate() override;
};

/// A barrier that opens once enough popularity is paid into it, a point at each physics step he pushes against it.
class TolvaneBorderBehaviour : public Component, public ContactListener {
public:
    static constexpr float OpenSeconds = 0.2f;

    Ref<Text> RequiredPopularity;
    /// What is still to pay.
    int CurrentRequiredPopularity = 0;

protected:
    void OnCreate() override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void Open(TolvaneCharacterBehaviour& payer);
};

/// A fan in the crowd. Its animator takes the bools "Walk", "Cheer", "FistUp" and "Sit", the trigger "PuttingMask"
/// and the float "CycleOffset". The end of its putting-mask clip calls `WalkToTarget`.
class TolvaneFollowerBehaviour : public HandleDatesNPCBehaviour, public ContactListener {
public:
    static constexpr float CheerDelay = 0.1f;

    /// Where it walks once masked; may be left empty for the stream to fill in.
    Ref<GameObject> _targetTransform;
    Ref<GameObject> Mask;

    /// False when it has masked up before.
    bool PutMaskOn(float speed, Ref<GameObject> place);
    void WalkToTarget();
    void RandomlyAnimate();
    bool IsMasked() const { return _isMasked; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void TurnTo(Vec3 point);
    void FaceTheCharacter();

    bool _isMasked = false;
    float _speed = 0;
};

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts
