/*
 * Copies the global render settings into a value and later writes from it. An override is laid
 * over the captured values and not over what the last override left, so one can follow another
 * without a `Restore` between them.
 */
#include "core/lighting/SceneLighting.h"

// Must run before the first override, or that override's values would be remembered as the scene's
// own.
SceneLighting SceneLighting::Capture() {
    return {
        .Skybox = RenderSettings::Skybox,
        .Sun = RenderSettings::Sun,
        .UseSkyboxForEnvLighting = RenderSettings::Ambient == AmbientMode::Skybox,
        .AmbientLight = RenderSettings::AmbientLight,
        .ShadowDistance = RenderSettings::ShadowDistance,
        .UseFog = RenderSettings::Fog,
        .FogColor = RenderSettings::FogColor,
        .FogMode = RenderSettings::FogFalloff,
        .FogStart = RenderSettings::FogStart,
        .FogEnd = RenderSettings::FogEnd,
        .FogStrength = RenderSettings::FogDensity,
    };
}

void SceneLighting::ApplyOverride(const ILightAndShadowSettingsOverridable& settings) const {
    RenderSettings::Skybox = settings.CustomSkyBox() ? settings.CustomSkyBox() : Skybox;
    RenderSettings::ShadowDistance =
        settings.UseCustomShadowDistance() ? settings.CustomShadowDistance() : ShadowDistance;

    const bool fromSky = settings.UseSkyBoxAsEnvironmentLightingSource();
    RenderSettings::Ambient = fromSky ? AmbientMode::Skybox : AmbientMode::Flat;
    RenderSettings::AmbientLight = fromSky ? Colors::White : settings.AmbientColor();

    UseSun(settings.CustomSun() ? settings.CustomSun() : Sun);

    // Putting the scene's fog back also clears the fog of an earlier override.
    if (!settings.UseFog()) return RestoreFog();
    RenderSettings::Fog = true;
    RenderSettings::FogFalloff = settings.FogMode();
    RenderSettings::FogColor = settings.FogColor();
    RenderSettings::FogStart = settings.FogStart();
    RenderSettings::FogEnd = settings.FogEnd();
    RenderSettings::FogDensity = settings.FogStrength();
}

void SceneLighting::Restore() const {
    RenderSettings::Skybox = Skybox;
    UseSun(Sun);
    RestoreFog();
}

void SceneLighting::UseSun(Ref<Light> sun) const {
    RenderSettings::Sun = sun;
    // The scene's sun shines only while it is the one in use, so a custom sun does not add its
    // light to it.
    if (Sun) Sun->Object().SetActive(sun == Sun);
}

void SceneLighting::RestoreFog() const {
    RenderSettings::Fog = UseFog;
    RenderSettings::FogFalloff = FogMode;
    RenderSettings::FogColor = FogColor;
    RenderSettings::FogStart = FogStart;
    RenderSettings::FogEnd = FogEnd;
    RenderSettings::FogDensity = FogStrength;
}
