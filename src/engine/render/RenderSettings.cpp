/*
 * Works out the sun and the ambient colours from the current static settings on each call and
 * stores nothing, so changed settings count at once.
 */
#include "engine/render/RenderSettings.h"

Light* RenderSettings::ActiveSun() {
    if (Sun && Sun->IsLive()) return Sun.Get();
    const auto& lights = Roster<Light>::Members;
    return lights.empty() ? nullptr : *std::ranges::max_element(lights, {}, &Light::Intensity);
}

RenderSettings::Hemisphere RenderSettings::AmbientColors() {
    if (Ambient == AmbientMode::Flat) return {AmbientLight, AmbientLight * Color{0.9f, 0.84f, 0.86f}};
    const Color above = Color::Hex(0xcbc4e0), below = Color::Hex(0xb8a0ac);
    if (!Skybox) return {above, below};
    // The sky only tints the fixed colours, by 6% above and 8% below.
    return {Math::Lerp(above, Skybox->SkyTop, 0.06f), Math::Lerp(below, Skybox->SkyGround, 0.08f)};
}
