/*
 * Init only attaches the detector to a new object; the watchdog is created and then started once
 * OnStart runs.
 */
#include "sdk/services/ANRDetector.h"

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/Services.h"
#include "services/Watchdog.h"

void ANRDetector::Init() {
    GameObject::Create("ANRDetector").Add<ANRDetector>();
}

void ANRDetector::OnStart() {
    Services::GetWatchdog().Create();
    Services::GetWatchdog().Start();
    Log::Info("ANRDetector created!");
}
