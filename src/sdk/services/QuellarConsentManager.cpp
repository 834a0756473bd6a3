/*
 * Asks for consent in a native popup and announces the answer on the bus. RequestConsent runs on
 * the Start event and either sends CONSENT_ACCEPTED at once or opens the popup. The popup leads to
 * Accept, or to the privacy policy and then back to the popup, so it goes on until the player
 * accepts.
 */
#include "sdk/services/QuellarConsentManager.h"

#include "engine/Application.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/RuntimeEvents.h"
#include "sdk/userdata/UserData.h"
#include "services/NativeAlerts.h"
#include "services/Services.h"

using namespace QuellarSDK;

namespace {

void QuellarNativePopup(std::string title, std::string description, std::string leftButtonStr, Action leftButtonAction,
                        std::string rightButtonStr, Action rightButtonAction) {
    // These numbers follow the order of the buttons passed to Show, where the right one comes
    // first. Any other answer runs neither action.
    constexpr int platformRightResult = 0, platformLeftResult = 1;
    // Captured by copy, because the answer may come after this function has returned and its
    // parameters are gone.
    const auto OnResulted = [=](int answer) {
        if (answer == platformRightResult) rightButtonAction();
        if (answer == platformLeftResult) leftButtonAction();
    };
    Services::GetAlerts().Show({title, description, rightButtonStr, leftButtonStr}, OnResulted);
}

void Accept() {
    SendAnalyticEvent("CONSENT_ACCEPTED");
    SendSDKEvent("CONSENT_ACCEPTED");
    UserData::Save("USER_CONSENT", true);
}

void OpenPrivacyPolicyURL();

void QuellarNativeConsentPopup() {
    constexpr const char* privacyPolicyTitleStr = "Privacy Policy";
    constexpr const char* privacyPolicyMessageStr =
        "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.";
    constexpr const char* privacyPolicyLeftButtonStr = "Privacy Policy";
    constexpr const char* privacyPolicyRightButtonStr = "Continue";
    QuellarNativePopup(privacyPolicyTitleStr, privacyPolicyMessageStr, privacyPolicyLeftButtonStr,
                       &OpenPrivacyPolicyURL, privacyPolicyRightButtonStr, &Accept);
}

void OpenPrivacyPolicyURL() {
    SendAnalyticEvent("CONSENT_PP_OPEN");
    SendSDKEvent("CONSENT_PP_OPEN");
    Application::OpenUrl(
        SDKConfig::GetConfigSafe(SDKConfig::STR_IRON_SRC_URL_PRIVACY_POLICY, SDKConfig::BundledPrivacyPolicyUrl()));
    // Reading the policy is not an agreement, so the question is put again.
    QuellarNativeConsentPopup();
}

void RequestConsent() {
    // Taken off so that a further Start event does not ask again.
    RemoveListener(RuntimeEvents::Start, &RequestConsent);
    UserData::HasKey("USER_CONSENT") ? SendSDKEvent("CONSENT_ACCEPTED") : QuellarNativeConsentPopup();
}

}  // namespace

void QuellarConsentManager::Initialize() {
    AddListener(RuntimeEvents::Start, &RequestConsent);
}
