/*
 * Measures each level between the begin and end events and sends the results as analytics. The
 * begin event resets the clocks and waits for one touch, background time is collected as the app
 * leaves and returns, and the end event reports the durations and the frame rate. Apart from that,
 * the first begin event loads the level goals, which a listener on the stored level index then
 * sends one by one.
 */
#include "sdk/services/QuellarLevelTracking.h"

#include "base/Text.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/FPSTracker.h"
#include "sdk/userdata/GlobalData.h"
#include "sdk/utilities/TouchTrackingUtility.h"

using namespace QuellarSDK;

namespace QuellarLevelTracking {
namespace {

DateTime _levelBegin, _backgroundTimerBegin;
double _levelFirstTouchDuration = 0, _timeSpentInBackground = 0;
/// Event tokens by level.
std::multimap<int, std::string> _remainingGoals;

FPSTracker& Fps() {
    static FPSTracker tracker;
    return tracker;
}

double SecondsPlayed() {
    // Time in the background does not count as play: 100 seconds since the start with 30 of them
    // in the background give 70.
    return SecondsBetween(_levelBegin, UtcNow()) - _timeSpentInBackground;
}

void HandleUserLevel(GlobalData::GlobalDataObject& level) {
    if (_remainingGoals.empty() || level.GetData<int>() < _remainingGoals.begin()->first) return;
    // The map is sorted by level, so its first entry is the nearest goal. Extracting it before the
    // send keeps its token from going out again.
    SendAppTrackingEvent(_remainingGoals.extract(_remainingGoals.begin()).mapped());
}

/// A goal whose level is no number is left out.
void Initialize() {
    // Removes itself, so that later levels do not load the goals again.
    RemoveListener("LT_BeginTracking", &Initialize);
    const auto goals =
        SDKConfig::GetSpecialFormattedConfigSafe(SDKConfig::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS);
    if (goals.empty()) return;
    const auto current = GlobalData::Get("QuellarLT_LevelIndex");
    for (const auto& [token, text] : goals) {
        // An empty optional compares less than any number, so this one test drops unreadable goals
        // and reached ones alike. At level 5 a goal of 5 is dropped and a goal of 6 is kept.
        if (const auto level = Strings::Parse<int32_t>(text); level > current->GetData<int>())
            _remainingGoals.emplace(*level, token);
    }
    current->SetListener(&HandleUserLevel);
}

void OnFirstTouch(int) {
    TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
    _levelFirstTouchDuration = SecondsPlayed();
    SendAnalyticEvent("SDK_LevelFirstTouch", nullptr, WithGameProgress());
    SendSDKEvent("LT_FirstTouch");
}

void OnLevelBegin() {
    Fps().StartFPSTracking();
    SendAnalyticEvent("SDK_LevelStart", nullptr, WithGameProgress());
    _levelBegin = UtcNow();
    _levelFirstTouchDuration = _timeSpentInBackground = 0;
    // A restart begins again without an end.
    TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
    // Added after the removal, so one touch is handled once per level.
    TouchTrackingUtility::TouchDownTracked.Add(&OnFirstTouch);
}

void OnLevelEnd() {
    Fps().FinishFPSTracking();
    // A level may end untouched. Its first-touch delay then stays 0, and the duration from first
    // touch equals the whole.
    TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
    const double duration = SecondsPlayed();
    const auto durations =
        MakeDictionary({{"m_LevelDurationInSeconds", std::nearbyint(duration)},
                        {"m_LevelFirstTouchDelayInSeconds", std::nearbyint(_levelFirstTouchDuration)},
                        {"m_LevelDurationFromFirstTouch", std::nearbyint(duration - _levelFirstTouchDuration)}});
    SendAnalyticEvent("SDK_LevelComplete", durations, WithGameProgress());
    SendAnalyticEvent("SDK_Health_FPS", Fps().ToParameters(), WithGameProgress());
}

void StartBackgroundTimer() {
    _backgroundTimerBegin = UtcNow();
    SendAnalyticEvent("SDK_Health_FPS_BG", Fps().ToParameters(), WithGameProgress());
}

void EndBackgroundTimer() {
    _timeSpentInBackground += SecondsBetween(_backgroundTimerBegin, UtcNow());
}

}  // namespace

void InitializeOnStart() {
    AddListener("LT_BeginTracking", &Initialize, 1);
    AddListener("LT_BeginTracking", &OnLevelBegin);
    AddListener("LT_EndTracking", &OnLevelEnd);
    AddListener("BGHANDLE_OnBackground", &StartBackgroundTimer);
    AddListener("BGHANDLE_OnForeground", &EndBackgroundTimer);
}

}  // namespace QuellarLevelTracking
