#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/GameObject.h"

/// The object a tween runs on. Made from a component, the tween also ends with that component.
struct TweenTarget {
    TweenTarget(GameObject& target) : object(target), owner(target.Life()) {}
    TweenTarget(const Component& target) : object(target.Object()), owner(target.Life()) {}
    template <class T>
    TweenTarget(T* target) : TweenTarget(*Ref<T>(target)) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

    GameObject& object;
    Lifetime owner;
};

enum class Axis { X, Y, Z };

/// A handle on a tween or delayed call; every operation is harmless once that has ended.
///
///     Tween::Scale(button, Vec3(1), 0.25f).SetEase(Ease::OutBack).OnComplete([this] { Ready(); });
///     Tween::Delay(this, 2, [this] { OpenRewardedPopup(); });
///
/// It is linear and on scaled time unless told otherwise, first moves in the frame after the one that made it, reads
/// its start value when its delay ends, runs on while its object is inactive and ends silently with it.
class Tween {
public:
    Tween() = default;

    static Tween Delay(TweenTarget on, float seconds, Action action);
    /// A delayed call that belongs to no object.
    static Tween Delay(float seconds, Action action);
    static Tween Value(TweenTarget on, float from, float to, float seconds, Callback<float> apply);
    static Tween Move(TweenTarget on, Vec3 to, float seconds);
    static Tween Move(TweenTarget on, Axis axis, float to, float seconds);
    static Tween MoveLocal(TweenTarget on, Vec3 to, float seconds);
    static Tween MoveLocal(TweenTarget on, Axis axis, float to, float seconds);
    /// Each Euler angle takes the shorter way.
    static Tween Rotate(TweenTarget on, Vec3 to, float seconds);
    static Tween Rotate(TweenTarget on, Axis axis, float to, float seconds);
    static Tween RotateLocal(TweenTarget on, Vec3 to, float seconds);
    /// Turns by any angle about a world axis, or about one of the object's own.
    static Tween RotateAround(TweenTarget on, Vec3 axis, float degrees, float seconds);
    static Tween RotateAroundLocal(TweenTarget on, Vec3 axis, float degrees, float seconds);
    static Tween Scale(TweenTarget on, Vec3 to, float seconds);
    static Tween Scale(TweenTarget on, Axis axis, float to, float seconds);
    /// Drives the object's `Tintable`.
    static Tween Tint(TweenTarget on, Color to, float seconds);
    /// Drives the object's `Fadable`, or else the alpha of its `Tintable`.
    static Tween Fade(TweenTarget on, float to, float seconds);

    static void CancelOn(TweenTarget on, bool callOnComplete = false);
    static bool IsTweening(TweenTarget on);
    static int ActiveCount();
    /// For the frame loop.
    static void UpdateAll();

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetDuration(float seconds) const;
    Tween IgnoreTimeScale(bool ignore = true) const;
    /// Goes there and back that many times; -1 is for ever.
    Tween PingPong(int loops = -1) const;
    /// Plays that many times from the start; -1 is for ever. A delayed call runs its action each time.
    Tween Repeat(int times = -1) const;
    /// Runs the completion after every pass, not only the last.
    Tween CompleteOnEveryRepeat() const;
    Tween OnStart(Action action) const;
    /// After each step, with the eased progress.
    Tween OnUpdate(Callback<float> action) const;
    /// Completions add up and run in order.
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    void Cancel(bool callOnComplete = false) const;
    void Pause() const;
    void Resume() const;

    struct State;

private:
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}
    /// `begin` reads the start value and returns what applies the eased progress.
    static Tween Start(const TweenTarget* on, float seconds, std::function<Callback<float>()> begin);
    template <class F>
    Tween Change(F change) const;

    std::weak_ptr<State> _state;
};
