/*
 * Builds a street chase in which a cameraman runs after a mother, dodging hurdles by sideways
 * drags. Every place on the street is given as metres along and across a sine curve; Middle, Ahead
 * and Lane turn that into positions for the meshes, the runners' paths and the hurdles. Each level
 * has three path followers, for the mother, the cameraman and the camera rig, all created with
 * speed 0. Clips report back through cues and relays: the crane to the controller, the startled
 * mother to the level. Followers raise the level's finish events when their paths end.
 */
#include "content/minigames/cameramanchase/CameramanChase.h"

#include <array>

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Pose.h"
#include "content/minigames/cameramanchase/Streets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Painter.h"
#include "engine/ui/TextLabel.h"
#include "minigames/cameramanchase/CameramanChaseMiniGameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
using namespace chase;
namespace rules = MiniGames::CameramanChase_Minigame::CameramanChase_Scripts;

/// The chase is laid out in decimetres, so that its runners' path speeds read as they are tuned; the set and the
/// people are built in metres under an object of this scale.
constexpr float Dm = 10;
// In metres. RoadHalf is the distance from the middle to the kerb, so the road is 7.2 wide.
constexpr float RoadHalf = 3.6f, Pavement = 2.6f, StreetLength = 135;
/// Sideways reach of the cameraman either side of the middle, in decimetres.
constexpr float Reach = 18;
// In decimetres, so the cameraman's touch reaches 0.32 metres to each side.
constexpr float RunnerRadius = 3.2f;
/// The camera's slot on its rig, in decimetres: up, and ahead of the rig's place on the path.
constexpr Vec3 Slot{0, 36, 15};
// In degrees, used both for the rig's slot and for the last key of the crane, so that the view
// keeps its tilt when one takes over from the other.
constexpr float SlotPitch = 14;
// Each length sets the last key of a clip and also the time of the cue that reports its end, so
// the two stay in step.
constexpr float MotherStartSeconds = 1, CraneSeconds = 1.3f;

/// The middle of the street at `along` metres, in metres.
Vec3 Middle(const Street& street, float along) {
    // `along` is the z coordinate and not the distance walked on the curve. The middle passes
    // through the origin at 0, and `wave` must not be zero.
    return {street.bend * std::sin(along / street.wave), 0, along};
}

/// Its direction of travel there, and its right.
Vec3 Ahead(const Street& street, float along) {
    // The slope of the curve in Middle: the derivative of bend * sin(z / wave) is bend / wave *
    // cos(z / wave). The two functions must change together.
    return glm::normalize(Vec3(street.bend / street.wave * std::cos(along / street.wave), 0, 1));
}
// A quarter turn on the ground: ahead (0, 0, 1) gives right (1, 0, 0).
Vec3 RightOf(Vec3 ahead) {
    return {ahead.z, 0, -ahead.x};
}
// Degrees about the vertical, 0 when facing along z and 90 when facing along x.
float YawOf(Vec3 ahead) {
    return std::atan2(ahead.x, ahead.z) * Math::RadToDeg;
}

/// Where a runner is at `along`, `across` metres right of the middle, in decimetres.
Vec3 Lane(const Street& street, float along, float across) {
    // The step from metres to decimetres for runners happens here, so callers pass plain metres.
    return (Middle(street, along) + RightOf(Ahead(street, along)) * across) * Dm;
}

/// Path points every few metres between two places along the street, in decimetres.
std::vector<Vec3> Stretch(const Street& street, float from, float to, float across = 0) {
    // Both ends are always included, and the minimum of two points keeps the division by count - 1
    // from being one by zero. From 0 to 127 metres gives 32 points about 4.1 metres apart.
    std::vector<Vec3> points;
    const int count = std::max(2, int((to - from) / 4) + 1);
    for (int i = 0; i < count; ++i)
        points.push_back(Lane(street, from + (to - from) * float(i) / float(count - 1), across));
    return points;
}

/// Sets the cameraman running in his animation whenever his path moves him.
struct RunningPace : Component {
    Ref<SplineFollower> follower;
    Ref<Animator> animator;

    // Read afresh each frame, so the animation follows any change of speed and stops at the end of
    // the path without being told.
    void OnUpdate() override { animator->SetBool("Moving", follower->Speed > 0 && !follower->HasEnded()); }
};

// Meshes

