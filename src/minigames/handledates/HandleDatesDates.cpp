/*
 * Plays the dates through one shared panel. A spot's Activate fills the panel and ties its partner
 * and itself to the panel's events. Right answers or the rose raise OnComplete, which cheers the
 * partner and closes the spot, while a wrong answer raises OnFail and leads to the slap. Because
 * the panel is shared, Deactivate must take off exactly what Activate put on, or a later date
 * would also reach the earlier partner and spot.
 */
#include "minigames/handledates/HandleDatesDates.h"

#include "core/config/GameConfig.h"
#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"
#include "sdk/bus/QuellarSDK.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

using Managers::VibrationManager;

// The panel

void HandleDatesChatInteractionController::FillChat(std::vector<ChatSpeech> chatSpeeches, bool haveSpecialButton) {
    LoveParticlesParent->SetActive(false);
    CurrentSpeechList = std::move(chatSpeeches);
    IsFinished = false;
    _currentChatPart = 0;
    if (haveSpecialButton) {
        if (GameConfig::IsRoseButtonRewarded()) {
            SpecialButtonIcon->SetSprite(RewardedIcon);
        } else {
            SpecialButtonIcon->SetSprite(LoveIcon);
            SpecialButtonIcon->SetColor({1, 0, 0, 1});
        }
    }
    SpecialButton->SetActive(haveSpecialButton);
    ShowExchange();
    Tween::Scale(ChatParent, Vec3(1), 0.5f).SetEase(Ease::InOutBack).OnComplete(Action(this, [this] {
        if (SpecialButton->ActiveSelf()) LoveParticlesParent->SetActive(true);
        VibrationManager::Vibrate(HapticTypes::LightImpact);
    }));
}

void HandleDatesChatInteractionController::ShowExchange() {
    // An empty list leaves the old texts standing. After a showing, _currentChatPart is the index
    // of the entry to come.
    if (_currentChatPart >= std::ssize(CurrentSpeechList)) return;
    const ChatSpeech& speech = CurrentSpeechList[_currentChatPart];
    _positiveText->SetText(speech.PositiveOption);
    _negativeText->SetText(speech.NegativeOption);
    ++_currentChatPart;
}

void HandleDatesChatInteractionController::OnClick(bool isCorrectChoice) {
    if (IsFinished) return;
    if (!isCorrectChoice) {
        VibrationManager::Vibrate(HapticTypes::Warning);
        OnFail();
        DisableChat();
        return;
    }
    VibrationManager::Vibrate(HapticTypes::Selection);
    // With three entries, FillChat shows entry 0 and leaves the counter at 1. The first right
    // answer finds 1 + 1 below 3 and shows entry 1; the second finds 2 + 1 not below 3 and wins
    // the date.
    Tween::Delay(this, 0.2f, [this] {
        // The next exchange is shown while one more follows it, so a list's last entry never is.
        if (_currentChatPart + 1 < std::ssize(CurrentSpeechList)) {
            Tween::Scale(ChatParent, Vec3(0), 0.5f).SetEase(Ease::OutCirc).OnComplete(Action(this, [this] {
                // The texts change while the panel is shrunk to nothing, so the swap is not seen.
                ShowExchange();
                Tween::Scale(ChatParent, Vec3(1), 0.6f).SetEase(Ease::OutCirc);
            }));
        } else {
            OnComplete();
            DisableChat();
        }
    });
}

void HandleDatesChatInteractionController::OnSpecialButtonClicked() {
    if (IsFinished) return;
    OnSpecialClicked();
    QuellarSDK::SendAnalyticEvent("UI_Item_Given", nullptr, MakeDictionary({{"WithGameProgress", true}}));
    // With the rewarded button the date stays open here, and SpecialButtonRewarded decides it once
    // the ad has closed.
    if (!GameConfig::IsRoseButtonRewarded()) WinWithTheRose();
}

void HandleDatesChatInteractionController::SpecialButtonRewarded(bool isWatched) {
    LoveParticlesParent->SetActive(false);
    if (isWatched) {
        WinWithTheRose();
    } else {
        // If the ad was not watched only the rose button goes, and the date can still be won by
        // answers.
        Tween::Scale(SpecialButton, Vec3(0), 0.1f);
    }
}

