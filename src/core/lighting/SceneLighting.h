#pragma once

#include "core/lighting/LightingSettings.h"

/// The scene's own lighting, remembered so that an override can fall back on it and be undone.
struct SceneLighting {
    MaterialPtr Skybox;
    Ref<Light> Sun;
    bool UseSkyboxForEnvLighting = true;
    Color AmbientLight;
    float ShadowDistance = 0;
    bool UseFog = false;
    Color FogColor;
    ::FogMode FogMode{};
    float FogStart = 0, FogEnd = 0, FogStrength = 0;

    static SceneLighting Capture();

    /// Lights the scene as asked, and with these values where nothing is asked.
    void ApplyOverride(const ILightAndShadowSettingsOverridable& settings) const;
    /// Brings back sky, sun and fog. Ambient light and shadow distance stay until the next override.
    void Restore() const;

private:
    void UseSun(Ref<Light> sun) const;
    void RestoreFog() const;
};
