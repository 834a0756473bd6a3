#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "engine/Math.h"
#include "engine/motion/Routine.h"

class GameObject;

/// A behaviour attached to an object, which owns it. An exception out of a hook is logged and the frame goes on.
class Component : public Tracked {
public:
    /// Not available in the constructor.
    GameObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine to its first wait. It ends when this component is destroyed or its object deactivated; on an
    /// inactive object it does not start, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

protected:
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Immediate-mode drawing.
    virtual void OnGui() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    void Refresh();

    GameObject* _object = nullptr;
    bool _enabled = true, _created = false, _live = false, _started = false, _listed = false, _dying = false;
};

namespace Casts {

/// Where the T lies inside a component of each concrete class, as a distance from the component, or `NotA`. Open
/// addressing on the address of the class's type information; the table is never more than half full.
class Offsets {
public:
    static constexpr std::intptr_t NotA = INTPTR_MIN;

    /// Null when the class has not been seen yet.
    const std::intptr_t* Find(const std::type_info* type) const {
        for (size_t at = Home(type);; at = (at + 1) & (_slots.size() - 1)) {
            if (_slots[at].type == type) return &_slots[at].offset;
            if (!_slots[at].type) return nullptr;
        }
    }
    void Add(const std::type_info* type, std::intptr_t offset) {
        if (2 * (_used + 1) > _slots.size()) {
            std::vector<Slot> old(2 * _slots.size());
            old.swap(_slots);
            for (const Slot& slot : old) {
                if (slot.type) Place(slot);
            }
        }
        Place({type, offset});
        ++_used;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::intptr_t offset = NotA;
    };

    size_t Home(const std::type_info* type) const {
        return size_t((reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15u) & (_slots.size() - 1);
    }
    void Place(Slot slot) {
        size_t at = Home(slot.type);
        while (_slots[at].type) at = (at + 1) & (_slots.size() - 1);
        _slots[at] = slot;
    }

    std::vector<Slot> _slots = std::vector<Slot>(16);
    size_t _used = 0;
};

}  // namespace Casts

/// `dynamic_cast<T*>(component)`, worked out once for each concrete class. Games and layouts look components up by
/// type many times a frame, and a cast that fails compares type names; where the T lies inside a component of a given
/// class never changes. For a component that is fully made and not yet being destroyed.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    thread_local Casts::Offsets offsets;
    const std::type_info* type = &typeid(*component);
    const std::intptr_t* known = offsets.Find(type);
    if (!known) {
        T* cast = dynamic_cast<T*>(component);
        offsets.Add(type, cast ? reinterpret_cast<std::intptr_t>(cast) - reinterpret_cast<std::intptr_t>(component)
                               : Casts::Offsets::NotA);
        return cast;
    }
    if (*known == Casts::Offsets::NotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::intptr_t>(component) + *known);
}

/// A component whose colour clips and tweens can drive.
class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

/// A component whose fill (0 to 1) clips can drive.
class Fillable {
public:
    virtual float Fill() const = 0;
    virtual void SetFill(float fill) = 0;

protected:
    ~Fillable() = default;
};

/// A component with an opacity of its own (a canvas group) that clips and tweens can drive.
class Fadable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadable() = default;
};

/// The live components of one kind, in the order they were enabled, for the system that serves them.
/// Join in `OnEnable`, leave in `OnDisable`; iterate over a copy when game code can run meanwhile.
template <class T>
struct Roster {
    static inline std::vector<T*> Members;

    static void Join(T* member) { Members.push_back(member); }
    static void Leave(T* member) { std::erase(Members, member); }
};
