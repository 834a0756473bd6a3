/*
 * Keeps the unreached revenue goals sorted by amount and checks them each time the stored lifetime
 * value changes. Without such goals no callback is registered.
 */
#include "sdk/services/QuellarRoasGoalTracking.h"

#include "base/Text.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/QuellarAppTracking.h"
#include "sdk/userdata/UserData.h"

namespace QuellarRoasGoalTracking {
namespace {

/// Event tokens by the dollars they wait for.
std::multimap<float, std::string> _remainingGoals;

}  // namespace

void Initialize() {
    const double current = UserData::Load(QuellarAppTracking::TotalLtvKey, 0.0);
    for (const auto& [token, text] :
         SDKConfig::GetSpecialFormattedConfigSafe(SDKConfig::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS)) {
        const std::optional<float> goal = Strings::Parse<float>(text);
        if (!goal) QuellarSDK::LogErrorFormat("The goal \"{0}\" is not a number", text);
        // A goal equal to the current total is kept, in line with the strict test in HandleLTV.
        if (goal && current < *goal) _remainingGoals.emplace(*goal, token);
    }
    if (_remainingGoals.empty()) return;
    UserData::AddAlteringCallback(QuellarAppTracking::TotalLtvKey,
                                  [](const Value& total) { HandleLTV(total.To<double>().value_or(0)); });
}

void HandleLTV(double total) {
    // One jump can pass several goals: with 5, 10 and 20 waiting, a total of 12 sends the first
    // two.
    while (!_remainingGoals.empty() && total > _remainingGoals.begin()->first) {
        QuellarSDK::SendAppTrackingEvent(_remainingGoals.extract(_remainingGoals.begin()).mapped());
    }
}

}  // namespace QuellarRoasGoalTracking
