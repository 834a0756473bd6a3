#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace kit {

/// Where the camera stands. The default frames two people at the origin, with room for the panel and for buttons.
struct Shot {
    Vec3 from{0, 2.3f, -5.2f};
    Vec3 at{0, 1.15f, 0};
    float fieldOfView = 48;
};

/// A scene's camera and its warm sun.
struct Stage {
    Camera& camera;
    Light& sun;

    explicit Stage(GameObject& parent, const Shot& shot = {});
};

}  // namespace kit
