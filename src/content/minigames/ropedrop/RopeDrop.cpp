/*
 * Builds a game of sliding down a rope of sheets, past hazards, washing and coins, to a finish
 * line at a balcony, from a Facade given as data. Assemble makes the canvas, the input and the
 * labels that levels share; Level then builds the meshes, the rope, the climber and the things he
 * can touch, and after them the camera rig and Staging, which need the climber. During play
 * SheetPayout fits the rope's length to the hand, and FollowFeet moves the camera's point. Cues in
 * the clips tell the rules, through a relay, when a fall, a landing or the intro is over.
 */
#include "content/minigames/ropedrop/RopeDrop.h"

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Garment.h"
#include "content/kit/people/Pose.h"
#include "content/minigames/ropedrop/Facades.h"
#include "engine/effects/Rope.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextLabel.h"
#include "minigames/ropedrop/RopeDropMinigameManager.h"

namespace content {
namespace {

namespace rules = MiniGames::RopeDrop_Minigame::RopeDrop_Scripts;
using namespace kit;
using namespace kit::palette;
using namespace ropedrop;
using Relay = Utilities::AnimEventTriggerDetector;

/// People are the kit's puppets made this much larger, to the size of the game's units.
constexpr float PersonScale = 8;
/// The landing's steps are written for a model that hangs this far above and in from the climber's origin.
const Vec3 ModelRest{0, 200, 13};
/// Each swing drops 30 and reaches 22 out from the wall.
constexpr float SwingZ = -55, SwingYHalf = 12;
/// Where the rope leaves the sheets in the hands, as a share of the rope.
constexpr float HandAt = 0.9f, KneeAt = 0.94f;
/// The lens, from the climber's feet: out in the street to the left, looking along the wall.
const Vec3 LensFrom{-58, 16, -46}, LensAim{2, 0, 8};
constexpr float FieldOfView = 55;
// The intro shows the goal for the first 1.2 of its 2.8 seconds and spends the other 1.6 rising to
// the climber.
constexpr float IntroSeconds = 2.8f, GoalSeconds = 1.2f;
/// The columns of windows; the rope hangs down the middle one.
constexpr float Columns[] = {-48, -24, 0, 24, 48};
constexpr float FacadeHalfWidth = 64;

struct Extent {
    float width, height, out;
};
// The size of a fixture's trigger box, kept apart from the mesh that AddFixture draws, so a change
// to one needs the same change in the other. An awning, say, is 14 wide in both: seven slats of 2.
// Values outside the enumerators fall through to an empty extent.
constexpr Extent ExtentOf(Fixture fixture) {
    switch (fixture) {
        case Fixture::FlowerBox:
            return {12, 5, 4};
        case Fixture::AirConditioner:
            return {10, 6, 5};
        case Fixture::Awning:
            return {14, 4, 6};
    }
    return {};
}

// Floor 0 is the shop at the street; the storeys above start at 40 and are 30 apart, so floor 2 is
// at 70 and floor 8 at 250.
float FloorY(int floor) {
    return floor == 0 ? 0 : GroundFloor + Storey * float(floor - 1);
}

/// The facade's floors are numbered from 1 above the shop.
float Height(const Facade& facade) {
    // One storey beyond the last gives the top edge, and 8 more go on above it: eight floors make
    // 280 + 8 = 288.
    return FloorY(facade.floors + 1) + 8;
}

// Meshes

void AddWindow(MeshBuilder& mesh, Vec3 at, Color trim, Color curtain, bool open) {
    // The pane, the curtains and the bars lie 0.05, 0.2 and 0.4 out from the wall, because lower z
    // is nearer the street; level with one another they would flicker. The window's foot is at.y,
    // and at.z isn't read.
    const float z = WallZ - 0.4f;
    mesh.Box({{at.x, at.y + 7.5f, WallZ - 0.05f}}, {11, 14, 0.2f}, open ? Shade(Night, 0.3f) : Lighten(Sky, 0.25f));
    if (!open) {
        mesh.Box({{at.x - 3.6f, at.y + 7.5f, WallZ - 0.2f}}, {3.2f, 14, 0.3f}, curtain);
        mesh.Box({{at.x + 3.6f, at.y + 7.5f, WallZ - 0.2f}}, {3.2f, 14, 0.3f}, curtain);
        mesh.Box({{at.x, at.y + 7.5f, z}}, {0.6f, 14, 0.5f}, trim);
    }
    mesh.Box({{at.x - 6, at.y + 7.5f, z}}, {1.2f, 16, 1.2f}, trim);
    mesh.Box({{at.x + 6, at.y + 7.5f, z}}, {1.2f, 16, 1.2f}, trim);
    mesh.Box({{at.x, at.y + 15, z}}, {13, 1.2f, 1.2f}, trim);
    mesh.Box({{at.x, at.y - 0.4f, WallZ - 1.3f}}, {14.5f, 1.2f, 2.6f}, trim);
}

// Draws around a point on the wall's face at the fixture's bottom: x is its middle, and depth goes
// towards lower z. That is the same anchor AddHazard's trigger box uses.
void AddFixture(MeshBuilder& mesh, Fixture fixture, Vec3 at) {
    // Small things on a big wall: few segments.
    mesh.Detail(1);
    switch (fixture) {
        case Fixture::FlowerBox: {
            mesh.Box({{at.x, at.y + 1.5f, at.z - 2}}, {12, 3, 4}, Orange, 0.4f);
            mesh.Box({{at.x, at.y + 2.9f, at.z - 2}}, {11, 0.4f, 3.4f}, Color::Hex(0x8a5a3c));
            mesh.Detail(1);
            for (int i = 0; i < 4; ++i) {
                const float x = at.x - 4.2f + 2.8f * float(i);
                mesh.Sphere({{x, at.y + 3.4f, at.z - 2}}, 1.3f, Color::Hex(0x4fbf6a));
                mesh.Sphere({{x + 0.4f, at.y + 4.2f, at.z - 2.4f}}, 0.9f, i % 2 ? Pink : Gold);
            }
            break;
        }
        case Fixture::AirConditioner:
            mesh.Box({{at.x, at.y + 3, at.z - 2.5f}}, {10, 6, 5}, Color::Hex(0xeef0f8), 0.5f);
            mesh.Box({{at.x - 1.5f, at.y + 3, at.z - 5.05f}}, {5, 5, 0.2f}, Slate);
            mesh.Cylinder({{at.x - 1.5f, at.y + 3, at.z - 5.2f}, {90, 0, 0}}, 2, 0.3f, Shade(White, 0.2f));
            mesh.Box({{at.x + 3.2f, at.y + 3, at.z - 5.05f}}, {1.8f, 4.4f, 0.2f}, Lighten(Slate, 0.4f));
            mesh.Box({{at.x, at.y - 0.4f, at.z - 2.5f}}, {8, 0.8f, 4}, Slate);
            break;
        case Fixture::Awning:
            for (int i = 0; i < 7; ++i) {
                const float x = at.x - 6 + 2 * float(i);
                mesh.Box({{x, at.y + 2.25f, at.z - 3}, {-30, 0, 0}}, {2, 0.5f, 7}, i % 2 ? White : Red);
                mesh.Box({{x, at.y + 0.5f, at.z - 5.8f}}, {2, 1, 0.5f}, i % 2 ? White : Red);
            }
            break;
    }
    // The builder is the caller's and may go on being used, so the coarse detail set above must
    // not stay in force.
    mesh.Detail(3);
}

MeshPtr FixtureMesh(Fixture fixture) {
    MeshBuilder mesh;
    AddFixture(mesh, fixture, {0, 0, 0});
    return mesh.Build();
}

/// The wall with its windows, cornices and shop, and what the neighbours keep on their sills, all in one mesh.
Scenery FacadeMeshes(const Facade& facade) {
    // Two meshes come out: shell holds the wall, the windows and the shop front, and things holds
    // the shop's awning and what sits below the windows.
    MeshBuilder shell, things;
    const float height = Height(facade), depth = 10;
    shell.Box({{0, height / 2, WallZ + depth / 2}}, {2 * FacadeHalfWidth, height, depth}, facade.wall);
    shell.Box({{0, height + 1, WallZ + depth / 2 - 0.5f}}, {2 * FacadeHalfWidth + 3, 2, depth + 2}, facade.trim);
    // The shop below, with its striped awning.
    shell.Box({{0, GroundFloor / 2, WallZ - 0.1f}}, {2 * FacadeHalfWidth, GroundFloor, 0.2f},
              Shade(facade.accent, 0.15f));
    shell.Box({{-20, 17, WallZ - 0.3f}}, {56, 26, 0.3f}, Lighten(Sky, 0.3f));
    shell.Box({{30, 13, WallZ - 0.3f}}, {12, 26, 0.3f}, Violet);
    // One ledge more than there are floors, the last closing off the top storey: from 40 to 280
    // with eight floors.
    for (int floor = 1; floor <= facade.floors + 1; ++floor)
        shell.Box({{0, FloorY(floor), WallZ - 0.8f}}, {2 * FacadeHalfWidth + 2, 1.6f, 1.6f}, facade.trim);
    for (int i = 0; i < 16; ++i) {
        const float x = -FacadeHalfWidth + 4 + 8 * float(i);
        things.Box({{x, 38, WallZ - 6}, {-28, 0, 0}}, {8, 0.6f, 13}, i % 2 ? White : facade.accent);
    }
    // Windows, with something on every third sill away from the rope.
    int sill = 0;
    for (int floor = 1; floor <= facade.floors; ++floor) {
        for (const float x : Columns) {
            const bool top = floor == facade.floors && x == 0;
            // Floor 2 matches a balcony height of 70; the right-hand windows there get nothing
            // below them because BalconyMesh builds in front of that stretch of wall.
            const bool balcony = floor == 2 && x > 0;
            AddWindow(shell, {x, FloorY(floor) + 8, 0}, facade.trim, floor % 2 ? Pink : Violet, top);
            // The order matters: sill counts a window only once the first two tests have let it
            // through. On the first floor -48 and -24 count 1 and 2, and 24 counts 3 and gets a
            // flower box; the sixth, on floor 2 at -24, is even and gets an air conditioner.
            if (x == 0 || balcony || ++sill % 3) continue;
            AddFixture(things, sill % 2 ? Fixture::FlowerBox : Fixture::AirConditioner,
                       {x, FloorY(floor) + (sill % 2 ? 2.f : 1.f), WallZ});
        }
    }
    return {shell.Build(), things.Build()};
}

/// The street, the buildings either side and the sky behind, which never change.
MeshPtr Surroundings() {
    static const MeshPtr mesh = [] {
        MeshBuilder mesh;
        mesh.Box({{0, -1, -60}}, {600, 2, 200}, Color::Hex(0x8d86b0));
        mesh.Box({{0, 0.4f, -6}}, {600, 0.8f, 40}, Lighten(Slate, 0.55f));
        for (int i = 0; i < 12; ++i) mesh.Box({{-220 + 40 * float(i), 0.1f, -55}}, {18, 0.2f, 2}, White);
        const auto block = [&](float x0, float x1, float top, float z, Color color) {
            mesh.Box({{(x0 + x1) / 2, top / 2, z + 10}}, {x1 - x0, top, 20}, color);
            for (float y = 50; y + 14 < top; y += 30) {
                for (float x = x0 + 12; x + 8 < x1; x += 22)
                    mesh.Box({{x, y, z - 0.1f}}, {10, 14, 0.2f}, Lighten(Sky, 0.15f));
            }
        };
        // The two blocks begin 66 from the middle, just beyond the roof trim's 65.5, and stand
        // back from the wall by 4 and 8, so they neither overlap nor hide the facade.
        block(-210, -66, 230, WallZ + 4, Color::Hex(0x9fe3d3));
        block(66, 230, 330, WallZ + 8, Lilac);
        mesh.Detail(2);
        for (const Vec3 cloud : {Vec3(-120, 300, 260), Vec3(60, 360, 300), Vec3(200, 280, 240)}) {
            mesh.Ellipsoid({cloud}, {60, 22, 10}, White).Ellipsoid({cloud + Vec3(22, 8, -2)}, {40, 26, 10}, White);
        }
        return mesh.Build();
    }();
    return mesh;
}

// Hangs down from its origin, waistband first, to about -10.9, so that the origin can sit on the
// washing line.
MeshPtr Trousers(Color color) {
    return MeshBuilder()
        .Detail(1)
        .Box({{0, -1.2f, 0}}, {6, 2.4f, 1}, color, 0.3f)
        .Box({{-1.6f, -6.4f, 0}}, {2.6f, 9, 0.9f}, color, 0.3f)
        .Box({{1.6f, -6.4f, 0}}, {2.6f, 9, 0.9f}, color, 0.3f)
        .Box({{0, -0.3f, -0.1f}}, {6.2f, 0.6f, 1.1f}, Lighten(color, 0.3f))
        .Build();
}

MeshPtr Shirt(Color color) {
    return MeshBuilder()
        .Detail(1)
        .Box({{0, -4.5f, 0}}, {6.4f, 9, 0.9f}, color, 0.4f)
        .Box({{-4.4f, -2.6f, 0}, {0, 0, -35}}, {2.6f, 5, 0.8f}, color, 0.3f)
        .Box({{4.4f, -2.6f, 0}, {0, 0, 35}}, {2.6f, 5, 0.8f}, color, 0.3f)
        .Box({{0, -0.5f, -0.3f}}, {2.6f, 1.2f, 0.6f}, White, 0.2f)
        .Build();
}

MeshPtr WashingMesh(Color towel) {
    return MeshBuilder()
        .Detail(1)
        .Box({{-10, -3.5f, 0}}, {5, 7, 0.5f}, towel, 0.2f)
        .Box({{10, -2, 0}}, {1.6f, 3.6f, 0.6f}, Gold, 0.3f)
        .Box({{12.5f, -2.4f, 0}}, {1.6f, 4.2f, 0.6f}, Pink, 0.3f)
        .Build();
}

/// A line from the wall's brackets at `out` from it, `reach` either side of the rope.
MeshPtr Line(float out, float reach) {
    MeshBuilder mesh;
    mesh.Detail(1).Cylinder({{0, 0, -out}, {0, 0, 90}}, 0.25f, 2 * reach, White);
    for (const float x : {-reach, reach}) {
        mesh.Box({{x, -0.5f, -out / 2}}, {0.8f, 0.8f, out + 0.4f}, Slate);
        mesh.Box({{x, -2.5f, -0.8f}, {-30, 0, 0}}, {0.8f, 4.5f, 0.8f}, Slate);
    }
    return mesh.Detail(3).Build();
}

MeshPtr CoinMesh() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(4)
                                    .Cylinder({{0, 0, 0}, {90, 0, 0}}, 2, 0.6f, Gold)
                                    .Cylinder({{0, 0, 0}, {90, 0, 0}}, 1.3f, 0.75f, Lighten(Gold, 0.35f))
                                    .Build();
    return mesh;
}

MeshPtr BalconyMesh(const Facade& facade) {
    MeshBuilder mesh;
    const float y = facade.balcony;
    mesh.Box({{32, y - 1, WallZ - 8}}, {32, 2, 16}, facade.trim, 0.3f);
    for (int i = 0; i <= 8; ++i) mesh.Box({{17 + 3.75f * float(i), y + 2.5f, WallZ - 15.5f}}, {0.6f, 5, 0.6f}, Ink);
    // Posts close the far end at x 47.5; the end towards the rope has none, so the way in from the
    // climber stays open.
    for (int i = 1; i <= 3; ++i) mesh.Box({{47.5f, y + 2.5f, WallZ - 15.5f + 3.75f * float(i)}}, {0.6f, 5, 0.6f}, Ink);
    mesh.Box({{32, y + 5, WallZ - 15.5f}}, {31, 0.8f, 0.8f}, Ink, 0.3f);
    mesh.Box({{47.5f, y + 5, WallZ - 8}}, {0.8f, 0.8f, 15}, Ink, 0.3f);
    mesh.Box({{32, y + 0.1f, WallZ - 8}}, {20, 0.2f, 10}, Pink);
    mesh.Append({{45, y, WallZ - 2.5f}, {}, Vec3(PersonScale)}, *props::Plant(Orange));
    // The glass door out to it, in place of the two windows.
    mesh.Box({{32, y + 10, WallZ - 0.1f}}, {14, 20, 0.3f}, Lighten(Sky, 0.2f));
    mesh.Box({{32, y + 10, WallZ - 0.35f}}, {15, 21, 0.2f}, facade.trim);
    // The finish: a checkered line across the wall at the balcony's foot, and a flag at its corner.
    const float line = y - 6;
    mesh.Box({{12.5f, line + 1.4f, WallZ - 0.2f}}, {65, 2.8f, 0.2f}, White);
    for (int i = 0; i < 26; ++i) {
        // Odd squares take the lower row and even ones the upper, each 1.4 high; the two rows
        // together fill the white strip's 2.8.
        mesh.Box({{-20 + 2.5f * float(i), line + (i % 2 ? 0.7f : 2.1f), WallZ - 0.3f}}, {2.5f, 1.4f, 0.2f}, Ink);
    }
    mesh.Box({{16.5f, y + 8, WallZ - 15.5f}, {0, 0, 28}}, {0.5f, 16, 0.5f}, Slate);
    for (int i = 0; i < 4; ++i) {
        for (int row = 0; row < 3; ++row) {
            mesh.Box({{11.5f + 1.6f * float(i), y + 13.5f + 1.6f * float(row), WallZ - 15.5f}}, {1.6f, 1.6f, 0.2f},
                     (i + row) % 2 ? Ink : White);
        }
    }
    return mesh.Build();
}

// Acting

// clang-format off
const Pose Hanging{.chest = {-6, 10, 0}, .head = {4, -12, 0}, .left = {128, 16, 62, -20}, .right = {168, 4, 8},
                   .leftLeg = {22, 38, 4}, .rightLeg = {58, 78, 6, -10}};
// The right arm stays within two degrees of the hanging pose's 168 here and in Flying, because the
// right hand holds the sheets while the legs and the left arm do the acting.
const Pose Kicking{.shift = {0, 0.05f, 0}, .chest = {14, 6, 0}, .head = {-10, -8, 0}, .left = {135, 16, 50, -20},
                   .right = {170, 4, 6}, .leftLeg = {-32, 18, 4}, .rightLeg = {-18, 40, 6}, .stretch = 1.03f};
const Pose Flying{.chest = {-12, 10, 0}, .head = {-8, -14, 0}, .left = {120, 22, 70, -20}, .right = {166, 4, 10},
                  .leftLeg = {48, 30, 8}, .rightLeg = {70, 70, 8}};
// clang-format on

ClipPtr HangClip() {
    Pose swayed = Hanging;
    swayed.body = {0, 0, 3};
    swayed.leftLeg = {30, 50, 6};
    swayed.head = {0, 8, 0};
    static const ClipPtr clip = Sway(1.8f, Hanging, swayed, Expression::Worried).Share();
    return clip;
}

ClipPtr SwingClip() {
    // Begins in Hanging, the pose of the idle loop, so the push starts without a jump; 0.28
    // seconds of kicking off are followed by the longer flight to 0.75.
    static const ClipPtr clip =
        Perform({{0, Hanging}, {0.28f, Kicking, Ease::OutQuad}, {0.75f, Flying, Ease::InOutSine}}, Expression::Shocked)
            .Share();
    return clip;
}

// Each serves twice, as the last key of its clip and as the time of the relay's cue in AddClimber.
// One constant for both means the rules hear of the fall or the landing just as the final pose is
// reached.
constexpr float DiedAt = 1.5f, WonAt = 1.9f;

ClipPtr FallClip() {
    static const ClipPtr clip = [] {
        const Pose flail{.shift = {0, 0.3f, 0},
                         .body = {-10, 0, 8},
                         .head = {-14, 0, 0},
                         .left = {20, 150, 30, 60},
                         .right = {30, 140, 40, 60},
                         .leftLeg = {30, 40, 30},
                         .rightLeg = {50, 20, 26}};
        const Pose tumble{.shift = {0, -2.5f, 0},
                          .body = {-70, 20, 30},
                          .left = {60, 120, 30},
                          .right = {10, 160, 20},
                          .leftLeg = {60, 80, 10},
                          .rightLeg = {10, 10, 30}};
        // The body drops by 30 here against 2.5 in the tumble, so nearly all of the fall lies in
        // the half second from 1.0 to DiedAt.
        const Pose gone{.shift = {0, -30, 0},
                        .body = {-160, 40, 60},
                        .left = {20, 150, 30, 60},
                        .right = {30, 140, 40, 60},
                        .leftLeg = {30, 40, 30},
                        .rightLeg = {50, 20, 26}};
        return Perform({{0, Hanging},
                        {0.18f, flail, Ease::OutBack},
                        {0.55f, flail},
                        {1.0f, tumble, Ease::InQuad},
                        {DiedAt, gone, Ease::InQuad}},
                       Expression::Shocked)
            .Share();
    }();
    return clip;
}

ClipPtr LandClip() {
    static const ClipPtr clip = [] {
        const Pose leap{.shift = {0, 0.1f, 0},
                        .chest = {-8, -20, 0},
                        .head = {-12, -10, 0},
                        .left = {10, 150, 18, 60},
                        .right = {10, 150, 18, 60},
                        .leftLeg = {22, 70, 10, 25},
                        .rightLeg = {40, 80, 10, 25}};
        const Pose crouch{.shift = {0, -0.12f, 0},
                          .chest = {16, -30, 0},
                          .left = {40, 40, 60},
                          .right = {40, 40, 60},
                          .leftLeg = {40, 80, 6, -20},
                          .rightLeg = {40, 80, 6, -20}};
        const Pose proud{.chest = {-6, -30, 0},
                         .head = {-8, -10, 0},
                         .left = {-12, 42, 88, -72},
                         .right = {10, 160, 18, 60},
                         .leftLeg = {0, 0, 9},
                         .rightLeg = {0, 0, 9}};
        // A pose given twice in a row is held: the leap from 0.3 to 0.93 while he is in the air,
        // and the crouch from 1.2 to 1.6 to take the landing.
        return Perform({{0, Hanging},
                        {0.3f, leap, Ease::OutQuad},
                        {0.93f, leap},
                        {1.2f, crouch, Ease::InQuad},
                        {1.6f, crouch},
                        {WonAt, proud, Ease::OutBack}},
                       Expression::Joyful)
            .Share();
    }();
    return clip;
}

// The pieces of a level

/// Keeps the camera rig's point level with the climber's feet, out where the rig wants it.
class FollowFeet : public Component {
public:
    Ref<GameObject> feet;

protected:
    // Runs in the late update, after the frame's ordinary updates, so that the camera doesn't
    // trail the feet by a frame. The rig is a child of this point and moves with it.
    void OnLateUpdate() override {
        if (feet) Object().SetPosition(feet->Position());
    }
};

/// Pays the sheets out as the climber goes down, so that above the hands they hang taut from the window.
class SheetPayout : public Component {
public:
    Ref<Rope> rope;
    Ref<RopeAttachment> hand;

protected:
    void OnPhysicsStep() override {
        // Once the holder is the rope's own object, the distance would be 0 and the sheets would
        // shrink to the minimum of 4, so the length is left as it was.
        if (!rope || !hand || !hand->Target || hand->Target == &rope->Object()) return;
        const float reach = glm::distance(rope->Object().Position(), hand->Target->Position());
        // The hand sits at 0.9 of the rope, so the piece above it comes to 0.99 of the reach, and
        // being one part in a hundred too short it stays taut. A reach of 90 gives a length of 99,
        // with 89.1 of it above the hand.
        rope->Length = std::max(reach * 0.99f / HandAt, 4.f);
    }
};

/// The neighbour cheers him onto her balcony, and the labels say what happened.
class Staging : public Component {
public:
    Ref<rules::RopeDropCharacter> climber;
    Ref<Animator> neighbour;
    Ref<ParticleSystem> confetti;
    Ref<GameObject> won, lost;

    // To be called once climber is set, since it is used unchecked. The other references are used
    // when an event arrives and must be set by then.
    void Listen() {
        climber->Won.Add(this, &Staging::OnWon);
        climber->Died.Add(this, &Staging::OnDied);
    }

protected:
    // Takes off the same two handlers that Listen added, so a character that outlives this
    // component can't call into it. There is nothing to undo if the climber is gone or was never
    // set.
    void OnDestroy() override {
        if (!climber) return;
        climber->Won.Remove(this, &Staging::OnWon);
        climber->Died.Remove(this, &Staging::OnDied);
    }

private:
    void OnWon() {
        neighbour->SetTrigger("Won");
        Tween::Delay(this, 1.2f, [this] {
            confetti->Play();
            won->SetActive(true);
        });
    }
    void OnDied() {
        neighbour->SetTrigger("Lost");
        Tween::Delay(this, 0.4f, [this] { lost->SetActive(true); });
    }
};

struct Shared {
    Ref<GameObject> won, lost;
};

rules::RopeDropCharacter& AddClimber(GameObject& level, const Facade& facade, Rope& rope, RopeAttachment& hand,
                                     RopeAttachment& knee) {
    // The root starts 200 below the feet, since the model hangs ModelRest above it: feet at 236
    // put the root at 36.
    GameObject& root = level.Child("Climber", {0, facade.startFeet - ModelRest.y, 0});
    auto& body = root.Add<Rigidbody>();
    body.IsKinematic = true;
    body.UseGravity = false;
    auto& character = root.Add<rules::RopeDropCharacter>();
    character._swingZ = SwingZ;
    character._swingYHalf = SwingYHalf;

    const Person chad = Person(root, facade.climber, "Chad").At(ModelRest).Turned(30).Scaled(PersonScale);
    auto& relay = chad.Object().Add<Relay>();
    // The clips report their end through the relay, so death and victory are signalled 1.5 and 1.9
    // seconds into their clips, not at the touch itself. The strings in the cues tell the two
    // apart.
    chad.Doing(HangClip())
        .Animator()
        .On("Push", SwingClip())
        .SpeedBy("Speed")
        .On("Die", FallClip(), {Cue(DiedAt, relay, &Relay::OnAnimEvent, std::string("Die"))})
        .On("Won", LandClip(), {Cue(WonAt, relay, &Relay::OnAnimEvent, std::string("Won"))})
        .Then("Cheering")
        .Loop("Cheering", clips::Cheer());
    character._animator = chad.Animator();
    character._animEventTriggerDetector = relay;

    // From the feet to the chest: what meets the wall and whatever sticks out of it.
    GameObject& hit = chad.Object().Child("Reach", {0, 0.625f, 0});
    // Measured in the puppet's own units, which its scale of 8 enlarges: 1.25 becomes 10 high, and
    // the centre at 0.625 becomes 5 above the feet.
    auto& capsule = hit.Add<CapsuleCollider>(0.3f, 1.25f);
    capsule.IsTrigger = true;

    character._oldpants = OwnGarment(chad, "Pyjamas", Covers::Legs);
    Look jeans = facade.climber;
    // The same colour as the trousers in AddWashing, so what he puts on matches what hung on the
    // line; the shirt's Blue does likewise.
    jeans.bottom = Color::Hex(0x3f5fd0);
    character._pants = Garment(chad, "Jeans", jeans, Covers::Legs, false);
    character._shirt = Garment(chad, "Shirt", facade.climber.Wearing(Outfit::Striped, Blue), Covers::Top, false);

    // A little dust where the feet leave the wall: the rules ask for a great many particles, so few are kept.
    auto& puff = Puff(root, ModelRest + Vec3(0, 1, 2));
    puff.Object().SetLocalScale(3);
    puff.MaxParticles = 40;
    character._puff = puff;
    character._rope = rope.Object();

    // The grip points are written in a frame of their own, turned and stretched onto the right hand and the knee.
    GameObject& grips = chad.Object().Child("Grips", {0.133f, 5.24f, 0.609f});
    // The turn lays this frame's z axis along the vertical, and the scale acts before the turn, so
    // the 3.41 stretches heights.
    grips.SetLocalEuler({90, 0, 0});
    grips.SetLocalScale(Vec3(0.11f, 1, 3.41f));
    auto& holders = root.Add<rules::RopeDropRopeHolders>();
    holders._origHand = grips.Child("Hand");
    holders._origKnee = grips.Child("Knee");
    // Level must have given both attachments their targets before it calls AddClimber, because the
    // targets are copied here; a later change to an attachment would not reach the holders.
    holders._hand = hand.Target;
    holders._knee = knee.Target;
    character.RopeDropRopeHolders = holders;
    return character;
}

void AddHazard(GameObject& level, const Hazard& hazard, int index) {
    const Extent extent = ExtentOf(hazard.fixture);
    GameObject& object = level.Child("Hazard " + std::to_string(index + 1), {0, hazard.y, WallZ});
    auto& thing = object.Add<rules::RopeDropCollision>();
    thing.CollisionType = hazard.fixture == Fixture::Awning ? CollisionTypes::Awning : CollisionTypes::Die;
    auto& box = object.Add<BoxCollider>(Vec3(extent.width, extent.height, extent.out));
    // Moves the box up and out from the anchor on the wall: an air conditioner at 162 fills y 162
    // to 168 and z 10 to 15.
    box.Center = {0, extent.height / 2, -extent.out / 2};
    box.IsTrigger = true;
    static Memo<Fixture, MeshPtr> meshes;
    object.Child("Shown").Add<MeshRenderer>(meshes.Get(hazard.fixture, [&] { return FixtureMesh(hazard.fixture); }));
    // Rocks the child Shown and not the object, so the trigger box stays where it is while the
    // picture shakes.
    static const ClipPtr knocked =
        Clip(0.5f)
            .Rotation("Shown", {{0, Vec3(0)}, {0.1f, {-14, 0, 4}}, {0.25f, {8, 0, -3}}, {0.5f, {-4, 0, 0}}})
            .Share();
    thing._animator = object.Add<Animator>().State("Still").On("Die", knocked);
    Stars(object, {0, extent.height, -extent.out}).Object().SetLocalScale(PersonScale);
}

void AddWashing(GameObject& level, const Washing& washing, int index) {
    constexpr float Out = 9;
    GameObject& line = level.Child("Line " + std::to_string(index + 1), {0, washing.y, WallZ});
    static const MeshPtr rope = Line(Out, 17), towels[] = {WashingMesh(Sky), WashingMesh(Mint)};
    line.Add<MeshRenderer>(rope);
    Prop(line, "Washing", towels[index % 2]).At({0, 0, -Out}).Turned(180);
    const bool pants = washing.kind == CollisionTypes::Pants;
    GameObject& piece = line.Child(pants ? "Jeans" : "Shirt", {0, 0, -Out});
    static const MeshPtr trousers = Trousers(Color::Hex(0x3f5fd0)), shirt = Shirt(Blue);
    piece.Add<MeshRenderer>(pants ? trousers : shirt);
    auto& thing = piece.Add<rules::RopeDropCollision>();
    thing.CollisionType = washing.kind;
    auto& box = piece.Add<BoxCollider>(Vec3(7, 10, 5));
    box.Center = {0, -5, 0};
    box.IsTrigger = true;
    Continuous(Sparkles(piece, {0, -4, 0}), 3).Object().SetLocalScale(PersonScale / 2);
    static const ClipPtr flap =
        Clip(2.2f).Rotation("", {{0, {0, 0, -3}}, {1.1f, {6, 0, 3}}, {2.2f, {0, 0, -3}}}).Share();
    Loops(piece, flap);
}

void AddCoin(GameObject& level, const Coin& coin, int index) {
    GameObject& object = level.Child("Coin " + std::to_string(index + 1), {0, coin.y, WallZ - coin.out});
    auto& thing = object.Add<rules::RopeDropCollision>();
    thing.CollisionType = CollisionTypes::Coin;
    object.Add<SphereCollider>(2.4f).IsTrigger = true;
    object.Child("Spin").Add<MeshRenderer>(CoinMesh());
    GameObject& sparkle = object.Child("Taken").SetActive(false);
    Automatic(Sparkles(sparkle)).Object().SetLocalScale(PersonScale);
    thing._particleSystem = sparkle;
    static const ClipPtr spin = Clip(1.4f).Rotation("Spin", {{0, Vec3(0)}, {1.4f, {0, 360, 0}}}).Share();
    // Swells to 1.5, then shrinks to nothing by 0.35 seconds. Both clips move the child Spin, so
    // the trigger and the sparkle keep their size.
    static const ClipPtr taken =
        Clip(0.35f)
            .Scale("Spin", {{0, 1.f}, {0.12f, 1.5f, Ease::OutQuad}, {0.35f, 0.f, Ease::InBack}})
            .Position("Spin", {{0, Vec3(0)}, {0.35f, {0, 4, 0}}})
            .Share();
    thing._animator = object.Add<Animator>().Loop("Spin", spin).On("Coin", taken);
}

rules::RopeDropCamera& AddRig(GameObject& level, const Facade& facade, GameObject& feet, Camera*& lensOut) {
    // Starts where FollowFeet will put it: at the height of the climber's feet and at the model's
    // depth of 13.
    GameObject& point = level.Child("Camera point", {0, facade.startFeet, ModelRest.z});
    point.Add<FollowFeet>().feet = feet;
    GameObject& rigObject = point.Child("Rope camera");
    GameObject& lensObject = rigObject.Child("Lens", LensFrom);
    const Quat look = Math::LookRotation(LensAim - LensFrom);
    lensObject.SetLocalRotation(look);
    auto& lens = lensObject.Add<Camera>();
    lens.Object().Tag = Camera::MainTag;
    lens.FieldOfView = FieldOfView;
    lens.NearClip = 2;
    lens.FarClip = 900;
    lensOut = &lens;

    auto& rig = rigObject.Add<rules::RopeDropCamera>();
    auto& relay = rigObject.Add<Relay>();
    rig._animEventTriggerDetector = relay;
    // The intro opens on the balcony far below, seen the same way from further off, and rises to the climber.
    const Vec3 goal = Vec3(24, facade.balcony + 6, WallZ - 10) - point.LocalPosition();
    // Clip positions are relative to the rig, hence the subtraction of the point's place above:
    // for Tenement the goal is (24, 76, 5) - (0, 236, 13) = (24, -160, -8). From there the lens
    // backs off 95 along its view, against about 82 from LensFrom to LensAim.
    const Vec3 below = goal - glm::normalize(LensAim - LensFrom) * 95.f;
    const ClipPtr intro =
        Clip(IntroSeconds)
            .Position("Lens", {{0, below}, {GoalSeconds, below}, {IntroSeconds, LensFrom, Ease::InOutSine}})
            .Share();
    // A fading shake for the first 0.32 seconds, by 1.6, then 1.4, then 1 sideways, before the
    // lens sinks after the falling man. The keys are offsets and not places, so they start and
    // settle at zero.
    const ClipPtr fall = Clip(1.6f)
                             .Offset("Lens", {{0, Vec3(0)},
                                              {0.08f, {1.6f, -1.2f, 0}},
                                              {0.16f, {-1.4f, 1, 0}},
                                              {0.24f, {1, -0.6f, 0}},
                                              {0.32f, Vec3(0)},
                                              {1.6f, {-6, -20, -10}, Ease::InOutSine}})
                             .Share();
    rig._animator =
        rigObject.Add<Animator>()
            .State("Waiting")
            .On("Start", intro, {Cue(IntroSeconds, relay, &Relay::OnAnimEvent, std::string("StartFinished"))})
            .On("Die", fall);
    // Where the lens flies to for the landing: the balcony, seen the same way.
    const Vec3 balcony{30, facade.balcony + 6, WallZ - 8};
    // Hangs on the level and not on the point, so it stays at the balcony while the point follows
    // the climber; 62 is nearer than the usual 82.
    rig._cameraWinTransform = level.Child("Win view", balcony - glm::normalize(LensAim - LensFrom) * 62.f);
    return rig;
}

// Reads the name at once, but builds the rest when the template is made into a level. The lambda
// copies make and shared, so it doesn't depend on this call's arguments staying alive.
Template<rules::RopeDropLevelData> Level(Facade (*make)(), Shared shared) {
    return {
        make().name, [=](GameObject& root) -> rules::RopeDropLevelData& {
            const Facade facade = make();
            auto& level = root.Add<rules::RopeDropLevelData>();
            root.Child("Surroundings").Add<MeshRenderer>(Surroundings()).CastsShadow = false;
            // Kept across builds of the level and keyed by the facade's name, so two different
            // facades must not share one.
            static Memo<const char*, Scenery> sceneries;
            sceneries.Get(facade.name, [&] { return FacadeMeshes(facade); }).AddTo(root);
            static Memo<const char*, MeshPtr> balconies;
            root.Child("Balcony").Add<MeshRenderer>(balconies.Get(facade.name, [&] { return BalconyMesh(facade); }));

            // The sheets, tied inside the open window at the top.
            const float sill = FloorY(facade.floors) + 8;
            // Tied 2 above the sill: with eight floors that is 250 + 8 + 2 = 260, at x 0, which is
            // 24 over the climber's starting feet.
            auto& rope = root.Child("Sheets", {0, sill + 2, WallZ - 1}).Add<Rope>();
            rope.Links = 72;
            rope.Thickness = 1.1f;
            rope.Tint = Color::Hex(0xe8f1ff);
            rope.Drag = 1.2f;
            // Just a starting value: SheetPayout sets the length from the hand's distance at the
            // physics steps.
            rope.Length = facade.startFeet;
            rope.Object().Child("Top").Add<RopeAttachment>().Target = rope.Object();
            auto& hand = rope.Object().Child("Hand").Add<RopeAttachment>();
            hand.At = HandAt;
            hand.Target = root.Child("Rope hand");
            auto& knee = rope.Object().Child("Knee").Add<RopeAttachment>();
            knee.At = KneeAt;
            knee.Target = root.Child("Rope knee");
            auto& payout = rope.Object().Add<SheetPayout>();
            payout.rope = rope;
            payout.hand = hand;

            auto& climber = AddClimber(root, facade, rope, hand, knee);
            level.Character = climber;
            for (int i = 0; i < std::ssize(facade.hazards); ++i) AddHazard(root, facade.hazards[i], i);
            for (int i = 0; i < std::ssize(facade.washing); ++i) AddWashing(root, facade.washing[i], i);
            for (int i = 0; i < std::ssize(facade.coins); ++i) AddCoin(root, facade.coins[i], i);

            // The finish: any depth at the height of the checkered line.
            GameObject& finish = root.Child("Finish line", {0, facade.balcony - 9, 0});
            finish.Add<rules::RopeDropCollision>().CollisionType = CollisionTypes::FinishLine;
            // Spans y 61 to 65 for a balcony at 70, and z -32 to 16, so the climber meets it
            // whether he is at the wall or out on a swing.
            auto& line = finish.Add<BoxCollider>(Vec3(14, 4, 48));
            line.Center = {0, 2, -8};
            line.IsTrigger = true;

            Camera* lens = nullptr;
            // Comes after the climber, whose animator gives the feet that the point follows, and
            // hands the lens back through its last argument.
            level.RopeCamera = AddRig(root, facade, climber.GetAnimator(), lens);
            // Found by the name given in AddRig; the two strings must stay the same.
            level.CameraFollowTransform = root.Find("Camera point");
            level.Camera = lens;

            // The neighbour, on the balcony he is making for.
            const Person granny = Person(root, facade.neighbour, "Neighbour")
                                      .At({42, facade.balcony, WallZ - 9})
                                      .Turned(55)
                                      .Scaled(PersonScale)
                                      .Doing(clips::Think());
            granny.Animator().LoopOn("Won", clips::Clap()).On("Lost", clips::Gasp());

            auto& staging = root.Add<Staging>();
            staging.climber = climber;
            staging.neighbour = granny.Animator();
            auto& confetti = Confetti(root, {32, facade.balcony + 10, WallZ - 8});
            confetti.Object().SetLocalScale(PersonScale);
            staging.confetti = confetti;
            staging.won = shared.won;
            staging.lost = shared.lost;
            staging.Listen();
            return level;
        }};
}

Animator& AddHint(Canvas& canvas) {
    auto& hint = Pill(canvas, "Hint", {860, 120}).At(Anchors::Bottom, {0, 250});
    Label(hint, "Text", "Swing past the 🪴 · land on the 🏁", 48);
    return Loops(hint.Object(), ui_clips::Bob());
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::RopeDropMinigameManager>();
    game._gameType = MiniGameTypes::RopeEscape;
    game._endGameScore = 100;
    game._hasFailScreen = true;
    auto& sun = root.Child("Sun").SetLocalEuler({38, 38, 0}).Add<Light>();
    sun.Tint = Lighten(Gold, 0.75f);
    game._customSun = sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 160;

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    // Inset by the heights of the panel and the banner, so that touches on those strips don't
    // count as holding.
    auto& touch = Image::TouchArea(canvas, "Touch").Stretched({0, PanelHeight, 0, BannerHeight});
    game._inputManager = touch.Object().Add<rules::RopeDropInput>();
    Prompt(canvas, "Hold to slide down · let go to stop");
    AddHint(canvas);
    const Shared shared{HiddenBanner(canvas, "Won", "Clean getaway! 🏁", Green),
                        HiddenBanner(canvas, "Lost", "OUCH! 🤕", Red)};
    game._levels = {Level(Tenement, shared)};

    auto& tutorial = root.Add<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    const Facade first = Tenement();
    // Start and end of the gesture are this one object, so the hand taps on the spot, 8 below the
    // starting feet, rather than dragging.
    GameObject& tap = root.Child("Hand", {0, first.startFeet - 8, 0});
    tutorial._tutorialPhases.push_back(
        {.HandActionType = HandActionTypes::Click, .FromObject = tap, .ToObject = tap, .LoopType = LoopTypes::Normal});
    return game;
}

}  // namespace

Template<MiniGameManager> RopeDrop() {
    return {"RopeDrop", Assemble};
}

}  // namespace content
