/*
 * Answers whether a network is reachable and opens or closes one popup, which must be set or found
 * by `Initialize` first.
 */
#include "core/levels/ConnectionCheckerManager.h"

#include "engine/scene/Scene.h"
#include "screens/NoConnectionPopupUI.h"
#include "services/Reachability.h"
#include "services/Services.h"

void ConnectionCheckerManager::Initialize() {
    _instance = this;
    // A closed popup's object is switched off, so the search must include those.
    for (GameObject* root : Scene::Roots()) {
        // The test keeps a popup that was set by hand, and otherwise the first one found.
        if (!_noConnectionPopupUI) _noConnectionPopupUI = root->GetInChildren<NoConnectionPopupUI>(true);
    }
}

bool ConnectionCheckerManager::CheckIsConnectionValid() const {
    return Services::GetReachability().Current() != Services::NetworkReachability::NotReachable;
}

void ConnectionCheckerManager::OpenPopup() {
    _noConnectionPopupUI->Open();
}

void ConnectionCheckerManager::ClosePopup() {
    _noConnectionPopupUI->Close();
}
