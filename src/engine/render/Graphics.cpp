/*
 * Keeps the current backend and the overlay sources, and fills a draw list either with the
 * drawables one camera sees or with what the overlay sources draw.
 */
#include "engine/render/Graphics.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.Sees(Object().Layer());
}

namespace Graphics {
namespace {

RenderBackend* current = nullptr;

auto& OverlaySources() {
    // Made on first use, so a source can be added while other files are still setting up their
    // statics.
    static std::multimap<int, std::function<void(DrawList&)>> sources;
    return sources;
}

}  // namespace

void AddOverlaySource(int order, std::function<void(DrawList&)> source) {
    OverlaySources().emplace(order, std::move(source));
}
TexturePtr CaptureScreen() {
    return current ? current->CaptureScreen() : Texture::Create(1, 1);
}
RenderBackend* Backend() {
    return current;
}
void SetBackend(RenderBackend* backend) {
    current = backend;
}

void CollectWorld(const Camera& camera, DrawList& list) {
    const Vec3 eye = camera.Object().Position(), forward = camera.Object().Forward();
    std::multimap<std::pair<int, float>, Drawable*> farToNear;
    for (Drawable* drawable : Roster<Drawable>::Members) {
        if (!drawable->IsSeenBy(camera)) continue;
        // Sorts by order, then by negated depth: a point 10 ahead of the camera gives -10 and
        // comes before one 2 ahead, at -2. Equal keys keep the roster's order.
        farToNear.emplace(std::pair(drawable->SortingOrder, glm::dot(eye - drawable->SortingPoint(), forward)),
                          drawable);
    }
    list.Clear();
    for (const auto& entry : farToNear) Log::Guard([&] { entry.second->Draw(list, camera); });
}

void CollectOverlay(DrawList& list) {
    list.Clear();
    for (const auto& entry : OverlaySources()) Log::Guard([&] { entry.second(list); });
}

}  // namespace Graphics
