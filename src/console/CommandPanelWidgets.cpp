#include "console/CommandPanelWidgets.h"

#include "console/InGameConsoleViewManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace com::Quellar::InGameConsole::ViewElements::CommandPanelWidgets {
namespace {

const Color Blue{0, 0, 1, 1};
const Color Gray{0.5f, 0.5f, 0.5f, 1};
/// One above the console's canvas.
constexpr int DropdownListOrder = 32767;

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
    // A plain box that takes the touches, and one line of text over the whole of it: no placeholder, no inset.
    Image& background = Image::Create(parent, "~commandPanelInputField", backgroundColor.value_or(Blue));
    GameObject& object = background.Object();
    object.SetLocalScale(1);
    // A text longer than the box shows no further than its edges, rather than over the row's buttons.
    object.Add<RectMask>();
    InputField& field = object.Add<InputField>();
    field.ShowingIn(CreateStretchText(object, textColor.value_or(Colors::White), false, Alignment::Center, false));
    field.Content = validation;
    object.Add<LayoutElement>(Vec2(-1), Vec2(1, -1));
    return field;
}

Dropdown& CreateDropdown(GameObject& parent, std::vector<std::string> options, std::optional<Color> textColor,
                         std::optional<Color> backgroundColor, std::optional<Color> selectableTextColor,
                         std::optional<Color> selectableBackgroundColor,
                         std::optional<Color> currentlySelectedBackgroundColor) {
    // The control: a fitted row around its caption, like a button's.
    Image& background = Image::Create(parent, "~commandPanelDropdown", backgroundColor.value_or(Blue));
    GameObject& object = background.Object();
    object.SetLocalScale(1);
    Dropdown& dropdown = object.Add<Dropdown>();
    object.Add<SizeFitter>(true, false);
    object.Add<RowLayout>(0.f, Alignment::Center).Padded(15).Controlling(true, true).Expanding(false, false);
    Text& caption = CreateStretchText(object, textColor.value_or(Colors::White), false, Alignment::Center, false);
    caption.Unwrapped();
    caption.Object().Add<SizeFitter>(true, true);
    dropdown.Caption = caption;

    // The list's template, hidden until the list opens. It stays out of the control's row and keeps no clipping of
    // its own; the drop-down flips it over and widens it where the screen or an option asks for it.
    ScrollView& list = ScrollView::Create(object, "~commandPanelDropdownSRect");
    list.Horizontal = false;
    list.Object().SetLocalScale(1);
    list.Object().Get<RectMask>()->SetEnabled(false);
    list.Object().Add<LayoutElement>().IgnoreLayout = true;
    list.Rectangle().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 0});
    list.Rectangle().SetAnchoredPosition({0, 0});
    GameObject& content = list.Content->Object();
    content.Name = "~commandPanelDropdownContent";
    content.Add<Image>().SetColor(Colors::Clear);
    list.Content->SetAnchors({0, 0}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    list.Content->SetAnchoredPosition({0, 0});

    // The item, as tall as the caption's line.
    dropdown.SetOptions(std::move(options));
    const float itemHeight = Layout::Measure(caption.Object(), 1).preferred;
    const Color itemText = selectableTextColor.value_or(Blue);
    const Color itemBackground = selectableBackgroundColor.value_or(Colors::White);
    const Color chosen = currentlySelectedBackgroundColor.value_or(Gray);
    dropdown.MakeItem = [itemHeight, itemText, itemBackground, chosen](GameObject& under) -> Toggle& {
        GameObject& item = under.Child("~commandPanelDropdownItem");
        item.SetLocalScale(1);
        Toggle& toggle = item.Add<Toggle>();
        toggle.Rectangle().SetAnchors({0, 0.5f}, {1, 0.5f}).SetSizeDelta({0, itemHeight});
        toggle.PressedScale = 1;
        toggle.TargetGraphic = Image::Create(item, "~commandPanelDropdownItemBG", itemBackground).Stretched();
        toggle.Checkmark = Image::Create(item, "~commandPanelDropdownItemBGSelected", chosen).Stretched().Untouchable();
        CreateStretchText(item, itemText, false, Alignment::Center, false).Unwrapped();
        return toggle;
    };
    dropdown.Template = list.Rectangle();
    dropdown.TemplateItem = dropdown.MakeItem(content);

    // The open list is drawn above the console's own canvas, and takes up its order again each time it is shown.
    Canvas& layer = list.Object().Add<Canvas>();
    layer.SortingOrder = DropdownListOrder;
    layer.OverrideSorting = true;
    list.Object().Add<OnEnableCallback>().SetCallback([&layer] {
        layer.OverrideSorting = true;
        layer.SortingOrder = DropdownListOrder;
    });
    list.Object().SetActive(false);
    return dropdown;
}

RowLayout& CreateHorizontalContainerLayoutGroup(GameObject& parent, float rowHeight, Alignment childAlignment,
                                                std::optional<Color> backgroundColor) {
    Image& background = ContainerBackground(parent, "~commandPanelHContainer", backgroundColor);
    background.Rectangle().SetSizeDelta({0, rowHeight});
    GameObject& object = background.Object();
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
    background.Rectangle().SetSizeDelta({0, 0});
    GameObject& object = background.Object();
    auto& column = object.Add<ColumnLayout>(25.f, childAlignment)
                       .Padded(Insets(25, 15, 25, 15))
                       .Controlling(true, false)
                       .Expanding(false, false);
    RelayoutOnEnable(object);
    return column;
}

GridLayout& CreateTableContainerLayoutGroup(GameObject& parent, float rowHeight, Alignment childAlignment,
                                            std::optional<Color> backgroundColor, std::optional<Vec2> spacing) {
    Image& background = ContainerBackground(parent, "~commandPanelGContainer", backgroundColor);
    background.Rectangle().SetSizeDelta({0, 0});
    GameObject& object = background.Object();
    // Two cells take the parent's width inside its margins, less the gap between them: a cell of half the whole width
    // would make the table wider than the room its parent has for it.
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
