/*
 * Sizes, hit-tests and draws the tree of an immediate-mode pass. `Arrange` settles all widths of
 * the flow from the top down before any height, because the height of wrapped text depends on its
 * width. Preferred sizes are worked out recursively from the children, and nodes with a `place`
 * stay out of those sums and are arranged on their own. Text is measured and drawn through one
 * shared cache of layouts. `Draw` and `At` then rely on the rectangles that arranging left, with
 * `Draw` flipping them to count from the bottom.
 */
#include "engine/ui/GuiTree.h"

#include <unordered_map>

#include "engine/Application.h"
#include "engine/ui/QuadSink.h"
#include "engine/ui/TextLayout.h"

namespace {

/// Between neighbours in a row or column.
constexpr float Gap = 4;
constexpr size_t MostCachedLayouts = 8192;

/// Controls are declared anew in every frame, but their texts seldom change.
const TextLayout& CachedLayout(const std::string& text, const TextStyle& style, Vec2 box) {
    static std::unordered_multimap<std::string, TextLayout> cache;
    for (auto [at, end] = cache.equal_range(text); at != end; ++at) {
        if (at->second.Box() != box || at->second.Style() != style) continue;
        if (at->second.HasCurrentGlyphs()) return at->second;
        // Erasing invalidates `at`, so the loop has to end here; a fresh layout is built below.
        cache.erase(at);
        break;
    }
    if (cache.size() >= MostCachedLayouts) cache.clear();
    return cache.emplace(text, TextLayout(text, style, box))->second;
}

}  // namespace

// Its own inverse: on a screen 1000 high, y 100 with height 50 becomes 850, and 850 becomes 100
// again.
Rect GuiNode::Flipped(Rect rect) {
    return {rect.x, float(Screen::Height()) - rect.y - rect.height, rect.width, rect.height};
}

TextStyle GuiNode::Lettering() const {
    return {.Size = float(std::max(style.FontSize, 1)),
            .Align = style.Align,
            .Wrap = style.WordWrap,
            .Bold = style.Bold,
            .RichText = style.RichText};
}

float GuiNode::FixedSize(int axis) const {
    if (axis == 0) return options.Width > 0 ? options.Width : style.FixedWidth;
    return options.Height > 0 ? options.Height : style.FixedHeight;
}

// Labels keep their text's width in a row, while other controls and groups share the spare room.
// Vertically only scroll views, flexible spaces and columns holding something that stretches grow.
bool GuiNode::Stretches(int axis) const {
    if (place || FixedSize(axis) > 0) return false;
    if (kind == Kind::Space) return flexible;
    if (axis == 0) return kind != Kind::Label;
    const auto childStretches = [](const GuiNode& child) { return child.Stretches(1); };
    return kind == Kind::ScrollView || (kind == Kind::Column && std::ranges::any_of(children, childStretches));
}

float GuiNode::PreferredWidth() const {
    if (FixedSize(0) > 0 || kind == Kind::Space) return FixedSize(0);
    if (!IsGroup()) return CachedLayout(text, Lettering(), {}).Size().x + style.Padding.Total().x;
    float width = 0;
    for (const GuiNode& child : children) {
        if (child.place) continue;
        // Each child brings a gap, the last one too: two children of 100 in a row ask for 208.
        width = kind == Kind::Row ? width + child.PreferredWidth() + Gap : std::max(width, child.PreferredWidth());
    }
    return width;
}

// Reads `rect.width`, so `ArrangeWidths` must have run. A scroll view without a fixed height asks
// for 0 and gets its height by stretching.
float GuiNode::PreferredHeight() const {
    if (FixedSize(1) > 0 || kind == Kind::Space || kind == Kind::ScrollView) return FixedSize(1);
    const Vec2 padding = style.Padding.Total();
    if (!IsGroup()) return CachedLayout(text, Lettering(), {rect.width - padding.x, 0}).Size().y + padding.y;
    float height = 0;
    for (const GuiNode& child : children) {
        if (child.place) continue;
        height = kind == Kind::Row ? std::max(height, child.PreferredHeight()) : height + child.PreferredHeight() + Gap;
    }
    return height;
}

void GuiNode::Arrange(Rect area) {
    ArrangeWidths(area.x, FixedSize(0) > 0 ? FixedSize(0) : area.width);
    ArrangeHeights(area.y, FixedSize(1) > 0 ? FixedSize(1) : area.height);
}

