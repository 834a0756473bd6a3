/*
 * Checks where rectangles end up, how text is broken, sized and parsed, and which font supplies a
 * letter. The layout tests build a small tree, run a frame so that the layout settles, and compare
 * screen rectangles on a 1080 by 1920 screen with the origin at the bottom left.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "ui/Stage.h"

namespace {

TEST(Layout, AnchorsFollowTheParentAndTheResolution) {
    auto& bar = Image::Create(NewCanvas(), "Bar").AlongTop(200, 20);
    // The coin's centre lies 100 left of the bar's right edge, at 980, and halfway up the bar, at
    // 1800. Its size of 100 then puts the corner at 930, 1750.
    auto& coin = Image::Create(bar, "Coin").At(Anchors::Right, {-100, 0});
    EXPECT_THAT(bar.ScreenRect(), IsRect(0, 1700, 1080, 200));
    EXPECT_THAT(coin.ScreenRect(), IsRect(930, 1750, 100, 100));
    // Pulling the bar's right edge in to 1000 moves the coin's centre to 900 and its corner to
    // 850, 1750. Halving the resolution halves all of it, which gives 425, 875 and a size of 50.
    bar.Rectangle().SetOffsetMax({-80, -20});
    Screen::SetResolution(540, 960);
    Frame::Run();
    EXPECT_THAT(coin.ScreenRect(), IsRect(425, 875, 50, 50));
}

TEST(Layout, RowSharesSpareRoomAndLetsTweensMoveItsItems) {
    auto& row = RowLayout::Create(NewCanvas(), "Row", 20).Sized({600, 100}).Padded(10).Controlling(true, true);
    auto& fixed = Image::Create(row, "Fixed");
    auto& wide = Image::Create(row, "Wide");
    // A hidden item must take neither room nor a gap, or Wide would come out narrower than 460.
    Image::Create(row, "Off").Hidden();
    fixed.Object().Add<LayoutElement>(Vec2(100, 40));
    wide.Object().Add<LayoutElement>(Vec2(-1), Vec2(1));
    Frame::Run();
    // The row spans 240 to 840, and its padding leaves 250 to 830. Fixed takes 100, the gap 20,
    // and Wide the remaining 460 from 370 on. Fixed keeps its height of 40, centred at 960.
    EXPECT_THAT(fixed.ScreenRect(), IsRect(250, 940, 100, 40));
    EXPECT_THAT(wide.ScreenRect(), IsRect(370, 920, 460, 80));

    Tween::MoveLocal(fixed, {0, 300, 0}, 0.1f);
    // The run goes on well past the tween's 0.1 seconds, to show that the row does not pull the
    // item back afterwards. The target is relative to the row's centre: 960 + 300 - 20 = 1240.
    Frame::RunFor(0.3);
    EXPECT_THAT(fixed.ScreenRect(), IsRect(490, 1240, 100, 40));
}

TEST(Layout, FittedGridGrowsByRows) {
    auto& grid = GridLayout::Create(NewCanvas(), "Grid", {100, 50}, {10, 10}).Sized({320, 0});
    grid.Object().Add<SizeFitter>();
    for (int i = 0; i < 3; ++i) Image::Create(grid, "Cell");
    auto& last = Image::Create(grid, "Last");
    Frame::Run();
    // Three cells of 100 with two gaps of 10 fill the width of 320, so the fourth starts a second
    // row. The height becomes 50 + 10 + 50 = 110, centred on 960.
    EXPECT_THAT(grid.ScreenRect(), IsRect(380, 905, 320, 110));
    EXPECT_THAT(last.ScreenRect(), IsRect(380, 905, 100, 50));
}

TEST(TextLayout, WrapsAtWordsAndShrinksToFit) {
    const Vec2 word = TextLayout("mmm", {}, {}).Size();
    // A line of one and a half words holds one word, so the space breaks the first line and the
    // newline the second.
    const TextLayout wrapped("mmm mmm\nmmm", {}, {word.x * 1.5f, 0});
    EXPECT_EQ(wrapped.LineCount(), 3);
    EXPECT_NEAR(wrapped.Size().x, word.x, 0.01f);
    // A width of 1 is less than a letter, so the word itself is broken, one letter to a line.
    EXPECT_EQ(TextLayout("mmm", {}, {1, 0}).LineCount(), 3);

    // With a minimum size set, the text shrinks before it wraps. Half the width needs half the
    // default size of 48, hence 24.
    const TextLayout fitted("mmm", {.MinSize = 10}, {word.x / 2, 500});
    EXPECT_EQ(fitted.LineCount(), 1);
    EXPECT_NEAR(fitted.FontSize(), 24, 0.5f);
}

TEST(TextLayout, ReadsTagsAndShowsTheRestAsItStands) {
    // The colour is left open, so it still holds for "c" after the bold has closed. "<3", the
    // unknown <x> and the </i> that closes nothing are plain text.
    const auto runs = ParseRichText("a<b><color=#ff0000>b</b><size=50%>c</color> <3 <x></i>", {});
    std::u32string shown;
    for (const TextRun& run : runs) {
        shown += run.text;
        EXPECT_TRUE(run.text != U"b" || (run.bold && run.color == Colors::Red));
        EXPECT_TRUE(run.text != U"c" || (!run.bold && run.size == 24 && run.color == Colors::Red));
    }
    EXPECT_EQ(shown, U"abc <3 <x></i>");
}

TEST(TextLayout, FindsLinksAndFallsBackAcrossFonts) {
    auto& text = Text::Create(NewCanvas(), "Terms", "Please read <link=\"terms\">this</link>");
    EXPECT_EQ(text.LinkAt(text.LinkPosition("terms").value()), "terms");
    // This point falls on the words before the link.
    EXPECT_EQ(text.LinkAt(Middle - Vec2(100, 0)), std::nullopt);

    EXPECT_TRUE(Fonts::Find(U'👶').isEmoji);
    // A char32_t string steps through whole characters, so the emoji is one turn of the loop.
    // Glyph 0 is a font's missing-glyph sign, so any other index means a real glyph was found.
    for (const char32_t character : std::u32string(U"A👶Ж中")) {
        EXPECT_NE(Fonts::Find(character).index, 0u);
        EXPECT_TRUE(Fonts::Render(Fonts::Find(character), 40, 0.1f).texture);
    }
}

TEST(TextLayout, AFontsFallbacksComeBeforeTheLastResortAndReachTextLaidOutBefore) {
    const auto typeface = std::make_shared<Font>("Quicksand:bold"), cyrillic = std::make_shared<Font>("DejaVu Sans");
    auto& word = Text::Create(NewCanvas(), "Word", "ЖЖЖ");
    word.Style.Font = typeface;
    // The width is measured before the fallback is added, so the last check can tell whether text
    // that was already laid out is measured anew without a change to its string.
    const float before = word.PreferredSize().x;
    // The typeface has no Cyrillic, so the letter comes from the last resort, the Chinese face.
    EXPECT_EQ(Fonts::Find(U'Ж', false, typeface.get()).face, Fonts::Find(U'中').face);

    typeface->AddFallbackFont(cyrillic);
    EXPECT_EQ(Fonts::Find(U'Ж', false, typeface.get()).face, Fonts::Find(U'Ж', false, cyrillic.get()).face);
    EXPECT_NE(Fonts::Find(U'Ж', false, typeface.get()).face, Fonts::Find(U'中').face);
    EXPECT_NE(word.PreferredSize().x, before);
}

TEST(TextLayout, AFontWhoseFaceIsNotInstalledIsReportedAndGetsAStandIn) {
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](const LogMessage& message) {
        if (message.type == LogType::Warning) warnings.push_back(message.text);
    });
    const auto missing = std::make_shared<Font>("No Such Face Anywhere"),
               installed = std::make_shared<Font>("DejaVu Sans");
    EXPECT_NE(Fonts::Find(U'A', false, missing.get()).index, 0u);
    EXPECT_NE(Fonts::Find(U'A', false, installed.get()).index, 0u);
    Log::RemoveListener(listener);
    // Exactly one warning means that the installed font caused none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("No Such Face Anywhere"));
}

}  // namespace
