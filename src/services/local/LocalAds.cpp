/*
 * Simulates an ad SDK: a load takes a second and a half and then fills a slot or fails as the
 * current faults say, and a show spends the slot's ad on a full-screen placard. Interstitial,
 * rewarded and banner have a slot each and share `Load`, `Auction` and `ReportImpression`; the two
 * full-screen kinds also share `Show`, which lets one placard up at a time. Results go out as
 * events, on a later frame than the call that asked for them. Each impression adds to the lifetime
 * revenue that later auctions start from.
 */
#include <fmt/core.h>

#include <utility>

#include "base/Json.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "services/AdMediation.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"
#include "services/local/Placard.h"
#include "services/local/StandIns.h"
#include "services/local/SystemLook.h"

namespace Services::Local {
namespace {

constexpr double StartSeconds = 0.1;
/// Longer than the SDK's one-second lock on rewarded requests, so that a ready ad is never refused by it.
constexpr double LoadSeconds = 1.5;
// Shared by both failures that happen with an ad in hand; the message tells them apart.
constexpr int ShowFailure = 1;

/// One ad unit and the ad it holds, if any.
struct Slot {
    const char* unit;
    double revenue;
    std::optional<AdInfo> ad;
    bool loading = false;
};

/// Serves house ads, one full-screen ad at a time.
class LocalAds final : public AdMediation, public Tracked {
public:
    void Initialize(const std::string& /*appKey*/, const std::vector<std::string>& adUnits) override {
        Announce("ads", "initialize", {{"adUnits", ValueList(adUnits.begin(), adUnits.end())}});
        After(StartSeconds, {this, &LocalAds::OnStarted});
    }
    void SetMetaData(const std::string& key, const std::string& value) override {
        Announce("ads", "meta_data", {{key, value}});
    }
    void SetConsent(bool consent) override { Announce("ads", "consent", {{"consent", consent}}); }
    void SetPauseGame(bool pause) override { _pauseGame = pause; }
    void SetUserId(const std::string& userId) override { Announce("ads", "user_id", {{"id", userId}}); }
    // To keep `OnStarted` from loading the first rewarded ad, this must be set before it runs, 0.1
    // seconds after `Initialize`.
    void SetManualRewardedLoading(bool manual) override { _manualRewarded = manual; }
    void OnApplicationPause(bool paused) override { Announce("ads", "pause", {{"paused", paused}}); }

    void InitializeAdQuality(const std::string& /*appKey*/, const AdQualitySettings& settings) override {
        Announce("ads", "quality_initialize", {{"id", settings.userId}});
    }
    void SetAdQualityConsent(bool consent) override { Announce("ads", "quality_consent", {{"consent", consent}}); }
    void ValidateIntegration() override { Announce("ads", "integration_check", {{"result", "house ads only"}}); }
    void LaunchTestSuite() override { Announce("ads", "test_suite", {}); }

    void LoadInterstitial() override {
        Load(_interstitial, Raising(Interstitial.Ready), Raising(Interstitial.LoadFailed));
    }
    // False from the moment `ShowInterstitial` is called, even if that show then fails.
    bool IsInterstitialReady() const override { return _interstitial.ad.has_value(); }
    void ShowInterstitial(const std::string& placement) override {
        Show(_interstitial, Interstitial, placement, Placard::Kind::Interstitial, [this](Placard& placard, AdInfo ad) {
            placard.Clicked.Add(this, [this, ad] { Interstitial.Clicked(ad); });
            Interstitial.ShowSucceeded(ad);
        });
    }

    void LoadRewarded() override {
        // Manual loading answers with ready or failed, automatic loading with available or
        // unavailable, and the last of these drops the error.
        if (_manualRewarded) return Load(_rewarded, Raising(Rewarded.Ready), Raising(Rewarded.LoadFailed));
        Load(_rewarded, Raising(Rewarded.Available), {this, [this](const AdError&) { Rewarded.Unavailable(); }});
    }
    bool IsRewardedAvailable() const override { return _rewarded.ad.has_value(); }
    void ShowRewarded(const std::string& placement) override {
        const AdPlacement reward{placement, "Reward", 1};
        Show(_rewarded, Rewarded, placement, Placard::Kind::Rewarded, [this, reward](Placard& placard, AdInfo ad) {
            placard.Clicked.Add(this, [this, reward, ad] { Rewarded.Clicked(reward, ad); });
            placard.Watched.Add(this, [this, reward, ad] { Rewarded.Granted(reward, ad); });
        });
    }

    void LoadBanner(BannerSize size, BannerPosition position) override {
        _bannerSize = size;
        _bannerPosition = position;
        _bannerWanted = true;
        Load(_banner, {this, &LocalAds::OnBannerLoaded}, Raising(Banner.LoadFailed));
    }
    void DisplayBanner() override {
        _bannerDisplayed = true;
        RefreshBanner();
    }
    void HideBanner() override {
        _bannerDisplayed = false;
        RefreshBanner();
    }
    // Leaves `_bannerDisplayed` as it is, so a banner loaded afterwards appears at once if the
    // last one was on display. A load still running goes on, and `OnBannerLoaded` discards its ad.
    void DestroyBanner() override {
        _bannerWanted = false;
        _banner.ad.reset();
        RefreshBanner();
    }

private:
    /// Raises the event with whatever listeners it has by then.
    template <class T>
    static Callback<const T&> Raising(Event<const T&>& event) {
        return [&event](const T& data) { event(data); };
    }