MeshPtr StreetMesh(const Street& street) {
    MeshBuilder mesh;
    // Lays a ribbon between two sideways offsets, bent along the street in 54 steps. It begins 12
    // metres before the start, so there is ground under the van and beneath the crane's first
    // view.
    const auto strip = [&](float from, float to, float height, Color color) {
        AddSheet(mesh, 1, int(StreetLength / 2.5f), {0, -1, 0}, color, [&, from, to, height](float u, float v) {
            const float along = v * StreetLength - 12;
            return Middle(street, along) + RightOf(Ahead(street, along)) * Math::Lerp(from, to, u) + Vec3(0, height, 0);
        });
    };
    strip(-RoadHalf, RoadHalf, 0, Color::Hex(0x8a86a8));
    // Raised a centimetre so that it doesn't flicker against the road surface.
    strip(-0.12f, 0.12f, 0.01f, White);
    for (const float side : {-1.f, 1.f}) {
        // The kerb rises 0.16 above the road, the pavement 0.15 and the grass beyond it 0.14.
        strip(side * RoadHalf, side * (RoadHalf + 0.25f), 0.16f, White);
        strip(side * (RoadHalf + 0.25f), side * (RoadHalf + Pavement), 0.15f, Color::Hex(0xf2d8c4));
        strip(side * (RoadHalf + Pavement), side * (RoadHalf + Pavement + 9), 0.14f, Lighten(Mint, 0.1f));
    }
    // Dashes down the middle would cost little, but the white line reads as well at speed.
    return mesh.Build();
}

MeshPtr BuildingsMesh(const Street& street) {
    constexpr Color Walls[] = {Peach, Lilac, Sky, Lighten(Mint, 0.3f), Blush, Cream};
    constexpr Color Trims[] = {Pink, Violet, Blue, Green, Orange, Gold};
    MeshBuilder mesh;
    // Runs on across both sides, so the second row doesn't repeat the first one house by house.
    int index = 0;
    for (const float side : {-1.f, 1.f}) {
        for (float along = -6; along < StreetLength;) {
            // Widths cycle through 8, 11, 10 and 9 metres, and heights climb from 7 to 11.8 in
            // steps of 1.6. No random numbers are used, so a street looks the same each time.
            const float width = 8 + float((index * 7) % 4);
            const float height = 7 + float((index * 5) % 4) * 1.6f;
            const float middle = along + width / 2;
            const Vec3 ahead = Ahead(street, middle);
            // The houses are 6 deep and centred 3 metres behind the pavement, which puts their
            // fronts right on its edge.
            const Vec3 at = Middle(street, middle) + RightOf(ahead) * side * (RoadHalf + Pavement + 3);
            // Facades face the street.
            mesh.Append({at, {0, YawOf(ahead) - side * 90, 0}},
                        *props::Building(width, 6, height, Walls[index % 6], Trims[(index + 2) % 6]));
            // Advances by the house's own width, so neighbours stand 0.2 apart whatever their
            // size.
            along += width + 0.2f;
            ++index;
        }
    }
    // A row across the far end, so that the street closes where the chase does.
    const float end = StreetLength - 6;
    const Vec3 ahead = Ahead(street, end);
    // Adding 8 keeps the colour index from going negative: the offsets -8, 0 and 8 choose walls 0,
    // 2 and 4. The outer two are 12.4 high and the middle one 10.
    for (const float across : {-8.f, 0.f, 8.f}) {
        mesh.Append({Middle(street, end) + RightOf(ahead) * across + ahead * 4.f, {0, YawOf(ahead) + 180, 0}},
                    *props::Building(7.8f, 6, 10 + std::abs(across) * 0.3f, Walls[int(across + 8) % 6],
                                     Trims[int(across + 9) % 6]));
    }
    return mesh.Build();
}

/// A round tree in few pieces, for planting by the dozen.
MeshPtr StreetTree() {
    return MeshBuilder()
        .Detail(2)
        .Cone({{0, 0.8f, 0}}, 0.16f, 0.1f, 1.6f, Color::Hex(0xc98648))
        .Sphere({{0, 2.3f, 0}}, 0.85f, Color::Hex(0x46c878))
        .Sphere({{0.5f, 1.9f, 0.2f}}, 0.5f, Color::Hex(0x5ad68a))
        .Build();
}

MeshPtr DressingMesh(const Street& street) {
    MeshBuilder mesh;
    // Places a prop by street position and turns it relative to the street's direction there. The
    // lift of 0.15 is the height of the pavement.
    const auto put = [&](const MeshPtr& prop, float along, float across, float turn) {
        const Vec3 ahead = Ahead(street, along);
        mesh.Append({Middle(street, along) + RightOf(ahead) * across + Vec3(0, 0.15f, 0), {0, YawOf(ahead) + turn, 0}},
                    *prop);
    };
    const MeshPtr lamp = props::LampPost(), tree = StreetTree(), bench = props::Bench(Pink);
    // Within each 24 metres, a lamp and a tree on the right are followed by a lamp and a tree on
    // the left, 6 metres apart.
    for (float along = 4; along < StreetLength; along += 24) {
        put(lamp, along, RoadHalf + 0.6f, -90);
        put(lamp, along + 12, -RoadHalf - 0.6f, 90);
        put(tree, along + 6, RoadHalf + 1.9f, 0);
        put(tree, along + 18, -RoadHalf - 1.9f, 0);
    }
    for (float along = 12; along < StreetLength; along += 50) {
        put(bench, along, -RoadHalf - 1.9f, 90);
        put(bench, along + 25, RoadHalf + 1.9f, -90);
    }
    // They stand at 30 and 75 metres, 3 metres right of the middle, while steering ends at 1.8.
    // They are part of the mesh and have no collider.
    const MeshPtr parked[] = {props::Car(Pink), props::Car(Violet)};
    // Parked on the right: the mother keeps to the left.
    for (int i = 0; i < 2; ++i) put(parked[i], 30 + float(i) * 45, RoadHalf - 0.6f, 0);
    return mesh.Build();
}

