#include "sdk/utilities/InGamePopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

/// Above the developer overlay, which stands at 32766.
constexpr int PopupOrder = 32767;
const Color Window{0.13f, 0.12f, 0.18f, 1}, ButtonColor{0.32f, 0.3f, 0.45f, 1};

}  // namespace

void InGamePopups::ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                             const InGamePopup::ButtonInfo& closeButton,
                             const std::vector<InGamePopup::ButtonInfo>& buttons) {
    GameObject& root = GameObject::Create("~InGamePopup");
    Canvas& canvas = Canvas::AddTo(root, PopupOrder);
    const Ref<GameObject> popup = root;
    const auto close = [popup] {
        if (popup) popup->SetActive(false).Destroy();
    };

    Image::TouchArea(canvas, "~BGBlocker");
    Image& window = Image::Create(canvas, "~PopupWindow", Window).Spanning({0.06f, 0.2f}, {0.94f, 0.8f});
    Text& titleText = Text::Create(window, "~Title", title.Text, 64).AlongTop(120, 30);
    titleText.Style.Bold = true;
    if (title.Style) title.Style(titleText);
    Text& contentText = Text::Create(window, "~Content", content.Text, 44).Spanning({0, 0}, {1, 1}, {50, 170, 50, 200});
    contentText.Aligned(Alignment::TopLeft).Plain();
    if (content.Style) content.Style(contentText);

    auto& row = RowLayout::Create(window, "~Buttons", 30).Controlling(true, true).Expanding(true, false);
    row.AlongBottom(130, 40);
    row.Padded(Insets(50, 0));
    const auto addButton = [&](const InGamePopup::ButtonInfo& info, bool alwaysCloses) {
        Button& button = Button::Create(row, "~Button", nullptr, ButtonColor);
        button.Object().Add<LayoutElement>(Vec2(-1, 130), Vec2(1, -1));
        Text& label = Text::Create(button, "~Label", info.Text, 48).Unwrapped().Plain();
        if (info.Style) info.Style(label);
        const auto action = info.ClickAction;
        const bool closes = alwaysCloses || info.ClosesPopup;
        button.OnClick([action, closes, close] {
            if (action) action();
            if (closes) close();
        });
    };
    for (const auto& info : buttons) addButton(info, false);
    addButton(closeButton, true);
}
