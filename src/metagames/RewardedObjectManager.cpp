/*
 * Keeps the state of mini-game items in Preferences, one integer per kind and item, under a key
 * made by CastItemDataToString. Initialize seeds the listed kinds once, guarded by a stored flag;
 * later reads go through GetItemData, which fills gaps first. GetSelectedItem and LockedItems walk
 * the item count, which is 2 for a listed kind and 0 for others.
 */
#include "metagames/RewardedObjectManager.h"

#include "engine/Preferences.h"

const std::vector<MiniGameTypes>& GamesThatHaveRewardedObjects::RewardedLevelTypes() {
    using enum MiniGameTypes;
    static const std::vector kinds{SlapKing, RealLifeTinder, CameramanChase, SuspiciousPartner, LieDetector,
                                   IDFather, SugarDaddy,     SugarMama,      IDMother};
    return kinds;
}

const std::map<MiniGameTypes, int>& GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount() {
    static const auto counts = [] {
        std::map<MiniGameTypes, int> table;
        for (MiniGameTypes kind : RewardedLevelTypes()) table[kind] = 2;
        return table;
    }();
    return counts;
}

void RewardedObjectManager::Initialize() {
    if (FirstRunInit()) return;
    for (MiniGameTypes kind : RewardedLevelTypes()) Seed(kind);
    SetFirstRunInit(true);
}

bool RewardedObjectManager::FirstRunInit() {
    return Preferences::HasKey(REWARDED_OBJECT_DATA_FIRST_RUN_INIT);
}

void RewardedObjectManager::SetFirstRunInit(bool value) {
    Preferences::SetString(REWARDED_OBJECT_DATA_FIRST_RUN_INIT, value ? "True" : "False");
    Preferences::Save();
}

ItemStatus RewardedObjectManager::GetItemData(MiniGameTypes kind, int itemId) {
    SetItemDataIfNull(kind, itemId);
    return ItemStatus(Preferences::GetInt(CastItemDataToString(kind, itemId)));
}

void RewardedObjectManager::SetItemData(MiniGameTypes kind, int itemId, ItemStatus status) {
    Preferences::SetInt(CastItemDataToString(kind, itemId), int(status));
    Preferences::Save();
}

bool RewardedObjectManager::HasItemData(MiniGameTypes kind, int itemId) {
    return Preferences::HasKey(CastItemDataToString(kind, itemId));
}

// An index at or above the count, or a kind outside the table, stores nothing. Seed writes through
// SetItemData and not GetItemData, so this cannot end up calling itself.
void RewardedObjectManager::SetItemDataIfNull(MiniGameTypes kind, int index) {
    if (index < GetItemCount(kind) && !Preferences::HasKey(CastItemDataToString(kind, index))) Seed(kind);
}

int RewardedObjectManager::GetSelectedItem(MiniGameTypes kind) {
    for (int item = GetItemCount(kind) - 1; item >= 0; --item) {
        if (GetItemData(kind, item) == ItemStatus::Selected) return item;
    }
    // Reached when no item is marked or the kind has no items, so callers get item 0.
    return 0;
}

int RewardedObjectManager::GetItemCount(MiniGameTypes kind) {
    const auto& counts = RewardedLevelTypesItemCount();
    return counts.contains(kind) ? counts.at(kind) : 0;
}

std::vector<int> RewardedObjectManager::LockedItems(MiniGameTypes kind) {
    std::vector<int> locked;
    for (int item = 0; item < GetItemCount(kind); ++item) {
        if (GetItemData(kind, item) == ItemStatus::Lock) locked.push_back(item);
    }
    return locked;
}

// With item 0 in use, winning item 1 makes 0 Unlock and 1 Selected. The old item has to be looked
// up before the second write: the search runs from the highest item down and would then find item
// 1 itself.
void RewardedObjectManager::Award(MiniGameTypes kind, int itemId) {
    SetItemData(kind, GetSelectedItem(kind), ItemStatus::Unlock);
    SetItemData(kind, itemId, ItemStatus::Selected);
}

std::string RewardedObjectManager::CastItemDataToString(MiniGameTypes kind, int itemId) {
    return EnumName(kind) + "_" + std::to_string(itemId);
}

void RewardedObjectManager::Seed(MiniGameTypes kind) {
    for (int item = 1; item < GetItemCount(kind); ++item) SetItemData(kind, item, ItemStatus::Lock);
    SetItemData(kind, 0, ItemStatus::Selected);
}
