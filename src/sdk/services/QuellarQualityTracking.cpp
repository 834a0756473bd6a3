/*
 * Stamps named moments in GlobalData and reports the time between them. The start-up hooks stamp
 * one phase each, in the order in which they are declared, and the second also subscribes to the
 * fetch events. Later events read those stamps back to work out how long a fetch took, or how long
 * the app needed to become ready and to get its first touch.
 */
#include "sdk/services/QuellarQualityTracking.h"

#include "sdk/bus/QuellarSDK.h"
#include "sdk/userdata/GlobalData.h"
#include "sdk/utilities/DateTime.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace QuellarQualityTracking {
namespace {

// The key built here must match the one in When, which reads the stamp back.
void Stamp(const std::string& moment) {
    GlobalData::Set("QuellarQT_" + moment + "DateTime", UtcNow());
}

/// Now, for a moment that never came.
DateTime When(const std::string& moment) {
    const std::string key = "QuellarQT_" + moment + "DateTime";
    return GlobalData::Contains(key) ? GlobalData::Get(key)->GetData<DateTime>() : UtcNow();
}

/// Stamps the end of a fetch and how long it took; only a success reports the time.
void StampFetchCompleted(const std::string& service, bool succeeded) {
    Stamp(service + "_FetchingCompleted");
    // The end is stamped just above, so both moments are read from the store. A fetch whose start
    // was not stamped comes out at about 0 seconds.
    const double duration = SecondsBetween(When(service + "_FetchingStart"), When(service + "_FetchingCompleted"));
    GlobalData::Set("QuellarQT_" + service + "_FetchingDuration", duration);
    if (succeeded) QuellarSDK::SendAnalyticEvent(service + "_ResponseTime", MakeDictionary({{"rsp_time", duration}}));
}

void OnFetchingStarted() {
    Stamp("RC_FetchingStart");
}

void OnFetchingCompleted(const std::any& succeeded) {
    // The event's data must hold a bool, since any_cast throws on any other type.
    StampFetchCompleted("RC", std::any_cast<bool>(succeeded));
}

void OnGAInitCalled() {
    Stamp("GA_RC_FetchingStart");
}

void OnGARCInitialized(const std::any& succeeded) {
    StampFetchCompleted("GA_RC", std::any_cast<bool>(succeeded));
}

// Builds the phase durations, with the caller's word ending the last two keys. With phases stamped
// at 0, 1, 3, 4 and 9 seconds and a call at 12, the values are 1, 2, 1, 5, 3 and 12.
DictionaryPtr DurationsUpTo(const std::string& now) {
    const auto between = [](const char* from, const char* to) { return SecondsBetween(When(from), When(to)); };
    return MakeDictionary({{"m_duration_AssemblyLoad", between("SubsystemRegistration", "AssemblyLoad")},
                           {"m_duration_AssemblyToSplash", between("AssemblyLoad", "BeforeSplashScreenLoad")},
                           {"m_duration_SplashToSceneLoadStart", between("BeforeSplashScreenLoad", "BeforeSceneLoad")},
                           {"m_duration_FirstSceneLoad", between("BeforeSceneLoad", "AfterSceneLoad")},
                           {"m_duration_SceneLoadTo" + now, SecondsBetween(When("AfterSceneLoad"), UtcNow())},
                           {"m_duration_AppOpenTo" + now, SecondsBetween(When("SubsystemRegistration"), UtcNow())}});
}

void OnFirstTouch(int) {
    // Unsubscribes at once, so later touches do not overwrite the time of the first.
    TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
    GlobalData::Set("QuellarQT_UserFirstTouchTime", UtcNow());
    QuellarSDK::SendAnalyticEvent("FirstUserInteraction", DurationsUpTo("Touch"));
}

void OnReadyToInteract() {
    // Touches are followed from here on, so one made before the app is ready does not count as the
    // first.
    TouchTrackingUtility::TouchDownTracked.Add(&OnFirstTouch);
    QuellarSDK::SendAnalyticEvent("AppIsReadyToInteract", DurationsUpTo("Interactable"));
}

}  // namespace

void OnSubSystemRegistration() {
    Stamp("SubsystemRegistration");
}

void OnAfterAssembliesLoaded() {
    Stamp("AssemblyLoad");
    // These must be in place before a fetch begins, or its start goes unstamped.
    QuellarSDK::AddListener("GAMEA_InitializeCalled", &OnGAInitCalled, 0);
    QuellarSDK::AddListener("GAMEA_RemoteConfigInitialized", &OnGARCInitialized, 0);
    QuellarSDK::AddListener("RConf_FetchingStarted", &OnFetchingStarted, 0);
    QuellarSDK::AddListener("RConf_FetchingCompleted", &OnFetchingCompleted, 0);
    QuellarSDK::AddListener("QT_AppReadyToInteract", &OnReadyToInteract, 0);
}

void OnBeforeSplashScreen() {
    Stamp("BeforeSplashScreenLoad");
}
void OnBeforeSceneLoad() {
    Stamp("BeforeSceneLoad");
}
void OnAfterSceneLoad() {
    Stamp("AfterSceneLoad");
}

}  // namespace QuellarQualityTracking
