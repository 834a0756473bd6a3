#include "sdk/services/RatingSystem.h"

#include "engine/Application.h"
#include "sdk/bus/QuellarSDK.h"
#include "services/PlatformBridge.h"
#include "services/Services.h"
#include "services/StoreReview.h"

namespace {

using Services::ReviewError;

void Report(ReviewError error) {
    if (error != ReviewError::NoError) QuellarSDK::LogError("RatingSystem", EnumName(error));
}

void Rate() {
    Services::GetReview().RequestFlow([](ReviewError error, const Services::ReviewInfo& info) {
        error == ReviewError::NoError ? Services::GetReview().LaunchFlow(info, Report) : Report(error);
    });
}

}  // namespace

void RatingSystem::RatingSystemInit() {
    QuellarSDK::AddListener("AppRating_OnRateEvent", &Rate);
}

void RatingSystem::OpenRatePage() {
    Application::OpenUrl(fmt::format("market://details?id={0}&reviewId=0", Services::GetPlatform().ApplicationId()));
}
