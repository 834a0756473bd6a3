/*
 * Puts the SDK's tag, and a label where one is given, in front of a message and hands it to the
 * engine's log at info or error level.
 */
#include "sdk/bus/SDKLog.h"

#include "base/Json.h"
#include "base/Log.h"

namespace {

std::string Tagged(std::string_view message) {
    return fmt::format("[QuellarSDK] -> {0}", message);
}

std::string Tagged(std::string_view label, std::string_view message) {
    return fmt::format("[QuellarSDK] - [{0}] -> {1}", label, message);
}

}  // namespace

void QuellarSDK::Log(std::string_view message) {
    ::Log::Info(Tagged(message));
}

void QuellarSDK::Log(std::string_view label, std::string_view message) {
    ::Log::Info(Tagged(label, message));
}

void QuellarSDK::LogError(std::string_view message) {
    ::Log::Error(Tagged(message));
}

void QuellarSDK::LogError(std::string_view label, std::string_view message) {
    ::Log::Error(Tagged(label, message));
}

void QuellarSDK::LogObjectAsJson(std::string_view label, const Value& objectToSerialize) {
    // The JSON goes in as an argument, so its braces are not read as placeholders.
    LogFormat("{0} :\n {1}", label, Json::Write(objectToSerialize));
}
