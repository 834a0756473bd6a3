/*
 * Ties the interstitial controller to the start and completion of levels, once three conditions
 * hold. `Initialize` chains the first two, the arrival of remote configuration and the player's
 * consent; `FollowLevels` then checks the switch and subscribes.
 */
#include "core/hooks/NoTouchInterstitialManager.h"

#include "core/BusEvents.h"
#include "core/levels/LevelManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/NoTouchInterstitialController.h"

bool NoTouchInterstitialManager::IsSwitchedOn() {
    return QuellarSDK::RC_GetBool("NoTouchInterstitialEnabled", false);
}

void NoTouchInterstitialManager::Initialize() {
    const Action followLevels(this, &NoTouchInterstitialManager::FollowLevels);
    QuellarSDK::DoIfOrWhenOccured(BusEvents::RemoteConfigArrived,
                                  Action([followLevels] { QuellarSDK::DoConsentRequiringAction(followLevels); }));
}

void NoTouchInterstitialManager::FollowLevels() {
    // Read here rather than in `Initialize`, where the configuration may not have arrived and the
    // default of false would answer. If it is off, nothing is subscribed.
    if (!IsSwitchedOn()) return;
    LevelManager::LevelSessionStarted.Add(this, [this] { _controller->Enable(); });
    LevelManager::LevelSessionCompleted.Add(this, [this](const Value&) { _controller->Disable(); });
    // On a first launch the level starts behind the consent dialog, before there is anyone to hear of it.
    if (MiniGameSystemManager::CurrentMiniGameManager) _controller->Enable();
}
