/*
 * Builds the hospital escape game out of wards of rooms in a row along z, and wires the pieces to
 * the rule scripts that play it. Assemble sets up the camera, canvas and input once and registers
 * a builder for each ward. That builder, BuildWard, lays out the cached room sets, adds the
 * patient, and then fills one Stage per room with its path grid, pen, door, pick-ups and nurses.
 * Rooms have to be built in order, as each pen starts where the exit before it ends. Small
 * components next to the rules handle the show: dimming sights, hiding distant rooms, banners and
 * the hint.
 */
#include "content/minigames/hospitalescape/HospitalEscape.h"

#include <map>

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Pose.h"
#include "content/minigames/hospitalescape/Wards.h"
#include "engine/Time.h"
#include "engine/effects/Paintable.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Painter.h"
#include "engine/ui/TextLabel.h"
#include "minigames/hospitalescape/HospitalEscapeMinigameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
using namespace hospital;
namespace rules = MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts;
using rules::AnimatorEventTriggerController;
using rules::Collectable;
using rules::StartStatus;

/// The first room's camera; each later room's is the same, one room further on.
constexpr Vec3 FirstEye{0, 12.6f, -6.9f}, FirstAt{0, 0, 1.05f};
constexpr float FieldOfView = 50;
/// The intro swoops down from above the whole hospital.
constexpr Vec3 IntroEye{0, 21, -2};
// Sets both the length of the camera's clip and the moment of the cue that ends it, so the two
// stay in step.
constexpr float IntroSeconds = 1.8f;

/// The path grid: one node per cell of the floor that nothing stands on.
constexpr float Cell = 0.5f, NodeMargin = 0.12f;
/// The pen: its size, how far in from the walls it stays, and how far it goes per pixel of finger movement, which
/// keeps it roughly under the finger.
constexpr float PenRadius = 0.1f, PenInset = 0.3f, PenStep = 0.0068f, PenHeight = 0.1f;
// Used for the gap in the wall, the place of the hinge and the leaf's offset from it. The glass
// leaves have their own fixed width: two of 0.66 make 1.32 and just fill the gap.
constexpr float DoorWidth = 1.3f;
constexpr float PatientRadius = 0.4f;
constexpr Color Trail = Pink, RadarRed = Color::Hex(0xff4d6d).WithAlpha(0.55f);

/// A room's floor centre along z, in the level's frame.
float RoomZ(int room) {
    // Wards give positions relative to their room, and this offset turns them into level
    // positions. Room 0 lies at zero.
    return float(room) * Pitch;
}

/// The wall at the far end of a room.
float DoorZ(int room) {
    // This is the middle of the wall's thickness, the same line on which RoomPlan sets the wall,
    // so door and gap agree.
    return RoomZ(room) + RoomDepth / 2 + WallThickness / 2;
}

/// What every level shares of the template.
struct Shared {
    // Assemble fills these by position, and the first two have the same type: swapping them would
    // still compile and show the wrong banner.
    Ref<GameObject> caught, escaped;
    Ref<Camera> camera;
};

// Meshes

/// The key in the patient's hand is shown at a scale of 0.06.
MeshPtr CarriedKeyMesh() {
    // The ninefold scale makes up for the small scale of the object that carries it: 9 times 0.06
    // shows the key at 0.54 of the door key's size.
    static const MeshPtr mesh = MeshBuilder().Append({{0, 0, 0}, {0, 0, 0}, Vec3(9)}, *props::DoorKey()).Build();
    return mesh;
}

// Folded clothes with a cap on top. The two bars of the cross are centred at z 0.121, just beyond
// the cap's front face at 0.12, so they stick out by 0.006 and don't flicker against it.
MeshPtr ScrubsMesh() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Box({{0, 0.09f, 0}}, {0.62f, 0.18f, 0.5f}, Color::Hex(0x5fd8c4), 0.06f)
            .Box({{0, 0.2f, 0}}, {0.5f, 0.06f, 0.42f}, Lighten(Color::Hex(0x5fd8c4), 0.3f), 0.03f)
            .Box({{0, 0.3f, 0}}, {0.34f, 0.14f, 0.24f}, White, 0.05f)
            .Box({{0, 0.31f, 0.121f}}, {0.12f, 0.035f, 0.01f}, Pink)
            .Box({{0, 0.31f, 0.121f}}, {0.035f, 0.12f, 0.01f}, Pink)
            .Build();
    return mesh;
}

MeshPtr StripesMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder mesh;
        for (int i = 0; i < 4; ++i) {
            // Four layers at heights 0.03, 0.075, 0.12 and 0.165, white and ink in turn. The step
            // equals a layer's thickness, so they lie on one another without a gap.
            mesh.Box({{0, 0.03f + 0.045f * float(i), 0}}, {0.62f, 0.045f, 0.5f}, i % 2 ? Ink : White, 0.02f);
        }
        mesh.Box({{0, 0.22f, 0}}, {0.36f, 0.06f, 0.14f}, Ink, 0.03f)
            .Sphere({{-0.09f, 0.25f, 0.06f}}, 0.035f, White)
            .Sphere({{0.09f, 0.25f, 0.06f}}, 0.035f, White);
        return mesh.Build();
    }();
    return mesh;
}

// Keeps one mesh for each name asked for. A name other than the two tested gets the bear, so a
// misspelt one shows a bear and raises no error.
MeshPtr LootMesh(const std::string& name) {
    static Memo<std::string, MeshPtr> meshes;
    return meshes.Get(name, [&] {
        MeshBuilder mesh;
        mesh.Detail(3);
        if (name == "Chocolates") {
            mesh.Extrude({{0, 0.12f, 0}, {90, 0, 0}}, HeartOutline(), 0.16f, Pink)
                .Box({{0, 0.21f, 0}}, {0.5f, 0.03f, 0.06f}, Gold, 0.01f);
        } else if (name == "Flowers") {
            mesh.Cone({{0, 0.2f, 0}}, 0.06f, 0.18f, 0.4f, Lighten(Green, 0.2f));
            for (int i = 0; i < 5; ++i) {
                // Five blossoms a fifth of a turn apart on a ring of radius 0.12. The second, at
                // 72 degrees, lands at x 0.114 and z 0.037.
                const float turn = float(i) * 72 * Math::DegToRad;
                mesh.Sphere({{std::sin(turn) * 0.12f, 0.45f, std::cos(turn) * 0.12f}}, 0.08f, i % 2 ? Pink : Gold);
            }
        } else {
            const Color fur = Color::Hex(0xc98648);
            mesh.Sphere({{0, 0.18f, 0}}, 0.18f, fur)
                .Sphere({{0, 0.44f, 0}}, 0.13f, fur)
                .Sphere({{-0.1f, 0.55f, 0}}, 0.05f, fur)
                .Sphere({{0.1f, 0.55f, 0}}, 0.05f, fur)
                .Sphere({{0, 0.42f, 0.11f}}, 0.045f, Lighten(fur, 0.5f))
                .Box({{0, 0.32f, 0.05f}}, {0.2f, 0.05f, 0.2f}, Red, 0.02f);
        }
        return mesh.Build();
    });
}

