/*
 * Counts sessions in the user data, once at registration and again when the app returns after more
 * than BG_TIME_FOR_A_NEW_SESSION seconds in the background.
 */
#include "sdk/services/QuellarSessionTracking.h"

#include "sdk/bus/QuellarSDK.h"
#include "sdk/userdata/UserData.h"
#include "sdk/userdata/UserSessionData.h"
#include "sdk/utilities/DateTime.h"

namespace QuellarSessionTracking {
namespace {

DateTime _userLeftAppDT;

/// A stored count that is no number, or can grow no more, starts again from 0.
void CountSession() {
    // The default of -1 makes the first launch store 0.
    const int last = UserData::Load("SDK_USER_SESSION_COUNT", -1);
    UserData::Save("SDK_USER_SESSION_COUNT", last == INT32_MAX ? 0 : last + 1);
}

void OnWentBG() {
    _userLeftAppDT = UtcNow();
}

void OnCameFG() {
    // A stay of exactly 120 seconds still belongs to the old session.
    if (SecondsBetween(_userLeftAppDT, UtcNow()) <= BG_TIME_FOR_A_NEW_SESSION) return;
    CountSession();
    UserSessionData::SetUserSessionValue("USER_SESSION_EVENT_COUNT", 0);
    QuellarSDK::SendAnalyticEvent("SDK_NEW_SESSION_AFTER_BG");
}

}  // namespace

void RegisterSessionHandling() {
    CountSession();
    QuellarSDK::AddListener("BGHANDLE_OnBackground", &OnWentBG);
    QuellarSDK::AddListener("BGHANDLE_OnForeground", &OnCameFG);
}

}  // namespace QuellarSessionTracking
