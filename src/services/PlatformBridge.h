#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Services {

/// The activities through which the platform can be asked about the installed package.
enum class Activity { Player, Messaging };

struct PackageInfo {
    std::string versionName;
    int64_t versionCode = 0;
};

/// What only the operating system knows.
class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    /// Nothing when the query through that activity fails.
    virtual std::optional<PackageInfo> Package(Activity activity) const = 0;
    virtual std::string ApplicationId() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string MachineName() const = 0;
};

}  // namespace Services
