/*
 * Queues what the host feeds and applies it once a frame, keeping the list of touches that the
 * game reads. Dispatch first ages or drops last frame's touches, then cancels those cut off by a
 * hold, applies the queue as far as it may, and finally lets the resting and moving fingers'
 * gestures catch up. The private finger list is the source; Touches is a copy of its visible part,
 * which Publish must renew before handlers run so that they read current phases.
 */
#include "engine/input/Input.h"

#include <deque>
#include <list>

#include "engine/Frame.h"
#include "engine/input/Gesture.h"
#include "engine/input/Keyboard.h"

namespace {

struct Feed {
    enum class Kind { Press, Move, Release, ReleaseAll, Wheel };
    Kind kind;
    int finger = 0;
    Vec2 position, notches;
};

struct Finger {
    Touch touch;
    Gesture gesture;
    /// It landed while the frame was held, so the scene never learns of it.
    bool hidden = false;

    bool IsDown() const { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }
};

class Fingers {
public:
    std::deque<Feed> Fed;
    std::vector<Touch> Touches;
    Vec2 LastPosition;
    bool MultiTouch = true;

    void Dispatch() {
        ForgetLastFrame();
        CancelIfHeld();
        // Stops at the first entry that must wait, so later ones stay in order behind it, even
        // those of other fingers. A press, move and release fed together become a press in this
        // frame, and the move and release in the next.
        while (!Fed.empty() && !MustWait(Fed.front())) {
            // Copied and removed before it is applied, as a handler may feed more input meanwhile.
            const Feed feed = Fed.front();
            Fed.pop_front();
            Apply(feed);
        }
        // Several moves in one frame reach the gesture as one. A finger that has just landed is
        // skipped, since its constructor has probed that spot.
        for (Finger& finger : _fingers) {
            if (finger.IsDown() && finger.touch.phase != TouchPhase::Began)
                finger.gesture.MoveTo(finger.touch.position);
        }
        _sceneSawTouches = !Frame::IsHeld();
    }

private:
    void ForgetLastFrame() {
        // A finger that a hold cut off stays listed until the scene has run again and could see it go.
        std::erase_if(_fingers, [&](const Finger& old) { return !old.IsDown() && (old.hidden || _sceneSawTouches); });
        for (Finger& finger : _fingers) {
            finger.touch.deltaPosition = {};
            if (finger.IsDown()) finger.touch.phase = TouchPhase::Stationary;
        }
        _changed.clear();
        Publish();
    }

    // Hidden fingers landed during the hold and carry on; the others end without a click.
    void CancelIfHeld() {
        for (Finger& finger : _fingers) {
            if (Frame::IsHeld() && !finger.hidden) Lift(finger, TouchPhase::Canceled);
        }
    }

    // A finger's moves wait too after it lands, so Began is not overwritten by Moved within the
    // same frame.
    bool MustWait(const Feed& feed) const {
        if (feed.kind == Feed::Kind::ReleaseAll) return !_changed.empty();
        return feed.kind != Feed::Kind::Wheel && std::ranges::count(_changed, feed.finger) > 0;
    }

    Finger* FindDown(int id) {
        // Lifted fingers are passed over because one may still be listed when the same id is
        // pressed again.
        const auto found =
            std::ranges::find_if(_fingers, [&](const Finger& f) { return f.IsDown() && f.touch.fingerId == id; });
        return found == _fingers.end() ? nullptr : &*found;
    }

    void Apply(const Feed& feed) {
        if (feed.kind == Feed::Kind::Wheel) return Gesture::Scroll(feed.position, feed.notches);
        if (feed.kind == Feed::Kind::ReleaseAll) {
            for (Finger& finger : _fingers) Lift(finger, TouchPhase::Canceled);
            return;
        }
        // Set even for a finger that is not down, which lets PointerPosition follow a hovering
        // mouse.
        LastPosition = feed.position;
        Finger* finger = FindDown(feed.finger);
        if (!finger) {
            if (feed.kind == Feed::Kind::Press) Land(feed.finger, feed.position);
            return;
        }
        // A press for a finger that is already down gets here as well and counts as a move.
        Shift(finger->touch, feed.position);
        if (feed.kind == Feed::Kind::Release) Lift(*finger, TouchPhase::Ended);
    }