MeshPtr HurdleMesh(Obstacle kind) {
    // The value of the Obstacle is the index, so the meshes must stay in the order of the enum.
    static const MeshPtr meshes[] = {props::TrashBin(Green), props::TrafficCone(), props::Crates(), props::Hydrant(),
                                     props::Planter(Pink)};
    return meshes[size_t(kind)];
}

// In metres; AddHurdles scales it for the collider. Bin leaves the switch and takes the size at
// the end, which also covers any value without a case.
Vec3 HurdleSize(Obstacle kind) {
    switch (kind) {
        case Obstacle::Cone:
            return {0.5f, 0.75f, 0.5f};
        case Obstacle::Crates:
            return {0.95f, 1, 0.6f};
        case Obstacle::Hydrant:
            return {0.45f, 0.85f, 0.45f};
        case Obstacle::Planter:
            return {0.8f, 0.8f, 0.8f};
        case Obstacle::Bin:
            break;
    }
    return {0.65f, 1.05f, 0.65f};
}

/// A taxi waiting at the end of the street, for her getaway.
MeshPtr TaxiMesh() {
    // The dark band is slightly larger than the white sign in width and depth, so it shows all
    // round it.
    static const MeshPtr mesh = MeshBuilder()
                                    .Append({}, *props::Car(Gold))
                                    .Box({{0, 1.5f, -0.2f}}, {0.6f, 0.22f, 0.3f}, White, 0.05f)
                                    .Box({{0, 1.5f, -0.2f}}, {0.62f, 0.1f, 0.32f}, Ink)
                                    .Build();
    return mesh;
}

/// The news van the cameraman came in, with the chosen camera on its roof rack.
MeshPtr VanMesh() {
    // The red stripes are centred at 1.01, just outside a body 2 metres wide, so they show on its
    // sides. The wheels are turned 90 degrees to lay their axles across the van.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(1)
                                    .Box({{0, 1.3f, 0}}, {2, 2, 4.4f}, White, 0.25f)
                                    .Box({{0, 1.6f, 2.05f}}, {1.8f, 0.7f, 0.4f}, Color::Hex(0x8fd3ff), 0.1f)
                                    .Box({{1.01f, 1.4f, -0.4f}}, {0.04f, 0.6f, 2.6f}, Red)
                                    .Box({{-1.01f, 1.4f, -0.4f}}, {0.04f, 0.6f, 2.6f}, Red)
                                    .Detail(2)
                                    .Cylinder({{0.9f, 0.4f, 1.4f}, {0, 0, 90}}, 0.4f, 0.3f, Ink)
                                    .Cylinder({{-0.9f, 0.4f, 1.4f}, {0, 0, 90}}, 0.4f, 0.3f, Ink)
                                    .Cylinder({{0.9f, 0.4f, -1.4f}, {0, 0, 90}}, 0.4f, 0.3f, Ink)
                                    .Cylinder({{-0.9f, 0.4f, -1.4f}, {0, 0, 90}}, 0.4f, 0.3f, Ink)
                                    .Cylinder({{0, 2.5f, -1}}, 0.05f, 0.9f, Slate)
                                    .Cone({{0, 3.05f, -1}, {-30, 0, 0}}, 0.45f, 0.1f, 0.3f, White)
                                    .Build();
    return mesh;
}

MeshPtr GoldenCamera() {
    static const MeshPtr mesh = props::VideoCamera(Gold, Color::Hex(0xb07a12));
    return mesh;
}
MeshPtr PlainCamera() {
    static const MeshPtr mesh = props::VideoCamera(Color::Hex(0x6f6a8f), Ink);
    return mesh;
}

