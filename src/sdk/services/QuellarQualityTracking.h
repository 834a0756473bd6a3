#pragma once

/// Times the start-up phases and the remote-configuration fetches.
namespace QuellarQualityTracking {

void OnSubSystemRegistration();
void OnAfterAssembliesLoaded();
void OnBeforeSplashScreen();
void OnBeforeSceneLoad();
void OnAfterSceneLoad();

}  // namespace QuellarQualityTracking
