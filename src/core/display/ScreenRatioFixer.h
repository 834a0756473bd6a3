#pragma once

#include <map>

#include "base/Enum.h"
#include "engine/render/Camera.h"

/// A screen size in pixels, height first.
struct Resolution {
    int H = 0, W = 0;

    auto operator<=>(const Resolution&) const = default;
};

NAMED_ENUM(IphoneAspectRatios, Default, IphoneXXsXrXsMax, AllIpads);

struct DeviceScreenConfigures {
    IphoneAspectRatios Devices{};
    Vec3 CameraPosition;
    float FieldOfView = 60;
};

/// Places the camera on its object to suit the shape of the screen.
class ScreenRatioFixer : public Component {
public:
    /// At most one for each class of device. The one for `Default` stands in for those that are missing.
    std::vector<::DeviceScreenConfigures> DeviceScreenConfigures;

    void Run();
    /// Only after `Run`.
    void ApplyConfigure(IphoneAspectRatios devices = IphoneAspectRatios::Default);

private:
    Ref<Camera> _camera;
    std::map<IphoneAspectRatios, ::DeviceScreenConfigures> _ratioToConfiguresMap;
};
