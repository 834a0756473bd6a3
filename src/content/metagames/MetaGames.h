#pragma once

#include "core/microgame/MicroGamesPrefabList.h"

class Floating3DItemOverlayUIsHandler;

/// The authored prizes. Call the `Add` functions while the tree is dormant, inside a template.
namespace content::metagames {

/// The key balloon, the key slots and both money balloons, closed, under the handler's parent of overlays.
void AddOverlays(Floating3DItemOverlayUIsHandler& handler);
/// The item store, and the keeper of the keys with its chest room.
void AddManagers(GameObject& root);
MicroGamesPrefabList MicroGames();

}  // namespace content::metagames
