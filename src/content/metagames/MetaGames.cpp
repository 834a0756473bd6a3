/*
 * Gathers the prize screens: AddManagers builds the item and key managers, the chest room and the
 * older popup under one root, and MicroGames lists the item pops with the wheel appended last.
 */
#include "content/metagames/MetaGames.h"

#include "metagames/RewardedKeysManager.h"
#include "metagames/RewardedObjectManager.h"

namespace content::metagames {

void AddManagers(GameObject& root) {
    root.Child("RewardedObjectManager").Add<RewardedObjectManager>();
    auto& keys = root.Child("RewardedKeysManager").Add<RewardedKeysManager>();
    AddChestRoom(keys.Object());
    AddRegularRewardedPopup(root);
}

MicroGamesPrefabList MicroGames() {
    MicroGamesPrefabList list{ItemPopGames()};
    list.MicroGamePrefabs.push_back({MicroGameTypes::Spinner, WheelOfFortuneGame()});
    return list;
}

}  // namespace content::metagames
