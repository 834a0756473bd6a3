#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Utilities {

/// Turns the cues of animation clips into events that other components can listen to.
class AnimEventTriggerDetector : public Component {
public:
    Event<const std::string&> AnimEventOccured;
    Event<float> AnimEventOccuredWithFloat;
    Event<> AnimEventOccuredNonParam;

    void OnAnimEvent(const std::string& eventKey) { AnimEventOccured(eventKey); }
    void OnAnimEventWithFloat(float value) { AnimEventOccuredWithFloat(value); }
    void OnAnimEventNonParam() { AnimEventOccuredNonParam(); }
};

}  // namespace Utilities
