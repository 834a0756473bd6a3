/*
 * Runs value changes and delayed calls over time from one shared list of states. The static makers
 * put a `State` on the list through `Start`, mostly with a `begin` function that reads the start
 * value later and returns what applies the progress. `UpdateAll` advances the list and then drops
 * what has ended; the list holds the states and a `Tween` has just a weak pointer, so handles go
 * dead at that moment. Chained settings alter the state in place, and the wait for the next frame
 * lets them take effect before the first step.
 */
#include "engine/motion/Tween.h"

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/motion/Opacity.h"

struct Tween::State {
    const GameObject* object = nullptr;  // Only compared; `owner` ends no later than it does.
    Lifetime owner;
    std::function<Callback<float>()> begin;
    Callback<float> apply;
    Event<> started, completed;
    Event<float> updated;
    Ease ease = Ease::Linear;
    double duration = 0, delay = 0, elapsed = 0;
    int64_t madeInFrame = Time::FrameCount();
    int passes = 1;  // Still to play; negative is for ever.
    bool unscaled = false, pingPong = false, backwards = false, completeEveryPass = false;
    bool begun = false, paused = false, ended = false;

    bool IsActive() const { return !ended && !owner.Ended(); }

    void Advance(double seconds) {
        constexpr double slack = 1e-5;
        if (delay > 0) {
            delay -= seconds;
            if (delay > slack) return;
            // Time beyond the delay goes to the first pass: 0.1 s left and a step of 0.15 s give
            // 0.05 s. A rest within the slack would give a negative time, hence the floor at 0.
            seconds = std::max(-std::exchange(delay, 0), 0.0);
        }
        if (!std::exchange(begun, true)) {
            started();
            if (ended) return;
            if (begin) apply = begin();
        }
        elapsed += seconds;
        const bool passOver = elapsed >= duration - slack;
        const float progress = passOver ? 1 : float(elapsed / duration);
        // The way back runs the same curve in reverse: a quarter of the way in, it evaluates 0.75.
        const float eased = Evaluate(ease, backwards ? 1 - progress : progress);
        apply(eased);
        updated(eased);
        // An update handler may have cancelled the tween; going on would overwrite `ended` below
        // and could revive it or complete it twice.
        if (!passOver || ended) return;

        // The overshoot carries into the next pass, so that repeats keep time: 0.6 s into a 0.5 s
        // pass leaves 0.1 s. One step finishes one pass at most, and a zero duration must not
        // reach `fmod`.
        elapsed = duration > 0 ? std::fmod(std::max(elapsed - duration, 0.0), duration) : 0;
        backwards = pingPong && !backwards;
        // Set before the completion runs, so a handler that cancels this tween does not complete
        // it again. Negative passes skip the countdown and go on.
        ended = passes > 0 && --passes == 0;
        if (ended || completeEveryPass) completed();
    }

    void Cancel(bool callOnComplete) {
        if (!IsActive()) return;
        ended = true;
        if (callOnComplete) completed();
    }
};

