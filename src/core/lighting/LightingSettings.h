#pragma once

#include "engine/render/RenderSettings.h"

/// Something that brings lighting of its own while it is on show.
class ILightAndShadowSettingsOverridable {
public:
    /// Null is the scene's own, here and for the sun.
    virtual MaterialPtr CustomSkyBox() const = 0;
    virtual Ref<Light> CustomSun() const = 0;
    /// When false, the ambient light is flat `AmbientColor`.
    virtual bool UseSkyBoxAsEnvironmentLightingSource() const = 0;
    virtual Color AmbientColor() const = 0;
    virtual bool UseCustomShadowDistance() const = 0;
    virtual float CustomShadowDistance() const = 0;
    virtual bool UseFog() const = 0;
    virtual Color FogColor() const = 0;
    virtual ::FogMode FogMode() const = 0;
    virtual float FogStart() const = 0;
    virtual float FogEnd() const = 0;
    /// The fog's density.
    virtual float FogStrength() const = 0;

protected:
    ~ILightAndShadowSettingsOverridable() = default;
};

/// Answers from authored fields. Left as they are, they give the scene's own lighting.
class AuthoredLighting : public ILightAndShadowSettingsOverridable {
public:
    MaterialPtr _customSkyBox;
    Ref<Light> _customSun;
    bool _useSkyBoxAsEnvironmentLightingSource = true;
    Color _ambientColor = Colors::Clear;
    bool _useCustomShadowDistance = false;
    float _customShadowDistance = 30;
    bool _useFog = false;
    Color _fogColor = Colors::Clear;
    ::FogMode _fogMode{};
    float _fogStart = 0, _fogEnd = 0, _fogStrength = 0;

    MaterialPtr CustomSkyBox() const override { return _customSkyBox; }
    Ref<Light> CustomSun() const override { return _customSun; }
    bool UseSkyBoxAsEnvironmentLightingSource() const override { return _useSkyBoxAsEnvironmentLightingSource; }
    Color AmbientColor() const override { return _ambientColor; }
    bool UseCustomShadowDistance() const override { return _useCustomShadowDistance; }
    float CustomShadowDistance() const override { return _customShadowDistance; }
    bool UseFog() const override { return _useFog; }
    Color FogColor() const override { return _fogColor; }
    ::FogMode FogMode() const override { return _fogMode; }
    float FogStart() const override { return _fogStart; }
    float FogEnd() const override { return _fogEnd; }
    float FogStrength() const override { return _fogStrength; }

protected:
    ~AuthoredLighting() = default;
};
