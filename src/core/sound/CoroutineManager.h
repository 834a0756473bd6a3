#pragma once

#include "engine/scene/Component.h"

class CoroutineManager : public Component {
public:
    /// Makes the manager and its object when there is none.
    static CoroutineManager& Instance();
    /// Waits that much scaled time, counting the frame of the call, or until the condition holds.
    static Routine WaitForSecondsCoroutine(float duration, std::function<bool()> interruptCondition = {});

protected:
    void OnCreate() override;

private:
    static inline Ref<CoroutineManager> _instance;
};