/// The golden camera, as the item offers show it.
SpritePtr GoldenCameraPicture() {
    // The star is drawn twice, a white one of radius 44 under a gold one of 34, which leaves a
    // white rim.
    Painter paint(400, 400);
    const Color dark = Color::Hex(0xb07a12);
    paint.Outlined(Path::RoundedRect({60, 130, 230, 170}, 30), Gold, 10, Ink)
        .Outlined(Path::RoundedRect({95, 95, 130, 50}, 16), dark, 8, Ink)
        .Outlined(Path::Polygon({{290, 165}, {360, 130}, {360, 290}, {290, 255}}), dark, 10, Ink)
        .Outlined(Path::Circle({175, 215}, 52), Ink, 8, Ink)
        .Circle({175, 215}, 34, Color::Hex(0x8fd3ff))
        .Circle({160, 200}, 10, White)
        .Circle({255, 160}, 12, Red)
        .Fill(Path::Star({320, 80}, 44, 18), White)
        .Fill(Path::Star({320, 80}, 34, 14), Gold);
    // The item offers show an item under its sprite's name.
    return Sprite::Create(paint.ToSprite()->Picture, {}, "Golden camera");
}

// Acting

constexpr Arm OnShoulder{70, 72, 125, 20};

// One running stride, filmed one-handed. The right arm stays at OnShoulder in every key, as the
// camera rides there and must look held.
ClipPtr RunFilmingClip() {
    static const ClipPtr clip = [] {
        const Pose reach{.shift = {0, 0.06f, 0},
                         .hips = {8, -9, 0},
                         .chest = {8, 16, 0},
                         .head = {-10, -6, 0},
                         .left = {55, 12, 95},
                         .right = OnShoulder,
                         .leftLeg = {-32, 62, 2, 25},
                         .rightLeg = {60, 32},
                         .stretch = 1.03f};
        const Pose pass{.shift = {0, -0.03f, 0},
                        .hips = {8, 0, 0},
                        .chest = {10, 0, 0},
                        .head = {-8, 0, 0},
                        .left = {0, 14, 85},
                        .right = OnShoulder,
                        .leftLeg = {32, 112},
                        .rightLeg = {20, 30},
                        .stretch = 0.97f};
        // Mirroring supplies the other half of the stride, but it also swaps the arms and would
        // put the camera hand on the left. The three lines below therefore set both arms again:
        // the left swings freely and the right goes back to the camera.
        Pose otherReach = reach.Mirrored(), otherPass = pass.Mirrored();
        otherReach.left = {-50, 14, 80};
        otherPass.left = pass.left;
        otherReach.right = otherPass.right = OnShoulder;
        // The keys are 0.14 s apart, and the last repeats the first so that the loop closes
        // without a jump.
        return Perform({{0, reach}, {0.14f, pass}, {0.28f, otherReach}, {0.42f, otherPass}, {0.56f, reach}}).Share();
    }();
    return clip;
}

ClipPtr ReadyClip() {
    static const ClipPtr clip = Sway(0.9f,
                                     {.shift = {0, -0.08f, 0},
                                      .chest = {14, 0, 0},
                                      .head = {-10, 0, 0},
                                      .left = {30, 14, 70},
                                      .right = OnShoulder,
                                      .leftLeg = {20, 40, 6},
                                      .rightLeg = {-10, 20, 6}},
                                     {.shift = {0, -0.1f, 0},
                                      .chest = {16, 4, 0},
                                      .head = {-12, 6, 0},
                                      .left = {30, 14, 75},
                                      .right = OnShoulder,
                                      .leftLeg = {22, 44, 6},
                                      .rightLeg = {-10, 22, 6}},
                                     Expression::Smug)
                                    .Share();
    return clip;
}

// Starts and ends upright with the camera arm up, so the half second fits between any two strides.
ClipPtr StumbleClip() {
    static const ClipPtr clip = Perform({{0, {.right = OnShoulder}},
                                         {0.12f,
                                          {.shift = {0, -0.1f, 0.1f},
                                           .body = {22, 0, 8},
                                           .head = {10, 0, 0},
                                           .left = {120, 60, 30},
                                           .right = OnShoulder,
                                           .leftLeg = {40, 60},
                                           .rightLeg = {-30, 20}},
                                          Ease::OutQuad},
                                         {0.35f,
                                          {.shift = {0, -0.05f, 0},
                                           .body = {8, 0, -4},
                                           .left = {60, 50, 40},
                                           .right = OnShoulder,
                                           .leftLeg = {-20, 40},
                                           .rightLeg = {40, 50}}},
                                         {0.5f, {.right = OnShoulder}}},
                                        Expression::Dizzy)
                                    .Share();
    return clip;
}

// Serves twice in his animator: once for the "End" trigger with its cues, then as the endless loop
// that follows.
ClipPtr FilmingClip() {
    static const ClipPtr clip = Sway(1.2f,
                                     {.chest = {6, 0, 0},
                                      .head = {-4, 4, 0},
                                      .left = {60, 30, 80, -40},
                                      .right = OnShoulder,
                                      .leftLeg = {0, 0, 9},
                                      .rightLeg = {0, 0, 9}},
                                     {.shift = {0, -0.02f, 0},
                                      .chest = {8, -4, 0},
                                      .head = {-6, -4, 0},
                                      .left = {62, 30, 80, -40},
                                      .right = OnShoulder,
                                      .leftLeg = {0, 0, 9},
                                      .rightLeg = {0, 0, 9}},
                                     Expression::Joyful)
                                    .Share();
    return clip;
}