// Frame, pane and stripe are 0.08, 0.1 and 0.11 deep, so each stands a little proud of the one
// before on both faces and no two surfaces coincide.
MeshPtr GlassLeafMesh() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 1, 0}}, {0.66f, 2, 0.08f}, Color::Hex(0xb9bdd8), 0.03f)
                                    .Box({{0, 1.05f, 0}}, {0.54f, 1.8f, 0.1f}, Lighten(Sky, 0.35f), 0.02f)
                                    .Box({{0, 1.1f, 0}}, {0.54f, 0.1f, 0.11f}, Green, 0.01f)
                                    .Build();
    return mesh;
}

// The cone is turned by 180 degrees so that its tip points down at whatever the arrow hangs over.
MeshPtr ArrowMesh() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(3)
                                    .Cone({{0, 0.18f, 0}, {180, 0, 0}}, 0.16f, 0, 0.25f, Gold)
                                    .Cylinder({{0, 0.42f, 0}}, 0.06f, 0.3f, Gold)
                                    .Build();
    return mesh;
}

/// A soft rounded patch of light, to be tinted: a nurse's sight on the floor.
SpritePtr RadarSprite() {
    // Painted in white alone, with the shape in the alpha, so that the renderer's colour decides
    // the tint. SightShade can then dim the light by changing that colour's alpha, without a
    // second picture.
    static const SpritePtr sprite = [] {
        Painter paint(256, 384);
        const Path patch = Path::RoundedRect({8, 8, 240, 368}, 60);
        paint.Fill(patch, Paint::Linear({128, 376}, {128, 8}, White.WithAlpha(0.85f), White.WithAlpha(0.35f)))
            .Stroke(patch, 8, White.WithAlpha(0.95f));
        for (int ring = 1; ring < 3; ++ring) {
            // Two lines cut the patch into thirds of its 368 pixels: the first at 376 - 122.7 =
            // 253.3, the second at 130.7.
            const float y = 376 - 368 * float(ring) / 3;
            paint.Stroke(Path().MoveTo({30, y}).LineTo({226, y}), 4, White.WithAlpha(0.45f));
        }
        return paint.ToSprite();
    }();
    return sprite;
}

// Acting

ClipPtr SpinClip() {
    // A full turn in 0.7 seconds with a key at the half turn. Start and end angle look the same,
    // so a single pair of keys could be taken for no turn at all.
    static const ClipPtr clip = [] {
        Clip clip = Perform({{0, Pose{}}, {0.2f, Pose{.left = {60, 70, 10}, .right = {60, 70, 10}}}, {0.7f, Pose{}}},
                            Expression::Joyful);
        clip.Rotation("", {{0, {0, 0, 0}}, {0.35f, {0, 180, 0}}, {0.7f, {0, 360, 0}}});
        return clip.Share();
    }();
    return clip;
}

// Begins at 180 degrees, the angle SpinClip reaches halfway, and finishes the turn in 0.3 seconds
// before the pose ends. Change the middle key of one clip and the other has to follow.
ClipPtr SpinContClip() {
    static const ClipPtr clip = [] {
        const Pose ta{.chest = {-6, 0, 0}, .left = {150, 30, 20}, .right = {20, 20, 100, 60}};
        Clip clip = Perform({{0, Pose{}}, {0.25f, ta, Ease::OutBack}, {0.6f, ta}, {0.8f, Pose{}}}, Expression::Smug);
        clip.Rotation("", {{0, {0, 180, 0}}, {0.3f, {0, 360, 0}}});
        return clip.Share();
    }();
    return clip;
}

// The arm reaches out by 0.2 seconds and stays there until 0.5, which leaves a moment in which the
// door can be seen to react.
ClipPtr UnlockClip() {
    static const Pose reach{.chest = {8, 0, 0}, .right = {80, 10, 20}};
    static const ClipPtr clip =
        Perform({{0, Pose{}}, {0.2f, reach, Ease::OutBack}, {0.5f, reach}, {0.7f, Pose{}}}, Expression::Happy).Share();
    return clip;
}

// One side is authored and the other is its mirror image, so the look to both sides stays even
// when the pose is changed.
ClipPtr LookAroundClip() {
    static const Pose left{
        .chest = {0, -20, 0}, .head = {-4, -35, 0}, .left = {10, 12, 80, -50}, .right = {10, 12, 80, -50}};
    static const ClipPtr clip = Sway(1.2f, left, left.Mirrored(), Expression::Neutral).Share();
    return clip;
}

ClipPtr DozeClip() {
    static const Pose slump{.chest = {14, 0, 0}, .head = {28, 0, 8}, .left = {10, 6, 30}, .right = {10, 6, 30}};
    static const Pose deeper{.chest = {18, 0, 0}, .head = {34, 0, -6}, .left = {10, 6, 30}, .right = {10, 6, 30}};
    static const ClipPtr clip = Sway(1.8f, slump, deeper, Expression::Asleep).Share();
    return clip;
}

// Ends on the same slump from which DozeClip sways. The two poses are written out separately, so a
// change to one needs the same change in the other, or her body jumps when sleep sets in.
ClipPtr NoddingOffClip() {
    static const Pose slump{.chest = {14, 0, 0}, .head = {28, 0, 8}, .left = {10, 6, 30}, .right = {10, 6, 30}};
    static const Pose yawn{.head = {-14, 0, 0}, .left = {150, 20, 30}, .right = {150, 20, 30}};
    static const ClipPtr clip =
        Perform({{0, Pose{}}, {0.4f, yawn}, {0.8f, yawn}, {1.2f, slump}}, Expression::Asleep).Share();
    return clip;
}

// Helpers for the set

/// Whether the footprint of a solid, grown by `margin`, covers a point of the floor.
bool Covers(const Footprint& solid, Vec2 at, float margin) {
    // Negative on both axes means inside. For a solid of 1 by 2.1 at the origin and a margin of
    // 0.12, the point {0.6, 0} gives 0.6 - 0.5 - 0.12 = -0.02 and 0 - 1.05 - 0.12 = -1.17, so it
    // is covered. A point exactly on the grown edge is not.
    const Vec2 gap = glm::abs(at - solid.centre) - solid.size / 2.f - Vec2(margin);
    return gap.x < 0 && gap.y < 0;
}

// Swaps the sides for a turn within one degree of 90 or -90, so {1, 2.1} becomes {2.1, 1}. Other
// angles, 45 or 270 among them, leave the size as it is, so furniture should be turned in quarter
// steps from -90 to 90.
Vec2 Turn(Vec2 size, float turned) {
    return std::abs(std::abs(turned) - 90) < 1 ? Vec2(size.y, size.x) : size;
}

