/*
 * Lets the player choose among three tools for a mini-game and shows the pieces of the chosen one.
 * ToolSetHandler reads and writes ownership through RewardedObjectManager, while ToolSetUi paints
 * the buttons and holds at most one click action for each. A press goes from the view to the
 * handler, which stores the new state, switches the pieces and raises OnObjectChanged. Initialize
 * must run before CheckItemsStatus, since it sets the manager that the kind is read from and
 * stores a first state for tool 2. OnMiniGameDeActivated takes back the ad and score
 * subscriptions.
 */
#include "metagames/ToolSet.h"

#include "core/GameManager.h"
#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/levels/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/motion/Tween.h"
#include "metagames/RewardedObjectManager.h"
#include "metagames/Rewards.h"

namespace GameMechBehaviours::MetaGames::Toolset {

namespace {

constexpr const char* RewardedEvent = "UI_Button_Rewarded_ToolBox_Get";

}  // namespace

// The view

void ToolSetUi::Initialize(const std::array<SpritePtr, ToolCount>& objectSprites, const std::string& coinItemPrice) {
    _coinItemPriceAvailable->SetText(coinItemPrice);
    _coinItemPriceLocked->SetText(coinItemPrice);
    for (size_t i = 0; i < ToolCount; ++i) _iconImages[i]->SetSprite(objectSprites[i]);
    _mainFrame->SetActive(true);
}

void ToolSetUi::SetPriceTagAvailable(bool value) {
    _priceTagAvailable->SetActive(value);
    _priceTagLocked->SetActive(!value);
}

void ToolSetUi::ShowLock(int index, bool shown) const {
    if (const auto& lock = _locks.at(size_t(index))) lock->SetActive(shown);
    if (const auto& tag = _tags.at(size_t(index))) tag->SetActive(shown);
}

// Replaces whatever the button did before, so repeated repaints from CheckItemsStatus do not stack
// up actions. An empty action leaves the button inert.
void ToolSetUi::SetAction(int index, Action action) {
    Event<>& clicked = _selectionButtons.at(size_t(index))->Clicked;
    clicked.Clear();
    if (action) clicked.Add(std::move(action));
}

void ToolSetUi::SetSelected(int index) {
    // The tool chosen before gets its regular frame and its click action back. If it is the same
    // index, the lines below override that again, so repainting the current tool changes nothing.
    SetUnlocked(_lastSelectedIndex);
    _selectedFrameRenderers.at(size_t(index))->SetColor(_selectedColor);
    _lastSelectedIndex = index;
    ShowLock(index, false);
    if (index == ToolSetHandler::RewardedTool) _rewardedAnimator->SetEnabled(false);
    SetAction(index, {});
}

void ToolSetUi::SetUnlocked(int index) {
    ShowLock(index, false);
    _selectedFrameRenderers.at(size_t(index))->SetColor(_regularColor);
    if (index == ToolSetHandler::RewardedTool) _rewardedAnimator->SetEnabled(false);
    SetAction(index, Action(this, [this, index] { SelectButtonEvent(index); }));
}

// Tool 1's press leads to the purchase and tool 2's to the ad; neither selects the tool directly.
void ToolSetUi::SetLocked(int index) {
    ShowLock(index, true);
    _selectedFrameRenderers.at(size_t(index))->SetColor(_regularColor);
    ToolSetHandler& handler = *_toolSetHandler;
    if (index == ToolSetHandler::CoinTool) SetAction(index, Action(&handler, &ToolSetHandler::OnCoinButtonPressed));
    if (index == ToolSetHandler::RewardedTool) {
        SetAction(index, Action(&handler, &ToolSetHandler::OnRewardedButtonPressed));
    }
}

void ToolSetUi::SelectButtonEvent(int index) {
    SetSelected(index);
    _toolSetHandler->SelectObject(index);
}

void ToolSetUi::UnlockButtonEvent(int index) {
    SetUnlocked(index);
    SetSelected(index);
}

void ToolSetUi::ClearAllListeners() {
    for (int i = 0; i < ToolCount; ++i) SetAction(i, {});
}

void ToolSetUi::OnBeforeClose() {
    _mainFrame->SetActive(false);
    ClearAllListeners();
}

// The handler

std::string ToolSetHandler::Placement() const {
    return EnumName(_miniGameManager->GameType()) + RewardedEvent;
}

void ToolSetHandler::Initialize(MiniGameManager& manager) {
    _rewardedObjectManager = GameManager::RewardedObjectManager();
    _miniGameManager = manager;
    // The store seeds two items a kind; the third tool is not owned until it is won.
    const MiniGameTypes kind = manager.GameType();
    // Has to come before any GetItemData for tool 2: its index lies beyond the store's count, so
    // it is not seeded there and would read as Selected. A state stored earlier, such as a tool
    // already won, is left alone.
    if (!RewardedObjectManager::HasItemData(kind, RewardedTool)) {
        RewardedObjectManager::SetItemData(kind, RewardedTool, ItemStatus::Lock);
    }
    if (!GameConfig::CanGameShowToolset(LevelManager::Session().GameType())) IsEnabled = false;
    DeActivateInSpecifiedLevelIndex(0);
    // A toolset that is switched off or fixed to its first tool subscribes to nothing, but
    // CheckItemsStatus still shows the pieces in use.
    if (!IsEnabled || _doNotChangeTools) return;

    _listening = true;
    QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this, &ToolSetHandler::OnRewardedAdWatched);
    manager.OnBeginningFinished.Add(_toolSetUi.Get(), &ToolSetUi::ClearAllListeners);
    LevelManager::NonMiniGameRelatedScoreUpdated.Add(this, &ToolSetHandler::OnGameScoreUpdated);
    std::array<SpritePtr, ToolCount> icons;
    for (size_t i = 0; i < ToolCount; ++i) icons[i] = _rewardedObjects[i].Icon;
    _toolSetUi->Initialize(icons, std::to_string(_coinObjectPrice));
    _toolSetUi->SetPriceTagAvailable(GameDataManager::Score() >= _coinObjectPrice);
}

