#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/handledates/HandleDatesPlayer.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

/// One exchange of a date: the texts of the right and of the wrong answer.
struct ChatSpeech {
    std::string PositiveOption, NegativeOption;
};

/// The conversation panel: two answers at a time, and the rose button when he carries a rose. The last entry of a
/// list of two or more is never shown, so a date of n exchanges is written with one more.
class HandleDatesChatInteractionController : public Component {
public:
    /// The date was won; the rose button was pressed; a wrong answer was given.
    Event<> OnComplete, OnSpecialClicked, OnFail;

    /// The panel, at zero scale while hidden.
    Ref<GameObject> ChatParent;
    /// Hearts round the rose button.
    Ref<GameObject> LoveParticlesParent;
    SpritePtr RewardedIcon, LoveIcon;
    Ref<GameObject> SpecialButton;
    Ref<Image> SpecialButtonIcon;
    Ref<Text> _positiveText, _negativeText;

    std::vector<ChatSpeech> CurrentSpeechList;
    int _currentChatPart = 0;
    bool IsFinished = true, FinishedWithGift = false;

    void FillChat(std::vector<ChatSpeech> chatSpeeches, bool haveSpecialButton);
    /// For the two answer buttons: true for the one that shows the right answer.
    void OnClick(bool isCorrectChoice);
    /// For the rose button.
    void OnSpecialButtonClicked();
    /// The rose's ad has closed.
    void SpecialButtonRewarded(bool isWatched);
    void DisableChat();

private:
    void ShowExchange();
    void WinWithTheRose();
};

/// The date at a meeting spot.
class HandleDatesPartnerBehaviour : public Component {
public:
    Event<> OnSlap;

    /// What the meeting camera looks at, and what the playboy turns to.
    Ref<GameObject> EyeViewHeight, LookAtTransform;
    /// Takes the triggers "Slap" and "Excited"; the slap's clip calls `InvokeOnSlap`.
    Ref<Animator> PartnerAnimator;
    Ref<ParticleSystem> LoveParticle, HeartBrokenParticle;
    Ref<HandleDatesPlayboyController> PlayboyController;

    void HandleLoveParticle();
    void HearthBroken();
    void InvokeOnSlap();
};

/// A rose lying about, which the playboy picks up by walking over it.
class HandleDatesSpecialGift : public Component {
public:
    bool IsTaken = false, IsHavingStand = false;
    Ref<GameObject> Stand;
    /// Switched off until the rose is taken.
    Ref<GameObject> PickUpParticleEffect;
    /// The rose itself, which shrinks away.
    Ref<GameObject> Rose;

    void PickUp();
};

/// A meeting spot: a trigger where a date waits, with a sign over it.
class HandleDatesMeetArea : public Component {
public:
    Event<> OnSuccess;

    Ref<GameObject> Sign;
    /// Where the camera looks during the slap.
    Ref<GameObject> SlapViewFocusCenter;
    std::vector<ChatSpeech> ChatSpeeches;
    Ref<HandleDatesPartnerBehaviour> PartnerBehaviour;

    bool IsEnable = false, Waiting = false;

    void Initialize(Ref<HandleDatesChatInteractionController> chatInteractionController);
    void Activate(bool isHavingSpecialItem);
    void Deactivate();

private:
    Ref<HandleDatesChatInteractionController> _chatInteractionController;
};

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts
