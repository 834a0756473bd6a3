#pragma once

#include "core/BusEvents.h"
#include "screens/FeedbackUI.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/QuellarSDK.h"

/// What every prize screen asks of the SDK.
namespace Rewards {

/// An analytics event with the game's progress.
inline void Report(std::string name, DictionaryPtr parameters = nullptr) {
    QuellarSDK::SendAnalyticEvent(std::move(name), std::move(parameters), MakeDictionary({{"WithGameProgress", true}}));
}

/// When no rewarded ad is ready, also tells the player so.
inline bool AdReadyOrToast() {
    if (QuellarSDK::IsRewardedAdReady()) return true;
    FeedbackUI::ShowNoVideoAvailable();
    return false;
}

/// Whether the answer grants the reward; nothing when it is for another placement.
inline std::optional<bool> AnswerFor(std::string_view placement, const std::any& answer) {
    const auto* result = std::any_cast<RewardedResult>(&answer);
    return result && result->placement == placement ? std::optional(result->rewarded) : std::nullopt;
}

}  // namespace Rewards
