#pragma once

#include <string>
#include <vector>

#include "screens/OverlayUI.h"

class Animator;
class Graphic;
class Text;

/// Says what a level is about as it becomes playable, when descriptions are switched on.
class MiniGameDescriptionOverlayUI : public OverlayUI {
public:
    Ref<Text> _descriptionText;
    /// The trigger "Show" plays a clip that ends by calling `OnDescriptionFadedAway`.
    Ref<Animator> _animator;
    /// Switched off while the chest room is open.
    std::vector<Ref<Graphic>> _maskableGraphics;

    /// Does nothing for an empty text or while descriptions are off.
    static void ShowDescription(const std::string& text);
    /// Shows the running level's description again, unless it has already faded away.
    static void RestartDescription();

    void OnDescriptionFadedAway() { _isAlreadyFinished = true; }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void OnFrontMicroGameFinished();
    void SetGraphicsEnabled(bool enabled);

    static inline Ref<MiniGameDescriptionOverlayUI> _instance;
    static inline bool _isAlreadyFinished = false;
};