/// The rooms' sets, each centred on its own floor, apart so that a room out of sight costs nothing to draw.
struct Building {
    // Both lists are indexed by room number. The plans are kept after the scenery is made from
    // them, because AddRoom still asks them for their solids.
    std::vector<Plan> plans;
    std::vector<Scenery> sceneries;
};

// Works in the room's own frame with the floor's centre at zero. BuildWard moves the finished set
// along z, so nothing here may add RoomZ.
Plan RoomPlan(const Ward& ward, int k) {
    const Room& room = ward.rooms[k];
    Plan plan({RoomWidth, RoomDepth}, ward.style);
    // The centre lines of the walls, half a wall's thickness outside the floor, so that the walls'
    // inner faces meet its edge.
    const float half = RoomWidth / 2 + WallThickness / 2, end = RoomDepth / 2 + WallThickness / 2;
    // Each room has its side walls and the wall with its door; the first has the wall behind the patient too.
    if (k == 0) plan.Wall({-half, -end}, {half, -end});
    // The side walls run half a thickness past the end lines at both ends, which closes the
    // corners. The far wall comes in two pieces that leave a gap of DoorWidth round doorX: for a
    // door at 1, from 0.35 to 1.65.
    plan.Wall({-half, -end - WallThickness / 2}, {-half, end + WallThickness / 2})
        .Wall({half, -end - WallThickness / 2}, {half, end + WallThickness / 2})
        .Wall({-half, end}, {room.doorX - DoorWidth / 2, end})
        .Wall({room.doorX + DoorWidth / 2, end}, {half, end});
    plan.Lay(props::Rug({3.4f, 2.6f}, room.rug), {0, 0, -0.4f});
    // Only the look of the puddle. AddRoom reads the same list again to place the trigger that
    // goes with it.
    for (const Vec2 puddle : room.puddles) plan.Lay(props::Puddle(0.55f), {puddle.x, 0, puddle.y});
    for (const Furniture& thing : room.furniture) {
        const Vec3 p{thing.at.x, 0, thing.at.y};
        using Kind = Furniture::Kind;
        // Kinds given to Block come with a footprint, turned along with the thing, and the path
        // grid keeps clear of it. The drip stand and the wet floor sign go in by Put, without a
        // footprint. A new kind needs that choice made for it.
        switch (thing.kind) {
            case Kind::Bed:
                plan.Block(props::HospitalBed(Sky), p, Turn({1, 2.1f}, thing.turned), thing.turned);
                break;
            case Kind::Drip:
                plan.Put(props::DripStand(), p, thing.turned);
                break;
            case Kind::Trolley:
                plan.Block(props::Trolley(), p, Turn({1, 0.6f}, thing.turned), thing.turned);
                break;
            case Kind::Screen:
                plan.Block(props::FoldingScreen(1.8f), p, Turn({1.8f, 0.35f}, thing.turned), thing.turned);
                break;
            case Kind::Desk:
                plan.Block(props::ReceptionDesk(2.2f), p, Turn({2.3f, 0.85f}, thing.turned), thing.turned);
                break;
            case Kind::Chairs:
                plan.Block(props::WaitingChairs(3, Pink), p, Turn({1.7f, 0.6f}, thing.turned), thing.turned);
                break;
            case Kind::Plant:
                plan.Block(props::Plant(), p, {0.6f, 0.6f});
                break;
            case Kind::Cabinet:
                plan.Block(props::Cabinet(0.9f, White), p, Turn({0.9f, 0.5f}, thing.turned), thing.turned);
                break;
            case Kind::Sign:
                plan.Put(props::WetFloorSign(), p, thing.turned);
                break;
            case Kind::Partition:
                // A partition runs from one point to the other in room coordinates, so its turn
                // plays no part.
                plan.Wall(thing.at, thing.to);
                break;
        }
    }
    // The lawn and trees round the building.
    plan.Put(props::Tree(), {-4.4f, 0, -1.5f}, 0, 1.1f).Put(props::Tree(), {4.4f, 0, 1.8f}, 0, 1.2f);
    // No further room follows the last one, which leaves space for two more trees beyond its exit.
    if (k + 1 == std::ssize(ward.rooms)) {
        plan.Put(props::Tree(), {-3.4f, 0, 5.6f}).Put(props::Tree(), {3.6f, 0, 5.4f}, 0, 0.9f);
    }
    return plan;
}

// Builds a ward's sets on the first request and hands out the same ones from then on, so starting
// a level again doesn't repeat the work. The ward's name is the key: two wards of the same name
// would share the first one's rooms. The building sits behind a pointer in a static map, so the
// reference stays good as others are added.
const Building& BuildingOf(const Ward& ward) {
    static std::map<std::string, std::unique_ptr<Building>> built;
    auto& slot = built[ward.name];
    if (slot) return *slot;
    slot = std::make_unique<Building>();
    // Plan and scenery are added in the same step, which keeps the two lists in line by index.
    for (int k = 0; k < std::ssize(ward.rooms); ++k) {
        slot->plans.push_back(RoomPlan(ward, k));
        slot->sceneries.push_back(slot->plans.back().Finish());
    }
    return *slot;
}

/// Dims a nurse's light while her sight is off: asleep, or looking away.
struct SightShade : Component {
    Ref<SpriteRenderer> light;
    Ref<Collider> sight;
    // The two alphas between which the light moves. AddNurse replaces the first with the alpha of
    // RadarRed.
    float seeing = 0.55f, blind = 0.12f;

    void OnLateUpdate() override {
        if (!light || !sight) return;
        Color color = light->GetColor();
        const float target = sight->Enabled() ? seeing : blind;
        // Covers a share of the remaining distance in each frame. At 60 frames a second the share
        // is 0.1, so from 0.55 towards 0.12 the first step gives 0.507. The cap at 1 keeps a long
        // frame from overshooting the target.
        color.a += (target - color.a) * std::min(1.f, Time::Delta() * 6);
        light->SetColor(color);
    }
};

/// Keeps the rooms and people far from the camera out of the picture: a room's set and each person cost thousands of
/// triangles, and the camera sees one room and a little of the next. Only renderers go, so everyone goes on acting
/// unseen.
struct OutOfSight : Component {
    struct Watched {
        Ref<GameObject> what;
        /// Half its depth along z.
        float half;
        // Collected once in Watch, which saves a search through the children in each frame.
        std::vector<Ref<MeshRenderer>> renderers;
    };
    Ref<Camera> camera;
    std::vector<Watched> watched;
    /// What the camera sees between the banner and the panel, as distances ahead of it along z.
    float nearest = 1.2f, furthest = 12.5f;

