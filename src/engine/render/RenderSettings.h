#pragma once

#include "base/Enum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

NAMED_ENUM(AmbientMode, Skybox, Flat);
NAMED_ENUM(FogMode, Linear, Exponential, ExponentialSquared);

/// The scene's lighting. A change shows in the next picture; nothing has to be recomputed.
struct RenderSettings {
    /// Null is no sky.
    static inline MaterialPtr Skybox;
    static inline Ref<Light> Sun;

    /// From the sky, ambient light is bright and takes a hint of the sky's colours. Flat, it is `AmbientLight`.
    static inline AmbientMode Ambient = AmbientMode::Skybox;
    /// About `c8c0dc` matches daylight.
    static inline Color AmbientLight = Color::Hex(0xc8c0dc);
    /// Shadows end this far from the camera; the nearer, the crisper they are.
    static inline float ShadowDistance = 25;

    static inline bool Fog = false;
    static inline FogMode FogFalloff = FogMode::Linear;
    static inline Color FogColor = Color::Hex(0xdff4ff);
    static inline float FogStart = 20, FogEnd = 100, FogDensity = 0.01f;

    /// 0 has neither shadows nor multisampling, 1 has shadows, 2 and above have both.
    static constexpr int BestQuality = 2;
    static inline int QualityLevel = BestQuality;

    /// `Sun` while it is live, else the brightest live light, else null.
    static Light* ActiveSun();

    struct Hemisphere {
        Color above, below;
    };
    /// The ambient light that falls on surfaces facing up and down.
    static Hemisphere AmbientColors();
};
