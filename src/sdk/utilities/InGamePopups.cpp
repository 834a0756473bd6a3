#include "sdk/utilities/InGamePopups.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "sdk/bus/SDKLog.h"

namespace {

constexpr std::string_view TemplatePath = "InGamePopups/InGamePopupTemplate",
                           ChineseFontPath = "InGamePopups/ChineseFont";
/// Above the developer overlay, which stands at 32766.
constexpr int PopupOrder = 32767;
const Color Window{0.13f, 0.12f, 0.18f, 1}, ButtonColor{0.32f, 0.3f, 0.45f, 1};

Template<InGamePopup> _currentTemplate_value;

/// The window the SDK ships: a dark card in the middle of the screen over a blocker, its buttons in a row below.
InGamePopup& BuildPopupTemplate(GameObject& root) {
    InGamePopup& popup = root.Add<InGamePopup>();
    Canvas& canvas = Canvas::AddTo(root, PopupOrder);
    popup._canvas = canvas;
    popup._bgBlocker = Image::TouchArea(canvas, "~BGBlocker");
    Image& window = Image::Create(canvas, "~PopupWindow", Window).Spanning({0.06f, 0.2f}, {0.94f, 0.8f});
    popup._popupWindowBG = window;
    popup._popupWindowRT = window.Object().Get<RectTransform>();
    Text& title = Text::Create(window, "~Title", "", 64).AlongTop(120, 30);
    title.Style.Bold = true;
    popup._titleText = title;
    popup._contentText = Text::Create(window, "~Content", "", 44)
                             .Spanning({0, 0}, {1, 1}, {50, 170, 50, 200})
                             .Aligned(Alignment::TopLeft);
    popup._contentText->Touchable().Object().Add<TMPLinkHandler>();

    auto& row = RowLayout::Create(window, "~Buttons", 30).Controlling(true, true).Expanding(true, false);
    row.AlongBottom(130, 40);
    row.Padded(Insets(50, 0));
    popup._buttonsField = row.Object();
    popup._exampleButtonObject = Template<Button>("~Button", [](GameObject& button) -> Button& {
        Image& face = button.Add<Image>();
        face.Rectangle();
        face.Tinted(ButtonColor);
        Button& made = button.Add<Button>();
        button.Add<LayoutElement>(Vec2(-1, 130), Vec2(1, -1));
        Text::Create(button, "~Label", "", 48).Unwrapped();
        return made;
    });
    return popup;
}

void GiveDefaultFonts(GameObject& root) {
    for (Text* label : root.GetAllInChildren<Text>(true)) {
        if (!label->Style.Font) label->Style.Font = Font::Default();
    }
}

/// A template whose labels that it leaves without a font get the default one.
template <class T>
Template<T> WithDefaultFonts(Template<T> recipe) {
    return {recipe.Name(), [recipe](GameObject& root) -> T& {
                T& made = recipe.Build(root);
                GiveDefaultFonts(root);
                return made;
            }};
}

/// The popup's own labels and those of every button made from it get the default font where they have none. With
/// a fallback, the font of its first label gains it, once: every label set in that font gains it with it.
Template<InGamePopup> Prepared(Template<InGamePopup> recipe, FontPtr fallback) {
    return {recipe.Name(), [recipe, fallback](GameObject& root) -> InGamePopup& {
                InGamePopup& popup = recipe.Build(root);
                GiveDefaultFonts(root);
                if (popup._exampleButtonObject)
                    popup._exampleButtonObject = WithDefaultFonts(std::move(popup._exampleButtonObject));
                // Every label has a font by now.
                const Text* first = root.GetInChildren<Text>(true);
                if (fallback && first && !std::ranges::count(first->Style.Font->FallbackFonts(), fallback))
                    first->Style.Font->AddFallbackFont(fallback);
                return popup;
            }};
}

}  // namespace

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, const ButtonInfo& closeButton,
                            const std::vector<ButtonInfo>& buttons) {
    if (title.Styling) title.Styling(*_titleText);
    if (content.Styling) content.Styling(*_contentText);
    _titleText->SetText(title.Text);
    _contentText->SetText(content.Text);

    for (const ButtonInfo& info : buttons) {
        Button& button = AddButton(info);
        if (info.ClosesPopup) button.OnClick(this, &InGamePopup::Close);
    }
    const ButtonInfo ok("OK", nullptr);
    AddButton(closeButton.IsDefault() ? ok : closeButton).OnClick(this, &InGamePopup::Close);
}

Button& InGamePopup::AddButton(const ButtonInfo& info) {
    Button& button = _exampleButtonObject.Instantiate(*_buttonsField);
    button.Object().SetActive(false);
    if (info.ClickAction) button.OnClick([action = info.ClickAction] { action(); });
    Text& label = *button.Object().GetInChildren<Text>(true);
    if (info.Styling) info.Styling(label);
    label.SetText(info.Text);
    button.Object().SetActive(true);
    return button;
}

void InGamePopup::Close() {
    Object().SetActive(false);
    Object().Destroy();
}

void InGamePopups::ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                             const InGamePopup::ButtonInfo& closeButton,
                             const std::vector<InGamePopup::ButtonInfo>& buttons) {
    // Built switched off, filled, then switched on, so that it wakes with its texts and buttons in place.
    const Template<InGamePopup>& recipe = _currentTemplate();
    if (!recipe) return;
    InGamePopup* made = nullptr;
    InstantiateTree("~InGamePopup", nullptr, [&](GameObject& root) {
        made = &recipe.Build(root);
        root.SetActive(false);
    });
    made->ShowPopup(title, content, closeButton, buttons);
    made->Object().SetActive(true);
}

void InGamePopups::SetPopupTemplate(Template<InGamePopup>& inGamePopup, bool forceAddChineseFallbackFontOfThePackage) {
    if (!inGamePopup) return QuellarSDK::LogError("Popup Template is NULL!");
    const bool current = forceAddChineseFallbackFontOfThePackage;
    // A template knows its labels only as it builds them, so the Chinese face joins its first label's font then.
    inGamePopup = Prepared(std::move(inGamePopup), current ? Font::Load(ChineseFontPath) : nullptr);
    if (current) _currentTemplate_value = inGamePopup;
}

const Template<InGamePopup>& InGamePopups::_currentTemplate() {
    if (!_currentTemplate_value) {
        Template<InGamePopup> shipped = LoadTemplate(TemplatePath);
        SetPopupTemplate(shipped, true);
    }
    return _currentTemplate_value;
}

Template<InGamePopup> InGamePopups::LoadTemplate(std::string_view path) {
    if (path != TemplatePath) return {};
    return {"~InGamePopup", &BuildPopupTemplate};
}

void TMPLinkHandler::OnPointerClick(const PointerEvent& event) {
    const Text* text = Object().Get<Text>();
    if (!text) return;
    if (const auto link = text->LinkAt(event.position)) Application::OpenUrl(*link);
}
