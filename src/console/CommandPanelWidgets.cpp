#include "console/CommandPanelWidgets.h"

#include "console/InGameConsoleViewManager.h"
#include "engine/ui/Image.h"

namespace com::Quellar::InGameConsole::ViewElements::CommandPanelWidgets {
namespace {

const Color Blue{0, 0, 1, 1};
const Color Gray{0.5f, 0.5f, 0.5f, 1};

Text& MakeText(GameObject& parent, std::string name, Color color, bool richText, Alignment alignment, bool bestFit) {
    Text& text = Text::Create(parent, std::move(name), "", FontSize, color);
    text.Aligned(alignment);
    text.Style.RichText = richText;
    if (bestFit) text.BestFit(1);
    text.Object().SetLocalScale(1);
    return text;
}

/// Lays its object out again each time it becomes active.
void RelayoutOnEnable(GameObject& object) {
    object.Add<OnEnableCallback>().SetCallback([&object] { Layout::Rebuild(object); });
}

Image& ContainerBackground(GameObject& parent, std::string name, std::optional<Color> color) {
    Image& background = Image::Create(parent, std::move(name), color.value_or(Colors::Clear));
    background.Object().SetLocalScale(1);
    auto& rectangle = background.Rectangle();
    rectangle.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 1});
    rectangle.SetAnchoredPosition({0, 0});
    return background;
}

}  // namespace

Text& CreateText(GameObject& parent, std::optional<Color> color, bool richText, Alignment alignment, bool bestFit) {
    Text& text = MakeText(parent, "~text", color.value_or(Colors::White), richText, alignment, bestFit);
    // Where the parent's layout sets the widths, a fitter of its own would fight it.
    const auto* layout = parent.Get<LinearLayout>();
    if (!layout || !layout->ControlWidth) text.Object().Add<SizeFitter>(true, false);
    return text;
}

Text& CreateStretchText(GameObject& parent, std::optional<Color> color, bool richText, Alignment alignment,
                        bool bestFit) {
    return MakeText(parent, "~innerText", color.value_or(Colors::Black), richText, alignment, bestFit).Stretched();
}

Button& CreateButton(GameObject& parent, std::string text, std::optional<Color> textColor,
                     std::optional<Color> backgroundColor) {
    Button& button = Button::Create(parent, "~commandPanelButton", nullptr, backgroundColor.value_or(Colors::White));
    button.Object().SetLocalScale(1);
    button.Object().Add<RowLayout>(0.f, Alignment::Center).Padded(15).Controlling(true, true).Expanding(false, false);
    button.Object().Add<SizeFitter>(true, true);
    Text& label = CreateStretchText(button, textColor.value_or(Colors::Black), false, Alignment::Center, false);
    label.Unwrapped();
    label.Object().Add<SizeFitter>(true, true);
    label.SetText(std::move(text));
    return button;
}

InputField& CreateInputField(GameObject& parent, std::optional<Color> textColor, std::optional<Color> backgroundColor,
                             InputField::ContentType validation) {
    InputField& field = InputField::Create(parent, "~commandPanelInputField", "", FontSize);
    field.Object().SetLocalScale(1);
    field.Object().Get<Image>()->SetColor(backgroundColor.value_or(Blue));
    field.TextComponent->SetColor(textColor.value_or(Colors::White));
    field.TextComponent->Aligned(Alignment::Center);
    if (field.Caret) field.Caret->SetColor(textColor.value_or(Colors::White));
    field.Content = validation;
    field.Object().Add<LayoutElement>(Vec2(-1), Vec2(1, -1));
    return field;
}

Dropdown& CreateDropdown(GameObject& parent, std::vector<std::string> options, std::optional<Color> textColor,
                         std::optional<Color> backgroundColor, std::optional<Color> selectableTextColor,
                         std::optional<Color> selectableBackgroundColor,
                         std::optional<Color> currentlySelectedBackgroundColor) {
    Dropdown& dropdown = Dropdown::Create(parent, "~commandPanelDropdown", std::move(options), FontSize);
    dropdown.Object().SetLocalScale(1);
    dropdown.Object().Get<Image>()->SetColor(backgroundColor.value_or(Blue));
    dropdown.Caption->SetColor(textColor.value_or(Colors::White));
    if (GameObject* arrow = dropdown.Object().Find("Arrow")) {
        if (auto* image = arrow->Get<Image>()) image->SetColor(textColor.value_or(Colors::White));
    }
    dropdown.ItemTextColor = selectableTextColor.value_or(Blue);
    dropdown.ItemColor = selectableBackgroundColor.value_or(Colors::White);
    dropdown.ChosenItemColor = currentlySelectedBackgroundColor.value_or(Gray);
    return dropdown;
}

RowLayout& CreateHorizontalContainerLayoutGroup(GameObject& parent, float rowHeight, Alignment childAlignment,
                                                std::optional<Color> backgroundColor) {
    Image& background = ContainerBackground(parent, "~commandPanelHContainer", backgroundColor);
    background.Rectangle().SetSizeDelta({0, rowHeight});
    GameObject& object = background.Object();
    object.Add<LayoutElement>(Vec2(-1, rowHeight));
    auto& row = object.Add<RowLayout>(25.f, childAlignment)
                    .Padded(Insets(25, 15, 25, 15))
                    .Controlling(false, true)
                    .Expanding(true, false);
    RelayoutOnEnable(object);
    return row;
}

ColumnLayout& CreateVerticalContainerLayoutGroup(GameObject& parent, Alignment childAlignment,
                                                 std::optional<Color> backgroundColor) {
    Image& background = ContainerBackground(parent, "~commandPanelVContainer", backgroundColor);
    GameObject& object = background.Object();
    // The column spans its parent; its children each take the column's width and the height they ask for.
    auto& column = object.Add<ColumnLayout>(25.f, childAlignment)
                       .Padded(Insets(25, 15, 25, 15))
                       .Controlling(true, true)
                       .Expanding(true, false);
    object.Add<SizeFitter>(false, true);
    RelayoutOnEnable(object);
    return column;
}

GridLayout& CreateTableContainerLayoutGroup(GameObject& parent, float rowHeight, Alignment childAlignment,
                                            std::optional<Color> backgroundColor, std::optional<Vec2> spacing) {
    Image& background = ContainerBackground(parent, "~commandPanelGContainer", backgroundColor);
    background.Rectangle().SetSizeDelta({0, 0});
    GameObject& object = background.Object();
    float width = RectTransform::Of(parent).Size().x;
    if (const auto* layout = parent.Get<LayoutGroup>()) width -= layout->Padding.left + layout->Padding.right;
    const Vec2 gap = spacing.value_or(Vec2(0));
    auto& table = object.Add<GridLayout>(Vec2((width - gap.x) / 2, rowHeight), gap, 2);
    table.ChildAlignment = childAlignment;
    table.Padding = Insets(0, 15, 0, 15);
    object.Add<SizeFitter>(false, true);
    RelayoutOnEnable(object);
    return table;
}

}  // namespace com::Quellar::InGameConsole::ViewElements::CommandPanelWidgets
