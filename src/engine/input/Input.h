#pragma once

#include <string_view>

#include "engine/input/Pointer.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Fingers, the wheel and the keyboard. Positions are screen pixels from the bottom left.
namespace Input {

// For the host and bots. What is fed takes effect at the start of the next frame. A finger changes state at most once
// a frame, so a press and release fed together take two frames and neither is missed.

void Press(int finger, Vec2 position);
/// For a finger that is not down, this only moves `PointerPosition`.
void Move(int finger, Vec2 position);
void Release(int finger, Vec2 position);
/// Cancels every finger: handlers hear the release and the end of the drag, but no click.
void ReleaseAll();
void Wheel(Vec2 position, Vec2 notches);
void TypeText(std::string_view utf8);
void PressKey(EditKey key);

// For the game. While the frame is held there are no touches.

/// In the order they began. A lifted finger is listed for one last frame, as ended or cancelled.
const std::vector<Touch>& Touches();
int TouchCount();
/// The first finger: went down in this frame, is down, was lifted in this frame.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// Of the first finger, or else the last known.
Vec2 PointerPosition();

/// When off, a finger that lands while another is down is ignored. On by default.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// What a press at some place would reach.
struct Hit {
    /// The graphic or collider; null when there is none.
    Ref<GameObject> object;
    /// The objects whose handlers would take the press and a drag.
    Ref<GameObject> pressHandler, dragHandler;
    /// True for a graphic or an immediate-mode control, false for a collider or nothing.
    bool isInterface = false;
    Vec3 worldPosition;

    /// Whether the press would land on that object or below it.
    bool Reaches(const GameObject& target) const;
};
Hit Probe(Vec2 position);

/// For the frame loop, also while held: applies what was fed and calls the handlers.
void Dispatch();

}  // namespace Input
