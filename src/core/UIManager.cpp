/*
 * Finds the screens below the manager's object, files them by family and key, and opens and closes
 * them on request. `Initialize` has to run first, since it fills the four maps in which the other
 * methods look screens up. At most one panel and one popup are recorded as active, while overlays
 * are kept as a list; these records are static, so the static getters can read them without an
 * instance.
 */
#include "core/UIManager.h"

#include "core/utilities/Extensions.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"
#include "screens/OverlayUI.h"
#include "screens/PanelUI.h"
#include "screens/PopupUI.h"
#include "screens/TransitionUI.h"

namespace {

/// Files every screen of one family below `root` under its key, and appends them to `all`.
template <class Key, class Family>
void Register(const GameObject& root, std::map<Key, Ref<Family>>& screens, std::vector<BaseUI*>& all) {
    for (Family* screen : root.GetAllInChildren<Family>(true)) {
        if (!screens.emplace(screen->_type, screen).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        EnumName(screen->_type));
        }
        all.push_back(screen);
    }
}

}  // namespace

void UIManager::Initialize() {
    std::vector<BaseUI*> screens;
    Register(Object(), _panels, screens);
    Register(Object(), _popups, screens);
    Register(Object(), _overlays, screens);
    Register(Object(), _transitions, screens);
    // All four maps are complete before the first screen initialises, so a screen can already be
    // looked up from another one's `Initialize`.
    for (BaseUI* screen : screens) screen->Initialize();

    ChangePanel(_startPanel);
    _floating3DItemOverlayUIsHandler->Initialize();
}

void UIManager::ChangePanel(PanelTypes type, const Action& onComplete) {
    // Looked up before anything closes, so an unknown key throws while the current panel is still
    // recorded and has not been closed.
    const auto panel = _panels.at(type);
    if (_activePanelType) _panels.at(*_activePanelType)->Close();
    _activePanelType = type;
    panel->Open();
    onComplete();
}

void UIManager::OpenPanel(PanelTypes type, const Action& onComplete) {
    const auto found = _panels.find(type);
    if (found != _panels.end() && !found->second->Object().ActiveSelf()) found->second->Open();
    onComplete();
}

void UIManager::ClosePanel(PanelTypes type, const Action& onComplete) {
    const auto found = _panels.find(type);
    if (found != _panels.end() && found->second->Object().ActiveSelf()) found->second->Close();
    onComplete();
}

void UIManager::ChangeToPopup(PopupTypes type, const Value& parameters, const Action& onComplete) {
    const auto popup = _popups.at(type);
    CloseCurrentPopup();
    _activePopupType = type;
    popup->Open(parameters);
    onComplete();
}

void UIManager::CloseCurrentPopup(const Action& onComplete) {
    // The record goes first, so that a popup opened from a close hook stays recorded.
    if (const auto active = std::exchange(_activePopupType, std::nullopt)) _popups.at(*active)->Close();
    onComplete();
}

void UIManager::OpenOverlay(OverlayTypes type, const Action& onComplete) {
    const auto overlay = _overlays.at(type);
    if (!IsOverlayOpen(type)) {
        // Recorded before `Open`, so code that runs from it already gets true from
        // `IsOverlayOpen`, and a nested call does not open the overlay twice.
        _activeOverlayTypes.push_back(type);
        overlay->Open();
    }
    onComplete();
}

void UIManager::CloseOverlay(OverlayTypes type, const Action& onComplete) {
    const auto overlay = _overlays.at(type);
    // A count of zero means the overlay was not recorded as open, so `Close` is not called.
    if (std::erase(_activeOverlayTypes, type) > 0) overlay->Close();
    onComplete();
}

bool UIManager::IsOverlayOpen(OverlayTypes type) const {
    return std::ranges::find(_activeOverlayTypes, type) != _activeOverlayTypes.end();
}

void UIManager::ShowTransition(TransitionParticleTypes type) {
    if (int(type) < 0) type = Utilities::Extensions::PickRandom(_defaultTransitions);
    _transitions.at(type)->Open();
}