void ToolSetHandler::DeActivateInSpecifiedLevelIndex(int levelIndex) {
    if (LevelManager::Session().CurrentLevelIndex() == levelIndex) IsEnabled = false;
}

void ToolSetHandler::CheckItemsStatus() {
    if (_doNotChangeTools) {
        for (int i = 0; i < ToolCount; ++i) ShowPieces(i, i == 0);
        return;
    }
    const MiniGameTypes kind = _miniGameManager->GameType();
    // The pieces follow the stored state even when IsEnabled is false, so a tool chosen earlier
    // stays in use on a level without the toolset; only the buttons are left untouched.
    for (int i = 0; i < ToolCount; ++i) {
        switch (RewardedObjectManager::GetItemData(kind, i)) {
            case ItemStatus::Selected:
                if (IsEnabled) _toolSetUi->SetSelected(i);
                ShowPieces(i, true);
                break;
            case ItemStatus::Unlock:
                if (IsEnabled) _toolSetUi->SetUnlocked(i);
                ShowPieces(i, false);
                break;
            case ItemStatus::Lock:
                if (IsEnabled) _toolSetUi->SetLocked(i);
                ShowPieces(i, false);
                break;
            default:
                break;
        }
    }
}

void ToolSetHandler::OnGameScoreUpdated(int, const FeedbackList&) {
    _toolSetUi->SetPriceTagAvailable(GameDataManager::Score() >= _coinObjectPrice);
    CheckItemsStatus();
}