// The first key has her looking down at the phone, close to how she stood while browsing. In the
// last one she has turned 150 degrees, most of the way round to the direction she will run in.
ClipPtr StartledClip() {
    static const ClipPtr clip = Perform({{0, {.head = {18, 4, 0}, .right = {25, 6, 95, -28}}},
                                         {0.2f,
                                          {.chest = {-10, 0, 0},
                                           .head = {-6, 0, 0},
                                           .left = {52, 8, 132, -8},
                                           .right = {52, 8, 132, -8},
                                           .stretch = 1.05f},
                                          Ease::OutBack},
                                         {0.75f,
                                          {.chest = {-10, 0, 0},
                                           .head = {-6, 0, 0},
                                           .left = {52, 8, 132, -8},
                                           .right = {52, 8, 132, -8},
                                           .stretch = 1.05f}},
                                         {MotherStartSeconds, {.body = {0, 150, 0}, .chest = {10, 0, 0}}}},
                                        Expression::Shocked)
                                    .Share();
    return clip;
}

// She spins half round to face her pursuer by 0.35 s and then keeps the pose.
ClipPtr CorneredClip() {
    static const ClipPtr clip =
        Perform({{0, {}},
                 {0.35f,
                  {.body = {0, 180, 0}, .head = {16, 8, 0}, .left = {-12, 42, 88, -72}, .right = {72, -4, 118, -18}},
                  Ease::OutBack},
                 {0.6f,
                  {.body = {0, 180, 0}, .head = {16, 8, 0}, .left = {-12, 42, 88, -72}, .right = {72, -4, 118, -18}}}},
                Expression::Sad)
            .Share();
    return clip;
}

// The pieces of a chase

/// A person under a scaled stand, so that they are their own size in a world of decimetres.
Person PersonAt(GameObject& parent, const Look& look, std::string name) {
    // The stand multiplies by 10, so everything attached to the person is sized in metres. The
    // half turn makes them face forward along the parent's path.
    GameObject& stand = parent.Child(name + " stand");
    stand.SetLocalScale(Dm);
    return Person(stand, look, std::move(name)).Turned(180);
}

// Children of the result are laid out in metres, but `position` itself is still in the parent's
// units, decimetres for the callers here.
GameObject& InMetres(GameObject& parent, std::string name, Vec3 position = {}) {
    GameObject& stand = parent.Child(std::move(name), position);
    stand.SetLocalScale(Dm);
    return stand;
}

// She exists twice, as a waiting figure and as a running one on a path. The level gets both, so
// that it can swap them when the startled clip has finished.
void AddMother(GameObject& level, const Street& street, rules::CameramanChaseLevel& chase) {
    const Vec3 start = Lane(street, street.motherStart, street.motherLane);
    const float yaw = YawOf(Ahead(street, street.motherStart));

    GameObject& standing = level.Child("Mother waiting", start);
    // Facing back down the street, towards the cameraman.
    standing.SetLocalEuler({0, yaw + 180, 0});
    const Person waiting = PersonAt(standing, street.mother, "Mother");
    waiting.Holding(Prop(waiting.Object(), "Phone", props::Phone(Pink)));
    chase.MomStartObject = standing;
    // The cue at the end of the startled clip calls this relay, whose event passes it on to
    // OnStartAnimFinished.
    auto& relay = waiting.Object().Add<rules::AnimationEventTrigger>();
    relay.AnimationEvent.Add(&chase, &rules::CameramanChaseLevel::OnStartAnimFinished);
    chase.MomStartAnimator =
        waiting.Doing(clips::Browse())
            .Animator()
            .On("Start", StartledClip(),
                {Cue(MotherStartSeconds, relay, &rules::AnimationEventTrigger::AnimationEventFunction)});

    GameObject& runner = level.Child("Mother running");
    // Hidden until the swap, or both figures would be seen at the start.
    runner.SetActive(false);
    auto& path = runner.Add<SplineFollower>();
    path.Points = Stretch(street, street.motherStart, street.motherEnd, street.motherLane);
    path.Speed = 0;
    // The end of her path is what tells the level that the target has arrived.
    path.Ended.Add(&chase, [&chase] { chase.OnTargetReachedFinish(); });
    const Person running = PersonAt(runner, street.mother, "Mother");
    chase.MomRunningObject = runner;
    // "Run" and "End" are the trigger names the level has to use.
    chase.MomRunningAnimator =
        running.Doing(clips::Nervous()).Animator().LoopOn("Run", clips::Run()).On("End", CorneredClip());
    chase.MomSplineFollower = path;
}

