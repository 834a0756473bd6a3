#include "sdk/services/QuellarIronSource.h"

#include <utility>

#include "base/Log.h"
#include "engine/Time.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/RuntimeEvents.h"
#include "sdk/bus/SDKQuery.h"
#include "sdk/services/InstallId.h"
#include "sdk/services/QuellarIronSourceAdapter.h"
#include "sdk/userdata/UserData.h"
#include "sdk/utilities/ScreenSizeUtils.h"
#include "services/Services.h"

using namespace QuellarSDK::SDKQuery::Mediation;
using enum QuellarAdType;
using QuellarIronSourceAdapter::Record;
using QuellarSDK::SendAnalyticEvent;
using QuellarSDK::SendSDKEvent;
using QuellarSDK::FunctionBinder::Bind;
using Services::GetAds;

namespace {

// Length of the lock that follows each rewarded start, and also the set-up, so a quick second
// request does not start another ad.
constexpr float RewardedLockSeconds = 1;
// In density-independent pixels, so the pixel height depends on the screen: 50 dp is 100 pixels at
// 320 dpi.
constexpr float BannerHeightDp = 50;

/// Tells each ad network that the audience is not children.
constexpr std::pair<const char*, const char*> AudienceMetaData[] = {
    {"HouseAds_coppa", "false"},
    {"Vungle_coppa", "false"},
    {"Pangle_COPPA", "0"},
    {"Meta_Mixed_Audience", "false"},
    {"InMobi_AgeRestricted", "false"},
    {"AdMob_TFCD", "false"},
    {"AdMob_TFUA", "false"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T"},
    {"AppLovin_AgeRestrictedUser", "false"},
};

void LogTooEarly(std::string_view operation) {
    Log::Error(fmt::format("Called Before SDK Initialization : {}", operation));
}

// The lambda keeps the bare pointer, so `operation` must be a string literal or live as long as
// the binding.
void BindEarlyAction(std::string_view key, const char* operation) {
    Bind(key, [operation] { LogTooEarly(operation); });
}

// Answers false to everything: no ad is ready, and no gap is running either.
void BindEarlyQuery(std::string_view key, const char* operation) {
    Bind(key, [operation] {
        LogTooEarly(operation);
        return false;
    });
}

int ConfiguredGap() {
    return SDKConfig::GetConfig<int>(SDKConfig::INT_INTERSTITIAL_SHOW_GAP);
}

// Without a value of its own, the gap after a rewarded ad equals the ordinary one: if that is 30,
// this is 30 too.
int ConfiguredGapAfterRewarded() {
    return SDKConfig::GetConfigSafe(SDKConfig::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, ConfiguredGap());
}

}  // namespace

// Start

void QuellarIronSource::EarlyBinder() {
    // The facade runs the two interstitial shows and the four gap keys in another shape, so for now it finds them
    // unbound: an early interstitial request then counts as closed at once.
    BindEarlyAction(SHOW_INTERSTITIAL_AD, "ShowInterstitialAd");
    BindEarlyAction(SHOW_GAPLESS_INTERSTITIAL_AD, "ShowInterstitialAdGapless");
    Bind(SHOW_REWARDED_AD, [](const std::string& placement) { LogTooEarly("ShowRewardedAd : " + placement); });
    BindEarlyAction(SHOW_BANNER_FIELD, "ShowBanner");
    BindEarlyAction(HIDE_BANNER_FIELD, "HideBanner");
    BindEarlyAction(SET_INTERSTITIAL_GAP_DURATION, "SetInterstitialGapDuration");
    BindEarlyAction(SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, "SetInterstitialGapDurationAfterRewarded");
    BindEarlyAction(GET_INTERSTITIAL_GAP_DURATION, "GetInterstitialGapDuration");
    BindEarlyAction(GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, "GetInterstitialGapDurationAfterRewarded");
    BindEarlyQuery(IS_INTERSTITIAL_AD_IN_GAP, "IsInterstitialInGap");
    BindEarlyQuery(IS_INTERSTITIAL_AD_READY, "IsInterstitialAdReady");
    BindEarlyQuery(IS_REWARDED_AD_READY, "IsRewardedAdReady");
    // These six bindings are final, as BindLate does not replace them. They work on static flags,
    // so a switch thrown before the instance exists still counts when OnSdkInitialized requests
    // the first loads.
    Bind(DISABLE_BANNER_ADS, &DisableBanner);
    Bind(ENABLE_BANNER_ADS, &EnableBanner);
    Bind(DISABLE_INTERSTITIAL_ADS, &DisableInterstitial);
    Bind(ENABLE_INTERSTITIAL_ADS, &EnableInterstitial);
    Bind(ARE_INTERSTITIAL_ADS_DISABLED, [] { return !_isInterstitialEnabled; });
    Bind(ARE_BANNER_ADS_DISABLED, [] { return !_isBannerEnabled; });
    // Starting point for the "elapsedMilliseconds" that OnSdkInitialized reports.
    _earlyBindingTime = Time::Real();
}

void QuellarIronSource::Init() {
    // The reference height for the banner. OnGui divides by it, so it must be set before the
    // component exists.
    _screenResolutionHeight = float(Screen::Height());
    Bind(GET_BANNER_HEIGHT, [](bool scaled) { return scaled ? _bannerHeight : _bannerNoScaledHeight; });
    // Creates the component at once if the event has already occurred, otherwise when it does.
    QuellarSDK::DoIfOrWhenOccured("InternalAppTracking_ATTResulted",
                                  [] { GameObject::Create("QuellarIronSource").Add<QuellarIronSource>(); });
}

void QuellarIronSource::AfterSceneLoad() {
    QuellarSDK::DoIfOrWhenOccured(RuntimeEvents::Start, [] {});
}

std::string QuellarIronSource::IronSrcAppKey_() {
    return SDKConfig::GetConfig<std::string>(SDKConfig::STR_IRON_SRC_APP_KEY_ANDROID);
}

void QuellarIronSource::OnCreate() {
    Services::AdMediation& ads = GetAds();
    // Restores the record saved under this key, so StartRewarded can describe an ad even before a
    // load in this run has delivered one.
    _lastLoadedRewAdInfo = AdInfo::Parse(UserData::Load(LastLoadedAdInfoKey, ""));
    // Comes before Initialize, so that no callback of the starting mediation is missed.
    SubscribeCallbacks();
    if (UserData::Load("USER_MED_TEST_SUITE_STATUS", false)) ads.SetMetaData("is_test_suite", "enable");
    ads.SetMetaData("is_child_directed", "false");
    _intShowGap = ConfiguredGap();
    _intShowGapAfterRewarded = ConfiguredGapAfterRewarded();
    _requestGaps = SDKConfig::GetConfigSafe(SDKConfig::ARRAY_INT_AD_REQUEST_GAPS, std::vector<int>());

    const std::string installId = InstallId::LoadOrCreate();
    ads.SetPauseGame(true);
    ads.SetUserId(installId);
    // Consent starts as refused. This must precede the line that waits for "CONSENT_ACCEPTED": if
    // that event has already occurred, ApplyConsent runs at once, and a later false would undo it.
    ads.SetConsent(false);
    ads.SetAdQualityConsent(false);
    QuellarSDK::DoIfOrWhenOccured("CONSENT_ACCEPTED", &ApplyConsent);
    ads.InitializeAdQuality(IronSrcAppKey_(), {.userId = installId, .userIdSet = true, .logErrorsOnly = true});
    ads.Initialize(IronSrcAppKey_(), {"rewardedvideo", "interstitial", "banner"});
}

// Static, so it needs no instance. It runs at most from the consent event and turns both consent
// flags from false to true.
void QuellarIronSource::ApplyConsent() {
    Services::AdMediation& ads = GetAds();
    for (const auto& [key, value] : AudienceMetaData) ads.SetMetaData(key, value);
    ads.SetConsent(true);
    ads.SetAdQualityConsent(true);
    ads.SetManualRewardedLoading(true);
}

void QuellarIronSource::OnSdkInitialized() {
    // Real time is in seconds: bound at 2.5 and ready at 4.0 gives 1500.
    const auto elapsed = int64_t((Time::Real() - _earlyBindingTime) * 1000);
    SendAnalyticEvent("AD_MED_SDK_INITIALIZED", MakeDictionary({{"elapsedMilliseconds", elapsed}}));
    // Only the handlers are set here. A retry goes through the same load functions as a first
    // request, so it also respects the switches.
    _bannerRetryRequestTimer.SetOnComplete(&LoadBanner);
    _interstitialRetryRequestTimer.SetOnComplete(&LoadInterstitial);
    _rewardedRetryRequestTimer.SetOnComplete(&LoadRewarded);

    LoadRewarded();
    // If the banner was switched off and on again before this point, `_bannerShown` may already be
    // true. Hiding clears it, so that ShowBanner calls DisplayBanner again now that the mediation
    // is ready.
    HideBanner();
    LoadInterstitial();
    if (_isBannerEnabled) LoadAndShowBanner();

    SetUpInterstitials();
    SetUpRewarded();
    // The real functions are bound after the pipelines have their conditions and callbacks; a
    // request let in earlier would meet an empty pipeline.
    BindLate();
    QuellarSDK::DoIfOrWhenOccured("RConf_FetchingCompleted", {this, &QuellarIronSource::OnRCFetchCompleted});
    // Sent last, so listeners that query or show ads in response already reach the real bindings.
    SendSDKEvent("OnMediationSdkInitializedEvent");
}

void QuellarIronSource::SetUpInterstitials() {
    // The gap runs from set-up on, so even the first ordinary interstitial waits for it. Each time
    // the gap runs out, the event is sent.
    _interstitialShowGapTimer.SetDuration(float(_intShowGap))
        .SetOnComplete([] { SendSDKEvent("InternalAnalytic_OnAdIntMOpp"); })
        .Start();

    // Only the ordinary pipeline checks the gap. The gapless one shares everything set in the loop
    // below and asks only for a loaded ad.
    _interstitialPipeline->AddSuccessCondition([this] { return !IsInterstitialInGap(); });
    for (const auto& pipeline : {_interstitialPipeline, _noTouchInterstitialPipeline}) {
        pipeline->AddSuccessCondition([this] { return IsInterstitialReady(); })
            .AddFailCallback({this, &QuellarIronSource::ReportHeldBackInterstitial})
            .AddSuccessCallback({this, &QuellarIronSource::StartInterstitial})
            .SetRunRepeatedly();
    }

    // The gap counts from the closing of an ad, not from its start, so the time spent watching
    // does not shorten it.
    QuellarSDK::AddListener("MediationInt_OnAdHiddenEvent", this, [this](const std::any&) { RestartGap(_intShowGap); });
    // Unless configured otherwise, a rewarded ad restarts the same timer with its own length.
    if (SDKConfig::GetConfigSafe(SDKConfig::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true)) {
        QuellarSDK::AddListener("MediationRV_OnAdHiddenEvent", this,
                                [this](const std::any&) { RestartGap(_intShowGapAfterRewarded); });
    }
}

// Starting the lock here means that a request in the first second after set-up is held back as
// well.
void QuellarIronSource::SetUpRewarded() {
    _rewardedSpamPreventTimer.SetDuration(RewardedLockSeconds).Start();
    _rewardedPipeline->AddSuccessCondition([this] { return _rewardedSpamPreventTimer.IsDone(); })
        .AddSuccessCondition([this] { return IsRewardedReady(); })
        .AddSuccessCallback({this, &QuellarIronSource::StartRewarded})
        .SetRunRepeatedly();
}

void QuellarIronSource::BindLate() {
    const Ref<QuellarIronSource> self = this;
    Bind(SHOW_INTERSTITIAL_AD, [self](const std::string& placement) { self->ShowInterstitial(placement); });
    Bind(SHOW_GAPLESS_INTERSTITIAL_AD,
         [self](const std::string& placement) { self->ShowGaplessInterstitial(placement); });
    Bind(SHOW_REWARDED_AD, [self](const std::string& placement) { self->ShowRewarded(placement); });
    Bind(SHOW_BANNER_FIELD, &ShowBanner);
    Bind(HIDE_BANNER_FIELD, &HideBanner);
    Bind(SET_INTERSTITIAL_GAP_DURATION, [self](int seconds) { self->SetInterstitialGapDuration(seconds); });
    Bind(SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION,
         [self](int seconds) { self->SetInterstitialGapDurationAfterRewarded(seconds); });
    Bind(GET_INTERSTITIAL_GAP_DURATION, [self] { return self->_intShowGap; });
    Bind(GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, [self] { return self->_intShowGapAfterRewarded; });
    Bind(IS_INTERSTITIAL_AD_IN_GAP, [self] { return self->IsInterstitialInGap(); });
    Bind(IS_INTERSTITIAL_AD_READY, [self] { return self->IsInterstitialReady(); });
    Bind(IS_REWARDED_AD_READY, [self] { return self->IsRewardedReady(); });
}

void QuellarIronSource::OnApplicationPause(bool paused) {
    GetAds().OnApplicationPause(paused);
}

// Showing

bool QuellarIronSource::IsInterstitialReady() const {
    return GetAds().IsInterstitialReady();
}

bool QuellarIronSource::IsRewardedReady() const {
    return GetAds().IsRewardedAvailable();
}

void QuellarIronSource::ShowInterstitial(const std::string& placement) {
    RequestInterstitial(placement, *_interstitialPipeline);
}

void QuellarIronSource::ShowGaplessInterstitial(const std::string& placement) {
    RequestInterstitial(placement, *_noTouchInterstitialPipeline);
}

// The placement is kept in a member because the pipeline's callbacks take no argument. While
// interstitials are switched off the request ends here without an event; otherwise the opportunity
// is reported before the conditions are checked, so it counts even if no ad follows.
void QuellarIronSource::RequestInterstitial(const std::string& placement, QuellarSDK::Pipeline& pipeline) {
    _interstitialImpressionSource = placement;
    if (!_isInterstitialEnabled) return;
    SendSDKEvent("InternalAnalytic_OnAdIntOpp");
    pipeline.Evaluate();
}

void QuellarIronSource::StartInterstitial() {
    QuellarAdInfo record = Record(INTERSTITIAL);
    if (_lastLoadedIntAdInfo) QuellarIronSourceAdapter::Set(record, *_lastLoadedIntAdInfo);
    // Set after the loaded ad's data has been copied in, so the placement of this request is what
    // the record carries.
    record.ImpressionSource = _interstitialImpressionSource;
    SendSDKEvent("InternalAnalytic_OnAdIntStart", record);
    // Both events go out before the mediation is asked to show, so listeners can act while the
    // game is still in front.
    SendSDKEvent("MediationInt_OnJustBeforeAdStartEvent");
    GetAds().ShowInterstitial(_interstitialImpressionSource);
}

// Runs when either pipeline fails. If an ad is ready, the gap was the reason and the event is
// sent; if none is ready, nothing is reported.
void QuellarIronSource::ReportHeldBackInterstitial() {
    if (IsInterstitialReady()) SendSDKEvent("InternalAnalytic_OnAdIntGOpp");
}

void QuellarIronSource::ShowRewarded(const std::string& placement) {
    _rewardedImpressionSource = placement;
    SendSDKEvent("InternalAnalytic_OnAdRewOPP");
    _rewardedPipeline->Evaluate();
}

void QuellarIronSource::StartRewarded() {
    // Cleared for each show, so the result of an earlier ad cannot count for this one.
    _rewardedResult = false;
    QuellarAdInfo record = Record(REWARDED);
    if (_lastLoadedRewAdInfo) {
        QuellarIronSourceAdapter::Set(record, *_lastLoadedRewAdInfo);
    } else {
        // With no ad information at hand, the record still gets a country, zero revenue and a
        // recognisable network name.
        record.Country = QuellarSDK::GetCountry();
        record.Revenue = 0.0;
        record.AdNetwork = "NullAdInfo";
    }
    record.ImpressionSource = _rewardedImpressionSource;
    SendSDKEvent("InternalAnalytic_OnAdRewStart", record);
    SendSDKEvent("MediationRV_OnJustBeforeAdStartEvent");
    GetAds().ShowRewarded(_rewardedImpressionSource);
    // Locks the pipeline for RewardedLockSeconds from this start.
    _rewardedSpamPreventTimer.Restart();
}

// The gap between interstitials

void QuellarIronSource::RestartGap(int seconds) {
    _interstitialShowGapTimer.SetDuration(float(seconds)).Restart();
}

// Remote values win over the configured ones, which serve as defaults. If the timer is done at
// this point it starts over, so interstitials are held back again for the new length.
void QuellarIronSource::OnRCFetchCompleted() {
    _intShowGap = QuellarSDK::RC_GetInt("InterstitialShowGap", ConfiguredGap());
    _interstitialShowGapTimer.SetDuration(float(_intShowGap));
    _intShowGapAfterRewarded = QuellarSDK::RC_GetInt("AftRewIntShowGap", ConfiguredGapAfterRewarded());
    if (_interstitialShowGapTimer.IsDone()) _interstitialShowGapTimer.Restart();
}

void QuellarIronSource::SetInterstitialGapDuration(int seconds) {
    _intShowGap = seconds;
    // After a rewarded ad the new length is only stored; the next interstitial that closes starts
    // a gap with it.
    if (!_isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(float(seconds));
}

void QuellarIronSource::SetInterstitialGapDurationAfterRewarded(int seconds) {
    _intShowGapAfterRewarded = seconds;
    if (_isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(float(seconds));
}

// Switches and loads

void QuellarIronSource::EnableInterstitial() {
    // The exchange returns the old state, so only a change from off to on requests an ad. It also
    // sets the flag before LoadInterstitial checks it.
    if (!std::exchange(_isInterstitialEnabled, true)) LoadInterstitial();
}

void QuellarIronSource::DisableInterstitial() {
    _isInterstitialEnabled = false;
}

void QuellarIronSource::EnableBanner() {
    if (!std::exchange(_isBannerEnabled, true)) LoadAndShowBanner();
}

void QuellarIronSource::DisableBanner() {
    // A repeated call stops here and does not destroy the banner twice.
    if (!std::exchange(_isBannerEnabled, false)) return;
    // Hiding first clears `_bannerShown`; otherwise a later EnableBanner would find it set and
    // never call DisplayBanner.
    HideBanner();
    GetAds().DestroyBanner();
}

void QuellarIronSource::LoadInterstitial() {
    // The retry timer calls this too, so the check also ends a retry that falls due after the
    // switch-off.
    if (!_isInterstitialEnabled) return;
    SendSDKEvent("MediationInt_OnAdLoadRequested", Record(INTERSTITIAL));
    GetAds().LoadInterstitial();
    SendAnalyticEvent("AD_INT_LOAD_REQUESTED");
}

void QuellarIronSource::LoadRewarded() {
    SendSDKEvent("MediationRV_OnAdLoadRequested", Record(REWARDED));
    GetAds().LoadRewarded();
    SendAnalyticEvent("AD_REW_LOAD_REQUESTED");
}

// The banner

void QuellarIronSource::LoadBanner() {
    if (!_isBannerEnabled) return;
    SendSDKEvent("MediationBan_OnAdLoadRequested", Record(BANNER));
    GetAds().LoadBanner({.adaptive = true}, Services::BannerPosition::Bottom);
    SendAnalyticEvent("AD_BANNER_LOAD_REQUESTED");
}

// With automatic showing configured off, the banner is loaded but stays hidden until a show is
// requested.
void QuellarIronSource::LoadAndShowBanner() {
    LoadBanner();
    if (SDKConfig::GetConfigSafe(SDKConfig::BOOL_SHOW_BANNER_AUTOMATICALLY, true)) ShowBanner();
}

// The flag lets only the first of several shows in a row reach the mediation. HideBanner mirrors
// this.
void QuellarIronSource::ShowBanner() {
    if (!std::exchange(_bannerShown, true)) GetAds().DisplayBanner();
}

void QuellarIronSource::HideBanner() {
    if (std::exchange(_bannerShown, false)) GetAds().HideBanner();
}

void QuellarIronSource::OnGui() {
    if (!Application::IsFocused()) return;
    // Built once and kept, as this method runs again and again. The texture is a single pixel of
    // the configured colour, magenta if none is set.
    if (!_bannerBGStyle) {
        const Color color = SDKConfig::GetConfigSafe(SDKConfig::COLOR_BANNER_BACKGROUND_COLOR, Colors::Magenta);
        _bannerBGStyle = GuiStyle{.BackgroundColor = Colors::White, .Background = Texture::Create(1, 1, color)};
    }
    // The heights below keep their last values while no banner is shown, and GET_BANNER_HEIGHT
    // goes on answering with them.
    if (!_isBannerEnabled || !_bannerShown) return;

    const Vec2 screen = Screen::Size();
    _bannerNoScaledHeight = ScreenSizeUtils::DPToPixels(BannerHeightDp);
    // Scales by the change in screen height since Init. If 50 dp are 150 pixels and the height
    // went from 2400 to 1200, the result is 75.
    _bannerHeight = _bannerNoScaledHeight * (screen.y / _screenResolutionHeight);
    // Rounding both the top and the height up keeps the box from ending short of the lower edge:
    // for a height of 75.4 on 1200, it runs from 1125 to 1201.
    Gui::Box({0, std::ceil(screen.y - _bannerHeight), screen.x, std::ceil(_bannerHeight)}, "", *_bannerBGStyle);
}
