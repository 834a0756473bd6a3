#pragma once

/// Sends "CONSENT_ACCEPTED" on the first frame if the player has agreed before, and otherwise asks until they do.
namespace QuellarConsentManager {

void Initialize();

}  // namespace QuellarConsentManager
