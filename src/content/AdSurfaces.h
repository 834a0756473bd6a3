#pragma once

#include "engine/scene/GameObject.h"

/// The parts of the main scene that advertising needs. Call these while the tree is dormant.
namespace content {

/// The pictures that ad surfaces inside mini-games show until an ad arrives.
void AddAdPlaceholders(GameObject& parent);
/// The countdown that announces an interstitial to a player who has stopped touching the screen.
void AddNoTouchInterstitial(GameObject& parent);

}  // namespace content
