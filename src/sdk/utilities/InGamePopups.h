#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Template.h"

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;

/// A modal message window: a title, a text, any number of extra buttons and a close button, each text styled by an
/// optional callback. One component on each popup, filled by `ShowPopup`; it lives until a closing button is pressed.
class InGamePopup : public Component {
public:
    /// Runs on the label before its text is set, so it may change the look without losing the text. Title, content
    /// and button labels all read rich-text tags.
    using Styling = std::function<void(Text&)>;

    struct TitleInfo {
        std::string Text;
        InGamePopup::Styling Styling;
        TitleInfo(std::string text, InGamePopup::Styling styling = {})
            : Text(std::move(text)), Styling(std::move(styling)) {}
    };
    struct ContentInfo {
        std::string Text;
        InGamePopup::Styling Styling;
        ContentInfo(std::string text, InGamePopup::Styling styling = {})
            : Text(std::move(text)), Styling(std::move(styling)) {}
    };
    struct ButtonInfo {
        std::string Text;
        std::function<void()> ClickAction;
        InGamePopup::Styling Styling;
        bool _notDefault = false;
        /// A press also closes the popup, after the click action.
        bool ClosesPopup = false;

        /// The default record, which stands for "OK" as a close button.
        ButtonInfo() = default;
        ButtonInfo(std::string text, std::function<void()> clickAction, InGamePopup::Styling styling = {},
                   bool closesPopup = false)
            : Text(std::move(text)),
              ClickAction(std::move(clickAction)),
              Styling(std::move(styling)),
              _notDefault(true),
              ClosesPopup(closesPopup) {}
        bool IsDefault() const { return !_notDefault; }
    };

    Ref<Canvas> _canvas;
    /// Covers the screen behind the window and takes every touch.
    Ref<Image> _bgBlocker;
    Ref<RectTransform> _popupWindowRT;
    Ref<Image> _popupWindowBG;
    Ref<Text> _titleText, _contentText;
    /// Receives the buttons, in the order they are made.
    Ref<GameObject> _buttonsField;
    /// A button with a text label among its children.
    Template<Button> _exampleButtonObject;

    /// The extra buttons in order, then the close button, which always closes. A default close button is "OK".
    void ShowPopup(const TitleInfo& title, const ContentInfo& content, const ButtonInfo& closeButton,
                   const std::vector<ButtonInfo>& buttons = {});

protected:
    void OnCreate() override { OnAwake(); }
    /// The hooks of derived popups; `OnStart` is the engine's own first-frame hook.
    virtual void OnAwake() {}
    void OnStart() override {}

private:
    Button& AddButton(const ButtonInfo& info);
    void Close();
};

/// Shows popups made from the current template, the one at "InGamePopups/InGamePopupTemplate" unless another was set.
namespace InGamePopups {

/// Every call makes a popup of its own; several can be open at once.
void ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
               const InGamePopup::ButtonInfo& closeButton, const std::vector<InGamePopup::ButtonInfo>& buttons = {});
/// Prepares a template in place: every label that it leaves without a font gets the default one. With the flag it
/// becomes current, and the font of its first label gains the Chinese face at "InGamePopups/ChineseFont" as a
/// fallback. An empty one is refused with an error line.
void SetPopupTemplate(Template<InGamePopup>& inGamePopup, bool forceAddChineseFallbackFontOfThePackage);
const Template<InGamePopup>& _currentTemplate();

/// The templates that the SDK ships, by their resource path; empty for any other path.
Template<InGamePopup> LoadTemplate(std::string_view path);

}  // namespace InGamePopups

/// Opens the link of its label's text under a click in the system browser.
class TMPLinkHandler : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};