    // Takes down the renderers that exist at the time of the call. Those added later would not be
    // hidden or shown, so call it when the object is fully built.
    void Watch(GameObject& what, float half) {
        std::vector<Ref<MeshRenderer>> renderers;
        for (auto* renderer : what.GetAllInChildren<MeshRenderer>(true)) renderers.emplace_back(renderer);
        watched.push_back({&what, half, std::move(renderers)});
    }

    void OnLateUpdate() override {
        if (!camera) return;
        // Read in the late update, so that a camera moved in the ordinary update of the same frame
        // is already in its new place.
        const float eye = camera->Object().Position().z;
        for (const Watched& one : watched) {
            if (!one.what) continue;
            const float ahead = one.what->Position().z - eye;
            // Tests whether the object's stretch along z overlaps the visible one. A nurse with a
            // half depth of 0.5 who stands 12.8 ahead still counts, as 12.3 is below 12.5; at 13.1
            // she is hidden.
            const bool seen = ahead + one.half > nearest && ahead - one.half < furthest;
            for (const auto& renderer : one.renderers) {
                // Touches a renderer only when its state has to change. This component owns the
                // enabled flag of what it watches: a renderer switched off elsewhere comes back on
                // while in sight, so hide such a thing through its object instead.
                if (renderer && renderer->Enabled() != seen) renderer->SetEnabled(seen);
            }
        }
    }
};

/// The show around the rules: a ribbon, confetti and a cheer for the escape, a ribbon for the catch.
struct Reactions : Component {
    Ref<rules::HospitalEscapeLevelManager> level;
    Ref<rules::HospitalEscape_EscaperCharacterBehaviour> patient;
    Ref<GameObject> escapedBanner, caughtBanner;
    Ref<ParticleSystem> confetti;

    // Level and patient are used here without a check, so both have to be set before this runs.
    // The banners and the confetti may be left empty.
    void OnCreate() override {
        level->OnMinigameFinish.Add(this, &Reactions::Escaped);
        patient->OnFail.Add(this, &Reactions::Caught);
    }
    void Escaped() {
        if (escapedBanner) escapedBanner->SetActive(true);
        if (confetti) confetti->Play();
        // The animator is looked up when the delay is over and not before, so the cheer goes to
        // the puppet that is active at that moment, whatever he was wearing at the finish.
        Tween::Delay(this, 0.45f, [this] {
            if (patient->ActiveAnimator) patient->ActiveAnimator->SetTrigger("Cheer");
        });
    }
    void Caught() {
        if (caughtBanner) caughtBanner->SetActive(true);
    }
};

/// Hides the drawing hint once the player has touched the floor.
struct StrokeHint : Component {
    // Has to be set before OnCreate, which subscribes to it unchecked.
    Ref<rules::HospitalEscapeInputManager> input;
    void OnCreate() override { input->OnSelect.Add(this, &StrokeHint::Touched); }
    void Touched(const PointerEvent&) { Object().SetActive(false); }
};

// The pieces of a level

Animator& PersonAnimator(const Person& person, AnimatorEventTriggerController& relay) {
    // The state table shared by the patient's three puppets; the trigger names are the contract
    // with the rules. Cues pass through the relay to switch input: off at the start of Spin, and
    // on again at 0.6 seconds of Idle or 0.7 of SpinCont. That last clip lasts 0.8 seconds, and a
    // shorter one would end before its cue. Caught leads on to the crying loop and not back to
    // Idle.
    return person.Animator()
        .Loop("Idle", clips::Idle(), {Cue(0.6f, relay, &AnimatorEventTriggerController::EnableInputInvoker)})
        .While("Walk", clips::Sneak())
        .While("BossWalk", clips::Walk())
        .On("Spin", SpinClip(), {Cue(0, relay, &AnimatorEventTriggerController::DisableInputInvoker)})
        .Then("Idle")
        .On("SpinCont", SpinContClip(), {Cue(0.7f, relay, &AnimatorEventTriggerController::EnableInputInvoker)})
        .Then("Idle")
        .On("Confuse", clips::Shrug())
        .Then("Idle")
        .On("Unlock", UnlockClip())
        .Then("Idle")
        .On("Caught", clips::Gasp())
        .Then("Sad")
        .Loop("Sad", clips::Cry())
        .LoopOn("Cheer", clips::Cheer());
}

// Creates the patient with three complete puppets as children, one for each outfit, of which one
// is shown. Building them beforehand means that a change of clothes comes down to switching
// objects and animators.
rules::HospitalEscape_EscaperCharacterBehaviour& AddPatient(GameObject& level, Vec2 start) {
    GameObject& object = level.Child("Patient", {start.x, 0, start.y});
    auto& body = object.Add<Rigidbody>();
    // He is moved by code, not by forces or gravity. The body is there so that his trigger takes
    // part in contacts.
    body.IsKinematic = true;
    body.UseGravity = false;
    auto& capsule = object.Add<CapsuleCollider>(PatientRadius, 1.6f);
    // Half the height of 1.6, which puts the capsule's lower end on the floor.
    capsule.Center = {0, 0.8f, 0};
    capsule.IsTrigger = true;
    auto& patient = object.Add<rules::HospitalEscape_EscaperCharacterBehaviour>();

    // Each puppet gets its own relay next to its own animator, as the cues are bound to a relay
    // when the states are built. The animator is set up before the object is hidden.
    const auto puppet = [&](const Look& look, const char* name, bool shown) {
        const Person person = Person(object, look, name).Turned(180);
        auto& relay = person.Object().Add<AnimatorEventTriggerController>();
        Animator& animator = PersonAnimator(person, relay);
        person.Object().SetActive(shown);
        return std::pair<Animator*, AnimatorEventTriggerController*>(&animator, &relay);
    };
    const auto [gown, gownRelay] = puppet(cast::Patient, "Gown", true);
    const auto scrubs =
        puppet(cast::Patient.With(Hat::Nurse).Wearing(Outfit::TShirt, Color::Hex(0x5fd8c4)), "Scrubs", false);
    // A copy of the look, because accent and bottom are set as fields afterwards. The shared cast
    // member stays as it is.
    Look burglar = cast::Patient.With(Hat::Beanie).With(Glasses::Mask).Wearing(Outfit::Striped, White);
    burglar.accent = Ink;
    burglar.bottom = Ink;
    const auto stripes = puppet(burglar, "Stripes", false);
    // Animator, relay and outfit have to describe the puppet that is shown at the start, which is
    // the gown. Showing another one first means changing all three.
    patient.ActiveAnimator = *gown;
    patient.AnimatorEventTrigger = *gownRelay;
    patient.PoliceCostumeAnimator = *scrubs.first;
    patient.ThiefAnimator = *stripes.first;
    patient.Outfit = rules::Outfit::Prisoner;

    // Hidden until he has a key. The scale of 0.06 belongs with the enlarged mesh, so change them
    // together.
    GameObject& key = object.Child("Carried key", {0.32f, 1.05f, 0.18f}).SetActive(false);
    key.SetLocalScale(0.06f).SetLocalEuler({0, 0, 25}).Add<MeshRenderer>(CarriedKeyMesh());
    patient.Key = key;
    patient.DrawerStartPoint = object.Child("Eyes", {0, 1.6f, 0});
    GameObject& puff = object.Child("Puff").SetActive(false);
    Automatic(Puff(puff, {0, 0.6f, 0}));
    patient.PuffParent = puff;
    return patient;
}

