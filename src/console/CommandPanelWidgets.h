#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

/// The eight builders with which the command panel makes everything it shows. Each hangs a new node under the parent
/// at scale 1 and returns it. Sizes are in the console canvas's units; an absent colour takes the builder's default.
namespace com::Quellar::InGameConsole::ViewElements::CommandPanelWidgets {

inline constexpr float FontSize = 48;

/// White by default; as wide as its text.
Text& CreateText(GameObject& parent, std::optional<Color> color = {}, bool richText = false,
                 Alignment alignment = Alignment::Center, bool bestFit = false);
/// Black by default; fills its parent.
Text& CreateStretchText(GameObject& parent, std::optional<Color> color = {}, bool richText = false,
                        Alignment alignment = Alignment::Center, bool bestFit = false);
/// As large as its text and a margin of 15; black text on white by default.
Button& CreateButton(GameObject& parent, std::string text, std::optional<Color> textColor = {},
                     std::optional<Color> backgroundColor = {});
/// One line; white text on blue by default. It takes a share of a row's spare width.
InputField& CreateInputField(GameObject& parent, std::optional<Color> textColor = {},
                             std::optional<Color> backgroundColor = {},
                             InputField::ContentType validation = InputField::ContentType::Standard);
/// White caption on blue, blue items on white, the chosen one marked grey, by default. Its list template
/// "~commandPanelDropdownSRect" rises from the drop-down's bottom edge when opened, at least as wide as the widest
/// option, and is drawn above the whole console.
Dropdown& CreateDropdown(GameObject& parent, std::vector<std::string> options, std::optional<Color> textColor = {},
                         std::optional<Color> backgroundColor = {}, std::optional<Color> selectableTextColor = {},
                         std::optional<Color> selectableBackgroundColor = {},
                         std::optional<Color> currentlySelectedBackgroundColor = {});
/// A row of `rowHeight` across the parent's width whose children share its spare width.
RowLayout& CreateHorizontalContainerLayoutGroup(GameObject& parent, float rowHeight, Alignment childAlignment,
                                                std::optional<Color> backgroundColor = {});
/// A column across the parent's width that sets its children's widths and leaves them their heights. It does not fit
/// its own height: the list it stands in gives it the height its children ask for.
ColumnLayout& CreateVerticalContainerLayoutGroup(GameObject& parent, Alignment childAlignment,
                                                 std::optional<Color> backgroundColor = {});
/// Two columns of cells, each half the parent's inner width as it is now, `rowHeight` tall.
GridLayout& CreateTableContainerLayoutGroup(GameObject& parent, float rowHeight, Alignment childAlignment,
                                            std::optional<Color> backgroundColor = {},
                                            std::optional<Vec2> spacing = {});

}  // namespace com::Quellar::InGameConsole::ViewElements::CommandPanelWidgets
