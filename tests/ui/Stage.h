/*
 * Gives the UI tests a canvas, simple gestures and a rectangle matcher. The gestures queue their
 * input and run the frames that deliver it, so callers can check results at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

// The centre of a 1080 by 1920 screen.
inline const Vec2 Middle{540, 960};

inline Canvas& NewCanvas(int sortingOrder = 0) {
    return Canvas::AddTo(GameObject::Create("Canvas"), sortingOrder);
}

// Both events are queued before the first frame; the second frame gives the release its turn.
inline void Tap(Vec2 position) {
    Input::Press(0, position);
    Input::Release(0, position);
    Frame::Run();
    Frame::Run();
}

/// One frame at each point: pressed at the first, released after the last.
inline void Swipe(const std::vector<Vec2>& points) {
    Input::Press(0, points.front());
    for (const Vec2& point : points) {
        Input::Move(0, point);
        Frame::Run();
    }
    Input::Release(0, points.back());
    Frame::Run();
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    // The corner and the size may each be off by less than 0.1, which absorbs rounding.
    return glm::distance(arg.Min(), Vec2(x, y)) < 0.1f && glm::distance(arg.Size(), Vec2(width, height)) < 0.1f;
}
