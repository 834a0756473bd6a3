/*
 * Asks the store for a review in two steps, a request and a launch, whose callbacks leave their
 * answers in a shared object. The routine looks at that object once per frame and goes on when an
 * answer is there.
 */
#include "sdk/services/RatingSystem.h"

#include <memory>
#include <optional>

#include "engine/Application.h"
#include "sdk/bus/QuellarCoroutineRunner.h"
#include "sdk/bus/QuellarSDK.h"
#include "services/PlatformBridge.h"
#include "services/Services.h"
#include "services/StoreReview.h"

namespace RatingSystem {
namespace {

using Services::ReviewError;

/// The store's answers, kept apart from the routine, which may be stopped before they come.
struct Answers {
    // Empty until the store has answered, which is what the routine waits for.
    std::optional<ReviewError> request, launch;
    Services::ReviewInfo info;
};

/// True when the store went along.
bool Report(ReviewError error) {
    if (error != ReviewError::NoError) QuellarSDK::LogError("RatingSystem", EnumName(error));
    return error == ReviewError::NoError;
}

void Rate() {
    RequestRatingAsync();
}

}  // namespace

void RatingSystemInit() {
    QuellarSDK::AddListener("AppRating_OnRateEvent", &Rate);
}

void RequestRatingAsync() {
    QuellarSDK::CoroutineRunner().StartCoroutine(RequestRatingRoutine());
}

Routine RequestRatingRoutine() {
    const auto answers = std::make_shared<Answers>();
    // The callback holds its own reference to the answers, so it can still write to them after the
    // routine is gone.
    Services::GetReview().RequestFlow([answers](ReviewError error, const Services::ReviewInfo& info) {
        answers->request = error;
        answers->info = info;
    });
    while (!answers->request) co_await NextFrame();
    if (!Report(*answers->request)) co_return;

    // The info is valid only after a successful request, so the launch must follow the check
    // above.
    Services::GetReview().LaunchFlow(answers->info, [answers](ReviewError error) { answers->launch = error; });
    while (!answers->launch) co_await NextFrame();
    Report(*answers->launch);
}

void OpenRatePage() {
    // Opens the app's store page directly, without the review flow.
    Application::OpenUrl(fmt::format("market://details?id={0}&reviewId=0", Services::GetPlatform().ApplicationId()));
}

}  // namespace RatingSystem
