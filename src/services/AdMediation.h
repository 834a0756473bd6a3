#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Value.h"

namespace Services {

/// What the mediation knows of one ad. Revenues are in US dollars.
struct AdInfo {
    std::string auctionId, adUnit, country, ab, segmentName, adNetwork, instanceName, instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;

    /// The twelve fields under their own names; an absent revenue is an empty value.
    Dictionary ToDictionary() const;
    /// Reads the JSON form of `ToDictionary`. Nothing unless the text is a JSON object.
    static std::optional<AdInfo> Parse(std::string_view json);
};

struct AdPlacement {
    std::string placementName, rewardName;
    int rewardAmount = 0;
};

struct AdError {
    static constexpr int NoAdsToShow = 509, NoFill = 510, NoConnection = 520;

    int code = 0;
    std::string description;
};

/// The revenue record of one impression.
struct AdImpression {
    AdInfo ad;
    std::string placement;
    std::optional<int> conversionValue;
    /// The record as the mediation wrote it.
    std::string allData;
};

enum class BannerPosition { Top, Bottom };

struct BannerSize {
    int widthDp = 320, heightDp = 50;
    bool adaptive = false;
};

struct AdQualitySettings {
    std::string userId;
    bool userIdSet = false;
    bool logErrorsOnly = false;
};

/// Loads and shows ads. Every event is raised on the main thread, never inside the call that asked for it.
class AdMediation {
public:
    struct FullScreenEvents {
        Event<const AdInfo&> Ready, Opened, Closed;
        Event<const AdError&> LoadFailed;
        Event<const AdError&, const AdInfo&> ShowFailed;
    };
    struct InterstitialEvents : FullScreenEvents {
        Event<const AdInfo&> ShowSucceeded, Clicked;
    };
    struct RewardedEvents : FullScreenEvents {
        Event<const AdPlacement&, const AdInfo&> Granted, Clicked;
        /// Raised in place of `Ready` and `LoadFailed` while the mediation loads rewarded ads by itself.
        Event<const AdInfo&> Available;
        Event<> Unavailable;
    };
    struct BannerEvents {
        Event<const AdInfo&> Loaded, Clicked;
        Event<const AdError&> LoadFailed;
    };

    Event<> Initialized;
    Event<const AdImpression&> ImpressionDataReady;
    InterstitialEvents Interstitial;
    RewardedEvents Rewarded;
    BannerEvents Banner;

    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    /// Whether the game stands still behind a full-screen ad.
    virtual void SetPauseGame(bool pause) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetManualRewardedLoading(bool manual) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void InitializeAdQuality(const std::string& appKey, const AdQualitySettings& settings) = 0;
    virtual void SetAdQualityConsent(bool consent) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

    /// Developer tools: checks that the mediation and its networks are set up, and opens its test suite.
    virtual void ValidateIntegration() {}
    virtual void LaunchTestSuite() {}

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Services
