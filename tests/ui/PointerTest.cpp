/*
 * Feeds touches into the input queue and checks which object receives them and in what order.
 * Recorders write down the events they get, so a whole gesture can be compared as one string;
 * Probe asks what lies under a point without pressing.
 */
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "ui/Stage.h"

namespace {

// Each event adds its word and a space, so a missing, repeated or misplaced event changes the
// string.
struct Recorder : Component, PointerHandler, DragHandler {
    std::string log;

    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent&) override { log += "drag "; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }
};

Recorder& Pad(GameObject& parent) {
    return Image::Create(parent, "Pad").Sized({200, 200}).Object().Add<Recorder>();
}

TEST(Pointer, PressGoesToTheTopmostGraphicThenToCollidersEvenAtTimeScaleZero) {
    Time::SetScale(0);
    GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>().TakesTouches = true;
    auto& solid = GameObject::Create("Box").Add<Recorder>();
    // The collider sits on a child and the recorder on its parent, so the press has to find its
    // way up from the shape.
    solid.Object().Child("Shape").Add<BoxCollider>();
    // The canvas with order 1 lies above the one with order 0, although it was created first.
    // Within one canvas the later pad lies on top.
    auto& front = Pad(NewCanvas(1));
    Canvas& canvas = NewCanvas();
    auto& back = Pad(canvas);
    auto& between = Pad(canvas);

    // Switching off each receiver uncovers the next. The empty log before each tap shows that the
    // earlier taps did not reach this one as well.
    for (Recorder* expected : {&front, &between, &back, &solid}) {
        EXPECT_EQ(expected->log, "");
        Tap(Middle);
        EXPECT_EQ(expected->log, "down up click ");
        expected->Object().SetActive(false);
    }
}

TEST(Pointer, DragStartsAfterTheThresholdAndFollowsThePress) {
    auto& pad = Pad(NewCanvas());
    // A movement of 9 is still within the threshold and counts as a click.
    Swipe({Middle, Middle + Vec2(9, 0)});
    EXPECT_EQ(std::exchange(pad.log, ""), "down up click ");

    Input::Press(0, Middle);
    // The three moves are queued before a frame runs and give a single drag. The last lies beyond
    // the pad's edge at 640, yet the pad gets the rest of the gesture, and no click.
    for (const float x : {600.f, 700.f, 900.f}) Input::Move(0, {x, 960});
    Input::Release(0, {900, 960});
    Frame::RunFor(0.1);
    EXPECT_EQ(pad.log, "down begin drag up end ");
}

TEST(Pointer, TouchListShowsEveryPhaseAndHonoursTheMultiTouchSwitch) {
    Input::SetMultiTouchEnabled(false);
    Input::Press(0, Middle);
    // With multi-touch off, the second finger must not appear in the list at all.
    Input::Press(1, {10, 10});
    Input::Move(0, Middle + Vec2(5, 0));
    Frame::Run();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::PointerDown());
    // The move was queued together with the press, but is shown a frame later so that the press
    // has a frame of its own. The release is likewise seen for one frame before the touch leaves
    // the list.
    Frame::Run();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(5, 0));
    Input::Release(0, Middle);
    Frame::Run();
    EXPECT_TRUE(Input::PointerUp());
    Frame::Run();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Pointer, HoldReleasesTheSceneAndLeavesOnlyTheSystemLayer) {
    auto& pad = Pad(NewCanvas(100));
    int closes = 0;
    auto& close = Button::Create(NewCanvas().AsSystemLayer(), "Close").At({0, 500}).OnClick([&] { ++closes; });
    Input::Press(1, Middle);
    Frame::Run();

    // Holding ends the touch that is down on the pad, with an "up" but no click. The tap on the
    // pad then adds nothing, while the one on the system layer still counts.
    Frame::Hold();
    Tap(Middle);
    Tap(close.ScreenCenter());
    EXPECT_EQ(pad.log, "down up ");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Input::TouchCount(), 0);

    Frame::Release();
    // The scene learns in its first frame after the hold that its touch has ended.
    Frame::Run();
    EXPECT_TRUE(Input::PointerUp());
}

TEST(Pointer, MasksGroupsAndScaleZeroStopTouches) {
    auto& mask = RectMask::Create(NewCanvas(), "Mask");
    GameObject& pad = Pad(mask).Object();
    EXPECT_TRUE(Input::Probe(Middle).Reaches(pad));
    // The point is still on the pad, which reaches 100 from the middle, but outside the mask.
    EXPECT_FALSE(Input::Probe(Middle + Vec2(70, 0)).object);
    pad.SetLocalScale(0);
    EXPECT_FALSE(Input::Probe(Middle).object);
    pad.SetLocalScale(1);
    mask.Object().Add<CanvasGroup>().BlocksRaycasts = false;
    EXPECT_FALSE(Input::Probe(Middle).object);
}

TEST(Pointer, CameraAndWorldCanvasesAreTouchedWhereTheyShow) {
    auto& camera = GameObject::Create("Camera").SetPosition({0, 2, -5}).LookAt({0, 0, 0}).Add<Camera>();
    auto& flat = Image::Create(NewCanvas().InFrontOf(camera, 2), "Flat").At({-300, 600});
    auto& sign = Canvas::AddTo(GameObject::Create("Sign").SetPosition({1, 0, 0})).InWorld({100, 100});
    auto& board = Image::Create(sign, "Board");
    Frame::Run();
    EXPECT_THAT(flat.ScreenRect(), IsRect(190, 1510, 100, 100));
    EXPECT_TRUE(Input::Probe({280, 1600}).Reaches(flat));
    EXPECT_TRUE(Input::Probe(camera.WorldToScreenPoint({1.4f, 0.4f, 0})).Reaches(board));
    // The board is one unit wide around x = 1, so it ends at 1.5: 1.4 hits it and 1.6 misses.
    EXPECT_FALSE(Input::Probe(camera.WorldToScreenPoint({1.6f, 0, 0})).object);
}

TEST(Pointer, ButtonPressesInAtOnceAndSurvivesItsOwnDestruction) {
    auto& button = Button::Create(NewCanvas(), "Button");
    int clicks = 0;
    button.OnClick([&] { ++clicks; }).SetInteractable(false);
    Tap(Middle);
    button.SetInteractable(true);
    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_TRUE(button.IsPressed());
    // The button disappears between press and release, and the release must then call nothing. The
    // zero below also covers the first tap, made while the button was not interactable.
    button.Object().Destroy();
    Frame::Run();
    Input::Release(0, Middle);
    Frame::Run();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
