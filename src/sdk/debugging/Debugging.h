#pragma once

#include <map>
#include <memory>

#include "base/ConsoleBindings.h"
#include "engine/scene/Component.h"
#include "services/Analytics.h"

namespace com::quellar::sdk::Internal {

/// Runs its action in every immediate-mode pass while its object exists.
class OnGUIDrawerBehaviour : public Component {
public:
    std::function<void()> OnGUIAction;

protected:
    void OnGui() override {
        if (OnGUIAction) OnGUIAction();
    }
};

/// The SDK's developer commands, which the in-game console lists on allowed devices.
namespace Debugging {

/// An immediate-mode drawing on an object of its own, registered under a name that it alone may use.
class OnGUIDrawer {
public:
    /// Refused with a logged error when the name is taken; the drawer then draws nothing.
    explicit OnGUIDrawer(std::string identifier);
    /// An unregistered drawer.
    OnGUIDrawer();

    void SetOnGUI(std::function<void()> action);
    void Destroy();
    bool IsRegistered() const { return _registered; }
    const std::string& Identifier() const { return identifier; }

    static bool IsShown(const std::string& identifier) { return _guiDrawers.contains(identifier); }

private:
    std::string identifier;
    Ref<OnGUIDrawerBehaviour> _behaviourInstance;
    bool _registered = false;
    static inline std::map<std::string, OnGUIDrawer*> _guiDrawers;
};

std::string AppVersion();
IN_GAME_CONSOLE_BIND_AUTO_CALL_PROPERTY("Version", "APP INFO", false, true, AppVersion, nullptr);

std::string Resolution();
IN_GAME_CONSOLE_BIND_PROPERTY("CurrentResolution", "RESOLUTION", Resolution, nullptr);

void IncrResolution();
IN_GAME_CONSOLE_BIND_METHOD("Incr Res", "RESOLUTION", IncrResolution);
void DecrResolution();
IN_GAME_CONSOLE_BIND_METHOD("Decr Res", "RESOLUTION", DecrResolution);

/// Pages through the build configuration, four keys a page. Secret keys show only their last four characters.
void ShowConfigValues();
IN_GAME_CONSOLE_BIND_METHOD("Show Config Values", "SDK CONFIG", ShowConfigValues);

std::string CopyUserId();
IN_GAME_CONSOLE_BIND_METHOD("Copy User Id", "MEDIATION DEBUGGING", CopyUserId);
void ValidateIronSource();
IN_GAME_CONSOLE_BIND_METHOD("IronSource Validator", "MEDIATION DEBUGGING", ValidateIronSource);
void ShowMediationDebugger();
IN_GAME_CONSOLE_BIND_METHOD("Show IronSrc Debugger", "MEDIATION DEBUGGING", ShowMediationDebugger);

bool AreBannerAdsEnabled();
void SetAreBannerAdsEnabled(bool enabled);
IN_GAME_CONSOLE_BIND_PROPERTY("AreBannerAdsEnabled", "MEDIATION DEBUGGING", AreBannerAdsEnabled,
                              SetAreBannerAdsEnabled);
bool AreInterstitialAdsEnabled();
void SetAreInterstitialAdsEnabled(bool enabled);
IN_GAME_CONSOLE_BIND_PROPERTY("AreInterstitialAdsEnabled", "MEDIATION DEBUGGING", AreInterstitialAdsEnabled,
                              SetAreInterstitialAdsEnabled);

/// Opens the live list of analytics events; nothing while it is open.
void ShowAnalyticEvents();
IN_GAME_CONSOLE_BIND_METHOD("Show Analytic Events", "ANALYTICS DEBUGGING", ShowAnalyticEvents);

void TimeScale();
IN_GAME_CONSOLE_BIND_METHOD("Toggle TimeScale Display", "TIMING DEBUGGING", TimeScale);
void ToggleFPSCounter();
IN_GAME_CONSOLE_BIND_METHOD("Toggle FPS Counter", "PERFORMANCE DEBUGGING", ToggleFPSCounter);

void SetFirebaseLogLevel(Services::AnalyticsLogLevel logLevel);
IN_GAME_CONSOLE_BIND_METHOD("Firebase Log Level", "ANALYTICS DEBUGGING", SetFirebaseLogLevel, "logLevel");
/// Always throws, for the crash reports.
void FakeCrash();
IN_GAME_CONSOLE_BIND_METHOD("Crashlytics-FakeCrash", "ANALYTICS DEBUGGING", FakeCrash);

/// Deletes every stored thing and quits.
void DeleteUserData();
IN_GAME_CONSOLE_BIND_METHOD("Delete User Data", "USER DATA", DeleteUserData);

void ShowGitHeads();
IN_GAME_CONSOLE_BIND_METHOD("Show Git Heads", "APP INFO", ShowGitHeads);

/// Start-up: remembers a test-suite request from the last launch.
void HandleMediationDebug();

/// What the commands have left on screen, for those who look.
bool IsAnalyticsOpen();
bool IsTimeScaleShown();
bool IsFPSCounterShown();
float FPSAverage();
/// A configuration value as the pages show it: secrets masked but for their last four characters.
std::string ConfigText(int key);
/// The texts of every configuration page.
std::vector<std::string> ConfigPages();
std::string GitHeadsText();

}  // namespace Debugging

/// The build's revisions, by repository.
namespace ProjectGitStatus {
inline constexpr const char* RESOURCE_PATH = "GitData/gitRevisions";
/// Read at the first use; "ERROR" → "ERROR" when the build wrote none.
const std::vector<std::pair<std::string, std::string>>& GitRevisions();
/// Start-up: writes the table to the log.
void Test();
}  // namespace ProjectGitStatus

}  // namespace com::quellar::sdk::Internal