// Adds one nurse with her sight, light, animations and route. Authored positions are relative to
// the room, so z0 is added to hers and to those of her points.
rules::HospitalEscapeNurseBehaviour& AddNurse(GameObject& level, const Nurse& authored, int room, int index) {
    const std::string name = "Nurse " + std::to_string(room) + "." + std::to_string(index);
    const float z0 = RoomZ(room);
    GameObject& object = level.Child(name, {authored.at.x, 0, z0 + authored.at.y});
    object.SetLocalEuler({0, authored.facing, 0});
    auto& nurse = object.Add<rules::HospitalEscapeNurseBehaviour>();
    nurse.StartStatus = authored.status;
    nurse._delayTime = authored.pause;

    // The sight starts 0.3 in front of her and not at her feet. With a reach of 3 the middle lies
    // at 1.8, and the sight spans 0.3 to 3.3.
    const float width = authored.sight.x, reach = authored.sight.y, middle = 0.3f + reach / 2;
    // Collider and light take the same width, reach and middle, so the patch on the floor shows
    // just where she sees. Change these numbers for both at once.
    auto& sight = object.Add<BoxCollider>(Vec3(width, 1, reach));
    sight.Center = {0, 0.5f, middle};
    sight.IsTrigger = true;
    // Laid flat by the quarter turn and lifted to 0.03, a little above the trail at 0.025, so the
    // two don't flicker.
    auto& light = object.Child("Radar", {0, 0.03f, middle})
                      .SetLocalEuler({90, 0, 0})
                      .Add<SpriteRenderer>(RadarSprite(), Vec2(width, reach));
    light.SetColor(RadarRed);
    nurse.RadarLight = light;
    // A guard gets no shade, so this code leaves her light at full strength. For the others the
    // light follows the collider's enabled flag.
    if (!authored.guard) {
        auto& shade = object.Add<SightShade>();
        shade.light = light;
        shade.sight = sight;
        shade.seeing = RadarRed.a;
    }

    const Person person = Person(object, cast::Nurse, "Nurse").Turned(180);
    auto& relay = person.Object().Add<AnimatorEventTriggerController>();
    person.Doing(authored.guard ? clips::Idle() : LookAroundClip());
    // Falling asleep works in a chain: the Sleep clip's cue at 1.1 seconds asks the relay to
    // switch the collider off, SightShade sees that and fades the light, and the clip then passes
    // into the dozing loop. The cue has to stay within the clip's 1.2 seconds.
    nurse.Animator =
        person.Animator()
            .LoopOn("Walk", clips::Walk())
            .LoopOn("Wait", LookAroundClip())
            .On("Sleep", NoddingOffClip(), {Cue(1.1f, relay, &AnimatorEventTriggerController::DisableCollider)})
            .Then("Asleep")
            .Loop("Asleep", DozeClip())
            .On("Busted", clips::Point())
            .Then("Angry")
            .Loop("Angry", clips::Fume());
    nurse.IsHavingAnimTrigger = true;
    nurse.AnimTrigger = relay;
    if (authored.status == StartStatus::Sleeping) kit::Continuous(Stars(person.Object(), {0.2f, 2.1f, 0}), 0.7f);

    // The points are children of the level and not of the nurse; otherwise they would move along
    // with her and she could never reach them.
    for (int i = 0; i < std::ssize(authored.points); ++i) {
        const Vec2 p = authored.points[i];
        nurse._patrolPoints.emplace_back(&level.Child(name + " point " + std::to_string(i), {p.x, 0, z0 + p.y}));
    }
    // Looks go into the same list, after the points. Each is a marker at her starting position
    // that differs only in its heading, so a nurse with looks alone turns on the spot.
    for (int i = 0; i < std::ssize(authored.looks); ++i) {
        GameObject& look = level.Child(name + " look " + std::to_string(i), object.LocalPosition());
        look.SetLocalEuler({0, authored.looks[i], 0});
        nurse._patrolPoints.emplace_back(&look);
    }
    return nurse;
}

// Makes a trigger of the given kind, with a bobbing mesh if there is one. The collider sits on the
// outer object, so it stays still while the mesh bobs.
rules::HospitalEscapeCollectableObject& AddPickup(GameObject& level, const std::string& name, Vec3 at, Collectable kind,
                                                  const MeshPtr& mesh, float radius) {
    GameObject& object = level.Child(name, at);
    auto& pickup = object.Add<rules::HospitalEscapeCollectableObject>();
    pickup.Collectable = kind;
    auto& collider = object.Add<SphereCollider>(radius);
    collider.Center = {0, 0.4f, 0};
    collider.IsTrigger = true;
    pickup.Collider = collider;
    // Without a mesh the pick-up is just an invisible trigger, as used for doors. Such a one has
    // no "Bob/Shown" child to look for.
    if (!mesh) return pickup;
    // Two nested objects, because the bob clip writes the position of the outer one. Callers can
    // move, scale or spin the inner one without the clip undoing it.
    GameObject& shown = object.Child("Bob").Child("Shown");
    shown.Add<MeshRenderer>(mesh);
    static const ClipPtr bob =
        Clip(1.6f).Position("Bob", {{0, {0, 0, 0}}, {0.8f, {0, 0.12f, 0}}, {1.6f, {0, 0, 0}}}).Share();
    Loops(object, bob);
    return pickup;
}

