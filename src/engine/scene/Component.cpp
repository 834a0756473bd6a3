/*
 * Turns a component's switches and its object's activity into hook calls. `Refresh` compares the
 * wanted state with `_live` and runs a hook only on a difference, while removal and first starts
 * are queued in the scene's data.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/SceneState.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before it is attached there is no object to ask; `GameObject::Attach` refreshes then.
    if (_object) Refresh();
}

void Component::DestroyComponent() {
    Scene::Data().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}

/// Runs whichever hooks bring the component in line with its switches. A hook may flip them again.
void Component::Refresh() {
    if (!_created && !_dying && _object->ActiveInHierarchy()) {
        _created = true;
        Log::Guard([&] { OnCreate(); });
    }
    // Worked out after `OnCreate`, which may have disabled the component or its object.
    const bool live = _created && _enabled && !_dying && _object->ActiveInHierarchy();
    // `_live` is stored before the hook runs, so a nested `Refresh` compares against the new
    // state.
    if (std::exchange(_live, live) == live) return;
    if (live) {
        // `_listed` stays set, so enabling again adds no second entry.
        if (!std::exchange(_listed, true)) Scene::Data().listed.push_back(this);
        if (!_started) Scene::Data().unstarted.emplace_back(this);
    }
    Log::Guard([&] { live ? OnEnable() : OnDisable(); });
}
