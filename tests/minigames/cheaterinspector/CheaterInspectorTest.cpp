// The rules of the photo inspector that a playthrough does not reach.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Frame.h"
#include "engine/ui/Canvas.h"
#include "minigames/cheaterinspector/CheaterInspector_Gameplay.h"

namespace {

using namespace MiniGames::CheaterInspector;

// Assumes sixty default frames to a second and drops a leftover part of a frame.
void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run();
}

/// A view camera at the origin looking along +z, suspects at 3 units ahead and 25 degrees either side, a wall behind
/// them, and a phone whose capture clip is played by hand.
struct Scene {
    CheaterInspector_Gameplay& gameplay;
    CheaterInspector_Player& player;
    CheaterInspector_CameraMovement& movement;
    CheaterInspector_CameraBehaviour& phone;
    Image& ring;
    std::vector<Ref<CheaterInspector_Capturables>> suspects;
    int finished = 0;

    // Builds the whole game in code and starts level 0. The returned reference holds until the
    // next call, which replaces the stored Scene.
    static Scene& Make(int photoCount, int slots) {
        GameObject& root = GameObject::Create("Game");
        Canvas& canvas = Canvas::AddTo(root.Child("Canvas"), 0);
        auto& ring = Image::Create(canvas, "Ring", nullptr, Colors::White);
        root.Child("Wall", {0, 0, 6}).Add<BoxCollider>(Vec3(20, 20, 0.2f));

        auto& gameplay = root.Add<CheaterInspector_Gameplay>();
        gameplay._photoCount = photoCount;
        GameObject& view = root.Child("View");
        auto& movement = view.Add<CheaterInspector_CameraMovement>();
        auto& player = view.Add<CheaterInspector_Player>();
        player._filledTarget = ring;
        gameplay._player = player;

        auto& capture = view.Child("Lens").Add<Camera>();
        // A tiny picture of uneven sides, so a photo with width and height swapped would be
        // noticed.
        capture.TargetTexture = RenderTexture::Create(8, 12);
        capture.CullingMask = Layers::Mask(Layers::Default);
        capture.SetEnabled(false);
        GameObject& phoneObject = canvas.Object().Child("Phone");
        auto& phone = phoneObject.Add<CheaterInspector_CameraBehaviour>();
        phone._captureCamera = capture;
        phone._animEvent = phoneObject.Add<Utilities::AnimEventTriggerDetector>();
        phone._animator = phoneObject.Add<Animator>();
        phone._renderCullingMask = Layers::All;
        for (int i = 0; i < slots; ++i) phone._photos.push_back(Image::Create(canvas, "Slot"));
        player._captureCamera = phone;

        // The level stays inactive while its suspects are wired up, and InitGameplay is called
        // only afterwards.
        GameObject& level = root.Child("Level").SetActive(false);
        // Scene is made of references, so it cannot be reassigned. It is rebuilt on the heap,
        // which also keeps its address steady for the finish handler below.
        static std::unique_ptr<Scene> made;
        made.reset(new Scene{gameplay, player, movement, phone, ring, {}});
        for (const float yaw : {-25.f, 25.f}) {
            const float angle = yaw * Math::DegToRad;
            // At 25 degrees this gives x = 3 * sin 25 = 1.27 and z = 3 * cos 25 = 2.72, and the
            // same with a negative x for the first suspect. Suspect 0 is therefore on the left.
            GameObject& suspect = level.Child("Suspect", {3 * std::sin(angle), 0, 3 * std::cos(angle)}).SetLayer(21);
            auto& capturable = suspect.Add<CheaterInspector_Capturables>();
            capturable._collider = suspect.Add<BoxCollider>(Vec3(0.8f));
            capturable._animEvent = suspect.Add<Utilities::AnimEventTriggerDetector>();
            made->suspects.push_back(capturable);
        }
        gameplay._levelEnvironments = {level};
        Scene* scene = made.get();
        gameplay.GameFinished.Add([scene] { ++scene->finished; });
        // One frame before InitGameplay lets the new components start, and one after it lets the
        // level settle before a test acts.
        Frame::Run();
        gameplay.InitGameplay(0);
        Frame::Run();
        return *scene;
    }

    void Hold() { movement.OnSelect({}); }
    /// Tilts the stick and lets the view get there.
    void Aim(float tiltX) {
        movement.OnDrag({tiltX, 0, 0});
        RunFor(2);
    }
    // Compares identity, so it is false both when nothing is aimed at and when the other suspect
    // is.
    bool Aiming(int suspect) const { return player._currentCapturable == suspects[suspect]; }
    /// What the phone's capturing clip does at its end.
    void Snap() const { phone._animEvent->OnAnimEventNonParam(); }
};

