/*
 * Builds photo screens in code and checks a game of deleting the incriminating pictures before a
 * countdown ends. Gallery links timer, countdown, gameplay and screens; Start picks a screen, and
 * Tap and Delete then act on its photos by index. A deletion locks the touch while the remaining
 * photos close the gap, and the end of the game arrives through GameFinished, which fills ends.
 * Start has to come before any helper that reads the current level.
 */
#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "minigames/phonegallery/PhoneGallery.h"

namespace MiniGames::PhoneGalleryClean {
namespace {

/// Screens of photos in a row on a canvas, each with a delete button, a countdown, and the game that runs them.
struct Gallery {
    // Has to be declared first, because the components below are added to it while the members are
    // initialised in order.
    GameObject& root = GameObject::Create("Gallery");
    Canvas& canvas = Canvas::Create(root, "Canvas");
    PhoneGalleryClean_GamePlay& gameplay = root.Add<PhoneGalleryClean_GamePlay>();
    PhoneGallery_TimerBehaviour& timer = root.Add<PhoneGallery_TimerBehaviour>();
    PhoneGallery_CountdownManager& countdown = root.Add<PhoneGallery_CountdownManager>();
    std::vector<bool> ends;

    /// One screen a list of flags, a photo a flag: whether it is incriminating.
    explicit Gallery(std::initializer_list<std::vector<bool>> screens, float seconds = 10) {
        timer.Duration = seconds;
        timer.LastRemaining = 1;
        // Carries the end of the countdown to the gameplay; without this link running out of time
        // would never count as a loss.
        timer._onTimerEnd.Add(&gameplay, &PhoneGalleryClean_GamePlay::TimeEnds);
        countdown._timerBehaviour = timer;
        gameplay._timer = countdown;
        for (const std::vector<bool>& guilty : screens) {
            GameObject& screenObject = canvas.Object().Child("Screen").SetActive(false);
            auto& screen = screenObject.Add<PhoneGallery_PhoneScreen>();
            for (size_t i = 0; i < guilty.size(); ++i) {
                // Photos 80 wide stand 100 apart, which leaves gaps of 20, so a tap on one centre
                // cannot hit a neighbour. Six of them reach from -250 to 250.
                auto& photo = Image::Create(screenObject, "Photo").At({-250 + 100.f * float(i), 0}).Sized({80, 80});
                auto& pic = photo.Object().Add<PhoneGallery_PicBehaviour>();
                pic.isSikintiliPhoto = guilty[i];
                pic._deleteButton = photo.Object().Child("Delete").SetActive(false).Add<PhoneGallery_DeleteButton>();
                screen._pics.push_back(pic);
            }
            gameplay._levels.push_back(screen);
        }
        // The callback keeps a pointer to this object, so a Gallery must stay where it was
        // constructed and not be copied or moved.
        gameplay.GameFinished.Add(&root, [this](bool won) { ends.push_back(won); });
        Frame::Run();
    }

    /// Plays a level from its first frame on.
    void Start(int index) {
        gameplay.InitGameplay(index);
        Frame::Run();
    }

    PhoneGallery_PhoneScreen& Screen() { return *gameplay.CurrentLevel(); }
    // The index is the photo's place in the original list and does not shift when others are
    // deleted; an index out of range throws.
    PhoneGallery_PicBehaviour& Pic(size_t i) { return *Screen()._pics.at(i); }

