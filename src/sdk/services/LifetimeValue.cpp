// The estimated lifetime value: one sum per ad type, their total, and an event for each step the total passes.

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/QuellarAppTracking.h"
#include "sdk/userdata/UserData.h"

namespace QuellarAppTracking {
namespace {

constexpr double _0_001_TILL = 0.05, _0_002_TILL = 0.1, _0_005_TILL = 0.6;
constexpr const char* LAST_SENT_EST_LTV = "_lastSentEstLTV";
constexpr const char* EVENT_PREFIX = "TL_conv_est_";
/// One step below zero, so that an install's first event is the one for 0.000.
constexpr double BeforeFirstStep = -0.001;
/// Far beyond any real estimated lifetime value: ad revenue comes in fractions of a cent to a few cents per show,
/// and the return-on-ad-spend goals stand at a few dollars. A higher total, or one that is not a number, comes from a
/// damaged store. Stepping up to it would send a hundred events per dollar, and would never end where a hundredth is
/// lost in the rounding of a double. Up to this bound the grid holds some 10 000 steps, which one frame can send.
constexpr double MaxEstLTV = 100;

double _lastSentEstLTV = 0;

const char* SumKey(AdType type) {
    if (type == AdType::Banner) return "TL_estLTV_Banner";
    return type == AdType::Interstitial ? "TL_estLTV_INT" : "TL_estLTV_RV";
}

double Sum(AdType type) {
    return UserData::Load(SumKey(type), 0.0);
}

/// Halves go to the even digit.
double Thousandths(double value) {
    return std::nearbyint(value * 1000);
}

double NextStep(double value) {
    return Thousandths(value + IncreaseAmount(value)) / 1000;
}

void SendStepEvent(double step) {
    QuellarSDK::SendAnalyticEvent(EVENT_PREFIX + Strings::Replace(fmt::format("{:.3f}", step), ".", "f"), nullptr,
                                  MakeDictionary({{"SelectedPlatforms", ValueList{"FIREBASE"}}}));
    _lastSentEstLTV = step;
    UserData::Save(LAST_SENT_EST_LTV, step);
}

void ReCalculateLTVSum(const Value& /*changedSum*/) {
    const double total = Sum(AdType::Interstitial) + Sum(AdType::Rewarded) + Sum(AdType::Banner);
    QuellarSDK::UpdateUserProperty(TotalLtvKey, total);
    SendEstLTVUpdatedEvents(total);
}

}  // namespace

void WatchLtvSums() {
    for (const AdType type : EnumValues<AdType>()) UserData::AddAlteringCallback(SumKey(type), &ReCalculateLTVSum);
}

void RestoreLastSentEstLTV() {
    _lastSentEstLTV = UserData::Load(LAST_SENT_EST_LTV, BeforeFirstStep);
    // Only a damaged store holds a last step off the grid's range. From far below it the next step rounds back to
    // the same and the steps would never end; from above the bound, or from no number, none would be sent again.
    if (!(_lastSentEstLTV >= BeforeFirstStep && _lastSentEstLTV <= MaxEstLTV)) {
        Log::Trouble(
            fmt::format("playerData.bin holds {} under {}, which is no step of the lifetime value; the steps "
                        "begin again from the first",
                        Strings::Number(_lastSentEstLTV), LAST_SENT_EST_LTV));
        _lastSentEstLTV = BeforeFirstStep;
    }
}

void AddToLtv(AdType type, double revenue) {
    QuellarSDK::UpdateUserProperty(SumKey(type), Sum(type) + revenue);
}

void SendEstLTVUpdatedEvents(double total) {
    if (!(total <= MaxEstLTV)) {
        static bool reported = false;
        if (!std::exchange(reported, true)) {
            Log::Trouble(
                fmt::format("The estimated lifetime value {} lies beyond {} dollars, so no step events are sent "
                            "for it",
                            Strings::Number(total), MaxEstLTV));
        }
        return;
    }
    const double target = ProcessDouble(total);
    for (double step = NextStep(_lastSentEstLTV); step <= target; step = NextStep(step)) SendStepEvent(step);
}

double IncreaseAmount(double value) {
    if (value < _0_001_TILL) return 0.001;
    if (value < _0_002_TILL) return 0.002;
    return value < _0_005_TILL ? 0.005 : 0.01;
}

double ProcessDouble(double value) {
    // In whole thousandths, where the remainder is exact: 2.01 * 1000 is a hair below 2010.
    const double thousandths = Thousandths(value);
    const double spacing = Thousandths(IncreaseAmount(thousandths / 1000));
    return (thousandths - std::fmod(thousandths, spacing)) / 1000;
}

}  // namespace QuellarAppTracking
