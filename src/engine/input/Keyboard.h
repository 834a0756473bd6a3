#pragma once

#include <string>

#include "engine/input/Input.h"

/// What was typed for this frame, for the text field that has the focus.
namespace Keyboard {

/// Typed text or, when that is empty, an editing key.
struct Stroke {
    std::string text;
    EditKey key = EditKey::Escape;
};

const std::vector<Stroke>& Strokes();

/// For `Input`: queues a stroke, and makes the queued ones this frame's.
void Queue(Stroke stroke);
void BeginFrame();

}  // namespace Keyboard
