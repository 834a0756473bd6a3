// The stand-ins that only keep a journal: the two analytics services, attribution and crash reports.

#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/CrashReports.h"
#include "services/DesignAnalytics.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"
#include "services/local/StandIns.h"

namespace Services::Local {
namespace {

// Keeps no state: a call is written to the journal under "analytics" at the moment it is made.
// Only the dependency check answers through a callback.
class LocalAnalytics final : public Analytics {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        // The answer comes in the next frame, so the caller has returned from this method before
        // `done` runs. The fault is read inside the callback, so a settings change made in between
        // still counts.
        NextFrame([done] {
            done(CurrentFaults().failedDependencyCheck ? DependencyStatus::UnavailableOther
                                                       : DependencyStatus::Available);
        });
    }
    void LogEvent(const std::string& name, const Dictionary& parameters) override {
        Journal("analytics", name, parameters);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        // The event name is fixed here, so the property's own name travels in the parameters.
        Journal("analytics", "user_property", {{"name", name}, {"value", value}});
    }
    void SetCollectionEnabled(bool enabled) override { Journal("analytics", "collection", {{"enabled", enabled}}); }
    void SetLogLevel(AnalyticsLogLevel level) override {
        Journal("analytics", "log_level", {{"level", EnumName(level)}});
    }
};

/// It has no remote configuration of its own and runs no test.
class LocalDesignAnalytics final : public DesignAnalytics, public Tracked {
public:
    void Initialize() override {}
    void SetEventSubmission(bool enabled) override { _submitting = enabled; }
    void SubscribeToImpressions(AdMediation& mediation) override {
        // Impressions share the gate of the other design events. Whether submission is on is
        // checked when an impression arrives, not when this subscription is made.
        mediation.ImpressionDataReady.Add(
            this, [this](const AdImpression& impression) { Submit("impression", impression.ad.ToDictionary()); });
    }
    void SendDesignEvent(const std::string& name, const Dictionary& customFields) override {
        Submit(name, customFields);
    }
    void SendAdEvent(const AdEvent& event) override {
        Dictionary params{{"action", EnumName(event.action)},
                          {"type", EnumName(event.type)},
                          {"sdkName", event.sdkName},
                          {"placement", event.placement}};
        // The key exists only for an event that carries an error, so a reader can test for its
        // presence.
        if (event.error) params["error"] = EnumName(*event.error);
        Submit("ad", params);
    }

    std::string RemoteValue(const std::string&, const std::string& fallback) const override { return fallback; }
    std::string RemoteContent() const override { return {}; }
    std::string TestId() const override { return {}; }
    std::string TestVariantId() const override { return {}; }

private:
    // Design events, ad events and impressions all pass through here. While submission is off they
    // are dropped, not queued, so turning it on later does not bring them back.
    void Submit(const std::string& name, const Dictionary& params) const {
        if (_submitting) Journal("design", name, params);
    }

    // Off at the start; `Initialize` does not change it, only `SetEventSubmission` does.
    bool _submitting = false;
};

/// Every install is organic. An event is journalled under its token, with its callback parameters.
class LocalAttribution final : public Attribution, public Tracked {
public:
    void Start(AttributionConfig config) override {
        _config = std::move(config);
        // `Current()` stays empty until this answer arrives, 0.1 seconds after `Start`, so callers
        // must cope with having no record yet.
        After(AnswerSeconds, {this, [this] { _record = {"organic", "Organic", DeviceId, std::nullopt}; }});
    }
    TrackingAuthorization AuthorizationStatus() const override { return TrackingAuthorization::NotDetermined; }
    std::optional<AttributionRecord> Current() const override { return _record; }
    void RequestAdvertisingId(std::function<void(const std::string&)> done) override {
        // The id is looked up when the callback runs, in the next frame.
        NextFrame([done] { done(Settings::Current().advertisingId); });
    }

    void TrackEvent(const AttributionEvent& event) override {
        // A rejected event leaves no trace in the journal; only the failure callback tells of it.
        // Ad revenue does not consult this fault.
        if (CurrentFaults().rejectedEvents) return Reject(event);
        // Callback parameters lie at the top level of the record and go in first, so the keys
        // added below win over a parameter of the same name. With a callback parameter "amount" of
        // "5" and a revenue of 0.99, the record says 0.99. Partner parameters are nested under
        // "partner" and cannot collide.
        Dictionary params = ToDictionary(event.callbackParameters);
        if (!event.partnerParameters.empty()) params["partner"] = ToDictionary(event.partnerParameters);
        AddRevenue(params, event.revenue);
        if (!event.transactionId.empty()) params["transactionId"] = event.transactionId;
        if (!event.callbackId.empty()) params["callbackId"] = event.callbackId;
        Journal("attribution", event.token, std::move(params));
    }

    void TrackAdRevenue(const AttributionAdRevenue& revenue) override {
        Dictionary params{{"source", revenue.source}, {"network", revenue.network}, {"unit", revenue.unit}};
        if (revenue.placement) params["placement"] = *revenue.placement;
        AddRevenue(params, revenue.revenue);
        Journal("attribution", "ad_revenue", std::move(params));
    }

private:
    static constexpr double AnswerSeconds = 0.1;
    static constexpr const char* DeviceId = "local-device";

    static Dictionary ToDictionary(const AttributionEvent::Parameters& parameters) {
        Dictionary dictionary;
        for (const auto& [key, value] : parameters) dictionary[key] = value;
        return dictionary;
    }

    // Amount and currency are written together or not at all, so a record with one has the other.
    static void AddRevenue(Dictionary& params, const std::optional<Money>& revenue) {
        if (!revenue) return;
        params["amount"] = revenue->amount;
        params["currency"] = revenue->currency;
    }

    void Reject(const AttributionEvent& event) const {
        const AttributionFailure failure{DeviceId, Strings::Number(Time::Real()), "The event was rejected",
                                         event.callbackId, event.token};
        // The callback and the failure are copied into the closure, which therefore does not need
        // this object when it runs. Before `Start` the configuration is the default one, and the
        // rejection is reported only if it holds a callback.
        if (_config.eventFailed) NextFrame([report = _config.eventFailed, failure] { report(failure); });
    }

    AttributionConfig _config;
    std::optional<AttributionRecord> _record;
};

class LocalCrashReports final : public CrashReports {
public:
    void Start() override {
        // `std::exchange` returns the old flag, so calling `Start` again adds no second listener,
        // which would journal each exception twice. The listener is a static function and needs no
        // instance.
        if (!std::exchange(_started, true)) Log::AddListener(&OnLogged);
    }

private:
    /// Any thread may log, but the journal belongs to the main one.
    static void OnLogged(const LogMessage& message) {
        // Filtering on the logging thread spares the main one a task for every ordinary message.
        if (message.type != LogType::Exception) return;
        // The message is captured by copy, since the task runs after the logging call may have
        // ended and its reference gone stale.
        Application::Post([message] {
            Journal("crash", "exception", {{"message", message.text}, {"stackTrace", message.stackTrace}});
        });
    }

    bool _started = false;
};

}  // namespace

std::shared_ptr<Analytics> MakeAnalytics() {
    return std::make_shared<LocalAnalytics>();
}
std::shared_ptr<DesignAnalytics> MakeDesignAnalytics() {
    return std::make_shared<LocalDesignAnalytics>();
}
std::shared_ptr<Attribution> MakeAttribution() {
    return std::make_shared<LocalAttribution>();
}
std::shared_ptr<CrashReports> MakeCrashReports() {
    return std::make_shared<LocalCrashReports>();
}

}  // namespace Services::Local