// Adds the door, its trigger, the exit path, the hint ring and the glow, and notes them in the
// stage. A sliding door is handed over as an animator, a hinged one as an object to be turned.
void AddDoor(GameObject& level, const Ward& ward, int room, rules::Stage& stage) {
    const Room& authored = ward.rooms[room];
    const float z = DoorZ(room);
    const bool last = room + 1 == std::ssize(ward.rooms);
    const std::string suffix = " " + std::to_string(room);
    if (authored.slidingDoor) {
        GameObject& door = level.Child("Sliding door" + suffix, {authored.doorX, 0, z});
        Prop(door, "Left", GlassLeafMesh()).At({-0.33f, 0, 0});
        Prop(door, "Right", GlassLeafMesh()).At({0.33f, 0, 0});
        // Shut and open are still poses that hold the leaves in place before and after the opening
        // clip. The ends have to match: 0.33 when shut and 0.97 when open, a slide of 0.64.
        static const ClipPtr shut =
            Clip(0.1f).Position("Left", {{0, {-0.33f, 0, 0}}}).Position("Right", {{0, {0.33f, 0, 0}}}).Share();
        static const ClipPtr opening =
            Clip(0.45f)
                .Position("Left", {{0, {-0.33f, 0, 0}}, {0.45f, {-0.97f, 0, 0}, Ease::OutBack}})
                .Position("Right", {{0, {0.33f, 0, 0}}, {0.45f, {0.97f, 0, 0}, Ease::OutBack}})
                .Share();
        static const ClipPtr open =
            Clip(0.1f).Position("Left", {{0, {-0.97f, 0, 0}}}).Position("Right", {{0, {0.97f, 0, 0}}}).Share();
        stage.DoorHaveAnimator = true;
        stage.DoorAnimator =
            door.Add<Animator>().Loop("Shut", shut).On("Unlock", opening).Then("Open").Loop("Open", open);
    } else {
        // The hinge stands near the left edge of the gap, 0.63 from its middle, and the leaf is
        // set 0.63 back the other way. The door is therefore centred on doorX, yet swings about
        // its edge when the hinge turns.
        GameObject& hinge = level.Child("Hinge" + suffix, {authored.doorX - DoorWidth / 2 + 0.02f, 0, z});
        Prop(hinge, "Leaf", props::Door(last ? Green : Blue)).At({DoorWidth / 2 - 0.02f, 0, 0}).Turned(180);
        stage.DoorObject = hinge;
    }
    if (last) {
        TextLabel::Create(level, "Exit sign", "EXIT", 0.55f, Green)
            .At({authored.doorX, 2.35f, z - 0.2f})
            .Object()
            .SetLocalEuler({50, 0, 0});
    }

    // Lies 0.6 in front of the wall, on the room's side, so that it can be reached from inside
    // while the door is still shut.
    AddPickup(level, "Door" + suffix, {authored.doorX, 0, z - 0.6f}, Collectable::Door, nullptr, 0.55f);
    stage.ExitWayStart = level.Child("Exit start" + suffix, {authored.doorX, 0, z});
    // BuildWard starts the next room's pen here, so this point decides where the next path begins.
    // The last exit leads further out, by 2 instead of 1.3, as no room follows.
    stage.ExitWayEnd = level.Child("Exit end" + suffix, {authored.doorX, 0, z + (last ? 2 : 1.3f)});

    // Hidden at first and handed to the stage, which makes showing it a matter for the rules.
    GameObject& marker = level.Child("Door hint" + suffix, {authored.doorX, 0.03f, z - 0.75f}).SetActive(false);
    marker.Child("Ring").SetLocalEuler({90, 0, 0}).Add<SpriteRenderer>(sprites::Ring(), Vec2(1.25f)).SetColor(Gold);
    static const ClipPtr pulse = Clip(1.2f).Scale("Ring", {{0, 0.85f}, {0.6f, 1.1f}, {1.2f, 0.85f}}).Share();
    Loops(marker, pulse);
    stage.DoorHintCircle = marker;

    auto& glow = Continuous(Sparkles(level, {authored.doorX, 0.15f, z - 0.35f}, White), 16);
    glow.Palette.clear();
    glow.Shape = ParticleSystem::Shapes::Box;
    glow.BoxSize = {1.1f, 0.3f, 0.1f};
    glow.StartSize = {0.3f, 0.5f};
    glow.StartSpeed = {0.3f, 0.6f};
    glow.StartLifetime = {1.2f, 1.8f};
    // Takes the level manager's own constant for the locked colour, so that the glow starts out in
    // step with the rules.
    glow.StartColor = rules::HospitalEscapeLevelManager::LockedFirst;
    stage._doorCheckpointParticles.push_back(glow);
}

// Dresses an ordinary pick-up as the key and adds a hidden arrow above it. The mesh is passed in
// for certain, so the "Bob/Shown" child exists and the unchecked Find holds.
void AddKey(GameObject& level, Vec3 at, rules::Stage& stage, int room) {
    auto& key = AddPickup(level, "Key " + std::to_string(room), at, Collectable::Key, props::DoorKey(), 0.45f);
    GameObject& shown = *key.Object().Find("Bob/Shown");
    shown.SetLocalPosition({0, 0.55f, 0}).SetLocalScale(1.8f);
    key.Object()
        .Child("Glow", {0, 0.02f, 0})
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(sprites::Glow(), Vec2(1.3f))
        .SetColor(Gold.WithAlpha(0.8f));
    // Spins the inner object while the bob moves its parent, so the two clips don't write to the
    // same transform.
    static const ClipPtr spin =
        Clip(1.6f).Rotation("", {{0, {0, 0, 0}}, {0.8f, {0, 180, 0}}, {1.6f, {0, 360, 0}}}).Share();
    Loops(shown, spin);

    GameObject& hint = key.Object().Child("Hint").SetActive(false);
    GameObject& arrow = hint.Child("Arrow", {0, 1.1f, 0});
    arrow.Child("Mesh").Add<MeshRenderer>(ArrowMesh());
    static const ClipPtr bounce =
        Clip(0.7f)
            .Position("Arrow",
                      {{0, {0, 1.1f, 0}}, {0.35f, {0, 1.4f, 0}, Ease::OutQuad}, {0.7f, {0, 1.1f, 0}, Ease::InQuad}})
            .Share();
    Loops(hint, bounce);
    Continuous(Sparkles(hint, {0, 0.6f, 0}), 5);

    // Flag and key are set together; a room without a key leaves both at their defaults.
    stage.HasKeyOnStage = true;
    stage.Key = key;
    stage.KeyParticle = hint;
}

