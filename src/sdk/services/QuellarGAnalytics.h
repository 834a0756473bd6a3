#pragma once

#include <any>

#include "base/Value.h"

/// The game-analytics back-end: every analytics event becomes a design event.
namespace QuellarGAnalytics {

void Initialize();
/// Takes an `AnalyticRecord`. An event that cannot be sent is logged and dropped.
void OnAnalyticEventReceivedForSending(const std::any& record);
/// Adds the player's progress and four context fields to `parameters` itself, and turns into text what is neither a
/// number nor a text. Back-ends that see the same dictionary later see these changes.
void SendEvent(const std::string& eventName, DictionaryPtr parameters);
void SendEvent(const std::string& eventName);

// A second source of remote configuration, which this game does not switch on.

void BindRemoteConfigFunctionsToSDK();
std::string GetTestGroup();
void OnRemoteConfigsUpdated(bool isDelayed);
std::string GetJsonConvertedRemoteConfig();

}  // namespace QuellarGAnalytics
