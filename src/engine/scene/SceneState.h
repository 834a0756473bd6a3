#pragma once

#include "engine/scene/Scene.h"

/// The scene's books, shared by the three classes that keep them.
struct Scene::State {
    std::vector<GameObject*> roots;
    int objectCount = 0;
    /// Every component that has been live since the last tidying, in the order they came alive.
    std::vector<Component*> listed;
    std::vector<Ref<Component>> unstarted, doomedComponents;
    std::vector<Ref<GameObject>> doomedObjects;

    /// Components that come alive meanwhile wait for the next pass.
    template <class Hook>
    void ForEachLive(bool startedOnly, Hook hook);
};
