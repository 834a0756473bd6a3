/*
 * Keeps separate layouts for showing and for measuring with and without a width, so that one use
 * does not evict another's.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/TextLayout.h"

void TextBlock::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // Refresh does not compare the text, so a change must drop all three here.
    _shown = _unwrapped = _wrapped = nullptr;
}

Vec2 TextBlock::PreferredSize(float width) const {
    TextStyle fullSize = Style;
    // Zero switches off shrinking.
    fullSize.MinSize = 0;
    return Refresh(width > 0 ? _wrapped : _unwrapped, fullSize, {width, 0}).Size();
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) const {
    return Refresh(_shown, Style, box);
}

const TextLayout& TextBlock::Refresh(Cached& cached, const TextStyle& style, Vec2 box) const {
    if (!cached || cached->Box() != box || cached->Style() != style || !cached->HasCurrentGlyphs()) {
        cached = std::make_shared<TextLayout>(_text, style, box);
    }
    return *cached;
}
