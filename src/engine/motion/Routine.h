#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
class GameObject;
struct RunningRoutine;

/// What a routine waits for. Every wait but `EndOfFrame` lasts until the next frame at least.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextPhysicsStep();
Wait EndOfFrame();
/// The condition is asked once per frame. Let a lambda written inside the `co_await` capture only references and
/// pointers: GCC 12 destroys other captures twice there.
Wait Until(std::function<bool()> condition);

/// The return type of a coroutine that `Component::StartRoutine` runs. It can `co_await` a `Wait` or another
/// `Routine`. Pass its arguments by value, and do not write it as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Handle inner;  // The routine this one is waiting for, if any.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = routine._handle;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine. Harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// For the scene and the frame loop.
namespace Routines {
RoutineHandle Start(Component& host, Routine routine);
void StopAll(const Component& host);
void StopOnInactiveHosts();
void RunFrame();
void RunPhysicsStep();
void RunEndOfFrame();
}  // namespace Routines
