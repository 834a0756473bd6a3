/*
 * Picks cameras, draws them into textures and converts points between world, viewport and screen.
 * All conversions rest on `PixelArea` for the pixels and `ViewSizeAt` for the extent of the view
 * at a distance, so a changed target or viewport takes effect at once.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Application.h"
#include "engine/render/Graphics.h"

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : All()) {
        // A tagged camera wins even if it draws to a texture; among several, the one of least
        // depth.
        if (camera->Object().Tag == MainTag) return camera;
        if (!first && !camera->TargetTexture) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::All() {
    // Sorting a copy leaves the roster alone; equal depths keep its order.
    std::vector<Camera*> cameras = Roster<Camera>::Members;
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Camera::Render() const {
    if (!TargetTexture) return;
    if (RenderBackend* backend = Graphics::Backend()) return backend->Render(*this, *TargetTexture);
    // Without a backend the target just shows the background colour. Its first pixel stands for
    // the whole, which saves filling it again on each call.
    if (TargetTexture->Pixel(0, 0) != Color32(BackgroundColor)) TargetTexture->Fill(BackgroundColor);
}

TexturePtr Camera::Snapshot(int width, int height) {
    // The swap also makes `Aspect` follow the picture's size. The second swap puts the usual
    // target back and hands over the drawn one.
    const RenderTexturePtr usual = std::exchange(TargetTexture, RenderTexture::Create(width, height));
    Render();
    return std::exchange(TargetTexture, usual)->ReadBack();
}

Rect Camera::PixelArea() const {
    const Vec2 size = TargetTexture ? TargetTexture->Size() : Screen::Size();
    return {Viewport.x * size.x, Viewport.y * size.y, Viewport.width * size.x, Viewport.height * size.y};
}

float Camera::Aspect() const {
    return PixelArea().width / PixelArea().height;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // At 60 degrees and distance 10 the height is 2 * 10 * tan(30°), about 11.55. An orthographic
    // view has the same size at any distance.
    const float height = 2 * (Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * Math::DegToRad / 2));
    return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    return glm::inverse(Math::Compose(Object().Position(), Object().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = ViewSizeAt(NearClip) / 2.f;
    return Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                        : glm::perspectiveLH_NO(FieldOfView * Math::DegToRad, Aspect(), NearClip, FarClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Math::Inverse(Object().Rotation()) * (world - Object().Position());
    return {Vec2(local) / ViewSizeAt(local.z == 0 ? 1e-6f : local.z) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return Object().Position() +
           Object().Rotation() * Vec3((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {PixelArea().Min() + Vec2(viewport) * PixelArea().Size(), viewport.z};
}
Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {(Vec2(screen) - PixelArea().Min()) / PixelArea().Size(), screen.z};
}
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // The sideways offset per unit of depth. At 90 degrees the view is 2 high at distance 1, so
    // the top edge gives (1 - 0.5) * 2 = 1, a ray 45 degrees up.
    const Vec2 slope = Orthographic ? Vec2(0) : (viewport - 0.5f) * ViewSizeAt(1);
    return {ViewportToWorldPoint({viewport, NearClip}), Object().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint({screen, 0}));
}
