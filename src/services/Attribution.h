#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Services {

/// Where an install came from.
struct AttributionRecord {
    std::optional<std::string> trackerToken, trackerName, deviceId, campaign;
};

struct Money {
    double amount = 0;
    std::string currency;
};

struct AttributionEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string token;
    std::optional<Money> revenue;
    Parameters callbackParameters, partnerParameters;
    std::string transactionId, callbackId;
};

struct AttributionAdRevenue {
    std::string source;
    std::optional<Money> revenue;
    std::string network, unit;
    std::optional<std::string> placement;
};

/// An event the service rejected.
struct AttributionFailure {
    std::string adId, timestamp, message, callbackId, eventToken;
};

struct AttributionConfig {
    std::string appToken;
    bool production = false;
    std::string sceneName;
    bool logErrorsOnly = false;
    std::function<void(const AttributionRecord&)> attributionChanged;
    std::function<void(const AttributionFailure&)> eventFailed;
};

enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

/// Ties installs and revenue to campaigns. Callbacks arrive later, on the main thread.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual TrackingAuthorization AuthorizationStatus() const = 0;
    /// Nothing until the service has started and answered.
    virtual std::optional<AttributionRecord> Current() const = 0;
    virtual void RequestAdvertisingId(std::function<void(const std::string&)> done) = 0;
    /// May be called before `Start`.
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace Services