rules::PlayerController& AddCameraman(GameObject& level, const Street& street, rules::CameramanChaseLevel& chase,
                                      const Ref<GameObject>& banner) {
    GameObject& object = level.Child("Cameraman");
    auto& path = object.Add<SplineFollower>();
    // The path runs down the middle of the street. Sideways movement is added below this object
    // and never changes the path.
    path.Points = Stretch(street, 0, street.cameramanEnd);
    path.Speed = 0;
    path.Ended.Add(&chase, [&chase] { chase.OnPlayerReachedFinish(); });

    // Steering has two children of the path object: a target and the carrier that holds the body.
    // Being local to the path, their sideways offset follows the bends by itself.
    GameObject& target = object.Child("Steer");
    GameObject& carrier = object.Child("Runner");
    // Centred at 9 with a height of 18, the capsule covers him from the ground to 1.8 metres.
    GameObject& touch = carrier.Child("Reach", {0, 9, 0});
    touch.Add<CapsuleCollider>(RunnerRadius, 18).IsTrigger = true;
    touch.Add<rules::PlayerTrigger>();

    const Person cameraman = PersonAt(carrier, street.cameraman, "Cameraman");
    // Hung from the head joint rather than the hand, so the camera moves with his head and each
    // clip has to bring the arm to it.
    GameObject& shoulder = cameraman.Joint(joint::Head).Child("Shoulder camera", {0.24f, -0.12f, 0.02f});
    // Plain first, golden second, the same order as on the van, so one index selects the same
    // camera in both of the level's lists.
    for (const auto& [name, mesh] : {std::pair{"Plain camera", PlainCamera()}, {"Golden camera", GoldenCamera()}}) {
        chase.CameraObjects_Main.push_back(Prop(shoulder, name, mesh).Turned(180).Scaled(1.5f).Object());
    }
    auto& hurt = Stars(InMetres(carrier, "Ouch", {0, 19, 0}));
    auto& cheer = Confetti(InMetres(carrier, "Got it", {0, 15, 20}));
    // "Moving" is kept up to date by RunningPace, so after a stumble he passes through Idle and
    // runs on by himself. "End" plays the filming clip once with confetti and the banner, then
    // goes on into the loop.
    const Ref<Animator> animator =
        cameraman.Doing(ReadyClip())
            .Animator()
            .While("Moving", RunFilmingClip())
            .On("Stumble", StumbleClip(), {Cue(0.05f, hurt, &ParticleSystem::Play)})
            .Then("Idle")
            .On("End", FilmingClip(),
                {Cue(0.1f, cheer, &ParticleSystem::Play), Cue(0.1f, [banner] { banner->SetActive(true); })})
            .Then("Filming")
            .Loop("Filming", FilmingClip());

    auto& player = object.Add<rules::PlayerController>();
    player._follower = path;
    player._playerAnimator = animator;
    player._sideMovTargetTransform = target;
    player._sideMovParent = carrier;
    player._directionSpeed = 5;
    player._smooth = 7;
    // 18 decimetres either side is half the distance to the kerb.
    player._xClampMin = -Reach;
    player._xClampMax = Reach;
    auto& pace = object.Add<RunningPace>();
    pace.follower = path;
    pace.animator = animator;
    return player;
}

void AddRig(GameObject& level, const Street& street, rules::CameramanChaseLevel& chase) {
    GameObject& rig = level.Child("Camera rig");
    // The camera has a follower of its own, so its speed can be set apart from the cameraman's.
    auto& path = rig.Add<SplineFollower>();
    path.Points = Stretch(street, 0, StreetLength - 8);
    path.Speed = 0;
    // Where the game camera rides once the crane has come down; the crane ends at these same
    // offsets.
    GameObject& slot = rig.Child("Slot", Slot);
    slot.SetLocalEuler({SlotPitch, 0, 0});
    chase.CameraSplineFollower = path;
    chase.CameraParent = slot;
}

void AddHurdles(GameObject& level, const Street& street) {
    for (const Hurdle& hurdle : street.hurdles) {
        const Vec3 ahead = Ahead(street, hurdle.along);
        const Vec3 at = Middle(street, hurdle.along) + RightOf(ahead) * hurdle.across;
        GameObject& object = level.Child("Obstacle", at * Dm);
        // Turns each hurdle by -30 to 29 degrees according to its place, so they look scattered
        // yet never change. At 20 metres, 740 % 60 is 20, which gives -10 degrees.
        object.SetLocalEuler({0, YawOf(ahead) + float(int(hurdle.along * 37) % 60 - 30), 0});
        const Vec3 size = HurdleSize(hurdle.kind) * Dm;
        auto& box = object.Add<BoxCollider>(size);
        // Raised by half its height so that the box stands on the road instead of being sunk into
        // it.
        box.Center = {0, size.y / 2, 0};
        box.IsTrigger = true;
        auto& body = object.Add<Rigidbody>();
        // Physics doesn't move it while it is kinematic, so a hurdle stands still until it is
        // knocked. The collider is a trigger, which reports a touch without stopping the runner.
        body.IsKinematic = true;
        body.Mass = 2;
        body.AngularDrag = 0.5f;
        object.Add<rules::TriggerObject>();
        Prop(InMetres(object, "Shown"), "Mesh", HurdleMesh(hurdle.kind));
    }
}