void HandleDatesChatInteractionController::WinWithTheRose() {
    LoveParticlesParent->SetActive(false);
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    // Set before OnComplete, since the level's OnSuccessDate reads it during that event to take
    // the rose away.
    FinishedWithGift = true;
    OnComplete();
    DisableChat();
}

void HandleDatesChatInteractionController::DisableChat() {
    LoveParticlesParent->SetActive(false);
    // Blocks the answers and the rose button at once, though the panel takes half a second to
    // shrink.
    IsFinished = true;
    Tween::Scale(ChatParent, Vec3(0), 0.5f).SetEase(Ease::InOutBack);
}

// The date

void HandleDatesPartnerBehaviour::HandleLoveParticle() {
    if (LoveParticle) {
        if (!LoveParticle->IsPlaying()) LoveParticle->Play();
        LoveParticle->Rate = 5;
    }
    PartnerAnimator->SetTrigger("Excited");
}

void HandleDatesPartnerBehaviour::HearthBroken() {
    // The camera holds still until the slap view takes over. OnSlap is not raised here: the slap's
    // clip does that through InvokeOnSlap, and only then is the level lost.
    if (PlayboyController && PlayboyController->_cameraFollow) PlayboyController->_cameraFollow->ReadyToFollow = false;
    Tween::Delay(this, 1, [this] {
        if (HeartBrokenParticle && !HeartBrokenParticle->IsPlaying()) HeartBrokenParticle->Play();
        PartnerAnimator->SetTrigger("Slap");
    });
}

void HandleDatesPartnerBehaviour::InvokeOnSlap() {
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    OnSlap();
}

// The rose

void HandleDatesSpecialGift::PickUp() {
    if (IsTaken) return;
    IsTaken = true;
    QuellarSDK::SendAnalyticEvent("UI_Item_Collected", nullptr, MakeDictionary({{"WithGameProgress", true}}));
    Tween::Delay(this, 0.2f, [this] {
        if (PickUpParticleEffect) PickUpParticleEffect->SetActive(true);
    });
    // An animator left running could overwrite the scale that the tweens below drive.
    if (auto* animator = Object().Get<Animator>()) animator->SetEnabled(false);
    if (IsHavingStand && Stand) Tween::Scale(Stand, Vec3(0), 0.3f).SetEase(Ease::InElastic);
    // Without a Rose the whole object shrinks instead.
    Tween::Scale(Rose ? *Rose : Object(), Vec3(0), 0.3f).SetEase(Ease::InOutBack);
}

// The meeting spot

void HandleDatesMeetArea::Initialize(Ref<HandleDatesChatInteractionController> chatInteractionController) {
    _chatInteractionController = std::move(chatInteractionController);
    IsEnable = true;
    Waiting = false;
}

void HandleDatesMeetArea::Activate(bool isHavingSpecialItem) {
    if (auto* animator = Sign->Get<Animator>()) animator->SetEnabled(false);
    Tween::Scale(Sign, Vec3(0), 0.2f);
    IsEnable = false;
    Waiting = true;
    auto& panel = *_chatInteractionController;
    panel.FillChat(ChatSpeeches, isHavingSpecialItem);
    panel.OnFail.Add(PartnerBehaviour.Get(), &HandleDatesPartnerBehaviour::HearthBroken);
    panel.OnComplete.Add(PartnerBehaviour.Get(), &HandleDatesPartnerBehaviour::HandleLoveParticle);
    // Only a win calls Deactivate. After a loss Waiting stays true, and the level's OnFailDates
    // finds the spot by it.
    panel.OnComplete.Add(this, &HandleDatesMeetArea::Deactivate);
}

void HandleDatesMeetArea::Deactivate() {
    Waiting = false;
    OnSuccess();
    auto& panel = *_chatInteractionController;
    panel.OnFail.Remove(PartnerBehaviour.Get(), &HandleDatesPartnerBehaviour::HearthBroken);
    // This runs inside OnComplete, so handlers leave that event while it is being raised.
    panel.OnComplete.Remove(PartnerBehaviour.Get(), &HandleDatesPartnerBehaviour::HandleLoveParticle);
    panel.OnComplete.Remove(this, &HandleDatesMeetArea::Deactivate);
}

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts
