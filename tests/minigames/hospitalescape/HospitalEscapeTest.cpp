#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/hospitalescape/HospitalEscapeLevelManager.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {
namespace {

/// Pixels of finger movement per unit of floor.
constexpr float PixelsPerUnit = 100;

PointerEvent Moved(Vec2 units) {
    PointerEvent event;
    event.delta = units * PixelsPerUnit;
    return event;
}

/// A hospital of `rooms` rooms along +x, each 8 units long, with a row of path nodes one unit apart along z = 0, a
/// patient on the first node and the pen on it. Each room's door is a pick-up at its far end; the first room has
/// the key at x = 4.
struct Ward : testing::Test {
    GameObject* root = nullptr;
    HospitalEscapeLevelManager* level = nullptr;
    HospitalEscape_EscaperCharacterBehaviour* patient = nullptr;
    HospitalEscapeInputManager* input = nullptr;
    Camera* camera = nullptr;
    std::vector<HospitalEscapePathDrawer*> pens;
    std::vector<GameObject*> nodes;
    int resets = 0;

    void SetUp() override { Build(2); }

    void Build(int rooms) {
        root = &GameObject::Create("Ward");
        level = &root->Add<HospitalEscapeLevelManager>();
        camera = &root->Child("Camera", {0, 10, -5}).Add<Camera>();
        input = &root->Child("Touch").Add<HospitalEscapeInputManager>();

        GameObject& body = root->Child("Patient");
        auto& rigidbody = body.Add<Rigidbody>();
        rigidbody.IsKinematic = true;
        rigidbody.UseGravity = false;
        auto& capsule = body.Add<CapsuleCollider>(0.3f, 1.6f);
        capsule.Center = {0, 0.8f, 0};
        capsule.IsTrigger = true;
        patient = &body.Add<HospitalEscape_EscaperCharacterBehaviour>();
        patient->ActiveAnimator = body.Add<Animator>().State("Idle").Object().Get<Animator>();
        patient->AnimatorEventTrigger = body.Add<AnimatorEventTriggerController>();
        level->EscaperBehaviour = patient;

        for (int x = 0; x < 8 * rooms; ++x) {
            GameObject& node = root->Child("Node " + std::to_string(x), {float(x), 0, 0});
            node.Tag = "Target";
            auto& box = node.Add<BoxCollider>(Vec3(1, 0.3f, 1));
            box.Center = {0, 0.15f, 0};
            box.IsTrigger = true;
            nodes.push_back(&node);
        }
        for (int room = 0; room < rooms; ++room) {
            Stage stage;
            const float start = 8 * float(room);
            GameObject& pen = root->Child("Pen " + std::to_string(room), {start, 0.1f, 0});
            pen.Add<SphereCollider>(0.1f).IsTrigger = true;
            auto& tip = pen.Add<Rigidbody>();
            tip.IsKinematic = true;
            tip.UseGravity = false;
            auto& drawer = pen.Add<HospitalEscapePathDrawer>();
            drawer.EscaperBehaviour = patient;
            drawer.MinX = start - 0.4f;
            drawer.MaxX = start + 7.4f;
            drawer.MinZ = -3;
            drawer.MaxZ = 3;
            drawer._stepSize = 1 / PixelsPerUnit;
            stage.PathDrawer = drawer;
            pens.push_back(&drawer);
            stage.CameraViewTransform = root->Child("View " + std::to_string(room), {start, 10, -5});
            stage.ExitWayStart = root->Child("Exit start", {start + 7.5f, 0, 0});
            stage.ExitWayEnd = root->Child("Exit end", {start + 8, 0, 0});
            stage.DoorObject = root->Child("Leaf");
            stage.Key = Pickup("Key", {start + 4, 0, 2}, Collectable::Key);
            stage.HasKeyOnStage = room == 0;
            Pickup("Door", {start + 7.2f, 0, 2}, Collectable::Door);
            stage._doorCheckpointParticles.push_back(root->Child("Glow").Add<ParticleSystem>());
            level->_stages.push_back(stage);
        }
        Frame::Run();
        level->Initialize(input, camera);
        level->LateInitialize();
        level->OnCaught.Add(root, [this] { ++caught; });
        pens[0]->OnResetDrawings.Add(root, [this] { ++resets; });
        Frame::Run();
    }

    HospitalEscapeCollectableObject& Pickup(const std::string& name, Vec3 at, Collectable kind) {
        GameObject& object = root->Child(name, at);
        auto& pickup = object.Add<HospitalEscapeCollectableObject>();
        pickup.Collectable = kind;
        object.Add<SphereCollider>(0.4f).IsTrigger = true;
        return pickup;
    }

    HospitalEscapeNurseBehaviour& Nurse(Vec3 at, Vec3 sight) {
        GameObject& object = root->Child("Nurse", at);
        auto& nurse = object.Add<HospitalEscapeNurseBehaviour>();
        object.Add<BoxCollider>(sight).IsTrigger = true;
        nurse.RadarLight = object.Child("Radar").Add<SpriteRenderer>();
        nurse.RadarLight->SetColor(Color{1, 0, 0, 0.5f});
        nurse.Initialize();
        return nurse;
    }

    HospitalEscapePathDrawer& Pen() const { return *pens[0]; }
    std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const auto& node : *Pen().Path) names.push_back(node->Name);
        return names;
    }
    void Stroke(std::initializer_list<Vec2> moves) {
        Pen().OnObjectSelected({});
        for (const Vec2 move : moves) {
            Pen().OnObjectDragged(Moved(move));
            Frame::Run();
        }
    }
    void Run(float seconds) { Frame::RunFor(seconds); }

    int caught = 0;
};

TEST_F(Ward, BriskStrokeInSlowMotionQueuesEveryNodeItCrossesInOrder) {
    // Six units in one drag: at a fifth of the time the physics would step once in five frames, but the pen looks at
    // what it touches all along the way; and what the physics then reports as new is not queued a second time.
    Stroke({{6, 0}});
    Run(0.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), HospitalEscapePathDrawer::DrawingTimeScale);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Node 1", "Node 2", "Node 3", "Node 4", "Node 5", "Node 6"}));
    EXPECT_NEAR(Pen().Object().LocalPosition().x, 6, 1e-4f);
}

TEST_F(Ward, PenStopsAtAWallAndSlidesAlongIt) {
    root->Child("Wall", {3.5f, 0, 0}).Add<BoxCollider>(Vec3(0.3f, 2, 10));
    Stroke({{6, 0}});
    EXPECT_LT(Pen().Object().LocalPosition().x, 3.5f - 0.1f);
    EXPECT_EQ(Queued().back(), "Node 3");

    // Drawn at a slant, it keeps the part of the move that runs along the wall.
    Stroke({{2, 2}});
    EXPECT_LT(Pen().Object().LocalPosition().x, 3.5f);
    EXPECT_FLOAT_EQ(Pen().Object().LocalPosition().z, 2);
}

TEST_F(Ward, BriskStrokeThroughASightStartsTheWalkThereAndThePatientIsCaught) {
    Nurse({3.5f, 0, 0}, {0.8f, 1, 1});
    Stroke({{6, 0}});
    EXPECT_FALSE(Pen()._enable);
    EXPECT_TRUE(patient->Traversing);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_LT(Pen().Object().LocalPosition().x, 3.5f);
    Run(3);
    EXPECT_TRUE(patient->IsCaught);
    EXPECT_LT(patient->Object().Position().x, 4);
    Run(0.35f);
    EXPECT_EQ(caught, 1);
}

TEST_F(Ward, CaughtPatientStaysWhereHeWasCaught) {
    // Caught on his way with nodes still to walk. The catch gives the pen back its drawing switch with the hints, but
    // nothing may walk him on or send him back any more: not a sight that crosses the resting pen, nor the finger.
    Stroke({{6, 0}});
    Pen().OnObjectRelease();
    Nurse({2.5f, 0, 0}, {1, 1, 1});
    for (int frame = 0; frame < 600 && !patient->IsCaught; ++frame) Frame::Run();
    ASSERT_TRUE(patient->IsCaught);
    ASSERT_FALSE(Pen().Path->empty());
    const Vec3 caughtAt = patient->Object().LocalPosition();
    EXPECT_LT(caughtAt.x, 2.5f);
    EXPECT_TRUE(Pen()._enable) << "the catch's hints switch drawing back on";

    auto& patrol = Nurse({6, 0, -3}, {1, 1, 1});
    patrol._patrolPoints = {root->Child("Across", {6, 0, 3})};
    patrol.IsPatrolling = true;
    patrol.PatrolToNextPoint();
    // A walk away and back ends where it began, so every frame is looked at.
    float strayed = 0;
    bool puffed = false;
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Frame::Run();
            strayed = std::max(strayed, glm::distance(patient->Object().LocalPosition(), caughtAt));
            puffed = puffed || patient->Object().LocalScale() != Vec3(1);
        }
    };
    watch(5);
    ASSERT_FLOAT_EQ(patrol.Object().Position().z, 3) << "her sight has crossed the pen";
    EXPECT_EQ(strayed, 0);
    EXPECT_FALSE(puffed);
    EXPECT_FALSE(patient->Traversing);
    EXPECT_FALSE(patient->ActiveAnimator->GetBool("Walk"));
    EXPECT_EQ(resets, 0);

    Stroke({{-1, 0}});
    Pen().OnObjectRelease();
    Pen().OnObjectSelected({});
    Pen().OnObjectRelease();
    watch(3);
    EXPECT_EQ(strayed, 0);
    EXPECT_FALSE(puffed);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(caught, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(Ward, CaughtWhileDrawingTheLiftPutsTheBrushAwayAndStartsNothing) {
    GameObject& brush = root->Child("Brush");
    Pen().PainterObj = brush;
    Stroke({{1, 0}, {1, 0}});
    ASSERT_TRUE(brush.ActiveSelf());
    Nurse({0, 0, 0}, {1, 1, 1});
    for (int frame = 0; frame < 60 && !patient->IsCaught; ++frame) Frame::Run();
    ASSERT_TRUE(patient->IsCaught);
    const Vec3 caughtAt = patient->Object().LocalPosition();
    Pen().OnObjectRelease();
    EXPECT_FALSE(brush.ActiveSelf());
    EXPECT_FALSE(Pen()._isDrawing);
    EXPECT_FALSE(patient->Traversing) << "the lift started a walk";
    Run(3);
    EXPECT_EQ(patient->Object().LocalPosition(), caughtAt);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(caught, 1);
}

TEST_F(Ward, CaughtWhileTheDoorSwingsOpenHeStaysAndTheStageStays) {
    // With the key, into the door: it unlocks 0.6 s after he touches it and then swings open, and a nurse comes in
    // on him while it swings.
    patient->HasKey = true;
    Stroke({{1, 0}, {0, 2}, {6, 0}});
    GameObject& leaf = *level->CurrentStage().DoorObject;
    for (int frame = 0; frame < 600 && leaf.LocalEuler().y == 0; ++frame) Frame::Run();
    ASSERT_NE(leaf.LocalEuler().y, 0) << "the door did not swing";
    Nurse(patient->Object().LocalPosition(), {1, 1, 1});
    for (int frame = 0; frame < 6 && !patient->IsCaught; ++frame) Frame::Run();
    ASSERT_TRUE(patient->IsCaught);
    const Vec3 caughtAt = patient->Object().LocalPosition();
    float strayed = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frame::Run();
        strayed = std::max(strayed, glm::distance(patient->Object().LocalPosition(), caughtAt));
    }
    EXPECT_EQ(strayed, 0) << "he walked out of the door";
    EXPECT_EQ(level->CurrentIndexOfStage(), 1);
    EXPECT_EQ(caught, 1);
}

TEST_F(Ward, OnlyTheHeadOfTheQueueIsNotQueuedAgain) {
    // The patient's own node is queued only once the pen comes back into it.
    Stroke({{1, 0}, {1, 0}, {-1, 0}, {1, 0}, {-2, 0}});
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Node 1", "Node 2", "Node 2", "Node 0"}));
}

TEST_F(Ward, NodeThePenRestsOnBeforeTheStrokeIsNotQueued) {
    // The pen lies on the patient's node where the stage begins, and is put back on it by every respawn.
    Stroke({{1, 0}});
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Node 1"}));
    Pen().OnObjectRelease();
    Run(1);
    ASSERT_EQ(resets, 1);
    ASSERT_NEAR(Pen().Object().LocalPosition().x, 0, 1e-4f);

    Stroke({{2, 0}});
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Node 1", "Node 2"}));
    Pen().OnObjectRelease();
    Run(0.1f);
    EXPECT_GT(patient->Object().LocalPosition().x, 0.1f) << "it sets off at once, not to the node it stands on";
}

TEST_F(Ward, SightThatSweepsOverTheHeldPenIsMetInTheStepItArrives) {
    // The finger has drawn two nodes and holds still, off the patient's way; a nurse walks her sight over the tip.
    Stroke({{2, 0}});
    const Vec3 held = Pen().Object().LocalPosition();
    auto& nurse = Nurse({2, 0, -3}, {1, 1, 1});
    nurse._patrolPoints = {root->Child("Across", {2, 0, 3})};
    nurse.IsPatrolling = true;
    nurse.PatrolToNextPoint();
    for (int frame = 0; frame < 3000 && Pen()._enable; ++frame) Frame::Run();
    EXPECT_FALSE(Pen()._enable);
    EXPECT_TRUE(patient->Traversing);
    EXPECT_EQ(Pen().Object().LocalPosition(), held) << "no drag moved the pen";
    // The sight's front has just reached the tip's back, 0.1 before its centre: the nurse walks 0.033 a step.
    const float reach = nurse.Object().Position().z + 0.5f - (-0.1f);
    EXPECT_GE(reach, 0);
    EXPECT_LT(reach, 0.05f);
    Frame::Run();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(Ward, SightSwitchedOnAgainOverTheHeldPenIsMetAgain) {
    // A guard stands over the held tip. In scrubs the pen ignores her; blinded and seeing again, she is met anew.
    Stroke({{2, 0}});
    auto& guard = Nurse({2, 0, 0}, {1, 1, 1});
    patient->Outfit = Outfit::Nurse;
    Run(0.2f);
    ASSERT_TRUE(Pen()._enable);
    patient->Outfit = Outfit::Prisoner;
    guard.RadarColorChange(HospitalEscapeLevelManager::Blinded);
    Run(0.2f);
    EXPECT_TRUE(Pen()._enable);
    guard.RadarColorChange(guard.DefaultColor);
    Run(0.2f);
    EXPECT_FALSE(Pen()._enable);
    EXPECT_TRUE(patient->Traversing);
}

TEST_F(Ward, ReleaseWithoutPathRespawnsAndAPlainPathWalksAndComesBack) {
    Pen().OnObjectSelected({});
    Pen().OnObjectRelease();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Pen()._enable);

    Stroke({{3, 0}});
    Pen().OnObjectRelease();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(patient->Traversing);
    EXPECT_TRUE(patient->WillRespawn);
    Run(3);
    EXPECT_FALSE(patient->Traversing);
    EXPECT_EQ(resets, 2);
    EXPECT_NEAR(patient->Object().LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(patient->Object().LocalScale().x, 1.1f, 1e-4f);
    EXPECT_TRUE(Pen()._enable);
}

TEST_F(Ward, LegsTakeAQuarterSecondPerUnitAfterTheFirst) {
    struct Leg {
        float to;
        /// When it should have arrived.
        float seconds;
    };
    auto path = std::make_shared<NodePath>();
    // The first leg takes a quarter of a second whatever its length; then 0.25 s a unit, and twice that over 9.3.
    for (const Leg leg : {Leg{4, 0.25f}, Leg{15, 5.5f}, Leg{13, 0.5f}}) {
        SCOPED_TRACE(leg.to);
        path->push_back(nodes.at(size_t(leg.to)));
        patient->Traversing = true;
        patient->FollowPath(path, nullptr);
        Run(leg.seconds - 0.05f);
        EXPECT_GT(std::abs(patient->Object().LocalPosition().x - leg.to), 0.01f);
        Run(0.1f);
        EXPECT_FLOAT_EQ(patient->Object().LocalPosition().x, leg.to);
    }
}

TEST_F(Ward, LiftingTheFingerGivesTimeBackEvenWhenDrawingWasSwitchedOff) {
    Stroke({{1, 0}});
    ASSERT_FLOAT_EQ(Time::Scale(), HospitalEscapePathDrawer::DrawingTimeScale);
    Pen().DisableInput();  // an animation switched drawing off mid-stroke
    Pen().OnObjectRelease();
    Frame::Run();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    Pen().EnableInput();
    Stroke({{1, 0}});
    root->Destroy();  // leaving in the middle of a stroke
    Frame::Run();
    Frame::Run();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(Ward, DoorWithoutTheKeyConfusesAndHintsThenTheKeyOpensIt) {
    // A node on, up to the door's row, along it into the door: the walk starts as the pen touches the door.
    Stroke({{1, 0}, {0, 2}, {6, 0}});
    EXPECT_TRUE(patient->Traversing);
    Run(4);
    EXPECT_FALSE(patient->HasKey);  // the key was not on the way: it sits on the first row
    EXPECT_FALSE(patient->Unlocking);
    EXPECT_TRUE(Pen()._enable) << "the hint after the confusion allows drawing again";
    EXPECT_TRUE(level->CurrentStage().KeyParticle == nullptr || level->CurrentStage().KeyParticle->ActiveSelf());
    EXPECT_EQ(level->CurrentIndexOfStage(), 1);
}

TEST_F(Ward, DoorParticlesAndTheCarriedKeyFollowTheStages) {
    EXPECT_EQ(level->CurrentStage()._doorCheckpointParticles[0]->StartColor, HospitalEscapeLevelManager::LockedFirst);
    level->OnKeyCollect();
    EXPECT_EQ(level->CurrentStage()._doorCheckpointParticles[0]->StartColor, HospitalEscapeLevelManager::Open);

    // The next room has its own key, so the one carried in no longer counts.
    level->_stages[1].HasKeyOnStage = true;
    patient->HasKey = true;
    level->OnStageFinish();
    EXPECT_FALSE(patient->HasKey);
    EXPECT_EQ(level->CurrentStage()._doorCheckpointParticles[0]->StartColor, HospitalEscapeLevelManager::Locked);
    Run(0.5f);
    EXPECT_EQ(camera->Object().LocalPosition(), level->CurrentStage().CameraViewTransform->LocalPosition());
    EXPECT_TRUE(level->CurrentStage().PathDrawer->_enable);

    // The last door: the escape is won as the walk out begins.
    int finished = 0;
    level->OnMinigameFinish.Add(root, [&] { ++finished; });
    level->OnStageFinish();
    EXPECT_TRUE(patient->IsEscaped);
    EXPECT_EQ(finished, 1);
}

TEST_F(Ward, ResetDuringTheCameraMoveClearsTheTrailWithoutShakeOrHints) {
    level->_stages[1].HasKeyOnStage = true;
    level->OnStageFinish();
    ASSERT_TRUE(Tween::IsTweening(camera->Object()));
    level->ResetDrawableArea();
    Run(0.1f);
    EXPECT_FALSE(Tween::IsTweening(level->_stages[1].Key->Object()));
    Run(0.5f);
    EXPECT_EQ(camera->Object().LocalPosition(), level->_stages[1].CameraViewTransform->LocalPosition());
}

TEST_F(Ward, NurseOutfitBlindsTheDoorGuardsAndSendsThemOnPatrol) {
    auto& guard = Nurse({7, 0, 2}, {1, 1, 1});
    guard._patrolPoints = {root->Child("Away", {5, 0, -2})};
    level->_stages[0].IsPoliceHoldingDoor = true;
    level->_stages[0].HolderPolices = {&guard};
    patient->Outfit = Outfit::Nurse;
    level->OnOutfitSwitch();
    Run(0.6f);
    EXPECT_FALSE(guard.Sight()->Enabled());
    EXPECT_EQ(guard.RadarLight->GetColor(), HospitalEscapeLevelManager::Blinded);
    EXPECT_TRUE(guard.IsPatrolling);
    Run(3);
    EXPECT_EQ(guard.Object().Position(), Vec3(5, 0, -2));

    // Back in her own colour she sees again.
    guard.RadarColorChange(guard.DefaultColor);
    EXPECT_TRUE(guard.Sight()->Enabled());
}

TEST_F(Ward, LookAroundNurseIsBlindOnlyFacingHerFirstDirection) {
    struct Case {
        std::vector<float> looks;
        /// Whether she sees after each of her first turns.
        std::vector<bool> sees;
    };
    for (const Case& c : {Case{{0}, {true, true, true}}, Case{{0, 90, 180}, {false, true, true, false}}}) {
        SCOPED_TRACE(c.looks.size());
        GameObject& object = root->Child("Watcher", {0, 0, -10});
        auto& nurse = object.Add<HospitalEscapeNurseBehaviour>();
        object.Add<BoxCollider>(Vec3(1)).IsTrigger = true;
        nurse.StartStatus = StartStatus::LookAround;
        nurse._delayTime = 1;
        for (const float look : c.looks) {
            nurse._patrolPoints.emplace_back(&root->Child("Look").SetLocalEuler({0, look, 0}));
        }
        nurse.Initialize();
        for (size_t turn = 0; turn < c.sees.size(); ++turn) {
            Run(1.3f);  // the turn, and a little of the pause
            EXPECT_EQ(nurse.Sight()->Enabled(), c.sees[turn]) << "turn " << turn;
            Run(0.7f);
        }
        nurse.StopPatrol();
        const int index = nurse.PatrolIndex();
        Run(3);
        EXPECT_EQ(nurse.PatrolIndex(), index) << "stopping ends the loop, pause and all";
        object.Destroy();
    }
}

TEST(HospitalPickups, OutfitsAreEqualOnlyToTheOneWorn) {
    GameObject& object = GameObject::Create("Patient");
    auto& patient = object.Add<HospitalEscape_EscaperCharacterBehaviour>();
    struct Case {
        Collectable kind;
        Outfit worn;
        bool equal;
    };
    for (const Case c :
         {Case{Collectable::ThiefOutfit, Outfit::Thief, true}, Case{Collectable::NurseOutfit, Outfit::Nurse, true},
          Case{Collectable::ThiefOutfit, Outfit::Nurse, false}, Case{Collectable::NurseOutfit, Outfit::Prisoner, false},
          Case{Collectable::Key, Outfit::Prisoner, false}}) {
        patient.Outfit = c.worn;
        EXPECT_EQ(HospitalEscapeCollectableObject::IsOutfitsEqual(c.kind, patient), c.equal);
    }
}

}  // namespace
}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
