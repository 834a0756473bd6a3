#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"

/// What was typed for this frame, for the text field that has the focus.
namespace Keyboard {

/// Typed text or an editing key.
struct Stroke {
    std::string text;
    std::optional<EditKey> key;

    bool Is(EditKey wanted) const { return key == wanted; }
};

const std::vector<Stroke>& Strokes();

/// For `Input`: makes the strokes fed since the last frame this frame's.
void BeginFrame();

}  // namespace Keyboard
