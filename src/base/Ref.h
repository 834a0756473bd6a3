#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

/// Tells whether something still exists. A default one belongs to nothing and never ends.
class Lifetime {
public:
    Lifetime() = default;
    bool Ended() const { return _alive && !*_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::shared_ptr<bool> _alive;
};

/// Base of whatever a `Ref` can point at or a listener can belong to.
class Tracked {
public:
    Tracked() { _life._alive = std::make_shared<bool>(true); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLife(); }

    const Lifetime& Life() const { return _life; }

protected:
    void EndLife() { *_life._alive = false; }

private:
    Lifetime _life;
};

struct NullReference : std::logic_error {
    using std::logic_error::logic_error;
};

/// Throws `NullReference`, saying whether the handle was never set or its target is gone.
[[noreturn]] void ThrowNullReference(bool stale);

/// A weak handle: reads as null once its target is destroyed, and throws when followed then.
/// T may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.Ended() ? nullptr : _target; }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullReference(_target != nullptr);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};
