#include "console/CommandPanelWidgets.h"
#include "console/Overlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::string> NamesBelow(const GameObject& object) {
    std::vector<std::string> names;
    for (const GameObject* child : object.Children()) names.push_back(child->Name);
    return names;
}

GameObject& Child(const GameObject& object, std::string_view name) {
    for (GameObject* child : object.Children()) {
        if (child->Name == name) return *child;
    }
    throw std::runtime_error("No " + std::string(name) + " below " + object.Name);
}

struct WidgetTree : Overlay {};

/// A method's block as the command panel builds it, walked node by node: the column, its title, the parameter table
/// with its name and drop-down, the drop-down's hidden list template with its content and item, and the "Call" row.
TEST_F(WidgetTree, AMethodBlockHasTheNamedNodesAndSettingsOfItsBuilders) {
    OpenCommands();
    GameObject& block = Block("Firebase Log Level");
    ASSERT_THAT(NamesBelow(block), ElementsAre("~text", "~commandPanelGContainer", "~commandPanelHContainer"));

    // The column sets its children's widths only. (The list's layout places it, and the column places the rest.)
    const auto& column = *block.Get<ColumnLayout>();
    EXPECT_EQ(column.Spacing, 25);
    EXPECT_EQ(column.Padding.left, 25);
    EXPECT_EQ(column.Padding.right, 25);
    EXPECT_EQ(column.Padding.top, 15);
    EXPECT_EQ(column.Padding.bottom, 15);
    EXPECT_EQ(column.ChildAlignment, Alignment::Left);
    EXPECT_TRUE(column.ControlWidth);
    EXPECT_FALSE(column.ControlHeight);
    EXPECT_FALSE(column.ExpandWidth);
    EXPECT_FALSE(column.ExpandHeight);
    EXPECT_EQ(block.Get<SizeFitter>(), nullptr);
    EXPECT_NE(block.Get<OnEnableCallback>(), nullptr);
    EXPECT_EQ(block.Get<Image>()->GetColor(), InGameConsoleCommandsPanel::_containerEvenBGColor);

    // The table: two columns of cells as wide as half the block's inner width, fitted in height.
    GameObject& table = Child(block, "~commandPanelGContainer");
    EXPECT_THAT(NamesBelow(table), ElementsAre("~innerText", "~commandPanelDropdown"));
    const auto& grid = *table.Get<GridLayout>();
    EXPECT_EQ(grid.Columns, 2);
    EXPECT_EQ(grid.CellSize, Vec2((RectTransform::Of(block).Size().x - 50) / 2, 96));
    EXPECT_EQ(grid.Spacing, Vec2(0, 5));
    EXPECT_EQ(grid.Padding.top, 15);
    EXPECT_EQ(grid.Padding.bottom, 15);
    EXPECT_EQ(grid.Padding.left, 0);
    EXPECT_EQ(grid.Padding.right, 0);
    ASSERT_NE(table.Get<SizeFitter>(), nullptr);
    EXPECT_FALSE(table.Get<SizeFitter>()->FitWidth);
    EXPECT_TRUE(table.Get<SizeFitter>()->FitHeight);
    EXPECT_NE(table.Get<OnEnableCallback>(), nullptr);
    // Inside the block's margins, so that nothing of the table stands out of the block.
    EXPECT_LE(RectTransform::Of(block).Size().x, RectTransform::Of(*block.Parent()).Size().x);

    // The drop-down: a fitted row around its caption, and the hidden list template beside it.
    GameObject& control = Child(table, "~commandPanelDropdown");
    ASSERT_THAT(NamesBelow(control), ElementsAre("~innerText", "~commandPanelDropdownSRect"));
    const auto& controlRow = *control.Get<RowLayout>();
    EXPECT_EQ(controlRow.Padding.left, 15);
    EXPECT_EQ(controlRow.Padding.top, 15);
    EXPECT_TRUE(controlRow.ControlWidth && controlRow.ControlHeight);
    EXPECT_FALSE(controlRow.ExpandWidth || controlRow.ExpandHeight);
    EXPECT_EQ(controlRow.ChildAlignment, Alignment::Center);
    ASSERT_NE(control.Get<SizeFitter>(), nullptr);
    EXPECT_TRUE(control.Get<SizeFitter>()->FitWidth);
    EXPECT_FALSE(control.Get<SizeFitter>()->FitHeight);
    EXPECT_EQ(control.Get<Image>()->GetColor(), Color(0, 0, 1, 1));
    Dropdown& dropdown = *control.Get<Dropdown>();
    EXPECT_EQ(&dropdown.Caption->Object(), &Child(control, "~innerText"));
    EXPECT_EQ(dropdown.Caption->GetColor(), Colors::White);
    EXPECT_EQ(dropdown.Caption->GetText(), "Verbose");

    GameObject& list = Child(control, "~commandPanelDropdownSRect");
    EXPECT_FALSE(list.ActiveSelf());
    ASSERT_THAT(NamesBelow(list), ElementsAre("~commandPanelDropdownContent"));
    const RectTransform& listRect = RectTransform::Of(list);
    EXPECT_EQ(listRect.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(listRect.AnchorMax(), Vec2(1, 0));
    EXPECT_EQ(listRect.Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(listRect.AnchoredPosition(), Vec2(0));
    EXPECT_TRUE(list.Get<LayoutElement>()->IgnoreLayout);
    EXPECT_FALSE(list.Get<RectMask>()->Enabled());
    EXPECT_TRUE(list.Get<ScrollView>()->Vertical);
    EXPECT_FALSE(list.Get<ScrollView>()->Horizontal);
    ASSERT_NE(list.Get<Canvas>(), nullptr);
    EXPECT_TRUE(list.Get<Canvas>()->OverrideSorting);
    EXPECT_EQ(list.Get<Canvas>()->SortingOrder, 32767);

    GameObject& content = Child(list, "~commandPanelDropdownContent");
    EXPECT_EQ(&list.Get<ScrollView>()->Content->Object(), &content);
    EXPECT_EQ(RectTransform::Of(content).AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(RectTransform::Of(content).AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(content.Get<Image>()->GetColor().a, 0);
    EXPECT_THAT(NamesBelow(content), ElementsAre("~commandPanelDropdownItem"));

    GameObject& item = Child(content, "~commandPanelDropdownItem");
    ASSERT_THAT(NamesBelow(item),
                ElementsAre("~commandPanelDropdownItemBG", "~commandPanelDropdownItemBGSelected", "~innerText"));
    const Toggle& toggle = *item.Get<Toggle>();
    EXPECT_EQ(toggle.TargetGraphic.Get(), Child(item, "~commandPanelDropdownItemBG").Get<Image>());
    EXPECT_EQ(toggle.Checkmark.Get(), Child(item, "~commandPanelDropdownItemBGSelected").Get<Image>());
    EXPECT_EQ(Child(item, "~commandPanelDropdownItemBG").Get<Image>()->GetColor(), Colors::White);
    EXPECT_EQ(Child(item, "~commandPanelDropdownItemBGSelected").Get<Image>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Child(item, "~innerText").Get<Text>()->GetColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(RectTransform::Of(item).AnchorMin(), Vec2(0, 0.5f));
    EXPECT_EQ(RectTransform::Of(item).AnchorMax(), Vec2(1, 0.5f));
    EXPECT_EQ(RectTransform::Of(item).Size().y, Layout::Measure(dropdown.Caption->Object(), 1).preferred);
    for (const char* part : {"~commandPanelDropdownItemBG", "~commandPanelDropdownItemBGSelected", "~innerText"}) {
        EXPECT_EQ(RectTransform::Of(Child(item, part)).AnchorMin(), Vec2(0, 0)) << part;
        EXPECT_EQ(RectTransform::Of(Child(item, part)).AnchorMax(), Vec2(1, 1)) << part;
    }

    // The row of "Call", which leaves its children's widths alone.
    GameObject& row = Child(block, "~commandPanelHContainer");
    EXPECT_EQ(RectTransform::Of(row).Size().y, 96);
    const auto& rowLayout = *row.Get<RowLayout>();
    EXPECT_EQ(rowLayout.Spacing, 25);
    EXPECT_FALSE(rowLayout.ControlWidth);
    EXPECT_TRUE(rowLayout.ControlHeight);
    EXPECT_TRUE(rowLayout.ExpandWidth);
    EXPECT_FALSE(rowLayout.ExpandHeight);
    EXPECT_EQ(row.Get<LayoutElement>(), nullptr);
    EXPECT_THAT(NamesBelow(row), ElementsAre("~commandPanelButton"));

    // Opened, the list shows every option whole, the chosen one marked, and takes its drawing order up again.
    list.Get<Canvas>()->OverrideSorting = false;
    Press(dropdown);
    ASSERT_TRUE(list.ActiveSelf());
    EXPECT_TRUE(list.Get<Canvas>()->OverrideSorting);
    std::vector<std::string> shown;
    Vec2 info{0};
    for (const GameObject* option : content.Children()) {
        if (!option->ActiveSelf()) continue;
        const Text& text = *option->GetInChildren<Text>();
        shown.push_back(text.GetText());
        if (text.GetText() == "Info") info = text.ScreenCenter();
        EXPECT_LE(Layout::Measure(text.Object(), 0).preferred, text.Rectangle().Size().x) << text.GetText();
        EXPECT_EQ(option->Get<Toggle>()->IsOn(), text.GetText() == "Verbose");
    }
    EXPECT_THAT(shown, ElementsAre("Verbose", "Debug", "Info", "Warning", "Error", "Assert"));
    Tap(info);
    EXPECT_EQ(dropdown.Caption->GetText(), "Info");
    EXPECT_FALSE(list.ActiveSelf());
    EXPECT_THAT(NamesBelow(content), ElementsAre("~commandPanelDropdownItem"));
}

/// The builders on their own, in a parent of known size.
TEST_F(WidgetTree, ATableKeepsTheCellsOfItsParentsWidthWhenMadeAndAButtonFitsItsText) {
    GameObject& canvas = Canvas::Create(GameObject::Create("Interface"), "Canvas").Object();
    GameObject& parent = RectTransform::Create(canvas, "Parent").Sized({400, 300}).Object();
    GridLayout& table = CommandPanelWidgets::CreateTableContainerLayoutGroup(parent, 96, Alignment::Center);
    EXPECT_EQ(table.CellSize, Vec2(200, 96));
    RectTransform::Of(parent).SetSizeDelta({600, 300});
    Frames(1);
    EXPECT_EQ(table.CellSize, Vec2(200, 96));

    RowLayout& row = CommandPanelWidgets::CreateHorizontalContainerLayoutGroup(parent, 96, Alignment::Center);
    Button& call = CommandPanelWidgets::CreateButton(row.Object(), "Call");
    Frames(1);
    const Text& label = *call.Object().GetInChildren<Text>();
    EXPECT_EQ(call.Rectangle().Size().x, Layout::Measure(label.Object(), 0).preferred + 30);
}

/// The count of "Set Buffered Log Count" in its parameter table: a plain blue box that takes the touches, and over the
/// whole of it one line of white text at the panel's size, with no placeholder. In a row that sets its children's
/// widths, as a variable's row does, it is as tall as a line of its text and takes its share of the spare width.
TEST_F(WidgetTree, AnInputFieldIsASolidBoxUnderOneStretchedLineOfText) {
    OpenCommands();
    InputField& field = *In<InputField>(Block("Set Buffered Log Count")).front();
    GameObject& object = field.Object();
    EXPECT_EQ(object.Name, "~commandPanelInputField");
    EXPECT_EQ(field.Content, InputField::ContentType::Integer);
    const Image& background = *object.Get<Image>();
    EXPECT_EQ(background.GetSprite(), nullptr);
    EXPECT_EQ(background.GetColor(), Color(0, 0, 1, 1));
    EXPECT_TRUE(background.RaycastTarget);
    ASSERT_NE(object.Get<LayoutElement>(), nullptr);
    EXPECT_EQ(object.Get<LayoutElement>()->Flexible, Vec2(1, -1));
    EXPECT_EQ(object.Get<LayoutElement>()->Preferred, Vec2(-1));

    ASSERT_THAT(NamesBelow(object), ElementsAre("~innerText"));
    EXPECT_FALSE(field.Placeholder);
    const Text& text = *Child(object, "~innerText").Get<Text>();
    EXPECT_EQ(field.TextComponent.Get(), &text);
    EXPECT_EQ(text.GetColor(), Colors::White);
    EXPECT_EQ(text.Style.Size, 48);
    EXPECT_EQ(text.Style.MinSize, 0);
    EXPECT_FALSE(text.Style.RichText);
    EXPECT_FALSE(text.Style.Wrap);
    EXPECT_EQ(text.Style.Align, Alignment::Center);
    const RectTransform& textRect = text.Rectangle();
    EXPECT_EQ(textRect.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(textRect.AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(textRect.SizeDelta(), Vec2(0));
    EXPECT_EQ(textRect.AnchoredPosition(), Vec2(0));
    EXPECT_EQ(textRect.Size(), field.Rectangle().Size());

    // A tap anywhere on the box gives it the keyboard, and the integer check still turns letters away.
    Reveal(field);
    Tap(field.ScreenRect().Min() + Vec2(4));
    EXPECT_TRUE(field.IsFocused());
    Input::TypeText("1a2");
    Frames(2);
    EXPECT_EQ(field.GetText(), "12");
    Input::PressKey(EditKey::Enter);
    Frames(2);
    EXPECT_FALSE(field.IsFocused());

    GameObject& canvas = Canvas::Create(GameObject::Create("Interface"), "Canvas").Object();
    GameObject& parent = RectTransform::Create(canvas, "Parent").Sized({1000, 300}).Object();
    RowLayout& row = CommandPanelWidgets::CreateHorizontalContainerLayoutGroup(parent, 96, Alignment::Left);
    row.ControlWidth = true;
    Button& fetch = CommandPanelWidgets::CreateButton(row.Object(), "Fetch");
    InputField& edited = CommandPanelWidgets::CreateInputField(row.Object());
    Button& set = CommandPanelWidgets::CreateButton(row.Object(), "Set");
    Frames(1);
    const float line = Layout::Measure(edited.TextComponent->Object(), 1).preferred;
    EXPECT_GT(line, 0);
    EXPECT_EQ(edited.Rectangle().Size().y, line);
    EXPECT_LE(line, 96 - 30);
    const float spare =
        1000 - 50 - 50 - Layout::Measure(fetch.Object(), 0).preferred - Layout::Measure(set.Object(), 0).preferred;
    EXPECT_NEAR(edited.Rectangle().Size().x, spare / 3, 0.5f);
}

/// A drop-down at either edge of the screen opens inside it: at the top its list flips to hang below, and stays as
/// wide as the widest option; with its clipping off the list is as tall as all its options, each inside it.
TEST_F(WidgetTree, AnOpenListStaysOnTheScreenAsWideAndAsTallAsItsOptions) {
    std::vector<std::string> options{"Off", "A much longer option than the caption"};
    for (int i = 0; i < 12; ++i) options.push_back("Option " + std::to_string(i));
    GameObject& canvas = Canvas::Create(GameObject::Create("Interface"), "Canvas").Object();
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    for (const float edge : {1.f, 0.f}) {
        SCOPED_TRACE(edge ? "at the top" : "at the bottom");
        Dropdown& dropdown = CommandPanelWidgets::CreateDropdown(canvas, options);
        dropdown.Rectangle().SetAnchors({0.5f, edge}, {0.5f, edge}).SetPivot({0.5f, edge}).SetSizeDelta({0, 96});
        Frames(1);
        dropdown.Open();
        Frames(2);
        ASSERT_TRUE(dropdown.IsOpen());
        const RectTransform& list = *dropdown.Template;
        const Rect area = list.ScreenRect();
        EXPECT_GE(area.x, screen.x - 0.5f);
        EXPECT_GE(area.y, screen.y - 0.5f);
        EXPECT_LE(area.x + area.width, screen.x + screen.width + 0.5f);
        EXPECT_LE(area.y + area.height, screen.y + screen.height + 0.5f);
        EXPECT_GE(area.width, dropdown.Rectangle().ScreenRect().width);
        int shown = 0;
        for (const GameObject* item : list.Object().Find("~commandPanelDropdownContent")->Children()) {
            if (!item->ActiveSelf()) continue;
            ++shown;
            const Text& text = *item->GetInChildren<Text>();
            const Rect placed = RectTransform::Of(const_cast<GameObject&>(*item)).ScreenRect();
            EXPECT_LE(Layout::Measure(text.Object(), 0).preferred, text.Rectangle().Size().x) << text.GetText();
            EXPECT_GE(placed.y, area.y - 0.5f) << text.GetText();
            EXPECT_LE(placed.y + placed.height, area.y + area.height + 0.5f) << text.GetText();
        }
        EXPECT_EQ(shown, std::ssize(options));
        dropdown.Close();
        dropdown.Object().SetActive(false).Destroy();
    }
}

}  // namespace
