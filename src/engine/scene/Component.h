#pragma once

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
