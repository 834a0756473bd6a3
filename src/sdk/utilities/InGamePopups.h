#pragma once

#include <functional>
#include <string>
#include <vector>

class Text;

namespace InGamePopup {

using Styling = std::function<void(Text&)>;

struct TitleInfo {
    std::string Text;
    Styling Style;
};
struct ContentInfo {
    std::string Text;
    Styling Style;
};
struct ButtonInfo {
    std::string Text = "OK";
    std::function<void()> ClickAction;
    Styling Style;
    bool ClosesPopup = true;
};

}  // namespace InGamePopup

/// Simple modal popups drawn in code, above the game and the developer overlay.
namespace InGamePopups {

/// A title, a text, one button per entry of `buttons` (its action, then closing when it asks to) and last the close
/// button (its action, then closing).
void ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
               const InGamePopup::ButtonInfo& closeButton, const std::vector<InGamePopup::ButtonInfo>& buttons = {});

}  // namespace InGamePopups
