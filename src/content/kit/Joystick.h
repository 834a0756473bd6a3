#pragma once

#include <functional>

#include "engine/ui/Image.h"

namespace kit {

/// Where a floating joystick stands and how far it tilts, in screen pixels.
struct StickPose {
    bool held = false;
    Vec2 centre{0};
    Vec2 ratio{0};
    float radius = 0;
};

/// A translucent pad with a knob, shown under the finger while a floating joystick is held.
class StickView : public Component {
public:
    std::function<StickPose()> Read;
    Ref<Image> Pad, Knob;

protected:
    void OnLateUpdate() override;
};

/// Draws whatever `read` says of a stick. Put it on the canvas whose touches drive the stick.
StickView& JoystickView(GameObject& canvas, std::function<StickPose()> read);

}  // namespace kit
