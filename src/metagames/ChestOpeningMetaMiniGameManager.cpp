/*
 * Runs a room where keys open chests, and where watching an ad opens the mega chest or makes the
 * keys usable again. A click on a plain chest goes through ChestClicked to the manager, which
 * spends a key and has the chest open. The amount is drawn at that moment but booked when the
 * animation reports back, or at the latest when the room closes. Both ad offers listen to the same
 * bus event, so an answer is first matched to its placement.
 */
#include "metagames/ChestOpeningMetaMiniGameManager.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "core/haptics/VibrationManager.h"
#include "core/utilities/Extensions.h"
#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "metagames/RewardedKeysManager.h"
#include "metagames/Rewards.h"

namespace {

constexpr const char* MoreKeysPlacement = "3MoreKeys";
constexpr const char* MegaChestPlacement = "RewardedChest";
/// From the last of the extra keys to leaving by itself.
constexpr float AutomaticLeaveSeconds = 1;

}  // namespace

// The chests

void BaseChestBehaviour::OnCreate() {
    _animEventTriggerDetector->AnimEventOccured.Add(this, &BaseChestBehaviour::OnAnimEventOccured);
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
    _containingMoney = amount;
    _moneyAmountText->SetText(std::to_string(amount));
}

void BaseChestBehaviour::PlayOpenAnimation() {
    // Set before the animation starts, so that its event finds money to book.
    _unpaid = true;
    Managers::VibrationManager::Vibrate(HapticTypes::Success);
    _animator->SetTrigger("Open");
}

void BaseChestBehaviour::OnAnimEventOccured(const std::string& eventTag) {
    if (eventTag == "Opened") Book();
}

void BaseChestBehaviour::Book() {
    // The flag is cleared before the event is raised, so the animation and Close can both call
    // this and the chest still pays once.
    if (!std::exchange(_unpaid, false)) return;
    ChestOpened(_containingMoney, IsRewarded(), IsPrimaryScore());
}

void ChestBehaviour::OnClicked() {
    if (!_isOpened) ChestClicked(*this);
}

void ChestBehaviour::Open() {
    _isOpened = true;
    SetMoneyAmount(Random::Range(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore() + 1));
    PlayOpenAnimation();
}

void RewardedChestBehaviour::OnClicked() {
    // Blocks further clicks while an ad is pending, which also keeps the listener from being added
    // twice. The block is lifted when no ad is ready or no reward was earned; after a reward it
    // stays until ResetChest.
    if (std::exchange(_clickBlock, true)) return;
    Rewards::Report("UI_Button_Rewarded_Chest", MakeDictionary());
    if (!Rewards::AdReadyOrToast()) {
        _clickBlock = false;
        return;
    }
    QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this, &RewardedChestBehaviour::OnAdAnswered);
    QuellarSDK::ShowRewardedAd(MegaChestPlacement);
}

void RewardedChestBehaviour::OnAdAnswered(const std::any& answer) {
    const auto rewarded = Rewards::AnswerFor(MegaChestPlacement, answer);
    // An empty result is not an answer for this chest, so it goes on listening; false is an answer
    // without a reward.
    if (!rewarded) return;
    QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this, &RewardedChestBehaviour::OnAdAnswered);
    if (!*rewarded) {
        _clickBlock = false;
        return;
    }
    SetMoneyAmount(Random::Range(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore() + 1));
    PlayOpenAnimation();
}

// The room

void ChestOpeningMetaMiniGameManager::OnCreate() {
    ChestBehaviour::ChestClicked.Add(this, &ChestOpeningMetaMiniGameManager::OnChestClicked);
    _watchRewardedButton->OnClick(this, &ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked);
    _noThanksButton->OnClick(this, &ChestOpeningMetaMiniGameManager::OnNoThanksClicked);
}

void ChestOpeningMetaMiniGameManager::Open() {
    ResetGame();
    FillRandom();
    Object().SetActive(true);
    GameManager::UIManager()->CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::Close() {
    // A chest still opening as the room closes pays now.
    for (const auto& chest : _chests) chest->Book();
    Object().SetActive(false);
    GameManager::UIManager()->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::ResetGame() {
    _x3KeysAreUsed = false;
    ShowOffer(false);
    for (const auto& key : _keyBehaviours) key->ResetKey();
    for (const auto& chest : _chests) chest->ResetChest();
}

void ChestOpeningMetaMiniGameManager::FillRandom() {
    // Draws from a copy, since ResetGame and Close still need the full list.
    auto chests = _chests;
    for (const auto& place : _chestParents) {
        const auto chest = Utilities::Extensions::PickRandom(chests, true);
        chest->Object().SetParent(place.Get(), false);
        chest->Object().SetLocalPosition({});
    }
}

// Gives the first unused key in list order, or null once they are spent.
Ref<KeyBehaviour> ChestOpeningMetaMiniGameManager::GetUsableKey() const {
    for (const auto& key : _keyBehaviours) {
        if (!key->IsUsed) return key;
    }
    return nullptr;
}

void ChestOpeningMetaMiniGameManager::OnChestClicked(ChestBehaviour& chest) {
    const auto key = GetUsableKey();
    if (!key) return;
    key->UseKey();
    chest.Open();
    // Reached with the last key spent. With three keys, the third chest brings up the offer; if
    // the ad then renews them, the sixth leaves the room after a short delay.
    if (GetUsableKey()) return;
    if (_x3KeysAreUsed) {
        Tween::Delay(this, AutomaticLeaveSeconds, [this] { OnNoThanksClicked(); }).IgnoreTimeScale();
    } else {
        ShowOffer(true);
    }
}

void ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked() {
    Rewards::Report(
        "UI_Button_Rewarded_MoreKeys",
        MakeDictionary({{"PrimaryMoneyEarned", RewardedKeysManager::SessionScoreOnlyNonRewarded},
                        {"SecondaryMoneyEarned", RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded}}));
    if (!Rewards::AdReadyOrToast()) return;
    // Hidden at once, so that a second click cannot ask for another ad or add the listener again.
    _watchRewardedButton->Object().SetActive(false);
    QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this, &ChestOpeningMetaMiniGameManager::OnAdAnswered);
    QuellarSDK::ShowRewardedAd(MoreKeysPlacement);
}

void ChestOpeningMetaMiniGameManager::OnAdAnswered(const std::any& answer) {
    const auto rewarded = Rewards::AnswerFor(MoreKeysPlacement, answer);
    if (!rewarded) return;
    QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this, &ChestOpeningMetaMiniGameManager::OnAdAnswered);
    // Without a reward the no-thanks button stays, so the room can still be left.
    if (!*rewarded) return;
    _noThanksButton->Object().SetActive(false);
    _x3KeysAreUsed = true;
    // Only the keys are renewed; chests already opened stay open and ignore clicks.
    for (const auto& key : _keyBehaviours) key->ResetKey();
}

void ChestOpeningMetaMiniGameManager::ShowOffer(bool shown) {
    _watchRewardedButton->Object().SetActive(shown);
    _noThanksButton->Object().SetActive(shown);
}
