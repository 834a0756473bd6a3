/*
 * Declares the SDK's logging calls. The templates build the whole message first and pass it to the
 * plain `Log` or `LogError`, which add the tag, so tagging stays in one place.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "base/Value.h"

/// Log lines under the SDK's tag. Formats take their arguments by position: "{0} of {1}".
namespace QuellarSDK {

/// Tells a label from a format.
struct LogLabel {
    // Held as a view, so the text must outlive the logging call.
    std::string_view text;
};

void Log(std::string_view message);
void Log(std::string_view label, std::string_view message);
void LogError(std::string_view message);
void LogError(std::string_view label, std::string_view message);
void LogObjectAsJson(std::string_view label, const Value& objectToSerialize);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    // `Log` takes the finished text as a message, not as a format, so braces inside an argument
    // print as they are.
    Log(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogFormat(LogLabel label, fmt::format_string<Args...> format, Args&&... args) {
    Log(label.text, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogErrorFormat(LogLabel label, fmt::format_string<Args...> format, Args&&... args) {
    LogError(label.text, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace QuellarSDK
