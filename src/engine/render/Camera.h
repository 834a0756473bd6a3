#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

/// What a camera wipes before it draws. All but `Nothing` also wipe the depth.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// Looks along its object's z; the object's scale does not matter. Screen and viewport points start at the bottom left,
/// and their z is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// Cameras draw by rising depth.
    float Depth = 0;
    uint32_t CullingMask = Layers::All;
    /// With no sky material, `Skybox` shows the background colour.
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    Color BackgroundColor = Color::Hex(0xa8e4ff);
    /// Vertical, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height of the orthographic view.
    float OrthographicSize = 5;
    float NearClip = 0.1f, FarClip = 300;
    /// The part of the screen or target that it fills, from 0 to 1.
    Rect Viewport{0, 0, 1, 1};
    /// When set, the camera draws there in place of the screen: every frame while enabled, and on `Render`.
    RenderTexturePtr TargetTexture;
    /// Presses that no graphic takes go to the colliders this camera sees.
    bool TakesTouches = false;

    /// The first live camera whose object is tagged `MainTag`; else the live one of least depth that draws to the
    /// screen; else null.
    static Camera* Main();
    /// The live cameras by rising depth.
    static std::vector<Camera*> All();

    /// Draws into the target texture now, also while disabled. Does nothing without a target.
    void Render() const;
    /// What it sees now, as a new picture of that size.
    TexturePtr Snapshot(int width, int height);

    bool Sees(int layer) const { return (CullingMask & Layers::Mask(layer)) != 0; }
    /// The viewport in the pixels of the screen or target.
    Rect PixelArea() const;
    float Aspect() const;
    /// The width and height of the view at that distance.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 ViewMatrix() const;
    /// To clip space with depth from -1 to 1.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void OnEnable() override { Roster<Camera>::Join(this); }
    void OnDisable() override { Roster<Camera>::Leave(this); }
};
