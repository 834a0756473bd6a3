#pragma once

#include <memory>
#include <string>

#include "engine/ui/TextStyle.h"

class TextLayout;

/// A text with its style, and the layout last made from them. What canvas texts and 3D labels have in common.
class TextBlock {
public:
    TextStyle Style;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// The size it takes at its full font size when wrapped to a width; 0 is no limit.
    Vec2 PreferredSize(float width = 0) const;
    /// Laid out in a box of that size. Remade only when text, style or box have changed.
    const TextLayout& LayoutIn(Vec2 box) const;

protected:
    ~TextBlock() = default;

private:
    using Cached = std::shared_ptr<const TextLayout>;
    const TextLayout& Refresh(Cached& cached, const TextStyle& style, Vec2 box) const;

    std::string _text;
    mutable Cached _shown, _unwrapped, _wrapped;
};

/// The chainable setters of a `TextBlock`.
template <class Self>
class TextBlockOf : public TextBlock {
public:
    Self& Aligned(Alignment alignment) { return Style.Align = alignment, Chain(); }
    Self& Outlined(Color color, float width) { return Style.OutlineColor = color, Style.OutlineWidth = width, Chain(); }
    Self& Shadowed(Color color, Vec2 offset) { return Style.ShadowColor = color, Style.ShadowOffset = offset, Chain(); }
    /// Shrinks to fit, down to that size, or a third of its own.
    Self& BestFit(float minSize = 0) { return Style.MinSize = minSize > 0 ? minSize : Style.Size / 3, Chain(); }
    Self& Unwrapped() { return Style.Wrap = false, Chain(); }
    /// Shows tags as they stand: for text that somebody typed.
    Self& Plain() { return Style.RichText = false, Chain(); }

private:
    Self& Chain() { return static_cast<Self&>(*this); }
};
