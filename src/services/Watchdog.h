#pragma once

namespace Services {

/// The platform's not-responding watchdog: created, then started, once.
class Watchdog {
public:
    virtual ~Watchdog() = default;

    virtual void Create() = 0;
    virtual void Start() = 0;
};

}  // namespace Services