void GuiNode::ArrangeWidths(float x, float width) {
    rect.x = x;
    rect.width = width;
    if (kind != Kind::Row) {
        for (GuiNode& child : children) {
            if (!child.place)
                child.ArrangeWidths(x, child.FixedSize(0) > 0 ? child.FixedSize(0) : width - scrollbarWidth);
        }
        return;
    }

    // The extra gap makes up for the one counted after the last child. In a width of 300, children
    // of 100 and 60 leave 304 - 104 - 64 = 136 to share among those that stretch.
    float spare = width + Gap, automatic = 0, stretching = 0;
    for (const GuiNode& child : children) {
        if (child.place) continue;
        spare -= child.PreferredWidth() + Gap;
        automatic += child.FixedSize(0) > 0 ? 0 : child.PreferredWidth();
        stretching += float(child.Stretches(0));
    }
    for (GuiNode& child : children) {
        if (child.place) continue;
        float size = child.PreferredWidth();
        if (spare > 0 && child.Stretches(0)) size += spare / stretching;
        // A shortage falls on children without a fixed width, in proportion: in a width of 124,
        // children of 100 and 60 lack 40 of 160 and shrink to 75 and 45.
        if (spare < 0 && automatic > 0 && child.FixedSize(0) <= 0) size *= std::max(1 + spare / automatic, 0.f);
        child.ArrangeWidths(x, size);
        x += size + Gap;
    }
}

void GuiNode::ArrangeHeights(float y, float height) {
    rect.y = y;
    rect.height = height;
    float stretching = 0;
    contentHeight = 0;
    for (const GuiNode& child : children) {
        if (!child.place) contentHeight += child.PreferredHeight() + Gap;
        stretching += float(child.Stretches(1));
    }
    // Content may have shrunk since the position was chosen, so it is clamped again before it
    // moves the children up.
    scroll = std::clamp(scroll, 0.f, std::max(contentHeight - height, 0.f));
    y -= scroll;
    for (GuiNode& child : children) {
        if (child.place) {
            child.Arrange(*child.place);
        } else if (kind == Kind::Row) {
            child.ArrangeHeights(y, child.Stretches(1) ? height : child.PreferredHeight());
        } else {
            // Stretching children share what is left equally. The divisor is at least 1 here,
            // because this child was counted in it.
            const float extra = child.Stretches(1) ? std::max(height - contentHeight, 0.f) / stretching : 0;
            child.ArrangeHeights(y, child.PreferredHeight() + extra);
            y += child.rect.height + Gap;
        }
    }
}

// Later children are drawn on top, so they are asked first. A child may lie outside its group,
// which is why only a scroll view rejects the point early. Kinds not asked for let the point
// through to what is below.
const GuiNode* GuiNode::At(Vec2 point, std::initializer_list<Kind> kinds) const {
    if (kind == Kind::ScrollView && !rect.Contains(point)) return nullptr;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const GuiNode* found = child->At(point, kinds)) return found;
    }
    return rect.Contains(point) && std::ranges::count(kinds, kind) > 0 ? this : nullptr;
}

void GuiNode::Draw(DrawList& list, std::optional<Rect> clip) const {
    const Rect area = Flipped(rect);
    QuadSink sink(list, Mat4(1), nullptr, 1, clip);
    if (!IsGroup() && !sink.MayShow(area.y, area.Max().y)) return;

    // A clear tint would hide the texture, so it counts as white.
    Color background =
        style.Background && style.BackgroundColor == Colors::Clear ? Colors::White : style.BackgroundColor;
    if (pressed) background = Math::Lerp(background, Colors::White, 0.25f);
    if (background.a > 0) sink.AddRect(area, background, style.Background);
    if (!text.empty() || caret) DrawText(list, clip);

    for (const GuiNode& child : children) child.Draw(list, kind == Kind::ScrollView ? area : clip);
    if (kind == Kind::ScrollView && contentHeight > area.height) {
        const float ratio = area.height / contentHeight, x = area.Max().x - scrollbarWidth;
        sink.AddRect({x, area.y, scrollbarWidth, area.height}, Colors::Black.WithAlpha(0.3f));
        // The thumb shows the visible share: 200 of 800 makes it 50 high, and at scroll 300 its
        // top is 75 below the bar's top.
        sink.AddRect({x, area.Max().y - (scroll + area.height) * ratio, scrollbarWidth, area.height * ratio},
                     Colors::White.WithAlpha(0.5f));
    }
}

void GuiNode::DrawText(DrawList& list, std::optional<Rect> clip) const {
    QuadSink sink(list, Mat4(1), nullptr, 1, clip);
    const Rect inner = style.Padding.Shrink(Flipped(rect));
    const TextLayout& layout = CachedLayout(text, Lettering(), inner.Size());
    layout.Paint(sink, inner.Center(), style.TextColor);
    if (caret) sink.AddRect({inner.Center().x + layout.CaretX(*caret), inner.y, 3, inner.height}, style.TextColor);
}
