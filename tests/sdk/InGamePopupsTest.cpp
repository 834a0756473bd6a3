/*
 * Shows popups through InGamePopups, runs frames so that they appear in the scene, then reads
 * their labels from the object tree and taps their buttons through the input system. The counts
 * and indexes hold only if no popup is left open when a test begins. Fonts and the current
 * template are shared state: a fallback added to a font stays with it for every label that uses
 * it.
 */
#include "sdk/utilities/InGamePopups.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "playtest/Bot.h"

namespace {

using ButtonInfo = InGamePopup::ButtonInfo;
using Names = std::vector<std::string>;

// Goes by the root's name, which a template of a test's own must therefore keep, as
// WithOwnTitleFont does. The roots come in the order of showing, so index 0 is the oldest open
// popup; a closed one is no longer counted.
std::vector<GameObject*> Popups() {
    std::vector<GameObject*> popups;
    for (GameObject* root : Scene::Roots()) {
        if (root->Name == "~InGamePopup" && root->ActiveInHierarchy()) popups.push_back(root);
    }
    return popups;
}

// Labels come in the order of the buttons in the tree, which the tests compare with the expected
// layout. Each button needs a Text below it.
Names ButtonsOf(GameObject& popup) {
    Names labels;
    for (Button* button : popup.GetAllInChildren<Button>())
        labels.push_back(button->Object().GetInChildren<Text>()->GetText());
    return labels;
}

/// Presses the popup's button with that label, as a finger would.
void Press(GameObject& popup, std::string_view label) {
    for (Button* button : popup.GetAllInChildren<Button>()) {
        if (button->Object().GetInChildren<Text>()->GetText() != label) continue;
        const auto point = playtest::TouchPoint(button->Object());
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(point) << label << " is out of reach";
        Input::Press(0, *point);
        Input::Release(0, *point);
        // Gives the tap time to be handled, so that a popup it closes is gone before the caller
        // looks.
        Frame::RunFor(0.1);
        return;
    }
    FAIL() << "no button " << label;
}

TEST(InGamePopups, ADefaultCloseButtonIsOneOkThatCloses) {
    InGamePopups::ShowPopup({"Title"}, {"Text"}, {});
    Frame::Run();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_THAT(ButtonsOf(*Popups()[0]), testing::ElementsAre("OK"));
    Press(*Popups()[0], "OK");
    EXPECT_TRUE(Popups().empty());
}

TEST(InGamePopups, ExtraButtonsComeFirstAndCloseOnlyWhenTheyAsk) {
    Names pressed;
    // The text is copied into the action, which runs long after this call has returned.
    const auto note = [&](std::string what) { return [&, what] { pressed.push_back(what); }; };
    // The last argument of "Leave" asks for the popup to close after its action. "Stay" leaves it
    // out and so keeps the popup open.
    InGamePopups::ShowPopup({"Title"}, {"Text"}, ButtonInfo("Done", note("done")),
                            {ButtonInfo("Stay", note("stay")), ButtonInfo("Leave", note("leave"), {}, true)});
    InGamePopups::ShowPopup({"Second"}, {"Text"}, {});
    Frame::Run();
    ASSERT_EQ(Popups().size(), 2u);
    GameObject& first = *Popups()[0];
    // The close button is passed before the extra ones but is laid out after them.
    EXPECT_THAT(ButtonsOf(first), testing::ElementsAre("Stay", "Leave", "Done"));
    // The newer popup is on top; closing it leaves the other.
    Press(*Popups()[1], "OK");
    ASSERT_EQ(Popups().size(), 1u);

    Press(first, "Stay");
    EXPECT_EQ(Popups().size(), 1u);
    // The close button's own action runs, and then the popup closes.
    Press(first, "Done");
    EXPECT_THAT(pressed, testing::ElementsAre("stay", "done"));
    EXPECT_TRUE(Popups().empty());
}

TEST(InGamePopups, StylingRunsBeforeTheTextIsSet) {
    std::string seen = "not styled";
    // The title's styling finds an empty label, and what the body's styling writes is replaced by
    // "Body" afterwards. Styling can change the look of a label but not its wording.
    InGamePopups::ShowPopup({"Title", [&](Text& title) { seen = title.GetText(); }},
                            {"Body", [](Text& body) { body.SetText("overwritten"); }}, {});
    Frame::Run();
    EXPECT_EQ(seen, "");
    Names texts;
    for (Text* text : Popups()[0]->GetAllInChildren<Text>()) texts.push_back(text->GetText());
    EXPECT_THAT(texts, testing::Contains("Body"));
}

TEST(InGamePopups, TitleAndButtonLabelsAreRichTextLabelsThatTheirStylingReceives) {
    Names styled;
    const auto note = [&](Text& label) { styled.push_back(label.Object().Name); };
    InGamePopups::ShowPopup({"<link=\"title\">Title</link>", note}, {"Text"},
                            ButtonInfo("<link=\"close\">Done</link>", nullptr, note),
                            {ButtonInfo("<link=\"more\">More</link>", nullptr, note)});
    Frame::Run();
    // Both buttons name their label "~Label", so this shows only that the title is styled first;
    // the links below tell the buttons apart.
    EXPECT_THAT(styled, testing::ElementsAre("~Title", "~Label", "~Label"));
    // Their tags are read, not shown: each label knows its link.
    std::vector<std::string> links;
    for (Text* text : Popups()[0]->GetAllInChildren<Text>()) {
        for (const char* id : {"title", "more", "close"}) {
            // LinkPosition gives nothing for a link that the label does not have, so each label is
            // asked for all three ids and adds only its own. The result follows the labels' order,
            // which puts "more" ahead of "close".
            if (text->LinkPosition(id)) links.push_back(text->Object().Name + " " + id);
        }
    }
    EXPECT_THAT(links, testing::ElementsAre("~Title title", "~Label more", "~Label close"));
}

/// The shipped window with a font of its own on the title, which is its first label, and a hidden label.
Template<InGamePopup> WithOwnTitleFont(FontPtr own) {
    // The builder keeps copies of the shipped template and the font, since it runs after this
    // function has returned.
    const Template<InGamePopup> shipped = InGamePopups::LoadTemplate("InGamePopups/InGamePopupTemplate");
    return {"~InGamePopup", [shipped, own](GameObject& root) -> InGamePopup& {
                InGamePopup& popup = shipped.Build(root);
                popup._titleText->Style.Font = own;
                // Inactive and given no font here, so it shows whether preparing a template
                // reaches hidden labels too.
                Text::Create(*popup._popupWindowBG, "~Hidden", "").Object().SetActive(false);
                return popup;
            }};
}

/// Each label of the popup by name, with whether it is set in that font.
std::vector<std::pair<std::string, bool>> LabelsIn(GameObject& popup, const FontPtr& font) {
    // The argument true includes inactive objects; without it "~Hidden" would be missing from the
    // list.
    std::vector<std::pair<std::string, bool>> labels;
    for (Text* text : popup.GetAllInChildren<Text>(true))
        labels.emplace_back(text->Object().Name, text->Style.Font == font);
    return labels;
}

TEST(InGamePopups, EveryLabelWithoutAFontGetsTheDefaultFontAndTheShippedOnesGainTheChineseFont) {
    const FontPtr chinese = Font::Load("InGamePopups/ChineseFont");
    ASSERT_TRUE(chinese);
    // Loading a font twice gives the same object, which is what lets the fallbacks be counted by
    // pointer below.
    EXPECT_EQ(Font::Load("InGamePopups/ChineseFont"), chinese);
    EXPECT_FALSE(Font::Load("InGamePopups/NoSuchFont"));

    // Two popups, because one could not show whether the fallback is added again each time.
    for (int popup = 0; popup < 2; ++popup)
        InGamePopups::ShowPopup({"Title"}, {"中文"}, {}, {ButtonInfo("更多", nullptr)});
    Frame::Run();
    ASSERT_EQ(Popups().size(), 2u);
    using Label = std::pair<std::string, bool>;
    EXPECT_THAT(LabelsIn(*Popups()[1], Font::Default()),
                testing::ElementsAre(Label("~Title", true), Label("~Content", true), Label("~Label", true),
                                     Label("~Label", true)));
    // The fallback belongs to the font, so the labels of the rest of the game gain it as well; it is added once.
    EXPECT_EQ(std::ranges::count(Font::Default()->FallbackFonts(), chinese), 1);
    EXPECT_EQ(Font::Default()->FallbackFonts().back(), chinese);
}

TEST(InGamePopups, ATemplatesFontlessLabelsGetTheDefaultFontAndItsFirstLabelsFontTheChineseOne) {
    const auto own = std::make_shared<Font>("DejaVu Sans");
    const FontPtr chinese = Font::Load("InGamePopups/ChineseFont");
    // Taken before any template is prepared, so the later comparisons hold whatever fallbacks the
    // default font already has.
    const size_t defaultFallbacks = Font::Default()->FallbackFonts().size();
    using Label = std::pair<std::string, bool>;
    const auto expected =
        testing::UnorderedElementsAre(Label("~Title", false), Label("~Content", true), Label("~Hidden", true),
                                      Label("~Label", true), Label("~Label", true));

    // Prepared but not made current: its labels get the default font, and no font gains a fallback.
    Template<InGamePopup> unforced = WithOwnTitleFont(own);
    InGamePopups::SetPopupTemplate(unforced, false);
    // Instantiated directly, because InGamePopups::ShowPopup would use the current template and
    // not this one.
    InGamePopup& built = unforced.Instantiate();
    built.ShowPopup({"Title"}, {"Text"}, {}, {ButtonInfo("More", nullptr)});
    EXPECT_THAT(LabelsIn(built.Object(), Font::Default()), expected);
    EXPECT_EQ(built._titleText->Style.Font, own);
    EXPECT_TRUE(own->FallbackFonts().empty());
    EXPECT_EQ(Font::Default()->FallbackFonts().size(), defaultFallbacks);

    // Made current: the first label's font is the title's own, and it alone gains the Chinese font, once.
    Template<InGamePopup> forced = WithOwnTitleFont(own);
    InGamePopups::SetPopupTemplate(forced, true);
    // Repeated on purpose: neither a second call nor the two popups may add the fallback again.
    InGamePopups::SetPopupTemplate(forced, true);
    for (int popup = 0; popup < 2; ++popup)
        InGamePopups::ShowPopup({"Title"}, {"中文"}, {}, {ButtonInfo("More", nullptr)});
    Frame::Run();
    // The popup built from the first template is still open, which makes three with the two shown
    // here; index 2 is the newest.
    ASSERT_EQ(Popups().size(), 3u);
    EXPECT_THAT(LabelsIn(*Popups()[2], Font::Default()), expected);
    EXPECT_THAT(own->FallbackFonts(), testing::ElementsAre(chinese));
    EXPECT_EQ(Font::Default()->FallbackFonts().size(), defaultFallbacks);
}

TEST(InGamePopups, ALinkInTheTextOpensAndTheRestDoesNot) {
    std::vector<std::string> opened;
    Tracked owner;
    Application::OpenUrl.Add(&owner, [&](const std::string& url) { opened.push_back(url); });
    InGamePopups::ShowPopup({"Title"}, {"Read <link=\"https://example.invalid/policy\">the policy</link> first."}, {});
    Frame::Run();
    Text* content = nullptr;
    for (Text* text : Popups()[0]->GetAllInChildren<Text>()) {
        if (text->Object().Name == "~Content") content = text;
    }
    ASSERT_TRUE(content);
    const auto link = content->LinkPosition("https://example.invalid/policy");
    ASSERT_TRUE(link);
    // Taps the link first and then a point 120 units away from it along y. One opened address in
    // the end means that only the first tap counted.
    for (const Vec2 point : {*link, *link + Vec2(0, -120)}) {
        Input::Press(0, point);
        Input::Release(0, point);
        Frame::RunFor(0.1);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.invalid/policy"));
}

TEST(InGamePopups, AnEmptyTemplateIsRefused) {
    Template<InGamePopup> none;
    InGamePopups::SetPopupTemplate(none, true);
    // The empty template was not taken over, even though it was to be made current, so there is
    // still a usable one.
    EXPECT_TRUE(InGamePopups::_currentTemplate());
    // A path without a template gives an empty one, which tests as false.
    EXPECT_FALSE(InGamePopups::LoadTemplate("InGamePopups/Elsewhere"));
}

}  // namespace
