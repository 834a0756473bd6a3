#include "content/metagames/MetaGames.h"

#include "metagames/RewardedKeysManager.h"
#include "metagames/RewardedObjectManager.h"

namespace content::metagames {

// The prizes' own scenes follow; for now the game carries only the stores they need.

void AddOverlays(Floating3DItemOverlayUIsHandler&) {}

void AddManagers(GameObject& root) {
    root.Child("RewardedObjectManager").Add<RewardedObjectManager>();
    root.Child("RewardedKeysManager").Add<RewardedKeysManager>();
}

MicroGamesPrefabList MicroGames() {
    return {};
}

}  // namespace content::metagames
