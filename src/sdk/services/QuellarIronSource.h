#pragma once

#include "engine/ui/Gui.h"
#include "sdk/bus/Pipeline.h"
#include "sdk/services/AdRecords.h"
#include "sdk/utilities/Timer.h"
#include "services/AdMediation.h"

/// The SDK's only door to the ad mediation. It starts the mediation after consent, keeps an interstitial, a rewarded ad
/// and the banner loaded, decides when an ad may show and publishes on the bus all that happens to ads.
/// Others reach it only through the "MediationQ_" keys of the function binder.
class QuellarIronSource final : public Component {
public:
    /// Binds what answers the facade until the mediation has started.
    static void EarlyBinder();
    /// Arranges for the one instance to be created once the tracking-permission step is over.
    static void Init();
    /// Runs before the first scene too, despite its name: it only waits for the runtime's start event.
    static void AfterSceneLoad();

    static void EnableInterstitial();
    /// An interstitial that is loaded stays so, and is still reported as ready.
    static void DisableInterstitial();
    static void EnableBanner();
    static void DisableBanner();
    static void ShowBanner();
    static void HideBanner();
    /// A kind that is disabled does not load.
    static void LoadInterstitial();
    static void LoadRewarded();
    static void LoadBanner();

    void OnSdkInitialized();
    void OnRCFetchCompleted();

    /// A request that is held back (by the gap, the rewarded lock or the lack of an ad) gets no answer.
    void ShowInterstitial(const std::string& placement);
    void ShowGaplessInterstitial(const std::string& placement);
    void ShowRewarded(const std::string& placement);
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    bool IsInterstitialInGap() const { return !_interstitialShowGapTimer.IsDone(); }
    /// Each also moves the end of the running gap, if that gap follows an ad of its kind.
    void SetInterstitialGapDuration(int seconds);
    void SetInterstitialGapDurationAfterRewarded(int seconds);

    static QuellarAdErrorType GetQuellarAdErrorType(const Services::AdError& error);
    static void SendErrorEvent(std::string eventName, const Services::AdError& error, const Dictionary& extra = {});
    static void CheckForNoFillError(const Services::AdError& error, std::string eventName);

protected:
    void OnCreate() override;
    void OnGui() override;
    void OnApplicationPause(bool paused) override;

private:
    using Timer = com::quellar::sdk::Timer;
    using AdInfo = Services::AdInfo;
    using AdError = Services::AdError;
    using AdPlacement = Services::AdPlacement;

    static constexpr const char* LastLoadedAdInfoKey = "IronSrcWorkAround_LastLoadedAdInfo";

    static std::string IronSrcAppKey_();
    static void ApplyConsent();
    static void LoadAndShowBanner();

    void SetUpInterstitials();
    void SetUpRewarded();
    void BindLate();
    void RequestInterstitial(const std::string& placement, QuellarSDK::Pipeline& pipeline);
    void StartInterstitial();
    void ReportHeldBackInterstitial();
    void StartRewarded();
    void RestartGap(int seconds);

    // The mediation's callbacks, in QuellarIronSourceCallbacks.cpp.
    void SubscribeCallbacks();
    void ScheduleRetry(Timer& timer, size_t& index);
    void OnRewardedAdDisplayedEvent(const AdInfo& ad);
    void OnRewardedAdClickedEvent(const AdPlacement& placement, const AdInfo& ad);
    void OnRewardedAdHiddenEvent(const AdInfo& ad);
    void OnRewardedAdRevenuePaidEvent(const AdPlacement& placement, const AdInfo& ad);
    void OnRewardedAdReceivedRewardEvent(const AdPlacement& placement, const AdInfo& ad);
    void OnRewardedAdLoadFailedEvent(const AdError& error);
    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad);
    void OnRewardedVideoAdUnavailable();
    void OnInterstitialDisplayedEvent(const AdInfo& ad);
    void OnInterstitialClickedEvent(const AdInfo& ad);
    void OnInterstitialHiddenEvent(const AdInfo& ad);
    void OnInterstitialAdRevenuePaidEvent(const AdInfo& ad);
    void OnInterstitialLoadFailedEvent(const AdError& error);
    void OnInterstitialLoadedEvent(const AdInfo& ad);
    void OnInterstitialAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad);
    void OnBannerAdClickedEvent(const AdInfo& ad);
    void OnBannerAdRevenuePaidEvent(const AdInfo& ad);
    void OnBannerAdLoadedEvent(const AdInfo& ad);
    void OnBannerAdLoadFailedEvent(const AdError& error);
    void OnImpressionDataReadyEvent(const Services::AdImpression& impression);

    std::optional<AdInfo> _lastLoadedIntAdInfo, _lastLoadedRewAdInfo;
    Timer _interstitialShowGapTimer, _rewardedSpamPreventTimer;
    Timer _interstitialRetryRequestTimer, _rewardedRetryRequestTimer, _bannerRetryRequestTimer;
    bool _rewardedResult = false;
    std::string _rewardedImpressionSource, _interstitialImpressionSource;
    int _intShowGap = 0, _intShowGapAfterRewarded = 0;
    size_t _intRequestRetryIndex = 0, _rewRequestRetryIndex = 0, _bannerRequestRetryIndex = 0;
    std::vector<int> _requestGaps;
    std::shared_ptr<QuellarSDK::Pipeline> _interstitialPipeline = QuellarSDK::Pipeline::Create();
    std::shared_ptr<QuellarSDK::Pipeline> _noTouchInterstitialPipeline = QuellarSDK::Pipeline::Create();
    std::shared_ptr<QuellarSDK::Pipeline> _rewardedPipeline = QuellarSDK::Pipeline::Create();
    std::optional<GuiStyle> _bannerBGStyle;

    // Static, since the early bindings read them before the instance exists.
    static inline bool _isInterstitialEnabled = true, _isBannerEnabled = true;
    static inline bool _isLastAdRewarded = false, _bannerShown = false;
    /// In pixels; -1 until the banner's background has been drawn.
    static inline float _bannerHeight = -1, _bannerNoScaledHeight = -1;
    static inline float _screenResolutionHeight = 0;
    static inline double _earlyBindingTime = 0;
};
