#pragma once

#include <string_view>

namespace content {

/// Builds the game: its managers, its screens and the loading screen. It starts by itself once remote configuration
/// has arrived.
void LoadMainScene();

/// The one stand-alone scene that is no mini-game: a town to live in, which never ends.
inline constexpr std::string_view LifeSimSceneName = "life-sim";

/// A stand-alone scene is named after a kind of mini-game in the catalogue, and plays its first level and nothing else,
/// or is the life-sim.
bool HasStandaloneScene(std::string_view name);
/// False when there is no such scene.
bool LoadStandaloneScene(std::string_view name);

}  // namespace content
