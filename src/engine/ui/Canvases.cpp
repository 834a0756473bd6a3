/*
 * Flattens the trees below root canvases into lists of graphics, back to front, each with the
 * sorting, fading, clipping and touchability it takes over from above. Drawing walks such a list
 * forwards and hit tests walk it backwards, so what is seen in front is touched first. Overlays
 * are drawn by two sources registered once; other roots get a CanvasRenderer from Update, which
 * also fits and lays out every root.
 */
#include "engine/ui/Canvases.h"

#include <tuple>

#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/QuadSink.h"

namespace {

/// What a graphic takes over from the objects above it.
struct Context {
    int sortingOrder = 0;
    float alpha = 1;
    bool touchable = true;
    std::optional<Rect> clip;
    /// In world space: the shrinking of pressed buttons.
    Mat4 squeeze{1};
};

struct Item {
    Graphic* graphic;
    Context context;
};

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give size 0, not a negative one: spans 0 to 10 and 20 to 30
    // would otherwise give -10. DrawItems skips such a clip.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0));
    return {min.x, min.y, size.x, size.y};
}

Mat4 Squeeze(const Selectable& widget) {
    const Vec3 center = widget.Object().TransformPoint({widget.Rectangle().LocalRect().Center(), 0});
    // Scales about the centre, which stays put: with centre 100 and scale 0.94 the offset is 6, so
    // 100 maps to 94 + 6 = 100 and an edge at 150 to 147.
    return Math::Compose(center * (1 - widget.PressedScale), Quat(1, 0, 0, 0), Vec3(widget.PressedScale));
}

// The context comes by value, so what an object changes reaches itself and its descendants but not
// its siblings.
void Gather(const GameObject& object, const Canvas& root, Context context, std::vector<Item>& items) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* canvas = object.Get<Canvas>()) {
        // A disabled canvas hides its whole subtree; another root below this one is left out
        // because it is gathered on its own.
        if (!canvas->Enabled() || (canvas != &root && canvas->IsRoot())) return;
        if (canvas == &root || canvas->OverrideSorting) {
            context.sortingOrder = canvas->SortingOrder;
            // A canvas with its own sorting escapes the masks above it, but still keeps their
            // fading and touchability.
            context.clip.reset();
        }
        context.touchable &= canvas->TakesTouches;
    }
    if (const auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        context.alpha *= group->Alpha();
        context.touchable &= group->BlocksRaycasts;
    }
    if (const auto* mask = object.Get<RectMask>(); mask && mask->Enabled()) {
        context.clip = context.clip ? Intersection(*context.clip, mask->ScreenRect()) : mask->ScreenRect();
    }
    if (const auto* widget = object.Get<Selectable>()) {
        widget->RefreshTint();
        if (widget->IsPressed()) context.squeeze *= Squeeze(*widget);
    }
    if (auto* graphic = object.Get<Graphic>(); graphic && graphic->Enabled()) items.push_back({graphic, context});
    for (const GameObject* child : object.Children()) Gather(*child, root, context, items);
}

/// From back to front.
std::vector<Item> ItemsOf(const std::vector<const Canvas*>& roots) {
    std::vector<Item> items;
    for (const Canvas* root : roots) Gather(root->Object(), *root, {}, items);
    // Must be stable: equal orders keep the order of the roots and, within one, parents behind
    // their children.
    std::ranges::stable_sort(items, {}, [](const Item& item) { return item.context.sortingOrder; });
    return items;
}

template <class Predicate>
std::vector<const Canvas*> RootsWhere(Predicate wanted) {
    std::vector<const Canvas*> roots;
    for (const Canvas* canvas : Roster<Canvas>::Members) {
        if (canvas->IsRoot() && wanted(*canvas)) roots.push_back(canvas);
    }
    return roots;
}

bool IsOverlay(const Canvas& root) {
    return root.Mode != Canvas::RenderMode::World && !root.ViewCamera();
}

