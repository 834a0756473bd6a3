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
    /// Screen sizes in portrait, height first, and the class of device each belongs to.
    const std::map<Resolution, IphoneAspectRatios> _deviceToRatioMap{
        {{1920, 1080}, IphoneAspectRatios::Default},         {{2436, 1125}, IphoneAspectRatios::IphoneXXsXrXsMax},
        {{1792, 828}, IphoneAspectRatios::IphoneXXsXrXsMax}, {{2688, 1242}, IphoneAspectRatios::IphoneXXsXrXsMax},
        {{2048, 1536}, IphoneAspectRatios::AllIpads},        {{2732, 2048}, IphoneAspectRatios::AllIpads},
        {{2234, 1668}, IphoneAspectRatios::AllIpads},
    };
    Ref<Camera> _camera;
    std::map<IphoneAspectRatios, ::DeviceScreenConfigures> _ratioToConfiguresMap;
};