void AddSet(GameObject& level, const Street& street, rules::CameramanChaseLevel& chase) {
    // Meshes are built once for each street name and reused when the level is made again. Two
    // streets of the same name would share one set.
    static Memo<std::string, std::array<MeshPtr, 3>> sets;
    const auto meshes = sets.Get(street.name, [&] {
        return std::array{StreetMesh(street), BuildingsMesh(street), DressingMesh(street)};
    });
    GameObject& set = InMetres(level, "Set");
    auto& ground = set.Child("Street").Add<MeshRenderer>(meshes[0]);
    ground.CastsShadow = false;
    set.Child("Buildings").Add<MeshRenderer>(meshes[1]).CastsShadow = false;
    set.Child("Dressing").Add<MeshRenderer>(meshes[2]);

    // The taxi waits 3.2 metres beyond the end of the mother's path and nearly in her lane, so she
    // stops just short of it.
    const float end = street.motherEnd + 3.2f;
    const Vec3 taxiAhead = Ahead(street, end);
    Prop(set, "Taxi", TaxiMesh())
        .At(Middle(street, end) + RightOf(taxiAhead) * (street.motherLane + 0.4f))
        .Object()
        .SetLocalEuler({0, YawOf(taxiAhead) - 15, 0});
    // Two metres behind the cameraman's start and 2.2 to the left, clear of his path.
    const Vec3 vanAhead = Ahead(street, -2);
    GameObject& van = Prop(set, "Van", VanMesh()).At(Middle(street, -2) + RightOf(vanAhead) * -2.2f).Object();
    van.SetLocalEuler({0, YawOf(vanAhead), 0});
    // At 1.05 the letters lie just outside the red stripe, whose outer face is at 1.03.
    TextLabel::Create(van, "Sign", "NEWS", 0.55f, Red).At({1.05f, 1.4f, 0}).Object().SetLocalEuler({0, -90, 0});
    // Both models share one spot on the roof, and the level gets the list to choose which is
    // shown.
    for (const auto& [name, mesh] : {std::pair{"Plain camera", PlainCamera()}, {"Golden camera", GoldenCamera()}}) {
        GameObject& model = Prop(van, name, mesh).At({0, 2.6f, 0.6f}).Scaled(2).Object();
        chase.CameraObjects_Tmp.push_back(model);
    }

    // Whatever is knocked flying lands on the street.
    GameObject& floor = level.Child("Floor", {0, -5, StreetLength * Dm / 2});
    floor.Add<BoxCollider>(Vec3(60 * Dm, 10, (StreetLength + 40) * Dm));
}

Template<rules::CameramanChaseLevel> Level(Street (*script)(), const Ref<GameObject>& banner) {
    const Street street = script();
    // The street is captured by value, so the template can build its level long after this
    // function has returned.
    return {street.name, [street, banner](GameObject& root) -> rules::CameramanChaseLevel& {
                auto& chase = root.Add<rules::CameramanChaseLevel>();
                AddSet(root, street, chase);
                AddMother(root, street, chase);
                chase.PlayerController = AddCameraman(root, street, chase, banner);
                AddRig(root, street, chase);
                AddHurdles(root, street);
                // Left inactive, so that nothing in the level runs until the controller switches
                // it on.
                root.SetActive(false);
                return chase;
            }};
}

// The camera's opening move and the interface

