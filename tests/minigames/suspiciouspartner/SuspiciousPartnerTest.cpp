// The rules of the magnifier search that a playthrough does not reach.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "minigames/suspiciouspartner/SuspiciousPartner_Gameplay.h"
#include "minigames/suspiciouspartner/UVLightBehaviour.h"

namespace {

using namespace MiniGames::Suspicious_Partner_Minigame;

// Turns seconds into whole frames at 60 a second, dropping any remainder: 0.5 gives 30 calls of
// Frame::Run.
void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run();
}

/// A wall at z = 5 with pieces of evidence in front of it at x = -1 and x = 1 (and a plain layer-8 box at x = 0 when
/// asked), a magnifier at the origin that moves by one unit per unit of tilt, and two emoji boxes.
struct Room {
    SuspiciousPartner_Gameplay& gameplay;
    SuspiciousPartner_Level& level;
    Mercek_Movement& movement;
    Mercek_Detector& detector;
    Image& ring;
    std::vector<Ref<SuspiciousPartner_Object>> pieces;
    std::vector<Ref<UIBoxBehaviour>> boxes;
    int finished = 0;

    // Wires the scene by hand, then starts level 0 and runs past the magnifier's dead time, so
    // that a test can search at once. The result refers to a Room that the next call destroys, so
    // a test must not keep one across two calls.
    static Room& Make(std::vector<StateOfSuspicion> evidence, bool stray = false) {
        GameObject& root = GameObject::Create("Game");
        Canvas& canvas = Canvas::AddTo(root.Child("Canvas"), 0);
        auto& ring = Image::Create(canvas, "Ring", nullptr, Colors::White);
        root.Child("Wall", {0, 0, 5}).Add<BoxCollider>(Vec3(10, 10, 0.2f));

        auto& gameplay = root.Add<SuspiciousPartner_Gameplay>();
        auto& handler = root.Child("Boxes").Add<UIObjectsHandler>();
        gameplay._uiObjectsHandler = handler;
        GameObject& magnifier = root.Child("Magnifier");
        auto& movement = magnifier.Add<Mercek_Movement>();
        movement._leftClamp = movement._downClamp = -1;
        movement._rightClamp = movement._upClamp = 1;
        auto& detector = magnifier.Add<Mercek_Detector>();
        detector._movement = movement;
        detector._filledTarget = ring;
        gameplay._mercek = detector;

        auto& level = root.Child("Level").SetActive(false).Add<SuspiciousPartner_Level>();
        level._suspectIs = StateOfSuspicion::Cheater;
        // Held statically because the finish handler below keeps a raw pointer to the Room, which
        // has to outlive this call.
        static std::unique_ptr<Room> made;
        made.reset(new Room{gameplay, level, movement, detector, ring, {}, {}});
        Room* room = made.get();
        for (int i = 0; i < std::ssize(evidence); ++i) {
            // The first piece goes to x = -1 and any later one to x = 1, so a third would lie on
            // top of the second.
            GameObject& piece = level.Object().Child("Piece", {i == 0 ? -1.f : 1.f, 0, 3}).SetLayer(8);
            piece.Add<BoxCollider>(Vec3(0.6f));
            auto& object = piece.Add<SuspiciousPartner_Object>();
            object._objectIs = evidence[i];
            object._animator = piece.Add<Animator>();
            object._animEvent = piece.Add<Utilities::AnimEventTriggerDetector>();
            level._evidenceList.push_back(object);
            room->pieces.push_back(object);

            GameObject& box = handler.Object().Child("Box");
            auto& behaviour = box.Add<UIBoxBehaviour>();
            behaviour._angel = box.Child("Angel").SetActive(false);
            behaviour._angry = box.Child("Angry").SetActive(false);
            handler._uiBoxes.push_back(behaviour);
            room->boxes.push_back(behaviour);
        }
        if (stray) level.Object().Child("Stray", {0, 0, 3}).SetLayer(8).Add<BoxCollider>(Vec3(0.6f));
        gameplay._levels = {level};
        gameplay.GameFinished.Add([room] { ++room->finished; });
        // One frame before InitGameplay, so that the new components have been run once when the
        // level begins.
        Frame::Run();
        gameplay.InitGameplay(0);
        RunFor(Mercek_Detector::DeadSeconds + 0.1f);
        return *room;
    }

