#pragma once

#include "core/microgame/MicroGamesPrefabList.h"

class Floating3DItemOverlayUIsHandler;
namespace GameMechBehaviours::MetaGames::Toolset {
class ToolSetHandler;
class ToolSetUi;
}  // namespace GameMechBehaviours::MetaGames::Toolset

/// The authored prizes. Call the `Add` functions while the tree is dormant, inside a template.
namespace content::metagames {

/// The key balloon, the key slots and both money balloons, closed, under the handler's parent of overlays.
void AddOverlays(Floating3DItemOverlayUIsHandler& handler);
/// The item store, the keeper of the keys with its chest room, and the older item popup.
void AddManagers(GameObject& root);
/// A template for each kind of micro-game.
MicroGamesPrefabList MicroGames();

/// The three tool buttons of a mini-game's toolset, down the left edge of its canvas, wired to the handler. The
/// handler's tools bring their own icons.
GameMechBehaviours::MetaGames::Toolset::ToolSetUi& AddToolSetView(
    GameObject& canvas, GameMechBehaviours::MetaGames::Toolset::ToolSetHandler& handler);

// The parts, one file each.
void AddChestRoom(GameObject& parent);
void AddRegularRewardedPopup(GameObject& parent);
Template<MicroGameManager> WheelOfFortuneGame();
std::vector<MicroGamePrefab> ItemPopGames();

}  // namespace content::metagames
