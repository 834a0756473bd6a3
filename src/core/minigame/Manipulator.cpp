/*
 * Guarantees a sun, applies the game's lighting and activates it; without an initialised
 * `GameManager`, play begins with no micro-game.
 */
#include "core/minigame/Manipulator.h"

#include "base/Log.h"
#include "core/minigame/MiniGameSystemManager.h"

void Manipulator::OnCreate() {
    if (!RenderSettings::Sun) {
        RenderSettings::Sun = Object().Child("DirectionalLight").SetLocalEuler({42, -28, 0}).Add<Light>();
        Log::Error(
            "Your mini game prefab doesn't have a default lightning. I'm adding one only on runtime so that Game "
            "scene will match this one.");
    }
    // Captured after the sun is settled, so the defaults include one added above.
    MiniGameSystemManager::DefaultRenderSettings = SceneLighting::Capture();
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*_manager);
    _manager->ActivateMiniGame(_miniGameLevelIndex, false);
}