    // Puts the finger down and drags in one go. The half second lets the magnifier travel there,
    // so the ring may already be partly full on return.
    void Hold(float x) {
        movement.Selected({});
        movement.Dragged({x, 0, 0});
        RunFor(0.5f);
    }
    // Moves a finger that is already down. It sends no Selected, so call Hold first.
    void Aim(float x) {
        movement.Dragged({x, 0, 0});
        RunFor(0.5f);
    }
    /// What the evidence's clip would do at the end of its discovery.
    void Discover(int piece) const { pieces[piece]->_animEvent->OnAnimEventNonParam(); }
    // Compares identity, so it is false for every piece while the detector has no current object,
    // even if something else is in its vision.
    bool Loading(int piece) const { return detector._currentObject == pieces[piece]; }
};

TEST(SuspiciousPartner, TheMagnifierIsDeadForTwoSecondsThenFillsTheRingOverEvidence) {
    GameObject& root = GameObject::Create("Early");
    GameObject& magnifier = root.Child("Magnifier");
    auto& movement = magnifier.Add<Mercek_Movement>();
    auto& detector = magnifier.Add<Mercek_Detector>();
    detector._movement = movement;
    detector.Init();
    // 1.9 seconds and then 0.2 more bracket the two-second limit. The refused EnableDevice must
    // also leave the movement stopped, and the accepted one must start it.
    RunFor(1.9f);
    EXPECT_FALSE(detector.EnableDevice());
    EXPECT_FALSE(movement.isRunning);
    RunFor(0.2f);
    EXPECT_TRUE(detector.EnableDevice());
    EXPECT_TRUE(movement.isRunning);

    Room& room = Room::Make({StateOfSuspicion::Innocent, StateOfSuspicion::Cheater});
    room.Hold(-1);
    EXPECT_TRUE(room.Loading(0));
    // Hold has already spent half a second, so a whole FillSeconds on top must leave the ring
    // full, whatever the travel took.
    RunFor(Mercek_Detector::FillSeconds);
    EXPECT_FLOAT_EQ(room.ring.Fill(), 1);
    EXPECT_EQ(room.ring.GetColor(), Mercek_Detector::Green);
}

TEST(SuspiciousPartner, TheRayKeepsItsPieceUntilItMeetsSceneryOrTheFingerLifts) {
    Room& room = Room::Make({StateOfSuspicion::Innocent, StateOfSuspicion::Cheater});
    room.Hold(-1);
    ASSERT_TRUE(room.Loading(0));

    // Straight from one piece onto the other: nothing switches... (the pieces touch along the way here)
    room.pieces[1]->Object().SetPosition({-0.4f, 0, 3});
    // The boxes are 0.6 wide: one spans -1.3 to -0.7 and the other now -0.7 to -0.1. On the way
    // from -1 to -0.4 the ray therefore passes from box to box without reaching the wall behind,
    // and the first piece stays current although the ray ends on the second.
    room.Aim(-0.4f);
    EXPECT_TRUE(room.Loading(0));

    // ...until the ray has met the wall, which empties the ring over a quarter of a second.
    room.pieces[1]->Object().SetPosition({1, 0, 3});
    // With the second piece back at 1, the gap from -0.7 to 0.7 is open, so the ray at 0 meets the
    // wall and the piece is let go.
    room.Aim(0);
    EXPECT_EQ(room.detector._currentObject, nullptr);
    room.Aim(1);
    EXPECT_TRUE(room.Loading(1));
    EXPECT_GT(room.ring.Fill(), 0.2f);
    // Aim would run half a second and miss the draining. Stepping single frames stops just as the
    // piece is let go, and the bound of 60 keeps a failure from hanging. After 0.1 second of the
    // quarter something is left in the ring, and after 0.3 nothing is.
    room.movement.Dragged({0, 0, 0});
    for (int frame = 0; frame < 60 && room.detector._currentObject; ++frame) Frame::Run();
    EXPECT_EQ(room.detector._currentObject, nullptr);
    RunFor(0.1f);
    EXPECT_GT(room.ring.Fill(), 0);
    RunFor(0.2f);
    EXPECT_EQ(room.ring.Fill(), 0);

    // Lifting the finger over a piece being loaded empties the ring at once.
    room.Aim(1);
    ASSERT_TRUE(room.Loading(1));
    ASSERT_GT(room.ring.Fill(), 0);
    // Unlike leaving a piece, which drains the ring slowly, a release needs just one frame to
    // clear the fill, the current piece and the vision flag, though the magnifier is still over
    // the piece.
    room.movement.Released();
    Frame::Run();
    EXPECT_EQ(room.ring.Fill(), 0);
    EXPECT_EQ(room.detector._currentObject, nullptr);
    EXPECT_FALSE(room.detector._itemInVision);
}