namespace {

/// Never destroyed, like the scene whose objects the tweens hold.
auto& Running() {
    static auto* running = new std::vector<std::shared_ptr<Tween::State>>;
    return *running;
}

/// Unclamped, for curves that overshoot, and exact at both ends and where nothing changes.
template <class T>
T Blend(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

using Getter = Vec3 (GameObject::*)() const;
using Setter = GameObject& (GameObject::*)(Vec3);

// `&object` binds to the object itself, not to the parameter, so it stays valid after this call.
// `from` is read when the outer function runs, which is at the first step after the delay.
auto DriveVector(GameObject& object, Getter get, Setter set, Vec3 to) {
    return [=, &object]() -> Callback<float> {
        return [=, &object, from = (object.*get)()](float t) { (object.*set)(Blend(from, to, t)); };
    };
}

/// Leaves the other two axes to whoever else moves them.
auto DriveAxis(GameObject& object, Getter get, Setter set, Axis axis, float to, bool isAngle = false) {
    return [=, &object, index = int(axis)]() -> Callback<float> {
        float from = (object.*get)()[index];
        // Shifts the start to within half a turn of the target: 350 to 10 is played as -10 to 10.
        if (isAngle) from = to - Math::DeltaAngle(from, to);
        return [=, &object](float t) {
            Vec3 value = (object.*get)();
            value[index] = Blend(from, to, t);
            (object.*set)(value);
        };
    };
}

auto DriveAngles(GameObject& object, Getter get, Setter set, Vec3 to) {
    return [=, &object]() -> Callback<float> {
        Vec3 from = (object.*get)();
        for (int i = 0; i < 3; ++i) from[i] = to[i] - Math::DeltaAngle(from[i], to[i]);
        return [=, &object](float t) { (object.*set)(Blend(from, to, t)); };
    };
}

}  // namespace

// A null `on` leaves the tween without an object or owner, so `CancelOn` cannot find it and it has
// to be cancelled through its handle.
Tween Tween::Start(const TweenTarget* on, float seconds, std::function<Callback<float>()> begin) {
    const auto state = std::make_shared<State>();
    if (on) {
        state->object = &on->object;
        state->owner = on->owner;
    }
    state->duration = seconds;
    state->begin = std::move(begin);
    Running().push_back(state);
    return Tween(state);
}

Tween Tween::Delay(TweenTarget on, float seconds, Action action) {
    return Start(&on, seconds, {}).CompleteOnEveryRepeat().OnComplete(std::move(action));
}

Tween Tween::Delay(float seconds, Action action) {
    return Start(nullptr, seconds, {}).CompleteOnEveryRepeat().OnComplete(std::move(action));
}

Tween Tween::Value(TweenTarget on, float from, float to, float seconds, Callback<float> apply) {
    return Start(&on, seconds, [=]() -> Callback<float> { return [=](float t) { apply(Blend(from, to, t)); }; });
}

Tween Tween::Move(TweenTarget on, Vec3 to, float seconds) {
    return Start(&on, seconds, DriveVector(on.object, &GameObject::Position, &GameObject::SetPosition, to));
}

Tween Tween::Move(TweenTarget on, Axis axis, float to, float seconds) {
    return Start(&on, seconds, DriveAxis(on.object, &GameObject::Position, &GameObject::SetPosition, axis, to));
}

Tween Tween::MoveLocal(TweenTarget on, Vec3 to, float seconds) {
    return Start(&on, seconds, DriveVector(on.object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to));
}

Tween Tween::MoveLocal(TweenTarget on, Axis axis, float to, float seconds) {
    return Start(&on, seconds,
                 DriveAxis(on.object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, axis, to));
}

Tween Tween::Rotate(TweenTarget on, Vec3 to, float seconds) {
    return Start(&on, seconds, DriveAngles(on.object, &GameObject::Euler, &GameObject::SetEuler, to));
}

Tween Tween::Rotate(TweenTarget on, Axis axis, float to, float seconds) {
    return Start(&on, seconds, DriveAxis(on.object, &GameObject::Euler, &GameObject::SetEuler, axis, to, true));
}

Tween Tween::RotateLocal(TweenTarget on, Vec3 to, float seconds) {
    return Start(&on, seconds, DriveAngles(on.object, &GameObject::LocalEuler, &GameObject::SetLocalEuler, to));
}

Tween Tween::RotateAround(TweenTarget on, Vec3 axis, float degrees, float seconds) {
    return Start(&on, seconds, [=, &object = on.object]() -> Callback<float> {
        return [=, &object, from = object.Rotation()](float t) {
            // Worked out from the start rotation each time, so no error builds up and 720 degrees
            // makes two full turns. The turn stands on the left for a world axis; on the right, as
            // in `RotateAroundLocal`, it is about the object's own.
            object.SetRotation(Math::AngleAxis(degrees * t, axis) * from);
        };
    });
}

Tween Tween::RotateAroundLocal(TweenTarget on, Vec3 axis, float degrees, float seconds) {
    return Start(&on, seconds, [=, &object = on.object]() -> Callback<float> {
        return [=, &object, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(from * Math::AngleAxis(degrees * t, axis));
        };
    });
}

Tween Tween::Scale(TweenTarget on, Vec3 to, float seconds) {
    return Start(&on, seconds, DriveVector(on.object, &GameObject::LocalScale, &GameObject::SetLocalScale, to));
}

Tween Tween::Scale(TweenTarget on, Axis axis, float to, float seconds) {
    return Start(&on, seconds, DriveAxis(on.object, &GameObject::LocalScale, &GameObject::SetLocalScale, axis, to));
}

Tween Tween::Tint(TweenTarget on, Color to, float seconds) {
    return Start(&on, seconds, [=, &object = on.object]() -> Callback<float> {
        const auto* tinted = object.Get<Tintable>();
        if (!tinted) return {};
        return [=, &object, from = tinted->GetColor()](float t) {
            // Looked up again at each step, as the component may have gone since the start.
            if (auto* target = object.Get<Tintable>()) target->SetColor(Math::Lerp(from, to, t));
        };
    });
}

Tween Tween::Fade(TweenTarget on, float to, float seconds) {
    return Start(&on, seconds, [=, &object = on.object]() -> Callback<float> {
        return [=, &object, from = OpacityOf(object)](float t) { SetOpacity(object, Math::Lerp(from, to, t)); };
    });
}

void Tween::CancelOn(TweenTarget on, bool callOnComplete) {
    // Walks a copy, since a completion may start a tween and so grow the list. The match is by
    // object, so tweens made from any of its components are cancelled too.
    for (const auto& state : std::vector(Running())) {
        if (state->object == &on.object) state->Cancel(callOnComplete);
    }
}

bool Tween::IsTweening(TweenTarget on) {
    return std::ranges::any_of(Running(),
                               [&](const auto& state) { return state->object == &on.object && state->IsActive(); });
}

int Tween::ActiveCount() {
    return int(std::ranges::count_if(Running(), [](const auto& state) { return state->IsActive(); }));
}

void Tween::UpdateAll() {
    // Callbacks may add tweens, so the count is fixed first and the list is indexed afresh, as
    // growth can move its storage. The state itself stays put on the heap, so `state` remains
    // valid.
    for (size_t i = 0, count = Running().size(); i < count; ++i) {
        State& state = *Running()[i];
        const float seconds = state.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!state.IsActive() || state.paused || state.madeInFrame == Time::FrameCount() || seconds == 0) continue;
        // A step that fails ends its tween, rather than failing again in the next frame.
        if (!Log::Guard([&] { state.Advance(seconds); })) state.ended = true;
    }
    std::erase_if(Running(), [](const auto& state) { return !state->IsActive(); });
}