    // Looks up the photo's place at the time of the tap, since photos slide after a deletion.
    // Press and release fall in separate frames, so the game sees both.
    void Tap(size_t i) {
        const Vec2 at = RectTransform::Of(Pic(i).Object()).ScreenRect().Center();
        Input::Press(0, at);
        Frame::Run();
        Input::Release(0, at);
        Frame::Run();
    }
    /// Selects the photo, then does what its delete button's click does.
    void Delete(size_t i) {
        Tap(i);
        Pic(i).DeletePic();
    }
    float X(size_t i) { return Pic(i).Object().Position().x; }
};

TEST(PhoneGallery, AHarmlessDeletionClosesTheGridAndTheLastIncriminatingOneWinsBeforeTheSlide) {
    Gallery gallery({{false, true, false, false, true, false}});
    gallery.Start(0);
    const std::vector<Vec3> slots = gallery.Screen().CorrectPositions();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(gallery.Screen().TotalSikintiliPhotoCount(), 2);

    gallery.Delete(0);
    EXPECT_FALSE(gallery.Screen().TouchEnabled());
    Frame::RunFor(0.4);
    EXPECT_FLOAT_EQ(gallery.X(1), slots[1].x) << "the rest wait half a second";
    Frame::RunFor(0.7);
    // With photo 0 gone, each of the others has moved up one slot: photo 1 stands in slot 0 and
    // photo 5 in slot 4.
    for (size_t i = 1; i < 6; ++i) EXPECT_NEAR(gallery.X(i), slots[i - 1].x, 0.01f) << "photo " << i;
    EXPECT_FALSE(gallery.Pic(0).Object().ActiveSelf());
    EXPECT_TRUE(gallery.Screen().TouchEnabled());
    EXPECT_TRUE(gallery.ends.empty());

    gallery.Delete(1);
    EXPECT_TRUE(gallery.ends.empty());
    Frame::RunFor(1.1);
    gallery.Delete(4);
    EXPECT_EQ(gallery.ends, std::vector<bool>{true});
    // Two deletions have brought photo 5 from slot 5 to slot 3. The win comes with the third
    // deletion itself, so the photo has not yet set off for slot 2.
    EXPECT_NEAR(gallery.X(5), slots[3].x, 0.01f) << "won before the rest slide up";
}

TEST(PhoneGallery, TapsOnlySelectWhenTheTouchIsFreeAndMoveTheSelection) {
    Gallery gallery({{false, true, false}});
    gallery.Start(0);
    gallery.Tap(0);
    EXPECT_TRUE(gallery.Pic(0).IsButtonShown());
    gallery.Tap(2);
    EXPECT_FALSE(gallery.Pic(0).IsButtonShown()) << "the selection moves";
    EXPECT_TRUE(gallery.Pic(2).IsButtonShown());

    gallery.Pic(2).DeletePic();
    gallery.Tap(1);
    EXPECT_FALSE(gallery.Pic(1).IsButtonShown()) << "locked while the photo leaves";
    Frame::RunFor(1.1);
    EXPECT_TRUE(gallery.Screen().TouchEnabled());
    gallery.Tap(1);
    EXPECT_TRUE(gallery.Pic(1).IsButtonShown());
}

TEST(PhoneGallery, TheCountdownStartsASecondInAndAWinJustBeforeItsEndStopsIt) {
    Gallery gallery({{true, false}}, 3);
    gallery.Start(0);
    Frame::RunFor(0.9);
    EXPECT_FALSE(gallery.countdown.IsShowing());
    EXPECT_FLOAT_EQ(gallery.timer.TimesRemaining, 3);
    Frame::RunFor(0.2);
    EXPECT_TRUE(gallery.countdown.IsShowing());

    // About 3.6 s have gone by. The countdown began at 1 s and lasts 3, so it would end at 4 s,
    // and the win comes shortly before that.
    Frame::RunFor(2.5);
    gallery.Delete(0);
    EXPECT_EQ(gallery.ends, std::vector<bool>{true});
    Frame::RunFor(1.5);
    EXPECT_EQ(gallery.ends, std::vector<bool>{true}) << "no loss follows";
    // The win removes the timer component from the root, so gallery.timer must not be touched
    // after this point.
    EXPECT_EQ(gallery.root.Get<PhoneGallery_TimerBehaviour>(), nullptr);
}

TEST(PhoneGallery, AfterTheTimeHasRunOutADeletionOnlyLocksTheTouch) {
    Gallery gallery({{true, true}}, 1);
    gallery.Start(0);
    Frame::RunFor(0.5);
    // Selected while the game is still running, so that the button is already showing when the
    // time runs out.
    gallery.Tap(0);
    // This reaches 2.1 s, just past the end at 1 s of waiting plus 1 s of countdown.
    Frame::RunFor(1.6);
    EXPECT_EQ(gallery.ends, std::vector<bool>{false});
    ASSERT_TRUE(gallery.Pic(0).IsButtonShown());

    gallery.Pic(0).DeletePic();
    EXPECT_FALSE(gallery.Screen().TouchEnabled());
    EXPECT_EQ(gallery.Screen().SikintiliPhotoDeleted(), 0);
    // Longer than the 1.1 s after which an ordinary deletion has given the touch back, which shows
    // that this lock stays.
    Frame::RunFor(1.5);
    EXPECT_FALSE(gallery.Screen().TouchEnabled());
    EXPECT_EQ(gallery.ends, std::vector<bool>{false});
}

TEST(PhoneGallery, TheLevelIndexWrapsAroundTheScreens) {
    Gallery gallery({{true}, {true}, {true}});
    // Three screens turn index 7 into 7 % 3 = 1.
    gallery.Start(7);
    EXPECT_EQ(gallery.gameplay.CurrentLevel(), gallery.gameplay._levels[1]);
    EXPECT_TRUE(gallery.gameplay._levels[1]->Object().ActiveSelf());
    EXPECT_FALSE(gallery.gameplay._levels[0]->Object().ActiveSelf());
}

}  // namespace
}  // namespace MiniGames::PhoneGalleryClean
