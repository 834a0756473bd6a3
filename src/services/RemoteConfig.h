#pragma once

#include <functional>
#include <optional>

#include "base/Value.h"

namespace Services {

/// Values set on a server. Answers arrive later, on the main thread.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Fetches unless the last fetch is younger than the expiration. Fetched values stay hidden until activated.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(bool succeeded)> done) = 0;
    /// Answers whether freshly fetched values became active, or nothing when the activation itself faulted.
    virtual void Activate(std::function<void(std::optional<bool> activated)> done) = 0;
    /// Every value is a text. They outlive the process.
    virtual Dictionary ActiveValues() const = 0;
};

}  // namespace Services