TEST(SuspiciousPartner, BoxesOpenInFindingOrderAndAPieceCountsOnce) {
    Room& room = Room::Make({StateOfSuspicion::Cheater, StateOfSuspicion::Innocent});
    room.Discover(1);
    // A repeated clip event must change nothing. If it counted, two finds would match the two
    // pieces and the game would finish with one of them still unseen.
    room.Discover(1);
    EXPECT_EQ(room.level._currentEvidenceSeen, 1);
    EXPECT_TRUE(room.boxes[0]->_angel->ActiveSelf());
    EXPECT_FALSE(room.boxes[0]->_angry->ActiveSelf());
    EXPECT_FALSE(room.boxes[1]->_angry->ActiveSelf());
    EXPECT_EQ(room.finished, 0);

    // Piece 0 is found second, so it opens box 1. It matches the suspect's Cheater state and shows
    // the angry face, while the Innocent piece showed the angel. The last find also switches the
    // magnifier off, so EnableDevice refuses although the dead time is long over.
    room.Discover(0);
    EXPECT_TRUE(room.boxes[1]->_angry->ActiveSelf());
    EXPECT_EQ(room.finished, 1);
    EXPECT_FALSE(room.detector.EnableDevice());
    RunFor(UIBoxBehaviour::OpenSeconds + 0.1f);
    EXPECT_NEAR(room.boxes[1]->_angry->LocalScale().x, UIBoxBehaviour::OpenScale, 1e-3f);
}

TEST(SuspiciousPartner, AStrayLayerEightBoxFillsTheRingButNeverCounts) {
    Room& room = Room::Make({StateOfSuspicion::Innocent, StateOfSuspicion::Innocent}, true);
    // The stray box has the evidence layer but no SuspiciousPartner_Object, so the detector sees
    // an item while its current object stays null. The ring depends on the first, the count on the
    // second.
    room.Hold(0);
    EXPECT_TRUE(room.detector._itemInVision);
    EXPECT_EQ(room.detector._currentObject, nullptr);
    RunFor(Mercek_Detector::FillSeconds + 0.5f);
    EXPECT_FLOAT_EQ(room.ring.Fill(), 1);
    EXPECT_EQ(room.level._currentEvidenceSeen, 0);
}

TEST(SuspiciousPartner, ARoomWithoutEvidenceNeverFinishes) {
    // With an empty list, none seen already equals none to find. That equality must not end the
    // game by itself, neither at the start nor while searching.
    Room& room = Room::Make({});
    room.Hold(0.5f);
    RunFor(3);
    EXPECT_EQ(room.finished, 0);
    EXPECT_FALSE(room.gameplay.IsFinished());
}

TEST(SuspiciousPartner, TheUVLampShinesWhileHeldAndReturnsWhenLetGo) {
    GameObject& root = GameObject::Create("Lamp");
    Canvas& canvas = Canvas::AddTo(root.Child("Canvas"), 0);
    // The surface is fully transparent but stretched over the canvas, so it still catches the
    // press that works the lamp.
    auto& surface = Image::Create(canvas, "Surface", nullptr, Colors::Clear).Stretched();
    auto& lamp = surface.Object().Add<UVLightBehaviour>();
    lamp._meshContainer = root.Child("Mesh");
    lamp._purplePlane = root.Child("Cone");
    int clicks = 0;
    UVLightBehaviour::Clicked.Add([&] { ++clicks; });
    Frame::Run();
    EXPECT_FALSE(lamp.IsShining());

    Input::Press(0, {540, 960});
    RunFor(UVLightBehaviour::TurnOnSeconds + 0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(lamp.IsShining());
    // Once the turn-on time is over, the mesh must have reached its selected rotation. After the
    // release it must be back at zero, the rotation it was created with.
    EXPECT_NEAR(glm::distance(Math::ToEuler(lamp._meshContainer->LocalRotation()), lamp._selectedRotation), 0, 0.1f);

    Input::Release(0, {540, 960});
    RunFor(UVLightBehaviour::TurnOffSeconds + 0.1f);
    EXPECT_FALSE(lamp.IsShining());
    EXPECT_NEAR(glm::length(lamp._meshContainer->LocalEuler()), 0, 0.1f);
}

}  // namespace