void ToolSetHandler::SelectObject(int index) {
    const MiniGameTypes kind = _miniGameManager->GameType();
    // Goes through all three tools, since the store's own GetSelectedItem looks no further than
    // item 1 and would miss tool 2.
    for (int i = 0; i < ToolCount; ++i) {
        if (RewardedObjectManager::GetItemData(kind, i) == ItemStatus::Selected) {
            RewardedObjectManager::SetItemData(kind, i, ItemStatus::Unlock);
        }
    }
    RewardedObjectManager::SetItemData(kind, index, ItemStatus::Selected);
    for (int i = 0; i < ToolCount; ++i) ShowPieces(i, i == index);
    OnObjectChanged();
}

void ToolSetHandler::Own(int index) const {
    const MiniGameTypes kind = _miniGameManager->GameType();
    // Lifts only a locked tool. One that is already in use keeps Selected, so a repeated reward
    // does not demote it.
    if (RewardedObjectManager::GetItemData(kind, index) == ItemStatus::Lock) {
        RewardedObjectManager::SetItemData(kind, index, ItemStatus::Unlock);
    }
}

void ToolSetHandler::OnCoinButtonPressed() {
    // The same limit as the price tag's: with a price of 100, a score of 100 buys and 99 does not.
    if (GameDataManager::Score() < _coinObjectPrice) return;
    Rewards::Report("UI_Button_ToolBox_Buy");
    // Paid for is owned, even if the level ends before the tool goes into use.
    Own(CoinTool);
    GameDataManager::OnSpendMoney(_coinObjectPrice);
    _toolSetUi->SetUnlocked(CoinTool);
    _toolSetUi->SetSelected(CoinTool);
    _toolSetUi->BuyAnim();
    Tween::Delay(this, SelectDelaySeconds, [this] { SelectObject(CoinTool); });
}

void ToolSetHandler::OnRewardedPressed() {
    Rewards::Report(RewardedEvent);
    if (!Rewards::AdReadyOrToast()) return;
    QuellarSDK::ShowRewardedAd(Placement());
}

void ToolSetHandler::OnRewardedAdWatched(const std::any& tuplePlacementResultAsObj) {
    // AnswerFor gives nothing for another placement and false for an ad without a reward; both
    // differ from true and end here.
    if (Rewards::AnswerFor(Placement(), tuplePlacementResultAsObj) != std::optional(true)) return;
    Own(RewardedTool);
    _toolSetUi->SetUnlocked(RewardedTool);
    _toolSetUi->SetSelected(RewardedTool);
    _toolSetUi->RewardedAnim();
    Tween::Delay(this, SelectDelaySeconds, [this] { SelectObject(RewardedTool); });
}

// New pieces join those already there, and a null icon keeps the present one. Call it before
// Initialize, which hands the icons to the view once; an icon registered later does not reach the
// button. An index outside 0 to 2 makes at() throw.
void ToolSetHandler::RegisterItemManually(const std::vector<Ref<GameObject>>& objectTransforms, int index,
                                          SpritePtr icon) {
    RewardedObject& tool = _rewardedObjects.at(size_t(index));
    tool.ObjectPieces.insert(tool.ObjectPieces.end(), objectTransforms.begin(), objectTransforms.end());
    if (icon) tool.Icon = std::move(icon);
}

void ToolSetHandler::RegisterItemManually(GameObject& objectTransform, int index, SpritePtr icon) {
    RegisterItemManually(std::vector{Ref(objectTransform)}, index, std::move(icon));
}

void ToolSetHandler::OnMiniGameDeActivated() {
    if (!IsEnabled) return;
    _toolSetUi->OnBeforeClose();
    // The ad listener exists only if Initialize got past its early return. With _doNotChangeTools
    // set, IsEnabled can be true here without one.
    if (std::exchange(_listening, false)) {
        QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this, &ToolSetHandler::OnRewardedAdWatched);
    }
    LevelManager::NonMiniGameRelatedScoreUpdated.Remove(this, &ToolSetHandler::OnGameScoreUpdated);
}

void ToolSetHandler::ShowPieces(int index, bool shown) const {
    for (const auto& piece : _rewardedObjects.at(size_t(index)).ObjectPieces) piece->SetActive(shown);
}

}  // namespace GameMechBehaviours::MetaGames::Toolset