template <class F>
Tween Tween::Change(F change) const {
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Change([&](State& s) { s.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
    // On a tween under way this holds it for that long, then lets it go on from where it was,
    // without reading the start value again.
    return Change([&](State& s) { s.delay = seconds; });
}
Tween Tween::SetDuration(float seconds) const {
    // Elapsed time is kept, so the progress of a running tween jumps: half a second is 0.5 of 1 s
    // but 0.25 of 2 s.
    return Change([&](State& s) { s.duration = seconds; });
}
Tween Tween::IgnoreTimeScale(bool ignore) const {
    return Change([&](State& s) { s.unscaled = ignore; });
}
Tween Tween::PingPong(int loops) const {
    // There and back is two passes: 3 loops give 6, and -1 gives -2, which is still for ever.
    return Repeat(2 * loops).Change([](State& s) { s.pingPong = true; });
}
Tween Tween::Repeat(int times) const {
    // A count of zero would never reach the end in `Advance`, so 0 plays once.
    return Change([&](State& s) { s.passes = times == 0 ? 1 : times; });
}
Tween Tween::CompleteOnEveryRepeat() const {
    return Change([](State& s) { s.completeEveryPass = true; });
}
Tween Tween::OnStart(Action action) const {
    return Change([&](State& s) { s.started.Add(action); });
}
Tween Tween::OnUpdate(Callback<float> action) const {
    return Change([&](State& s) { s.updated.Add(action); });
}
Tween Tween::OnComplete(Action action) const {
    return Change([&](State& s) { s.completed.Add(action); });
}
void Tween::Cancel(bool callOnComplete) const {
    Change([&](State& s) { s.Cancel(callOnComplete); });
}
void Tween::Pause() const {
    Change([](State& s) { s.paused = true; });
}
void Tween::Resume() const {
    Change([](State& s) { s.paused = false; });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}
