#pragma once

#include "base/Value.h"
#include "core/utilities/TweenWrapper.h"
#include "metagames/ChestOpeningMetaMiniGameManager.h"

class Floating3DItemOverlayUIElement;

/// Hands out a key on each eligible level, and takes the player to the chest room below it with the third.
class RewardedKeysManager : public Component {
public:
    static constexpr const char* THISLEVELCOLLECTEDKEYCOUNT = "THISLEVELCOLLECTEDKEYCOUNT";
    static constexpr int KeysForChestRoom = 3;
    /// From the transition's start to the room, or back to the game.
    static constexpr float TransitionSeconds = 0.5f;
    /// From the room's closing to the rest of a finish that waited for it.
    static constexpr float FinishAfterRoomSeconds = 1;

    static inline Event<> RewardedGameOpening, RewardedGameOpened, RewardedGameClosed;
    /// The chest room, right after `RewardedGameOpened`.
    static inline Event<const ::ChestOpeningMetaMiniGameManager&> ChestMiniGameOpening;
    /// A key was won, from the balloon or in a mini-game.
    static inline Event<> BubblePopped;
    /// Money from key-opened chests since the launch, for analytics.
    static inline int SessionScoreOnlyNonRewarded = 0, SessionSecondaryScoreOnlyNonRewarded = 0;

    void Initialize();
    /// Pops a balloon that was left floating. Calls back at once, or a second after the chest room if that opens.
    static void CheckKeysAndDo(Action onChecked);
    void ReopenKeyLayer();
    void OpenChestGame();
    /// Acts once per visit.
    void CloseChestGame();

    static bool IsThisLevelCollected() { return CollectedKeyCountOnThisLevel() > 0; }
    static int CollectedKeyCountOnThisLevel();
    static bool ThisLevelKeysAreEnabled();
    static Ref<::ChestOpeningMetaMiniGameManager> ChestOpeningMetaMiniGameManager() {
        return _instance ? _instance->_currentChestOpeningMetaMiniGameManager : nullptr;
    }
    /// Between the third key and the return to the game.
    static bool IsChestRoomVisited() { return _instance && _instance->_visiting; }

protected:
    void OnStart() override;

private:
    /// A key level whose mini-game has no keys of its own, and whose key is not won yet.
    static bool OwesBalloonKey();
    void OpenKeySlotsIfSwitchedOn() const;
    void OnFrontMicroGameFinishedOrNeverOpened();
    void OnRewardedKeyBubblePopped(Floating3DItemOverlayUIElement& element);
    void OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation);
    void OnKeyCountUpdated();
    void OnLevelSessionCompleted(const Value& parameters);
    void OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore);
    void OnChestGameFinished() { CloseChestGame(); }
    void EnterRoom();
    void ReturnToGame();
    void ResumeWaitingFinish();

    static inline Ref<RewardedKeysManager> _instance;
    Ref<::ChestOpeningMetaMiniGameManager> _currentChestOpeningMetaMiniGameManager;
    Utilities::TweenWrapper _transformSyncWrapper;
    /// The rest of a finish that waits for the room to close.
    Action _waitingFinish;
    bool _visiting = false;
};
