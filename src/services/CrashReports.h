#pragma once

namespace Services {

class CrashReports {
public:
    virtual ~CrashReports() = default;

    /// From now on every logged exception is reported.
    virtual void Start() = 0;
};

}  // namespace Services
