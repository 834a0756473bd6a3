/*
 * Applies a stroke to the decoded line, so that the caret and every erase count code points
 * instead of bytes, then encodes it again.
 */
#include "engine/ui/LineEditor.h"

#include "base/Text.h"

void EditLine(std::string& text, size_t& caret, const Keyboard::Stroke& stroke) {
    std::u32string line = Strings::DecodeUtf8(text);
    caret = std::min(caret, line.size());
    for (const char32_t typed : Strings::DecodeUtf8(stroke.text)) {
        if (typed >= U' ') line.insert(caret++, 1, typed);
    }
    if (stroke.Is(EditKey::Backspace) && caret > 0) line.erase(--caret, 1);
    // At the end of the line this erases nothing.
    if (stroke.Is(EditKey::Delete)) line.erase(caret, 1);
    if (stroke.Is(EditKey::Left) && caret > 0) --caret;
    if (stroke.Is(EditKey::Right) && caret < line.size()) ++caret;
    if (stroke.Is(EditKey::Home)) caret = 0;
    if (stroke.Is(EditKey::End)) caret = line.size();
    text = Strings::EncodeUtf8(line);
}