// Fills one stage: grid, trail, pen, camera view, door, pick-ups and puddles, all placed in the
// level's frame by adding z0. The nurses are not included; BuildWard adds those to the stage that
// is returned.
rules::Stage AddRoom(GameObject& level, const Ward& ward, const Building& building, int room, Vec3 penStart,
                     rules::HospitalEscape_EscaperCharacterBehaviour& patient) {
    const Room& authored = ward.rooms[room];
    const float z0 = RoomZ(room);
    const std::string suffix = " " + std::to_string(room);
    rules::Stage stage;

    // The path grid.
    GameObject& nodes = level.Child("Nodes" + suffix);
    // Rounded down, so a room whose sides are not multiples of the cell would keep a strip without
    // nodes at its far edges.
    const int columns = int(RoomWidth / Cell), rows = int(RoomDepth / Cell);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The middle of the cell, hence the added half. In a room 6 wide, column 0 lies at -3
            // + 0.25 = -2.75 and the next at -2.25.
            const Vec2 at{-RoomWidth / 2 + (float(column) + 0.5f) * Cell,
                          z0 - RoomDepth / 2 + (float(row) + 0.5f) * Cell};
            // The plan's solids are in the room's own frame, so the offset comes off again before
            // the test.
            const Vec2 planAt{at.x, at.y - z0};
            const bool blocked = std::ranges::any_of(building.plans[room].Solids(), [&](const Footprint& solid) {
                // The margin comes to 0.25 + 0.12 - 0.25 = 0.12: a cell is dropped when its middle
                // lies within 0.12 of a footprint, though its corner may still reach over one.
                // This lets paths pass close to the furniture.
                return Covers(solid, planAt, Cell / 2 + NodeMargin - 0.25f);
            });
            if (blocked) continue;
            GameObject& node = nodes.Child("Node", {at.x, 0, at.y});
            node.Tag = "Target";
            auto& box = node.Add<BoxCollider>(Vec3(Cell, 0.3f, Cell));
            box.Center = {0, 0.15f, 0};
            box.IsTrigger = true;
            node.Add<rules::HospitalEscapePathNodeBehaviour>();
        }
    }

    // The trail on the floor, and the pen that draws it.
    GameObject& trail = level.Child("Trail" + suffix, {0, 0.025f, z0});
    trail.SetLocalEuler({90, 0, 0});
    static const TexturePtr clear = Texture::Create(192, 256, Colors::Clear);
    // Texture area and sprite have the same size and share one object, so paint appears where the
    // brush touched.
    auto& area = trail.Add<PaintableTexture>(clear, Vec2(RoomWidth, RoomDepth));
    trail.Add<SpriteRenderer>(Sprite::Create(area.Texture()), Vec2(RoomWidth, RoomDepth));
    stage.DrawableArea = area;

    // Starts at the patient's feet in the first room and at the end of the previous exit in later
    // ones, lifted to the pen's own height.
    GameObject& pen = level.Child("Pen" + suffix, {penStart.x, PenHeight, penStart.z});
    pen.Add<SphereCollider>(PenRadius).IsTrigger = true;
    // A body, so that sights, nodes and pick-ups, which have none, touch the tip also while it stands still.
    auto& tip = pen.Add<Rigidbody>();
    tip.IsKinematic = true;
    tip.UseGravity = false;
    auto& drawer = pen.Add<rules::HospitalEscapePathDrawer>();
    drawer.EscaperBehaviour = patient;
    // Limits in level coordinates, PenInset away from the walls. Those for z include the room's
    // offset, so a pen can't leave its own room.
    drawer.MinX = -RoomWidth / 2 + PenInset;
    drawer.MaxX = RoomWidth / 2 - PenInset;
    drawer.MinZ = z0 - RoomDepth / 2 + PenInset;
    drawer.MaxZ = z0 + RoomDepth / 2 - PenInset;
    drawer._smooth = 60;
    drawer._stepSize = PenStep;
    // Hidden at first and passed to the drawer as PainterObj. Painter and glowing tip hang on this
    // one object, so both come and go together.
    GameObject& brush = pen.Child("Brush").SetActive(false);
    auto& painter = brush.Add<HitNearbyPainter>();
    painter.Brush = {.Color = Color32(Trail), .Radius = 0.13f, .Hardness = 0.7f, .Strength = 1, .Spacing = 0.25f};
    // Only this room's trail is a target. The reach of 0.3 covers the drop from the pen at 0.1 to
    // the trail at 0.025 with room to spare.
    painter.Targets = {area};
    painter.Reach = 0.3f;
    brush.Child("Tip", {0, 0.02f, 0})
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(sprites::Glow(), Vec2(0.7f))
        .SetColor(Pink.WithAlpha(0.9f));
    drawer.PainterObj = brush;
    stage.PathDrawer = drawer;

    // Eye and target move by the same offset, so the angle is the same in each room and the camera
    // only has to travel along z.
    const Vec3 eye = FirstEye + Vec3(0, 0, z0), at = FirstAt + Vec3(0, 0, z0);
    GameObject& view = level.Child("View" + suffix, eye);
    view.SetLocalRotation(Math::LookRotation(at - eye));
    stage.CameraViewTransform = view;

    AddDoor(level, ward, room, stage);
    if (authored.key) AddKey(level, {authored.key->x, 0, z0 + authored.key->y}, stage, room);

    // Adds an outfit if the ward has one in this room and does nothing otherwise. Both outfits go
    // through here, so flag and list can't disagree.
    const auto outfit = [&](std::optional<Vec2> where, Collectable kind, const MeshPtr& mesh, const char* name) {
        if (!where) return;
        auto& pickup = AddPickup(level, name + suffix, {where->x, 0, z0 + where->y}, kind, mesh, 0.5f);
        pickup.Object().Find("Bob/Shown")->SetLocalScale(1.3f);
        Continuous(Sparkles(pickup.Object(), {0, 0.5f, 0}, White), 4);
        stage.HasOutfitsOnStage = true;
        stage.Outfits.push_back(pickup);
    };
    outfit(authored.nurseOutfit, Collectable::NurseOutfit, ScrubsMesh(), "Nurse outfit");
    outfit(authored.thiefOutfit, Collectable::ThiefOutfit, StripesMesh(), "Thief outfit");

    for (const Thing& thing : authored.loot) {
        auto& loot = AddPickup(level, thing.name, {thing.at.x, 0, z0 + thing.at.y}, Collectable::Stealable,
                               LootMesh(thing.name), 0.5f);
        // At scale zero the loot is in place but not to be seen until something scales it up.
        loot.Object().SetLocalScale(0);
        Continuous(Sparkles(loot.Object(), {0, 0.6f, 0}), 3);
        stage.IsContainingStealableObjects = true;
        stage.Stealables.push_back(loot);
    }
    for (const Vec2 puddle : authored.puddles) {
        GameObject& wet = level.Child("Wet floor" + suffix, {puddle.x, 0, z0 + puddle.y});
        wet.Tag = "Respawn";
        // The box is 1.3 by 1.2 and set off a little to the side of the puddle's point, by 0.15
        // along x and 0.1 along z.
        auto& box = wet.Add<BoxCollider>(Vec3(1.3f, 0.3f, 1.2f));
        box.Center = {0.15f, 0.15f, 0.1f};
        box.IsTrigger = true;
    }
    return stage;
}

