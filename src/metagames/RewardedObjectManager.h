#pragma once

#include <map>

#include "core/config/GameTypes.h"
#include "engine/scene/Component.h"

/// Stored as its number.
enum class ItemStatus { Selected, Unlock, Lock };

struct GamesThatHaveRewardedObjects {
    static const std::vector<MiniGameTypes>& RewardedLevelTypes();
    static const std::map<MiniGameTypes, int>& RewardedLevelTypesItemCount();
};

/// Which items of each mini-game the player owns and uses. Item 0 is the free one. Every write is flushed at once.
class RewardedObjectManager : public Component, public GamesThatHaveRewardedObjects {
public:
    static constexpr const char* REWARDED_OBJECT_DATA_FIRST_RUN_INIT = "__RODI__";

    static void Initialize();
    static bool FirstRunInit();
    static void SetFirstRunInit(bool value);

    /// An item beyond the kind's count reads as `Selected` until something is stored for it.
    static ItemStatus GetItemData(MiniGameTypes miniGameType, int itemId);
    static void SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status);
    /// Whether a state was ever stored for the item.
    static bool HasItemData(MiniGameTypes miniGameType, int itemId);
    /// Seeds the whole kind anew when one of its items has no stored state.
    static void SetItemDataIfNull(MiniGameTypes miniGameType, int index);
    static int GetSelectedItem(MiniGameTypes miniGameType);
    static int GetItemCount(MiniGameTypes miniGameType);
    static std::vector<int> LockedItems(MiniGameTypes miniGameType);
    /// Puts a won item into use; the one it replaces stays owned.
    static void Award(MiniGameTypes miniGameType, int itemId);
    static std::string CastItemDataToString(MiniGameTypes miniGameType, int itemId);

private:
    static void Seed(MiniGameTypes miniGameType);
};

namespace Managers {
using ::ItemStatus;
using ::RewardedObjectManager;
}  // namespace Managers