    void Land(int id, Vec2 position) {
        if (!MultiTouch && std::ranges::any_of(_fingers, &Finger::IsDown)) return;
        const Touch touch{.fingerId = id, .position = position};
        const bool hidden = Frame::IsHeld();
        // Handlers that count touches must find this one listed already.
        if (!hidden) Touches.push_back(touch);
        // The Gesture constructor calls handlers before this finger joins the list, so Publish
        // could not have included it yet.
        _fingers.push_back({touch, Gesture(id, position), hidden});
        _changed.push_back(id);
    }

    void Shift(Touch& touch, Vec2 position) {
        if (position == touch.position) return;
        // Adds up over the frame: moves of 3 and then 4 pixels report 7.
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        touch.phase = TouchPhase::Moved;
        Publish();
    }

    // Does nothing for a finger already lifted, so callers can run it over the whole list.
    void Lift(Finger& finger, TouchPhase phase) {
        if (!finger.IsDown()) return;
        finger.touch.phase = phase;
        _changed.push_back(finger.touch.fingerId);
        Publish();
        // The gesture must reach the release point first, because End judges the click by the
        // handler last found under the finger.
        if (phase == TouchPhase::Ended) finger.gesture.MoveTo(finger.touch.position);
        finger.gesture.End(phase == TouchPhase::Ended);
    }

    void Publish() {
        Touches.clear();
        for (const Finger& finger : _fingers) {
            if (!finger.hidden) Touches.push_back(finger.touch);
        }
    }

    // New fingers join at the back, so the first visible one, which the pointer queries read, is
    // the oldest still listed.
    std::list<Finger> _fingers;
    /// The fingers that landed or were lifted in this frame.
    std::vector<int> _changed;
    // Tells the next frame whether lifted fingers can be dropped or must stay because a hold hid
    // them.
    bool _sceneSawTouches = true;
};

Fingers& State() {
    static Fingers fingers;
    return fingers;
}

bool FirstTouchIs(std::initializer_list<TouchPhase> phases) {
    return Input::TouchCount() > 0 && std::ranges::count(phases, Input::Touches().front().phase) > 0;
}

}  // namespace

void Input::Press(int finger, Vec2 position) {
    State().Fed.push_back({Feed::Kind::Press, finger, position});
}

void Input::Move(int finger, Vec2 position) {
    State().Fed.push_back({Feed::Kind::Move, finger, position});
}

void Input::Release(int finger, Vec2 position) {
    State().Fed.push_back({Feed::Kind::Release, finger, position});
}

void Input::ReleaseAll() {
    State().Fed.push_back({Feed::Kind::ReleaseAll});
}

void Input::Wheel(Vec2 position, Vec2 notches) {
    State().Fed.push_back({.kind = Feed::Kind::Wheel, .position = position, .notches = notches});
}

const std::vector<Touch>& Input::Touches() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Touch> none;
    return Frame::IsHeld() ? none : State().Touches;
}

int Input::TouchCount() {
    return int(Touches().size());
}

bool Input::PointerDown() {
    return FirstTouchIs({TouchPhase::Began});
}

bool Input::PointerHeld() {
    return FirstTouchIs({TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary});
}

bool Input::PointerUp() {
    return FirstTouchIs({TouchPhase::Ended, TouchPhase::Canceled});
}

Vec2 Input::PointerPosition() {
    // During a hold the count is 0, so this gives the last fed position.
    return TouchCount() > 0 ? Touches().front().position : State().LastPosition;
}

bool Input::MultiTouchEnabled() {
    return State().MultiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().MultiTouch = enabled;
}

void Input::Dispatch() {
    // Comes first so that handlers called by the touches below find this frame's strokes.
    Keyboard::BeginFrame();
    State().Dispatch();
}
