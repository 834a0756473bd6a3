/*
 * Runs the hooks of a frame over the live components and takes doomed objects and components
 * apart. RunStarts drains a queue, the other passes walk the `listed` vector, and RunDestruction
 * runs the last hooks, then tidies that vector, then frees. Build keeps a new tree dormant while
 * it is filled, so that it wakes whole.
 */
#include "engine/scene/Scene.h"

#include "base/Log.h"
#include "engine/scene/SceneState.h"
#include "engine/scene/Template.h"

/// Never destroyed: hooks must not run while other statics are being torn down.
Scene::State& Scene::Data() {
    static State* state = new State;
    return *state;
}

template <class Hook>
void Scene::State::ForEachLive(bool startedOnly, Hook hook) {
    // The index stays good when a hook appends to the list and makes it reallocate; the count
    // taken beforehand leaves those additions out.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component& component = *listed[i];
        if (component._live && (component._started || !startedOnly)) Log::Guard([&] { hook(component); });
    }
}

const std::vector<GameObject*>& Scene::Roots() {
    return Data().roots;
}
int Scene::ObjectCount() {
    return Data().objectCount;
}

GameObject* Scene::FindObject(std::string_view name) {
    const auto search = [&](const auto& self, const std::vector<GameObject*>& objects) -> GameObject* {
        for (GameObject* object : objects) {
            if (!object->ActiveInHierarchy()) continue;
            if (object->Name == name) return object;
            if (GameObject* found = self(self, object->Children())) return found;
        }
        return nullptr;
    };
    return search(search, Roots());
}

void Scene::RunStarts() {
    // An OnStart may queue further components, and the loop runs until those are dealt with too.
    // Taking the list out first keeps such additions away from the vector being walked.
    while (!Data().unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(Data().unstarted, {})) {
            // Marked before the hook runs, so a component queued twice starts once. One that is
            // not live leaves the queue unmarked.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            Log::Guard([&] { component->OnStart(); });
        }
    }
}

void Scene::RunPhysicsStepHooks() {
    Data().ForEachLive(true, [](Component& c) { c.OnPhysicsStep(); });
}
void Scene::RunUpdates() {
    Data().ForEachLive(true, [](Component& c) { c.OnUpdate(); });
}
void Scene::RunLateUpdates() {
    Data().ForEachLive(true, [](Component& c) { c.OnLateUpdate(); });
}
void Scene::RunGuiHooks() {
    Data().ForEachLive(true, [](Component& c) { c.OnGui(); });
}
void Scene::NotifyFocus(bool focused) {
    Data().ForEachLive(false, [=](Component& c) { c.OnApplicationFocus(focused); });
}
void Scene::NotifyPause(bool paused) {
    Data().ForEachLive(false, [=](Component& c) { c.OnApplicationPause(paused); });
}
void Scene::NotifyQuit() {
    Data().ForEachLive(false, [](Component& c) { c.OnApplicationQuit(); });
}

void Scene::Retire(Component& component) {
    // RunDestruction may come past the same component several times; only the first visit runs the
    // hooks.
    if (std::exchange(component._dying, true)) return;
    component.Refresh();
    if (component._created) Log::Guard([&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

/// Runs the last hooks of a tree, in which all of it can still be reached.
void Scene::Remove(GameObject& object) {
    object._dying = true;
    for (size_t i = 0; i < object._components.size(); ++i) Retire(*object._components[i]);
    // Walks a copy because hooks may change the children; one that has been moved elsewhere
    // meanwhile is spared.
    for (GameObject* child : std::vector(object._children)) {
        if (child->_parent == &object) Remove(*child);
    }
}

void Scene::RunDestruction() {
    State& state = Data();
    std::vector<Ref<Component>> components;
    std::vector<Ref<GameObject>> objects;
    // Every hook runs before anything is freed; a hook may doom more.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const auto& component : std::exchange(state.doomedComponents, {})) {
            Retire(*components.emplace_back(component));
        }
        for (const auto& object : std::exchange(state.doomedObjects, {})) Remove(*objects.emplace_back(object));
    }
    // A second pass catches what those hooks added to, or moved into, the doomed trees.
    for (const auto& object : objects) Remove(*object);
    // Must come before the freeing, as the list holds plain pointers that are followed here.
    std::erase_if(state.listed, [](Component* component) { return !(component->_listed = component->_live); });

    for (const auto& component : components) {
        if (Component* target = component.Get()) {
            std::erase_if(target->_object->_components, [=](const auto& owned) { return owned.get() == target; });
        }
    }
    const auto free = [&](const auto& self, GameObject* object) -> void {
        for (GameObject* child : object->_children) self(self, child);
        --state.objectCount;
        delete object;
    };
    for (const auto& object : objects) {
        // Null when the object went with a doomed tree freed earlier in this loop. Only the top of
        // a tree is unlinked from its siblings, since the lists below it go too.
        if (!object) continue;
        std::erase(object->Siblings(), object.Get());
        free(free, object.Get());
    }
    // What the second pass doomed is still alive and stays for the next run.
    std::erase_if(state.doomedObjects, [](const auto& object) { return !object; });
    std::erase_if(state.doomedComponents, [](const auto& component) { return !component; });
}

void Scene::Build(GameObject& root, const std::function<void(GameObject&)>& build) {
    root._dormant = true;
    root._active = false;
    try {
        build(root);
    } catch (...) {
        // The root is still dormant here and is left to the end of the frame, while the caller
        // gets the exception.
        root.Destroy();
        throw;
    }
    root._dormant = false;
    root.RefreshActivity();
}

GameObject& InstantiateTree(std::string name, GameObject* parent, const std::function<void(GameObject&)>& build) {
    GameObject& root = GameObject::Create(std::move(name), parent);
    Scene::Build(root, build);
    return root;
}
