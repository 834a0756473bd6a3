/*
 * Offers one shared component, made on demand, and a frame-by-frame wait that other coroutines can
 * await.
 */
#include "core/sound/CoroutineManager.h"

#include "engine/Time.h"
#include "engine/scene/GameObject.h"

CoroutineManager& CoroutineManager::Instance() {
    if (!_instance) GameObject::Create("CoroutineManager").Add<CoroutineManager>();
    return *_instance;
}

void CoroutineManager::OnCreate() {
    if (_instance) {
        Object().Destroy();
    } else {
        _instance = this;
    }
}

Routine CoroutineManager::WaitForSecondsCoroutine(float duration, std::function<bool()> interruptCondition) {
    float elapsed = 0;
    // Time is added before the check, so with frames of 0.1 a wait of 0.25 lasts three frames, and
    // a wait of 0 still lasts one.
    do {
        elapsed += Time::Delta();
        if (interruptCondition && interruptCondition()) co_return;
        co_await NextFrame();
    } while (elapsed < duration);
}
