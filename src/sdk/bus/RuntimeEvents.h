#pragma once

#include <string_view>

/// The engine's callbacks as bus events without data, for the services, which are not components.
namespace RuntimeEvents {

// Each of these is sent once.
inline constexpr std::string_view Awake = "Runtime_Awake";
inline constexpr std::string_view RunnerReady = "Runtime_RunnerReady";
inline constexpr std::string_view Start = "Runtime_Start";
inline constexpr std::string_view Quit = "Runtime_Quit";

// These go through invokers, so they count as emitted from start-up on.
inline constexpr std::string_view Update = "Runtime_Update";
inline constexpr std::string_view LateUpdate = "Runtime_LateUpdate";
inline constexpr std::string_view FocusGained = "Runtime_FocusGained";
inline constexpr std::string_view FocusLost = "Runtime_FocusLost";
inline constexpr std::string_view Pause = "Runtime_Pause";
inline constexpr std::string_view Unpause = "Runtime_Unpause";
/// Never dispatched: the engine has no such callback. Listen to `Unpause`.
inline constexpr std::string_view Resume = "Runtime_Resume";

}  // namespace RuntimeEvents
