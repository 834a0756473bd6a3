#pragma once

#include <optional>
#include <string>

#include "base/Enum.h"
#include "base/Value.h"

namespace Services {

class AdMediation;

NAMED_ENUM(AdEventAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded);
NAMED_ENUM(AdEventType, RewardedVideo = 2, Interstitial = 4, Banner = 6);
NAMED_ENUM(AdEventError, Unknown = 1, Offline = 2, NoFill = 3);

struct AdEvent {
    AdEventAction action;
    AdEventType type;
    std::string sdkName, placement;
    std::optional<AdEventError> error;
};

/// The game-analytics service: design events, ad events and a remote configuration of its own.
class DesignAnalytics {
public:
    virtual ~DesignAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void SetEventSubmission(bool enabled) = 0;
    /// From now on the service reports the mediation's impression revenue by itself.
    virtual void SubscribeToImpressions(AdMediation& mediation) = 0;
    /// Each custom field is a number, a text or empty.
    virtual void SendDesignEvent(const std::string& name, const Dictionary& customFields) = 0;
    virtual void SendAdEvent(const AdEvent& event) = 0;

    virtual std::string RemoteValue(const std::string& key, const std::string& fallback) const = 0;
    /// The whole remote configuration, one "key = value;" to a line.
    virtual std::string RemoteContent() const = 0;
    virtual std::string TestId() const = 0;
    virtual std::string TestVariantId() const = 0;
};

}  // namespace Services
