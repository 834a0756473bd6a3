#pragma once

#include <functional>
#include <string>

#include "base/Enum.h"

namespace Services {

NAMED_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// The store's permission to launch one review flow.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app review. Answers arrive later, on the main thread.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual void RequestFlow(std::function<void(ReviewError, const ReviewInfo&)> done) = 0;
    /// Whether a dialog appears, and what the player said, is not reported.
    virtual void LaunchFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) = 0;
};

}  // namespace Services
