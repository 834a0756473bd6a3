/*
 * Runs coroutines on behalf of components. `Start` runs a routine up to its first wait, and the
 * three `Run` functions resume those whose wait is over. Stopping only sets `ended`: the entry,
 * and with it the coroutine's frame, is removed after a pass in `ResumeWhere`, so a routine can
 * stop itself while it is running.
 */
#include "engine/motion/Routine.h"

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"

struct RunningRoutine {
    Ref<Component> host;
    Routine routine;
    Wait wait;
    int64_t waitFrame = 0;
    double waitBegan = 0;
    bool ended = false;

    /// Runs to the next wait.
    void Resume() {
        // Stays false if the routine throws, which then ends it.
        bool waiting = false;
        Log::Guard([&] { waiting = Drive(routine._handle); });
        ended |= !waiting;
        waitFrame = Time::FrameCount();
        waitBegan = Time::Real();
    }

    /// Resumes the innermost routine, and those waiting for it as it ends. False once this one has ended.
    bool Drive(Routine::Handle handle) {
        auto& promise = handle.promise();
        for (;;) {
            // The inner routine goes first. While it still waits, this one must not be resumed.
            if (promise.inner && Drive(promise.inner)) return true;
            if (ended) return false;
            // Cleared before resuming, since that may destroy the finished inner routine, and
            // since the code resumed may set a new one. A new one is started at once by the next
            // turn of the loop.
            promise.inner = {};
            handle.resume();
            // Rethrown here and not inside the waiting routine, so an outer routine cannot catch
            // what an inner one throws: the whole chain ends.
            if (promise.failure) std::rethrow_exception(promise.failure);
            if (handle.done()) return false;
            if (!promise.inner) {
                wait = std::move(promise.wait);
                return true;
            }
        }
    }

    /// Called once per frame.
    bool WaitIsOver() {
        constexpr double slack = 1e-5;
        // A wait begun in this frame is not over before the next, even if this is called later in
        // the same frame.
        if (waitFrame == Time::FrameCount()) return false;
        bool over = false;
        switch (wait.kind) {
            case Wait::Kind::Frame:
                return true;
            case Wait::Kind::Seconds:
                // Counts down by the game's frame time, so it has to be called exactly once per
                // frame. The slack absorbs rounding when many small steps are summed.
                return (wait.seconds -= Time::Delta()) <= slack;
            case Wait::Kind::RealSeconds:
                return Time::Real() - waitBegan >= wait.seconds - slack;
            case Wait::Kind::Condition:
                if (!Log::Guard([&] { over = wait.condition(); })) ended = true;
                return over;
            default:
                return false;
        }
    }
};

namespace {

/// Never destroyed, like the scene whose objects the routines hold.
auto& Running() {
    static auto* running = new std::vector<std::shared_ptr<RunningRoutine>>;
    return *running;
}

template <class Test>
void ResumeWhere(Test isDue) {
    // Loops over a copy, because a resumed routine may start others. `ended` is tested again after
    // `isDue`, as a condition may throw or stop its own routine.
    for (const auto& routine : std::vector(Running())) {
        if (!routine->ended && isDue(*routine) && !routine->ended) routine->Resume();
    }
    std::erase_if(Running(), [](const auto& routine) { return routine->ended; });
}

}  // namespace

Wait NextFrame() {
    return {};
}
Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->ended = true;
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!host.Object().ActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object \"" + host.Object().Name + "\"");
        return {};
    }
    const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
    // Listed before its first run, so that a `StopAll` called from within the routine finds it.
    Running().push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Routines::StopAll(const Component& host) {
    // Nothing is erased here, as this may be called by a running routine.
    for (const auto& routine : Running()) routine->ended |= routine->host.Get() == &host;
}

void Routines::StopOnInactiveHosts() {
    for (const auto& routine : Running())
        routine->ended |= !routine->host || !routine->host->Object().ActiveInHierarchy();
}

void Routines::RunFrame() {
    ResumeWhere([](RunningRoutine& routine) { return routine.WaitIsOver(); });
}

void Routines::RunPhysicsStep() {
    ResumeWhere([](RunningRoutine& routine) {
        // With several physics steps in a frame, a routine is resumed by one of them at most, as
        // resuming sets `waitFrame` to the current frame.
        return routine.wait.kind == Wait::Kind::PhysicsStep && routine.waitFrame != Time::FrameCount();
    });
}

void Routines::RunEndOfFrame() {
    // Without a test of the frame, a wait begun earlier in this frame ends in it. A routine that
    // waits again is not resumed twice, as each pass visits it once.
    ResumeWhere([](RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
}