    void OnStarted() {
        Initialized();
        if (!_manualRewarded) LoadRewarded();
    }

    /// A load that is asked for while one is running is answered together with it.
    void Load(Slot& slot, Callback<const AdInfo&> loaded, Callback<const AdError&> failed) {
        if (std::exchange(slot.loading, true)) return;
        const auto answer = [=, this, &slot](float progress) {
            if (progress < 1) return;
            slot.loading = false;
            // The faults are read when the load ends, so a switch changed meanwhile counts. A
            // failure leaves an ad that is already in the slot untouched.
            if (CurrentFaults().offline) return failed({AdError::NoConnection, "No internet connection"});
            if (CurrentFaults().noFill) return failed({AdError::NoAdsToShow, "No ads to show"});
            // `loaded` gets this copy and not the slot's own ad: a listener to `Banner.Loaded` may
            // destroy the banner, and `OnBannerLoaded` still reads the ad after that.
            const AdInfo ad = Auction(slot);
            slot.ad = ad;
            loaded(ad);
        };
        RunInForeground(LoadSeconds, {this, answer});
    }

    AdInfo Auction(const Slot& slot) {
        // The lifetime revenue counts this ad as if it had been shown: after one interstitial at
        // 0.012, a rewarded ad at 0.02 carries 0.032.
        return {.auctionId = fmt::format("local-{}", ++_auctions),
                .adUnit = slot.unit,
                .country = "ZZ",
                .ab = "A",
                .adNetwork = "house",
                .instanceName = "placard",
                .instanceId = "1",
                .revenue = slot.revenue,
                .precision = "BID",
                .lifetimeRevenue = _lifetimeRevenue + slot.revenue};
    }

    /// The ad is spent at once and comes up with the next frame; `opened` wires what only its kind reports.
    void Show(Slot& slot, FullScreenEvents& events, const std::string& placement, Placard::Kind kind,
              std::function<void(Placard&, AdInfo)> opened) {
        // The exchange runs while the lambda is being made, still inside the call, and only the
        // body waits for the next frame. Two calls in one frame therefore cannot spend the same
        // ad.
        const auto open = [=, this, &events, ad = std::exchange(slot.ad, std::nullopt)] {
            if (!ad) return events.ShowFailed({AdError::NoAdsToShow, "No ads to show"}, {});
            // An interstitial and a rewarded ad shown in the same frame both get this far; the
            // second fails here, and its ad is spent all the same.
            if (_showing) return events.ShowFailed({ShowFailure, "Another ad is showing"}, *ad);
            if (CurrentFaults().failedShow) return events.ShowFailed({ShowFailure, "The ad failed to show"}, *ad);
            Placard& placard = Present(kind, [&events, ad] { events.Closed(*ad); });
            // Listeners hear `Opened` first, then the impression, and only then what `opened`
            // raises, such as an interstitial's `ShowSucceeded`.
            events.Opened(*ad);
            ReportImpression(*ad, placement);
            opened(placard, *ad);
        };
        NextFrame({this, open});
    }

    Placard& Present(Placard::Kind kind, Action closed) {
        _showing = true;
        Input::ReleaseAll();
        if (_pauseGame) Frame::Hold();
        Placard& placard = Placard::Show(kind, _placardsShown++);
        // `held` remembers whether this placard held the frame, so a `SetPauseGame` while it is up
        // can neither leave the hold without a release nor release one that was never taken.
        placard.Closed.Add(this, [this, closed, held = _pauseGame] {
            // The state is put back before `closed` raises its event, so listeners find the frame
            // released and no ad showing.
            _showing = false;
            if (held) Frame::Release();
            closed();
        });
        return placard;
    }

    void ReportImpression(const AdInfo& ad, const std::string& placement) {
        _lifetimeRevenue += ad.revenue.value_or(0);
        ImpressionDataReady({.ad = ad, .placement = placement, .allData = Json::Write(ad.ToDictionary())});
    }

    void OnBannerLoaded(const AdInfo& ad) {
        // The banner was destroyed during the load. `Load` has already filled the slot, so it is
        // emptied again and no event is raised.
        if (!_bannerWanted) return _banner.ad.reset();
        RefreshBanner();
        Banner.Loaded(ad);
        // A banner's impression counts on loading, whether or not it is on display.
        ReportImpression(ad, "DefaultBanner");
    }

    void RefreshBanner() {
        // The strip is rebuilt from nothing each time, so a new ad, size or position needs no case
        // of its own.
        Look::Remove(std::exchange(_strip, nullptr));
        if (!_banner.ad || !_bannerDisplayed) return;
        _strip =
            ShowBannerStrip(_bannerSize, _bannerPosition, {this, [this, ad = *_banner.ad] { Banner.Clicked(ad); }});
    }

    Slot _interstitial{"interstitial", 0.012}, _rewarded{"rewarded_video", 0.02}, _banner{"banner", 0.002};
    bool _pauseGame = false, _manualRewarded = false, _showing = false;
    int _auctions = 0, _placardsShown = 0;
    double _lifetimeRevenue = 0;

    BannerSize _bannerSize;
    BannerPosition _bannerPosition = BannerPosition::Bottom;
    bool _bannerWanted = false, _bannerDisplayed = false;
    Ref<GameObject> _strip;
};

}  // namespace

std::shared_ptr<AdMediation> MakeAds() {
    return std::make_shared<LocalAds>();
}

}  // namespace Services::Local
