#pragma once

/// The back-end for analytics, remote configuration and crash reports.
///
/// Until the service has passed its dependency check, events and user properties are queued; until remote values are
/// active, the "RC_" getters log an error and answer the default. However the start goes, it ends in
/// "FBase_RemoteConfigInitialized" with a bool, so the game never waits in vain.
namespace QuellarFirebase {

void BindAnalyticsEarly();
void BindFireStoreEarly();
void BindRemoteConfigEarly();
void InitializeApp();

// The steps that follow the dependency check.
inline void InitializeAuth() {}
void InitializeAnalytics();
/// Fetches and activates. After 12 s without an answer it goes on with the values of an earlier run, and completes a
/// second time should the answer still come.
void InitializeRemoteConfig();

}  // namespace QuellarFirebase
