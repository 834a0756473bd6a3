#pragma once

#include "engine/scene/GameObject.h"

/// The one scene. It lasts as long as the process, so every root is persistent.
class Scene {
public:
    static const std::vector<GameObject*>& Roots();
    static int ObjectCount();

    /// Every T on an active object, in hierarchy order. This walks the whole scene.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (GameObject* root : Roots()) {
            if (!root->ActiveInHierarchy()) continue;
            for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }
    template <class T>
    static T* Find() {
        for (GameObject* root : Roots()) {
            if (!root->ActiveInHierarchy()) continue;
            if (T* found = root->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    /// The first active object of that name, or null.
    static GameObject* FindObject(std::string_view name);

    // The steps of a frame, for the frame loop.
    static void RunStarts();
    static void RunPhysicsStepHooks();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunGuiHooks();
    static void RunDestruction();
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

private:
    friend class GameObject;
    friend class Component;
    friend GameObject& InstantiateTree(std::string, GameObject*, const std::function<void(GameObject&)>&);

    struct State;
    static State& Data();
    static void Build(GameObject& root, const std::function<void(GameObject&)>& build);
    static void Retire(Component& component);
    static void Remove(GameObject& object);
};