std::vector<Item> OverlayItems(Canvases::Group group) {
    const bool system = group == Canvases::Group::System;
    return ItemsOf(RootsWhere([&](const Canvas& root) { return IsOverlay(root) && root.SystemLayer == system; }));
}

void DrawItems(const std::vector<Item>& items, DrawList& list, const Camera* camera) {
    for (const auto& [graphic, context] : items) {
        // Topmost makes no such test, so a graphic faded to nothing can still take touches.
        if (context.alpha * graphic->DrawnColor().a <= 0) continue;
        if (context.clip && context.clip->width * context.clip->height <= 0) continue;
        // The squeeze is in world space and so goes to the left of the object's matrix.
        QuadSink sink(list, context.squeeze * graphic->Object().WorldMatrix(), camera, context.alpha, context.clip);
        graphic->Paint(sink);
    }
}

Graphic* Topmost(const std::vector<Item>& items, Vec2 screen) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto& [graphic, context] = *item;
        if (!context.touchable || !graphic->RaycastTarget) continue;
        if (context.clip && !context.clip->Contains(screen)) continue;
        if (graphic->Rectangle().ContainsScreenPoint(screen)) return graphic;
    }
    return nullptr;
}

/// Shows a camera or world canvas to the cameras.
class CanvasRenderer final : public Drawable {
public:
    bool IsSeenBy(const Camera& camera) const override {
        const Canvas* canvas = Object().Get<Canvas>();
        // The renderer stays on the object once added; if the canvas becomes an overlay later,
        // this keeps it from being drawn twice.
        if (!canvas || IsOverlay(*canvas)) return false;
        return canvas->Mode == Canvas::RenderMode::World ? Drawable::IsSeenBy(camera) : canvas->ViewCamera() == &camera;
    }
    void Draw(DrawList& list, const Camera& camera) override {
        DrawItems(ItemsOf({Object().Get<Canvas>()}), list, &camera);
    }
};

}  // namespace

void Canvases::JoinOverlay() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    Graphics::AddOverlaySource(OverlayOrder,
                               [](DrawList& list) { DrawItems(OverlayItems(Group::Game), list, nullptr); });
    Graphics::AddOverlaySource(SystemOrder,
                               [](DrawList& list) { DrawItems(OverlayItems(Group::System), list, nullptr); });
}

void Canvases::Update() {
    for (Canvas* canvas : Roster<Canvas>::Members) {
        if (!canvas->IsRoot()) continue;
        // Comes before the rebuild, so that the layout works with the size for the current screen.
        canvas->FitToScreen();
        if (!IsOverlay(*canvas)) canvas->Object().GetOrAdd<CanvasRenderer>().SortingOrder = canvas->SortingOrder;
        Layout::Rebuild(canvas->Object());
    }
}

Graphic* Canvases::Raycast(Vec2 screen, Group group) {
    // Overlays lie over everything the cameras drew, so they are asked first.
    if (Graphic* hit = Topmost(OverlayItems(group), screen)) return hit;
    if (group == Group::System) return nullptr;

    auto roots = RootsWhere([&](const Canvas& root) {
        const Camera* camera = root.ViewCamera();
        // A camera that draws into a texture does not show its canvases at this screen position.
        return camera && camera->IsLive() && !camera->TargetTexture && camera->PixelArea().Contains(screen);
    });
    std::ranges::stable_sort(roots, {}, [](const Canvas* root) {
        const Camera& camera = *root->ViewCamera();
        const float distance = glm::distance(camera.Object().Position(), root->Object().Position());
        // Sorted from back to front by camera depth, then sorting order, then nearness. The
        // distance is negated so that nearer comes later: 5 and 2 become -5 and -2, and the
        // backward walk below tries the canvas at 2 first.
        return std::tuple(camera.Depth, root->SortingOrder, -distance);
    });
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (Graphic* hit = Topmost(ItemsOf({*root}), screen)) return hit;
    }
    return nullptr;
}
