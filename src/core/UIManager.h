#pragma once

#include <map>

#include "base/Value.h"
#include "engine/scene/GameObject.h"

enum class OverlayTypes;
enum class PanelTypes;
enum class PopupTypes;
enum class TransitionParticleTypes;
class Canvas;
class Floating3DItemOverlayUIsHandler;
class OverlayUI;
class PanelUI;
class PopupUI;
class TransitionUI;

/// The registry of the screens below its object. Its records, not the screens' own state, say what it treats as open.
/// A key without a screen throws `std::out_of_range`, except in `OpenPanel` and `ClosePanel`. An `onComplete` runs
/// whether or not anything changed.
class UIManager : public Component {
public:
    PanelTypes _startPanel{};
    /// What a negative transition key picks from.
    std::vector<TransitionParticleTypes> _defaultTransitions;
    Ref<::Canvas> _canvas;
    Ref<Floating3DItemOverlayUIsHandler> _floating3DItemOverlayUIsHandler;
    /// These only keep the hierarchy tidy.
    Ref<GameObject> PanelsParent, PopupParent, OverlaysParent, TransitionParent, Floating3DItemOverlayUIsHandlerParent;

    static std::optional<PanelTypes> ActivePanelType() { return _activePanelType; }
    static std::optional<PopupTypes> ActivePopupType() { return _activePopupType; }
    /// In the order they were opened.
    static std::vector<OverlayTypes> ActiveOverlayTypes() { return _activeOverlayTypes; }
    Ref<::Canvas> Canvas() const { return _canvas; }
    const std::map<TransitionParticleTypes, Ref<TransitionUI>>& Transitions() const { return _transitions; }

    /// Throws when two screens of a family share a key.
    void Initialize();

    void ChangePanel(PanelTypes type, const Action& onComplete = {});
    /// These two leave `ActivePanelType` as it is.
    void OpenPanel(PanelTypes type, const Action& onComplete = {});
    void ClosePanel(PanelTypes type, const Action& onComplete = {});
    /// Closes the active popup first, even when it is the same one.
    void ChangeToPopup(PopupTypes type, const Value& parameters = {}, const Action& onComplete = {});
    void CloseCurrentPopup(const Action& onComplete = {});
    void OpenOverlay(OverlayTypes type, const Action& onComplete = {});
    void CloseOverlay(OverlayTypes type, const Action& onComplete = {});
    bool IsOverlayOpen(OverlayTypes type) const;
    /// A transition closes itself.
    void ShowTransition(TransitionParticleTypes type);

    /// Null when the screen is not a T.
    template <class T>
    Ref<T> GetPanelUI(PanelTypes type) const {
        return dynamic_cast<T*>(_panels.at(type).Get());
    }
    template <class T>
    Ref<T> GetOverlayUI(OverlayTypes type) const {
        return dynamic_cast<T*>(_overlays.at(type).Get());
    }

private:
    static inline std::optional<PanelTypes> _activePanelType;
    static inline std::optional<PopupTypes> _activePopupType;
    static inline std::vector<OverlayTypes> _activeOverlayTypes;

    std::map<PanelTypes, Ref<PanelUI>> _panels;
    std::map<PopupTypes, Ref<PopupUI>> _popups;
    std::map<OverlayTypes, Ref<OverlayUI>> _overlays;
    std::map<TransitionParticleTypes, Ref<TransitionUI>> _transitions;
};