Animator& AddCrane(GameObject& root, Camera& camera, rules::CameramanChaseController& controller) {
    GameObject& crane = root.Child("Crane");
    // High behind him at first, so that both of them are in the picture; then down into the rig's slot.
    const Vec3 high{0, 62, -95}, low{Slot.x, Slot.y, Slot.z};
    GameObject& boom = crane.Child("Boom", high);
    // The camera sits at the boom's origin without an offset of its own, so animating the boom
    // animates the view.
    camera.Object().SetParent(&boom, false);
    camera.Object().SetLocalPosition(Vec3(0)).SetLocalEuler(Vec3(0));
    const Vec3 look = Vec3(0, 10, 70) - high;
    // The pitch that aims from the high point at (0, 10, 70): 52 down over 165 ahead is about 17.5
    // degrees, positive because a positive pitch looks down.
    const Vec3 first{-std::atan2(look.y, glm::length(Vec2(look.x, look.z))) * Math::RadToDeg, 0, 0};
    boom.SetLocalEuler(first);
    // Holds the wide view for 0.3 s and then sinks to the Slot's offsets. The rig's path starts at
    // the origin, where the crane stands, so the camera ends close to the slot that takes it over.
    const ClipPtr swoop = Clip(CraneSeconds)
                              .Position("Boom", {{0, high}, {0.3f, high}, {CraneSeconds, low, Ease::InOutSine}})
                              .Rotation("Boom", {{0, first}, {0.3f, first}, {CraneSeconds, {SlotPitch, 8, 0}}})
                              .Share();
    auto& relay = crane.Add<rules::AnimationEventTrigger>();
    relay.AnimationEvent.Add(&controller, &rules::CameramanChaseController::OnCameraAnimationEnd);
    // The cue fires at 1.28 s, a moment before the last key at 1.3, and reaches
    // OnCameraAnimationEnd through the relay.
    return crane.Add<Animator>().State("Idle").On(
        "Start", swoop, {Cue(CraneSeconds - 0.02f, relay, &rules::AnimationEventTrigger::AnimationEventFunction)});
}

void AddViewfinder(Canvas& canvas) {
    constexpr float Inset = 70, Arm = 110, Thick = 12;
    auto& frame =
        RectTransform::Create(canvas, "Viewfinder").Stretched({Inset, PanelHeight + 120, Inset, BannerHeight + 60});
    // Each corner serves as the anchor, and `inward` points from it to the middle of the frame. At
    // (1, 0) that is (-1, 1), so the bar across is centred at (-55, 6) and its end meets the
    // corner exactly.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 inward{corner.x == 0 ? 1.f : -1.f, corner.y == 0 ? 1.f : -1.f};
        Pill(frame, "Across", {Arm, Thick}, White.WithAlpha(0.9f)).At(corner, inward * Vec2(Arm / 2, Thick / 2));
        Pill(frame, "Down", {Thick, Arm}, White.WithAlpha(0.9f)).At(corner, inward * Vec2(Thick / 2, Arm / 2));
    }
    auto& rec = Pill(frame, "Rec", {230, 84}, Ink.WithAlpha(0.6f)).At(Anchors::TopLeft, {150, -70});
    auto& dot = Disc(rec, "Dot", 40, Red).At({-62, 0});
    Loops(dot, ui_clips::Pulse());
    Label(rec, "Label", "REC", 48).At({30, 0});
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::CameramanChaseMiniGameManager>();
    game._gameType = MiniGameTypes::CameramanChase;
    game._endGameScore = 100;

    static const SpritePtr golden = GoldenCameraPicture();
    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    game.RewardedObjectSpritesHideable.Object = {golden};
    game.ObjectPrizeForSashimiWithMoney = 500;

    const Stage stage(root);
    Camera& camera = stage.camera;
    // The planes are in decimetres, 0.4 to 140 metres, enough to see down the whole street.
    camera.NearClip = 4;
    camera.FarClip = 1400;
    camera.FieldOfView = 60;
    game._customSun = stage.sun;
    stage.sun.Object().SetLocalEuler({48, -35, 0});
    game._useCustomShadowDistance = true;
    // Also in decimetres, so shadows reach 26 metres.
    game._customShadowDistance = 260;

    auto& controller = root.Add<rules::CameramanChaseController>();
    game._cameramanChaseController = controller;
    controller._miniGameCamera = camera;
    controller._cameraAnimator = AddCrane(root, camera, controller);
    // In the decimetres of the paths, so 40 and 35 stand for 4 and 3.5 metres.
    controller._normalSpeed = 40;
    controller._slowSpeed = 35;

    Canvas& canvas = GameCanvas(root);
    controller._miniGameCanvas = canvas;
    auto& touch = Image::TouchArea(canvas, "Touch").Stretched({0, PanelHeight, 0, BannerHeight});
    controller._inputHandler = touch.Object().Add<CanvasInputHandler>();
    AddViewfinder(canvas);
    Prompt(canvas, "Drag ◀ ▶ to dodge, keep filming! 🎥");

    // Made once on the shared canvas and before the levels, because each of them captures it for
    // the cue that shows it.
    const Ref<GameObject> banner = HiddenBanner(canvas, "Got it", "GOT IT ON CAMERA! 🎬", Pink, 380, 820);
    // Each script in this list adds one level, so a new street has to be named here to be played.
    for (Street (*script)() : {MainStreet}) controller._levels.push_back(Level(script, banner));
    return game;
}

}  // namespace

Template<MiniGameManager> CameramanChase() {
    return {"CameramanChase", Assemble};
}

}  // namespace content
