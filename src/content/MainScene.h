#pragma once

#include <string_view>

namespace content {

/// Builds the game: its managers, its screens and the loading screen. It starts by itself once remote configuration
/// has arrived.
void LoadMainScene();

/// A stand-alone scene is named after a kind of mini-game in the catalogue, and plays its first level and nothing else.
bool HasStandaloneScene(std::string_view name);
/// False when there is no such scene.
bool LoadStandaloneScene(std::string_view name);

}  // namespace content
