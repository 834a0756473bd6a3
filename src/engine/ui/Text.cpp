/*
 * Connects a text's layout to its rectangle on the canvas. The layout measures from the middle of
 * its box, so painting and link lookups add or subtract the rectangle's centre.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextLayout.h"

Text& Text::Create(GameObject& parent, std::string name, std::string text, float size, Color color) {
    Text& made = Make(parent, std::move(name)).Stretched().Tinted(color);
    made.Style.Size = size;
    made.SetText(std::move(text));
    return made;
}

std::optional<std::string> Text::LinkAt(Vec2 screen) const {
    const Rect rect = Rectangle().LocalRect();
    const auto local = Rectangle().ScreenToLocal(screen);
    return local ? LayoutIn(rect.Size()).LinkAt(*local - rect.Center()) : std::nullopt;
}

std::optional<Vec2> Text::LinkPosition(std::string_view id) const {
    const Rect rect = Rectangle().LocalRect();
    const auto position = LayoutIn(rect.Size()).LinkPosition(id);
    if (!position) return std::nullopt;
    return Rectangle().LocalToScreen(rect.Center() + *position);
}

void Text::Paint(QuadSink& sink) const {
    const Rect rect = Rectangle().LocalRect();
    if (!GetText().empty()) LayoutIn(rect.Size()).Paint(sink, rect.Center(), DrawnColor());
}

// Width is asked for without a limit, but height at the rectangle's present width, so the width
// must be settled before the height is measured.
LayoutSize Text::Measure(int axis) const {
    return {.preferred = PreferredSize(axis == 0 ? 0 : Rectangle().Size().x)[axis]};
}