// Builds one level in a fixed order: sets, patient, stages with their nurses, and then the
// components that need all of these. The ward needs at least one room, as the confetti is placed
// by the last.
rules::HospitalEscapeLevelManager& BuildWard(GameObject& root, const Ward& ward, const Shared& shared) {
    const Building& building = BuildingOf(ward);
    for (int room = 0; room < std::ssize(ward.rooms); ++room) {
        // The name is used again below to find the room for OutOfSight, so both places have to
        // spell it alike.
        AddPlan(root.Child("Room " + std::to_string(room), {0, 0, RoomZ(room)}), building.plans[room],
                building.sceneries[room]);
    }

    auto& level = root.Add<rules::HospitalEscapeLevelManager>();
    auto& patient = AddPatient(root, ward.start);
    level.EscaperBehaviour = patient;
    Vec3 penStart{ward.start.x, 0, ward.start.y};
    for (int room = 0; room < std::ssize(ward.rooms); ++room) {
        rules::Stage stage = AddRoom(root, ward, building, room, penStart, patient);
        // Carries the end of this room's exit over to the next, which is why the rooms are built
        // from first to last. The local position is used because the next pen is also a child of
        // the root.
        penStart = stage.ExitWayEnd->LocalPosition();
        const Room& authored = ward.rooms[room];
        for (int i = 0; i < std::ssize(authored.nurses); ++i) {
            auto& nurse = AddNurse(root, authored.nurses[i], room, i);
            level._polices.push_back(nurse);
            // A guard is listed twice: among all the nurses of the level and among those who hold
            // this room's door. This has to happen before the stage is moved away.
            if (authored.nurses[i].guard) {
                stage.IsPoliceHoldingDoor = true;
                stage.HolderPolices.push_back(nurse);
            }
        }
        level._stages.push_back(std::move(stage));
    }

    auto& far = root.Add<OutOfSight>();
    far.camera = shared.camera;
    // Comes after the loop above so that the nurses exist with all their renderers. The patient is
    // not watched and stays visible.
    for (const auto& nurse : level._polices) far.Watch(nurse->Object(), 0.5f);
    for (int room = 0; room < std::ssize(ward.rooms); ++room) {
        far.Watch(*root.Find("Room " + std::to_string(room)), RoomDepth / 2 + WallThickness);
    }

    auto& reactions = root.Add<Reactions>();
    reactions.level = level;
    reactions.patient = patient;
    reactions.escapedBanner = shared.escaped;
    reactions.caughtBanner = shared.caught;
    const Room& last = ward.rooms.back();
    // In the open, 1.2 beyond the last door's wall, where he comes out.
    reactions.confetti = Confetti(root, {last.doorX, 1.5f, DoorZ(int(ward.rooms.size()) - 1) + 1.2f});
    return level;
}

// Adds the swoop to the camera. The cue fires 0.02 seconds before the end, at 1.78, so that it is
// sure to fall within the clip.
Animator& CameraIntro(Camera& camera) {
    GameObject& object = camera.Object();
    auto& relay = object.Add<AnimatorEventTriggerController>();
    static const ClipPtr intro = [] {
        // The final angle is worked out from the same two points as the first room's view, so
        // there is no jump when the intro gives way to it. The camera rests for 0.3 seconds before
        // it moves.
        const Vec3 introEuler{78, 0, 0}, firstEuler = Math::ToEuler(Math::LookRotation(FirstAt - FirstEye));
        return Clip(IntroSeconds)
            .Position("", {{0, IntroEye}, {0.3f, IntroEye}, {IntroSeconds, FirstEye, Ease::InOutSine}})
            .Rotation("", {{0, introEuler}, {0.3f, introEuler}, {IntroSeconds, firstEuler, Ease::InOutSine}})
            .Share();
    }();
    return object.Add<Animator>().State(
        "Intro", intro, {Cue(IntroSeconds - 0.02f, relay, &AnimatorEventTriggerController::InvokeDisableCamera)});
}

// Shows a hand that draws a sample path over and over until the first touch. The input has to be
// passed in because StrokeHint listens to it.
GameObject& AddHint(Canvas& canvas, rules::HospitalEscapeInputManager& input) {
    auto& hint = RectTransform::Create(canvas, "Hint").At(Anchors::Bottom, {0, 470});
    auto& hand = RectTransform::Create(hint, "Hand");
    Image::Create(hand, "Glove", sprites::Hand()).Sized({190, 238}).Pivoted(sprites::HandTip).Tilted(15).Untouchable();
    Label(hint, "Tip", "Draw a path with your finger ✍️", 50).At({0, -150});
    // The hand ends where it began, so the loop closes without a jump. It shrinks to 0.85 while it
    // draws, as if pressed down, and grows back once the stroke is done.
    static const ClipPtr draw = Clip(2.6f)
                                    .Position("Hand", {{0, {-220, -60, 0}},
                                                       {0.4f, {-220, -60, 0}},
                                                       {1.2f, {-40, 80, 0}, Ease::InOutSine},
                                                       {2.0f, {200, 140, 0}, Ease::InOutSine},
                                                       {2.6f, {-220, -60, 0}}})
                                    .Scale("Hand", {{0, 1.f}, {0.3f, 0.85f}, {2.0f, 0.85f}, {2.3f, 1.f}})
                                    .Share();
    UnscaledAnimator(hint.Object()).Loop("Draw", draw);
    hint.Object().Add<StrokeHint>().input = input;
    return hint.Object();
}

// Sets up what all levels share, once: manager, camera, sun, canvas, input and banners. The wards
// themselves are not built here, only registered.
MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::HospitalEscapeMinigameManager>();
    game._gameType = MiniGameTypes::HospitalEscape;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const kit::Stage stage(root, {.from = FirstEye, .at = FirstAt, .fieldOfView = FieldOfView});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    stage.sun.Object().SetLocalEuler({62, -28, 0});
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 24;
    CameraIntro(stage.camera);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    // A clear area between the lower panel and the upper banner that carries the input manager, so
    // strokes belong to the floor and not to the bars. It starts out disabled.
    auto& pad = Image::Create(canvas, "Floor", Colors::Clear).Stretched({0, PanelHeight, 0, BannerHeight});
    pad.SetEnabled(false);
    auto& input = pad.Object().Add<rules::HospitalEscapeInputManager>();
    game._inputManager = input;
    Prompt(canvas, "Draw his way to the 🔑 and out!");
    AddHint(canvas, input);
    // The order has to match the fields of Shared: caught, escaped, camera.
    const Shared shared{HiddenBanner(canvas, "Caught", "CAUGHT! 🚨", Red, 300),
                        HiddenBanner(canvas, "Escaped", "FREE AT LAST! 🎉", Green, 300), stage.camera};

    for (const Ward& ward : {NightShift(), VisitingHours()}) {
        // Ward and shared are captured by copy. The wards belong to a temporary list that ends
        // with this loop, while the builder is called later, so a reference would be left
        // dangling.
        game._levels.emplace_back(ward.name, [ward, shared](GameObject& level) -> rules::HospitalEscapeLevelManager& {
            return BuildWard(level, ward, shared);
        });
    }
    return game;
}

}  // namespace

// Returns a name and the function that assembles the game, so nothing is created until the
// template is used.
Template<MiniGameManager> HospitalEscape() {
    return {"HospitalEscape", Assemble};
}

}  // namespace content
