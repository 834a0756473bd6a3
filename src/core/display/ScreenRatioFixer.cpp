/*
 * Chooses the camera's position and field of view by screen size. `Run` finds the camera, indexes
 * the configurations by device class, then looks up the screen and applies the match.
 */
#include "core/display/ScreenRatioFixer.h"

#include "engine/Application.h"

void ScreenRatioFixer::Run() {
    _camera = Object().Get<Camera>();
    _ratioToConfiguresMap.clear();
    for (const auto& configure : DeviceScreenConfigures) {
        if (!_ratioToConfiguresMap.emplace(configure.Devices, configure).second) {
            throw std::invalid_argument("Two camera configurations for " + EnumName(configure.Devices));
        }
    }
    // The size must match exactly: 2436 by 1125 is found, 2400 by 1080 gets `Default`.
    const auto found = _deviceToRatioMap.find({Screen::Height(), Screen::Width()});
    ApplyConfigure(found == _deviceToRatioMap.end() ? IphoneAspectRatios::Default : found->second);
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios devices) {
    // With no `Default` configuration either, `at` below throws.
    if (!_ratioToConfiguresMap.contains(devices)) devices = IphoneAspectRatios::Default;
    const auto& configure = _ratioToConfiguresMap.at(devices);
    _camera->Object().SetPosition(configure.CameraPosition);
    _camera->FieldOfView = configure.FieldOfView;
}
