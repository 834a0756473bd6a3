#pragma once

#include <functional>
#include <string>

#include "base/Enum.h"
#include "base/Value.h"

namespace Services {

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther);
/// How much the analytics service reports to the device log.
NAMED_ENUM(AnalyticsLogLevel, Verbose, Debug, Info, Warning, Error, Assert);

/// The app-analytics service. Remote configuration and crash reports come with it and share its dependency check.
class Analytics {
public:
    static constexpr const char* AllowAdPersonalizationSignals = "allow_personalized_ads";
    /// The standard parameters of an ad impression.
    static constexpr const char *AdPlatform = "ad_platform", *AdSource = "ad_source", *AdUnitName = "ad_unit_name",
                                *AdFormat = "ad_format", *AdValue = "value", *Currency = "currency";

    virtual ~Analytics() = default;

    /// Answers later, on the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Each parameter is a text, an int64 or a double.
    virtual void LogEvent(const std::string& name, const Dictionary& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetLogLevel(AnalyticsLogLevel /*level*/) {}
};

}  // namespace Services
