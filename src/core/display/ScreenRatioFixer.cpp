#include "core/display/ScreenRatioFixer.h"

#include "engine/Application.h"

namespace {

IphoneAspectRatios ClassOf(Resolution screen) {
    using enum IphoneAspectRatios;
    static const std::map<Resolution, IphoneAspectRatios> classes{
        {{1920, 1080}, Default},          {{2436, 1125}, IphoneXXsXrXsMax}, {{1792, 828}, IphoneXXsXrXsMax},
        {{2688, 1242}, IphoneXXsXrXsMax}, {{2048, 1536}, AllIpads},         {{2732, 2048}, AllIpads},
        {{2234, 1668}, AllIpads},
    };
    const auto found = classes.find(screen);
    return found == classes.end() ? Default : found->second;
}

}  // namespace

void ScreenRatioFixer::Run() {
    _camera = Object().Get<Camera>();
    _ratioToConfiguresMap.clear();
    for (const auto& configure : DeviceScreenConfigures) {
        if (!_ratioToConfiguresMap.emplace(configure.Devices, configure).second) {
            throw std::invalid_argument("Two camera configurations for " + EnumName(configure.Devices));
        }
    }
    ApplyConfigure(ClassOf({Screen::Height(), Screen::Width()}));
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios devices) {
    if (!_ratioToConfiguresMap.contains(devices)) devices = IphoneAspectRatios::Default;
    const auto& configure = _ratioToConfiguresMap.at(devices);
    _camera->Object().SetPosition(configure.CameraPosition);
    _camera->FieldOfView = configure.FieldOfView;
}
