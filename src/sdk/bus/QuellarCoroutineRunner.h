/*
 * Separates the interface that services use to start and stop routines from the one class that
 * implements it. Callers hold only an ICoroutineRunner pointer, which they get after Init has run.
 */
#pragma once

#include "engine/scene/Component.h"

/// Timed routines for services that are not components. Reach it as `QuellarSDK::CoroutineRunner()`.
class ICoroutineRunner {
public:
    virtual RoutineHandle DoAfterSecondsRealtime(float time, Action onComplete) = 0;
    virtual RoutineHandle DoAfterSeconds(float time, Action onComplete) = 0;
    virtual RoutineHandle DoAfterCondition(std::function<bool()> condition, Action onComplete) = 0;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& handle) = 0;

protected:
    // Protected and not virtual, so nobody can delete the runner through the interface; the
    // implementation lives in a static inside Init.
    ~ICoroutineRunner() = default;
};

/// Only hosts the runner's routines.
class QuellarCoroutineRunnerBehaviour : public Component {};

class QuellarCoroutineRunner final : public ICoroutineRunner {
public:
    /// Binds the runner's key, then sends `RuntimeEvents::RunnerReady`.
    static void Init();
    // Null until Init has run.
    static ICoroutineRunner* GetRunnerInstance();

    RoutineHandle DoAfterSecondsRealtime(float time, Action onComplete) override;
    RoutineHandle DoAfterSeconds(float time, Action onComplete) override;
    RoutineHandle DoAfterCondition(std::function<bool()> condition, Action onComplete) override;
    RoutineHandle StartCoroutine(Routine routine) override;
    void StopCoroutine(const RoutineHandle& handle) override;

private:
    // Private, so that only Init can make the runner and its game object.
    QuellarCoroutineRunner();

    Ref<QuellarCoroutineRunnerBehaviour> _runnerInstance;
};
