#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

/// UTF-8 text on a canvas, colour emoji included. Emoji keep their own colours and take only the text's alpha.
class Text : public GraphicOf<Text>, public TextBlockOf<Text> {
public:
    Text() { RaycastTarget = false; }

    /// Fills its parent until it is given a size, an anchor or a span of its own. `At(position)` alone shifts it.
    static Text& Create(GameObject& parent, std::string name, std::string text, float size = 48,
                        Color color = Colors::White);

    /// The id of the link at a screen position, if any.
    std::optional<std::string> LinkAt(Vec2 screen) const;
    /// A screen position on the link with that id, if it is shown.
    std::optional<Vec2> LinkPosition(std::string_view id) const;

    void Paint(QuadSink& sink) const override;
    LayoutSize Measure(int axis) const override;
};
