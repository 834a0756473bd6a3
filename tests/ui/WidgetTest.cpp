/*
 * Operates scroll views, fields, dropdowns, toggles and immediate-mode controls through queued
 * touches, keys and wheel turns, then checks their state. Most cases place a widget in the middle
 * of the screen, where Tap and Swipe find it. The fill test instead measures the triangles
 * collected for drawing.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/Stage.h"

namespace {

TEST(Widgets, ScrollViewTakesTheDragFromItsButtonsAndStopsAtItsEnds) {
    auto& view = ScrollView::Create(NewCanvas(), "List").Sized({400, 400}).AsList();
    int clicks = 0;
    for (int i = 0; i < 6; ++i) {
        Button::Create(*view.Content, "Row").OnClick([&] { ++clicks; }).Object().Add<LayoutElement>(Vec2(-1, 200));
    }
    Frame::Run();
    // The finger starts on a row's button and moves up by 100, so the list must take the gesture
    // over and the row must not count a click.
    Swipe({Middle + Vec2(0, 10), Middle + Vec2(0, 50), Middle + Vec2(0, 110)});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.Content->AnchoredPosition().y, 100);
    Input::Wheel(Middle, {0, -50});
    Frame::Run();
    // Six rows of 200 make 1200, of which 400 are visible, so the list stops at 800 however far
    // the wheel would take it.
    EXPECT_NEAR(view.Content->AnchoredPosition().y, 800, 0.1f);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST(Widgets, InputFieldEditsOnlyWhileFocusedAndChecksWhatIsTyped) {
    auto& field = InputField::Create(NewCanvas(), "Amount");
    field.Content = InputField::ContentType::Decimal;
    std::string ended;
    field.EndEdit.Add([&](const std::string& text) { ended = text; });
    // Nothing has the focus yet, so this 9 must be lost; it would otherwise show up in the final
    // text.
    Input::TypeText("9");
    Tap(Middle);
    Tap({10, 10});
    EXPECT_FALSE(field.IsFocused());
    Tap(Middle);
    // The x, the second point and the late minus are refused, which leaves -1.25. Left puts the
    // caret before the 5, and Backspace removes the 2, giving -1.5.
    Input::TypeText("-1x.2.5-");
    Input::PressKey(EditKey::Left);
    Input::PressKey(EditKey::Backspace);
    Input::PressKey(EditKey::Enter);
    Frame::Run();
    EXPECT_EQ(ended, "-1.5");
}

TEST(Widgets, AFieldTooShortForItsTextKeepsTheCaretInViewWhileEditing) {
    // Left-aligned and shrunk as far as it may be, the text is still wider than the box.
    auto& field = InputField::Create(NewCanvas(), "Long");
    field.SetText(std::string(200, 'm'));
    Text& text = *field.TextComponent;
    // The position is taken before editing shifts the text, so the last check can ask for exactly
    // the same place once Enter ends the edit.
    const Vec3 rest = text.Object().Position();
    Tap(Middle);
    ASSERT_TRUE(field.IsFocused());
    // The end comes first, so that Home then has to bring the text back from a shifted position.
    for (const bool atEnd : {true, false}) {
        Input::PressKey(atEnd ? EditKey::End : EditKey::Home);
        Frame::Run();
        const Rect box = field.ScreenRect(), caret = field.Caret->ScreenRect();
        EXPECT_GE(caret.x, box.x) << (atEnd ? "at the end" : "at the start");
        EXPECT_LE(caret.Max().x, box.Max().x) << (atEnd ? "at the end" : "at the start");
    }
    Input::PressKey(EditKey::Enter);
    Frame::Run();
    EXPECT_EQ(text.Object().Position(), rest);
}

TEST(Widgets, DropdownListCoversOtherWidgetsUntilSomethingIsChosen) {
    Canvas& canvas = NewCanvas();
    auto& dropdown = Dropdown::Create(canvas, "Choice", {"One", "Two"});
    auto& toggle = Toggle::Create(canvas, "Toggle").At({0, -176});
    Tap(Middle);
    // The open list lies over the toggle, so this tap chooses "Two" and closes the list. The same
    // tap afterwards reaches the toggle.
    Tap(toggle.ScreenCenter());
    EXPECT_EQ(dropdown.Caption->GetText(), "Two");
    EXPECT_FALSE(toggle.IsOn());
    Tap(toggle.ScreenCenter());
    EXPECT_TRUE(toggle.IsOn());
}

TEST(Widgets, FillsCoverTheirShareOfTheImage) {
    // The border makes the image a sliced one, so the fill has to cut through several pieces and
    // not just one quad.
    auto& image = Image::Create(NewCanvas(), "Fill", Sprite::Create(Texture::Create(100, 100), SpriteBorder::All(30)));
    using enum Image::FillMethod;
    for (const auto method : {FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise}) {
        image.Filled(method, 0.75f);
        DrawList list;
        Graphics::CollectOverlay(list);
        float area = 0;
        for (size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](size_t n) { return list.Vertices()[list.Indices()[i + n]].position; };
            // Half the length of the cross product is a triangle's area whichever way it winds.
            // Three quarters of 100 x 100 is 7500; gaps or overlapping triangles would change the
            // sum.
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        EXPECT_NEAR(area, 7500, 1) << int(method);
    }
}

// Keeps the state that the immediate-mode controls need between calls: the text and the scroll
// position go in and come back changed. The button results are added up as 0 or 1.
struct Panel : Component {
    int clicks = 0, heldFrames = 0;
    std::string filter = "a";
    Vec2 scroll;

    void OnGui() override {
        GuiLayout::BeginHorizontal();
        clicks += GuiLayout::Button("Once");
        heldFrames += GuiLayout::RepeatButton("Held");
        GuiLayout::EndHorizontal();
        filter = GuiLayout::TextField(filter);
        scroll = GuiLayout::BeginScrollView(scroll, {.Height = 300});
        GuiLayout::Space(996);
        GuiLayout::EndScrollView();
    }
};

TEST(ImmediateMode, ControlsTakeTouchesKeysAndTheWheel) {
    auto& panel = GameObject::Create("Panel").Add<Panel>();
    auto& below = Toggle::Create(NewCanvas(), "Below").Stretched();
    Frame::Run();
    Tap(Gui::Find("Once").value().Center());
    // Three equal points hold the button for three frames without moving, and heldFrames must
    // count just those.
    Swipe(std::vector(3, Gui::Find("Held").value().Center()));
    // The field is found by the text it currently shows, so this must come before the typing that
    // changes it.
    Tap(Gui::Find("a").value().Center());
    Input::TypeText("é");
    Input::Wheel({500, 1600}, {0, -50});
    Frame::Run();
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(panel.heldFrames, 3);
    EXPECT_EQ(panel.filter, "aé");
    // The content counts as 1000 high, of which 300 are shown, so the scroll ends at 700.
    EXPECT_EQ(panel.scroll.y, 700);
    // The toggle fills the whole canvas beneath the panel, so a touch passing through the controls
    // could have switched it.
    EXPECT_FALSE(below.IsOn());
}

}  // namespace
