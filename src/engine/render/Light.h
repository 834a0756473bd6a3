#pragma once

#include "engine/scene/GameObject.h"

/// A sun, shining along its object's z. Only one lights the scene: see `RenderSettings::ActiveSun`.
/// Euler angles of about (42, -28, 0) suit a camera that looks along z.
class Light final : public Component, public Tintable {
public:
    Color Tint = Color::Hex(0xfff4e0);
    /// At 1, under the usual ambient light, a surface that faces the sun shows about its own colour.
    float Intensity = 1;
    /// 0 casts no shadows.
    float ShadowStrength = 1;

    Color GetColor() const override { return Tint; }
    void SetColor(Color color) override { Tint = color; }

protected:
    void OnEnable() override { Roster<Light>::Join(this); }
    void OnDisable() override { Roster<Light>::Leave(this); }
};
