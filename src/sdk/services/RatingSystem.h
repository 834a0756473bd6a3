#pragma once

/// Runs the store's review flow on "AppRating_OnRateEvent".
namespace RatingSystem {

void RatingSystemInit();
void OpenRatePage();

}  // namespace RatingSystem
