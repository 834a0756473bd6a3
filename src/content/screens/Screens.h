#pragma once

#include "engine/scene/GameObject.h"

/// The game's authored screens. Call these while the tree is dormant, inside a template.
///
/// Each `parent` is a rectangle that fills the screen canvas. Panels, popups, overlays and transitions are drawn in the
/// order of their parents, so make those in that order. Every screen is left closed, for the registry to open.
namespace content::screens {

/// The sorting order of the screen canvas, which lies above the canvases of the games; and that of the loading screen.
inline constexpr int CanvasOrder = 100, LoadingOrder = 200;

/// The in-game panel.
void AddPanels(GameObject& parent);
/// The level-end popup, both second-chance popups and the no-connection popup.
void AddPopups(GameObject& parent);
/// The description, the tutorial hand, the rate-us prompt and the toast.
void AddOverlays(GameObject& parent);
/// One transition for each of `TransitionParticleTypes`.
void AddTransitions(GameObject& parent);

/// A child of `parent` with a canvas of its own, which removes itself once the game is ready.
void AddLoadingScreen(GameObject& parent);

}  // namespace content::screens
