/*
 * Runs a fixed table of hooks in five phases, with the first scene loaded between the last two.
 * `RunStartup` sets the order of the phases, and `RunPhase` picks each phase's hooks out of the
 * table, top to bottom. Nothing here remembers that a hook has run, so a second call would run
 * them again.
 */
#include "app/Startup.h"

#include "base/Log.h"
#include "console/InGameConsole.h"
#include "core/config/RCClientSetup.h"
#include "core/hooks/InGameAnalyticsProvider.h"
#include "sdk/bus/QuellarCoroutineRunner.h"
#include "sdk/bus/QuellarRuntime.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/debugging/Debugging.h"
#include "sdk/services/ANRDetector.h"
#include "sdk/services/InGameAnalyticsProvider.h"
#include "sdk/services/QuellarAdjust.h"
#include "sdk/services/QuellarAnalytics.h"
#include "sdk/services/QuellarAppTracking.h"
#include "sdk/services/QuellarBackgroundTracking.h"
#include "sdk/services/QuellarConsentManager.h"
#include "sdk/services/QuellarFacebook.h"
#include "sdk/services/QuellarFirebase.h"
#include "sdk/services/QuellarGAnalytics.h"
#include "sdk/services/QuellarIronSource.h"
#include "sdk/services/QuellarLevelTracking.h"
#include "sdk/services/QuellarLocation.h"
#include "sdk/services/QuellarQualityTracking.h"
#include "sdk/services/QuellarRemoteConfig.h"
#include "sdk/services/QuellarRoasGoalTracking.h"
#include "sdk/services/QuellarSessionTracking.h"
#include "sdk/services/RatingSystem.h"
#include "sdk/userdata/UserData.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace {

// The order of these names does not drive anything: `RunStartup` spells out the sequence. A phase
// added here needs a place there too, or its hooks stay idle.
enum Phase { SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

// The phase beside a function decides when it runs, whatever the function is called:
// `QuellarIronSource::AfterSceneLoad` is listed under `BeforeSceneLoad`, so it runs ahead of the
// scene. A plain function pointer has no room for captured state, so a hook must be a static or
// free function without parameters or result.
struct Hook {
    Phase phase;
    void (*run)();
};

/// Within a phase, hooks run in the order they stand here.
constexpr Hook Hooks[] = {
    {SubsystemRegistration, &QuellarQualityTracking::OnSubSystemRegistration},

    {AfterAssembliesLoaded, &QuellarSDK::Init},
    {AfterAssembliesLoaded, &UserData::Init},
    {AfterAssembliesLoaded, &QuellarConsentManager::Initialize},
    {AfterAssembliesLoaded, &QuellarLevelTracking::InitializeOnStart},
    {AfterAssembliesLoaded, &QuellarLocation::EarlyBind},
    {AfterAssembliesLoaded, &QuellarSessionTracking::RegisterSessionHandling},
    {AfterAssembliesLoaded, &QuellarQualityTracking::OnAfterAssembliesLoaded},
    {AfterAssembliesLoaded, &QuellarAdjust::Initialize},
    {AfterAssembliesLoaded, &QuellarAnalytics::InitOnAssemblyLoad},
    {AfterAssembliesLoaded, &QuellarAppTracking::InitializeFacebookILRD},
    {AfterAssembliesLoaded, &QuellarAppTracking::InitGAnalyticsTracking},
    {AfterAssembliesLoaded, &QuellarFirebase::BindAnalyticsEarly},
    {AfterAssembliesLoaded, &QuellarFirebase::BindFireStoreEarly},
    {AfterAssembliesLoaded, &QuellarFirebase::BindRemoteConfigEarly},
    {AfterAssembliesLoaded, &QuellarIronSource::EarlyBinder},
    {AfterAssembliesLoaded, &QuellarRemoteConfig::Initialize},
    {AfterAssembliesLoaded, &com::quellar::sdk::InGameAnalyticsProvider::Register},
    {AfterAssembliesLoaded, &InGameAnalyticsProvider::Initialize},
    {AfterAssembliesLoaded, &com::quellar::sdk::Internal::Debugging::HandleMediationDebug},

    {BeforeSplashScreen, &QuellarQualityTracking::OnBeforeSplashScreen},

    {BeforeSceneLoad, &QuellarCoroutineRunner::Init},
    {BeforeSceneLoad, &QuellarRuntime::Initialize},
    {BeforeSceneLoad, &QuellarBackgroundTracking::Initialize},
    {BeforeSceneLoad, &QuellarQualityTracking::OnBeforeSceneLoad},
    {BeforeSceneLoad, &ANRDetector::Init},
    {BeforeSceneLoad, &RatingSystem::RatingSystemInit},
    {BeforeSceneLoad, &QuellarAnalytics::Init},
    {BeforeSceneLoad, &QuellarAppTracking::Init},
    {BeforeSceneLoad, &QuellarFacebook::InitializeApp},
    {BeforeSceneLoad, &QuellarFirebase::InitializeApp},
    {BeforeSceneLoad, &QuellarGAnalytics::Initialize},
    {BeforeSceneLoad, &QuellarRoasGoalTracking::Initialize},
    {BeforeSceneLoad, &QuellarIronSource::Init},
    {BeforeSceneLoad, &QuellarIronSource::AfterSceneLoad},
    {BeforeSceneLoad, &RCClientSetup::OnInit},
    {BeforeSceneLoad, &com::quellar::sdk::Internal::ProjectGitStatus::Test},

    {AfterSceneLoad, &TouchTrackingUtility::Initialize},
    {AfterSceneLoad, &QuellarQualityTracking::OnAfterSceneLoad},
    {AfterSceneLoad, &com::Quellar::InGameConsole::InGameConsole::InGameConsoleInit},
};

// Walks the whole table for each phase, so a phase's hooks need not stand together; for
// `BeforeSplashScreen` it passes over all entries but one.
void RunPhase(Phase phase) {
    for (const Hook& hook : Hooks) {
        // The guard is around the single hook and not the loop, so a hook that throws does not
        // cost the phase its remaining ones.
        if (hook.phase == phase) Log::Guard(hook.run);
    }
}

}  // namespace

void RunStartup(const std::function<void()>& loadFirstScene) {
    // `AfterSceneLoad` is left out of this list because the loader has to come first.
    for (const Phase phase : {SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen, BeforeSceneLoad})
        RunPhase(phase);
    // Guarded like a hook: if loading throws, the last phase still runs.
    Log::Guard(loadFirstScene);
    RunPhase(AfterSceneLoad);
}
