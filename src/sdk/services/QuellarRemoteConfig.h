#pragma once

/// Turns the back-end's fetch into "RConf_FetchingStarted" and "RConf_FetchingCompleted", on which the game starts.
namespace QuellarRemoteConfig {

void Initialize();
/// Copies the interstitial gaps into the SDK's configuration and reports which configuration applies. Then, whatever
/// the flag, sends "RConf_FetchingCompleted" with it and once more without data.
void RCInitializedCallback(bool succeeded);

}  // namespace QuellarRemoteConfig
