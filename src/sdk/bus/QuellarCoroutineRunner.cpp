/*
 * Runs timed routines on a component of a game object made for that purpose, so code outside the
 * scene can use them. Init builds the single runner and publishes it under a FunctionBinder key;
 * after that each method passes its work to the hosting component.
 */
#include "sdk/bus/QuellarCoroutineRunner.h"

#include "engine/scene/GameObject.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/RuntimeEvents.h"
#include "sdk/bus/SDKQuery.h"
#include "sdk/utilities/CoroutineUtilities.h"

namespace {
ICoroutineRunner* _runnerInterfaceInstance = nullptr;
}

QuellarCoroutineRunner::QuellarCoroutineRunner()
    : _runnerInstance(GameObject::Create("QuellarCoroutineRunner").Add<QuellarCoroutineRunnerBehaviour>()) {}

// The order counts: the pointer is set and the key bound before the event goes out, so a listener
// of RunnerReady can already fetch the runner. A second call keeps the same runner but sends the
// event again.
void QuellarCoroutineRunner::Init() {
    static QuellarCoroutineRunner runner;
    _runnerInterfaceInstance = &runner;
    // The function returns the interface pointer, and callers must ask for exactly that type,
    // since the cast out of std::any does not convert from a derived class.
    QuellarSDK::FunctionBinder::Bind(QuellarSDK::SDKQuery::Coroutines::GET_COROUTINE_RUNNER, &GetRunnerInstance);
    QuellarSDK::SendSDKEvent(RuntimeEvents::RunnerReady);
}

ICoroutineRunner* QuellarCoroutineRunner::GetRunnerInstance() {
    return _runnerInterfaceInstance;
}

RoutineHandle QuellarCoroutineRunner::DoAfterSecondsRealtime(float time, Action onComplete) {
    return CoroutineUtilities::DoAfterSecondsRealtime(*_runnerInstance, time, std::move(onComplete));
}

RoutineHandle QuellarCoroutineRunner::DoAfterSeconds(float time, Action onComplete) {
    return CoroutineUtilities::DoAfterSeconds(*_runnerInstance, time, std::move(onComplete));
}

RoutineHandle QuellarCoroutineRunner::DoAfterCondition(std::function<bool()> condition, Action onComplete) {
    return CoroutineUtilities::DoAfterCondition(*_runnerInstance, std::move(condition), std::move(onComplete));
}

RoutineHandle QuellarCoroutineRunner::StartCoroutine(Routine routine) {
    return _runnerInstance->StartRoutine(std::move(routine));
}

void QuellarCoroutineRunner::StopCoroutine(const RoutineHandle& handle) {
    CoroutineUtilities::StopCoroutine(*_runnerInstance, handle);
}
