#pragma once

#include "engine/ui/Gui.h"

class DrawList;

/// One control or group of an immediate-mode pass. Rectangles are screen pixels from the top left.
struct GuiNode {
    enum class Kind { Label, Button, TextField, Space, Row, Column, ScrollView };

    Kind kind = Kind::Column;
    /// The same from pass to pass; 0 for what takes no touches.
    size_t id = 0;
    std::string text;
    GuiStyle style{.Padding{0}};
    GuiLayout::Options options;
    /// Set for a node that has a place of its own.
    std::optional<Rect> place;
    bool flexible = false, pressed = false;
    /// For the text field that has the keyboard.
    std::optional<size_t> caret;
    /// For a scroll view. Arranging keeps `scroll` within the content.
    float scroll = 0, scrollbarWidth = 0, contentHeight = 0;
    std::vector<GuiNode> children;
    Rect rect;

    /// Places it and everything in it.
    void Arrange(Rect area);
    void Draw(DrawList& list, std::optional<Rect> clip = std::nullopt) const;
    /// The last node of that kind that shows at a point, or null.
    const GuiNode* At(Vec2 point, std::initializer_list<Kind> kinds) const;
    /// Between top-left and bottom-left coordinates.
    static Rect Flipped(Rect rect);

private:
    bool IsGroup() const { return kind == Kind::Row || kind == Kind::Column || kind == Kind::ScrollView; }
    TextStyle Lettering() const;
    float FixedSize(int axis) const;
    bool Stretches(int axis) const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    void ArrangeWidths(float x, float width);
    void ArrangeHeights(float y, float height);
    void DrawText(DrawList& list, std::optional<Rect> clip) const;
};