TEST(CheaterInspector, AfterAPhotoTheRayPassesThroughAndSceneryCancels) {
    Scene& scene = Scene::Make(3, 3);
    // With borders at 50 degrees, a tilt of -0.5 turns the view to -25 degrees, right onto suspect
    // 0.
    scene.movement.LeftBorderCamX = -50;
    scene.movement.RightBorderCamX = 50;
    scene.Hold();
    EXPECT_EQ(scene.player.Mode(), PlayerMode::CameraMode);
    scene.Aim(-0.5f);
    ASSERT_TRUE(scene.Aiming(0));
    RunFor(CheaterInspector_Player::FillSeconds);
    EXPECT_FLOAT_EQ(scene.ring.Fill(), 1);

    scene.Snap();
    EXPECT_EQ(scene.gameplay._currentPhotoTaken, 1);
    EXPECT_TRUE(scene.suspects[0]->IsCaptured());
    // The collider goes with the photo, so the ray no longer stops at this suspect and reaches
    // what is behind.
    EXPECT_FALSE(scene.suspects[0]->_collider->Enabled());
    // The picture is dereferenced in the lines below, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(scene.phone._currentCapturedImage);
    EXPECT_EQ(scene.phone._currentCapturedImage->Width(), 8);
    EXPECT_EQ(scene.phone._currentCapturedImage->Height(), 12);
    EXPECT_EQ(scene.phone._photos[0]->GetSprite()->Picture, scene.phone._currentCapturedImage);
    // A full alpha shows that the photo was written as an opaque picture and not left blank.
    EXPECT_EQ(scene.phone._currentCapturedImage->Pixel(3, 3).a, 255);

    // The ray now reaches the wall behind: the ring empties.
    Frame::Run();
    EXPECT_EQ(scene.player._currentCapturable, nullptr);
    RunFor(0.3f);
    EXPECT_EQ(scene.ring.Fill(), 0);

    // Its clip cannot bring a photographed suspect back.
    scene.suspects[0]->_animEvent->OnAnimEventWithFloat(1);
    EXPECT_FALSE(scene.suspects[0]->_collider->Enabled());
    // For a suspect not yet photographed, the clip's number acts as a switch: 0 turns the collider
    // off, and 0.5 turns it on.
    scene.suspects[1]->_animEvent->OnAnimEventWithFloat(0);
    EXPECT_FALSE(scene.suspects[1]->_collider->Enabled());
    scene.suspects[1]->_animEvent->OnAnimEventWithFloat(0.5f);
    EXPECT_TRUE(scene.suspects[1]->_collider->Enabled());
}

TEST(CheaterInspector, FromOneSuspectStraightOntoAnotherNothingSwitches) {
    Scene& scene = Scene::Make(3, 3);
    scene.Hold();
    // Here the borders keep their default of 30 degrees, so the wanted angle is divided by 30 to
    // get the tilt.
    scene.Aim(-25.f / 30);
    ASSERT_TRUE(scene.Aiming(0));
    // The second suspect steps up shoulder to shoulder with the first, at about -12 degrees.
    scene.suspects[1]->Object().SetPosition({-0.6f, 0, 2.72f});
    scene.Aim(-12.f / 30);
    EXPECT_TRUE(scene.Aiming(0));
    EXPECT_FALSE(scene.Aiming(1));

    // Only once the ray has met the wall does the second one start.
    scene.Aim(0);
    EXPECT_EQ(scene.player._currentCapturable, nullptr);
    scene.Aim(-12.f / 30);
    EXPECT_TRUE(scene.Aiming(1));
}

TEST(CheaterInspector, LiftingTheFingerDropsTheSuspectAndPhotosWrapRoundTheSlots) {
    Scene& scene = Scene::Make(3, 2);
    scene.Hold();
    // A full tilt looks 30 degrees left, 5 past the suspect's centre. The ray meets the near face
    // of the box, at z = 2.32, at x = -1.34, which is still inside it.
    scene.Aim(-1);
    ASSERT_TRUE(scene.player._itemInVision);
    scene.movement.OnRelease();
    Frame::Run();
    EXPECT_EQ(scene.player.Mode(), PlayerMode::FreeLook);
    EXPECT_FALSE(scene.player._itemInVision);

    // Snap raises the phone's event itself, so photos are taken without a suspect in view. The
    // index runs on to 3 while the slot is the index modulo 2: slots 0, 1 and 0 again, so the
    // third photo replaces the first.
    for (int i = 0; i < 3; ++i) scene.Snap();
    EXPECT_EQ(scene.phone._currentPhotoIndex, 3);
    EXPECT_EQ(scene.phone._photos[0]->GetSprite()->Picture, scene.phone._currentCapturedImage);
    EXPECT_NE(scene.phone._photos[1]->GetSprite()->Picture, scene.phone._currentCapturedImage);
    // The third photo reaches the photo count of 3, which finishes the game once and disables the
    // player.
    EXPECT_EQ(scene.finished, 1);
    EXPECT_EQ(scene.player.Mode(), PlayerMode::Disabled);

    // A press after the last photo does nothing.
    scene.Hold();
    EXPECT_FALSE(scene.movement.cameraModeOn);
    EXPECT_EQ(scene.player.Mode(), PlayerMode::Disabled);
}

}  // namespace
