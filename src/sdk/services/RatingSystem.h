#pragma once

#include "engine/motion/Routine.h"

/// Runs the store's review flow on "AppRating_OnRateEvent".
namespace RatingSystem {

void RatingSystemInit();
/// Starts a review of its own on the SDK's routine runner; two requests in a row make two.
void RequestRatingAsync();
/// Asks the store for a review flow and launches it. A refusal at either step is logged and ends it.
Routine RequestRatingRoutine();
void OpenRatePage();

}  // namespace RatingSystem
