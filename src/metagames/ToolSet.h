#pragma once

#include <any>
#include <array>

#include "core/FeedbackType.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MiniGameManager;
class RewardedObjectManager;

namespace GameMechBehaviours::MetaGames::Toolset {

/// One tool: its button's picture, and what shows it in the mini-game while it is in use.
struct RewardedObject {
    SpritePtr Icon;
    std::vector<Ref<GameObject>> ObjectPieces;
};

class ToolSetHandler;

/// The three buttons of a toolset: the free tool, the one bought with money and the one unlocked by an ad.
class ToolSetUi : public Component {
public:
    static constexpr int ToolCount = 3;

    Ref<ToolSetHandler> _toolSetHandler;
    Ref<GameObject> _mainFrame;
    std::array<Ref<Image>, ToolCount> _iconImages;
    /// Entries may be empty.
    std::array<Ref<GameObject>, ToolCount> _locks, _tags;
    std::array<Ref<Image>, ToolCount> _selectedFrameRenderers;
    Ref<Text> _coinItemPriceAvailable, _coinItemPriceLocked;
    Ref<GameObject> _priceTagAvailable, _priceTagLocked;
    /// Triggers "BuyPaid" and "GetRewarded".
    Ref<Animator> _buttonAnimators;
    /// Tool 2's call for attention.
    Ref<Animator> _rewardedAnimator;
    std::array<Ref<Button>, ToolCount> _selectionButtons;
    Color _regularColor = Colors::White, _selectedColor = Colors::White;

    void Initialize(const std::array<SpritePtr, ToolCount>& objectSprites, const std::string& coinItemPrice);
    void SetPriceTagAvailable(bool value);
    void SetSelected(int index);
    void SetUnlocked(int index);
    void SetLocked(int index);
    void SelectButtonEvent(int index);
    void UnlockButtonEvent(int index);
    void BuyAnim() { _buttonAnimators->SetTrigger("BuyPaid"); }
    void RewardedAnim() { _buttonAnimators->SetTrigger("GetRewarded"); }
    void ClearAllListeners();
    void OnBeforeClose();

    int LastSelectedIndex() const { return _lastSelectedIndex; }
    /// Whether a press on the tool's button does anything now.
    bool HasAction(int index) const { return !_selectionButtons.at(size_t(index))->Clicked.Empty(); }

private:
    void SetAction(int index, Action action);
    void ShowLock(int index, bool shown) const;

    int _lastSelectedIndex = 0;
};

/// Chooses the tool that a mini-game uses. Ownership is stored with the payment or the reward; the tool goes into
/// use a second later, once its button has played.
class ToolSetHandler : public Component {
public:
    static constexpr int ToolCount = ToolSetUi::ToolCount;
    static constexpr int CoinTool = 1, RewardedTool = 2;
    /// From the payment or the reward to the tool in use.
    static constexpr float SelectDelaySeconds = 1;

    Ref<ToolSetUi> _toolSetUi;
    std::array<RewardedObject, ToolCount> _rewardedObjects;
    int _coinObjectPrice = 0;
    bool _doNotChangeTools = false;

    bool IsEnabled = true;
    Event<> OnObjectChanged;

    void Initialize(MiniGameManager& manager);
    void DeActivateInSpecifiedLevelIndex(int levelIndex);
    void CheckItemsStatus();
    void SelectObject(int index);
    void OnSelectButtonPressed(int index) { SelectObject(index); }
    void RegisterItemManually(const std::vector<Ref<GameObject>>& objectTransforms, int index, SpritePtr icon);
    void RegisterItemManually(GameObject& objectTransform, int index, SpritePtr icon);
    void OnMiniGameDeActivated();
    void OnRewardedButtonPressed() { OnRewardedPressed(); }
    void OnCoinButtonPressed();
    void OnGameScoreUpdated(int score, const FeedbackList& feedback);
    void OnRewardedAdWatched(const std::any& tuplePlacementResultAsObj);

    std::string Placement() const;

private:
    void OnRewardedPressed();
    void ShowPieces(int index, bool shown) const;
    void Own(int index) const;

    Ref<MiniGameManager> _miniGameManager;
    Ref<RewardedObjectManager> _rewardedObjectManager;
    bool _listening = false;
};

}  // namespace GameMechBehaviours::MetaGames::Toolset
