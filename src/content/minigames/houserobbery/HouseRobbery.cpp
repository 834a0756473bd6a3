/*
 * Builds the whole game in code: two furnished rooms side by side along x, the things to tap in
 * them, the camera, the front door, the picture list and the pointing hand. Assemble makes what
 * stays for the whole game and wires it into the manager, while the function that Level returns
 * builds the rooms, the things to take and their pictures. Order counts in Assemble: the camera
 * must exist before its moves, and the list must fill the manager's images before Level copies
 * them. At run time the parts mostly meet through animator state names and through small
 * components that read the scene every frame, so renaming a state or a child object can silently
 * break a clip or a check.
 */
#include "content/minigames/houserobbery/HouseRobbery.h"

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/minigames/houserobbery/Loot.h"
#include "engine/physics/Collider.h"
#include "minigames/houserobbery/HouseRobberyMinigameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
using namespace robbery;
namespace rules = HouseRobbery;
using Relay = Utilities::AnimEventTriggerDetector;

/// The second room is built this far along x from the first.
constexpr float RoomGap = 9;
/// The camera's view of the first room, and where the intro starts: behind the front door, further back.
const Vec3 ViewFrom{0, 2.35f, -4.1f}, ViewAt{0, 0.75f, 1.1f};
// The start lies on the line from ViewAt through ViewFrom, 3.2 m further out, so the intro is a
// straight push towards the view. With the present numbers it comes to about {0, 3.29, -7.16}. It
// reads the two constants above, so it has to stay below them.
const Vec3 IntroFrom = ViewFrom + Math::Normalized(ViewFrom - ViewAt) * 3.2f;
// Other timings are built on IntroSeconds: the camera clip adds a 0.3 s hold and lands at 2.1 s,
// and the hand waits 0.8 s beyond it, until 2.6 s.
constexpr float IntroSeconds = 1.8f, TransitionSeconds = 1.6f;
/// The list: how far below its place it waits, and the size of a picture.
constexpr float ListDrop = 520, PictureSize = 190, SlotGap = 250;
/// A picture not yet taken is this dark.
constexpr Color Untaken{0.42f, 0.4f, 0.55f, 1};
/// A finger's worth of room around each thing, in metres.
constexpr float TouchMargin = 0.12f;
constexpr float ItemScale = 1.3f;

// The rooms

const Scenery& LivingRoomSet() {
    // Built once, on the first call, then reused. The places of the things in ExFlat depend on
    // this furniture: the table's scale of 0.6 is the same 0.6 that multiplies TableHeight there,
    // and the trophy and a vase stand at height 0.6 over the cabinet at x 1.15. Move or rescale a
    // piece and whatever stands on it must follow by hand.
    static const Scenery set = Room({.wall = Color::Hex(0xffcdb8), .width = 8})
                                   .Lay(props::Rug({3, 2.2f}, Mint), {0, 0, 0.4f})
                                   .Put(props::Sofa(Violet, 2.2f), {0, 0, 1.85f})
                                   .Put(props::Table({1.6f, 0.9f}, Wood), {0.1f, 0, 0.4f}, 0, 0.6f)
                                   .Put(props::Bookcase(), {-1.9f, 0, 2.05f})
                                   .Put(props::Plant(), {-1.35f, 0, 1.75f})
                                   .Put(props::Cabinet(0.9f, Mint), {1.15f, 0, 1.35f})
                                   .Put(props::FloorLamp(), {1.75f, 0, 2.05f})
                                   .Put(props::Armchair(Pink), {-1.75f, 0, 0.25f}, 60)
                                   .Put(props::Plant(Violet), {1.9f, 0, -0.3f}, 0, 0.8f)
                                   .Hang(props::Window(Pink), {-0.8f, 2.05f})
                                   .Hang(props::Picture(props::Motif::Heart), {0.8f, 1.95f})
                                   .Hang(props::Shelf(), {1.15f, 2.6f})
                                   .Hang(props::Clock(), {-1.45f, 2.3f})
                                   .Finish();
    return set;
}

const Scenery& BedroomSet() {
    // The same bond with ExFlat holds here: the watch and a cushion rest on the bed, a vase and a
    // mug on the cabinet beside the lamp. Positions are measured from this room's own middle, and
    // Level adds the RoomGap shift by placing the parent.
    static const Scenery set = Room({.wall = Shade(Lilac, 0.08f), .width = 8})
                                   .Lay(props::RoundRug(1.3f, Blue), {0.1f, 0, 0.1f})
                                   .Put(props::Bed(Pink), {0.25f, 0, 1.45f})
                                   .Put(props::Cabinet(0.9f, Gold), {1.65f, 0, 2.3f})
                                   .Put(props::TableLamp(), {1.95f, 0.6f, 2.3f})
                                   .Put(props::Wardrobe(Mint), {-1.85f, 0, 2.2f})
                                   .Put(props::Chair(Violet), {-1.7f, 0, 0.9f}, 70)
                                   .Put(props::Plant(), {-1.9f, 0, 0.2f})
                                   .Hang(props::Window(Blue), {0.3f, 2.35f})
                                   .Hang(props::Picture(props::Motif::Star, Pink), {-0.95f, 2.1f})
                                   .Hang(props::Mirror(), {1.3f, 1.9f})
                                   .Finish();
    return set;
}

/// A tap on the floor or the walls of a room is a tap that missed.
void AddRoomColliders(GameObject& room) {
    GameObject& shell = room.Child("Shell");
    shell.Add<rules::HouserRobberyEnvironmentCollider>();
    // Each slab is 0.1 m thick and given by its centre, so the floor at y -0.05 has its top at
    // exactly 0. The side facing the camera gets no slab, or it would stop a tap before it reached
    // the room. The outer faces of the side walls are at 4.05 m, so with a gap of 9 the two rooms'
    // colliders stay 0.9 m apart.
    const auto slab = [&](Vec3 centre, Vec3 size) { shell.Add<BoxCollider>(size).Center = centre; };
    slab({0, -0.05f, 0}, {8, 0.1f, 10});
    slab({0, 2, 2.45f}, {8, 4, 0.1f});
    slab({-4, 2, 0}, {0.1f, 4, 10});
    slab({4, 2, 0}, {0.1f, 4, 10});
}

// The things

MeshPtr MeshOf(const Thing& thing) {
    // Names repeat among the decoys with different colours, so the name alone would hand one
    // cushion the other's mesh. The key adds the kind and the x position: the two cushions become
    // "Cushion decoy-0.550000" and "Cushion decoy9.750000", the second already moved by RoomGap.
    // Two things of one name and kind at the same x would share a mesh.
    static Memo<std::string, MeshPtr> meshes;
    return meshes.Get(thing.name + (thing.picture ? "" : " decoy") + std::to_string(thing.at.x), thing.mesh);
}

/// A hint wiggle, and the steal: it jumps, spins and is gone into the bag.
ClipPtr Wiggle() {
    // The swings shrink from 14 degrees to 4 and end at 0, and the scale ends at 1, so going back
    // to "Idle" shows no jump. Only the child named "Look" is moved, which leaves the thing's own
    // place, turn and scale alone.
    static const ClipPtr clip =
        Clip(0.55f)
            .Rotation("Look", {{0, {0, 0, 0}},
                               {0.1f, {0, 0, 14}},
                               {0.22f, {0, 0, -12}},
                               {0.34f, {0, 0, 8}},
                               {0.46f, {0, 0, -4}},
                               {0.55f, {0, 0, 0}}})
            .Scale("Look", {{0, 1.f}, {0.12f, 1.25f, Ease::OutQuad}, {0.55f, 1.f, Ease::OutBack}})
            .Share();
    return clip;
}

ClipPtr Steal() {
    // The rise is over at 0.3 s, when the size peaks at 1.6; from there it only spins and shrinks.
    // The turn of 540 degrees is one and a half rounds. "Look" is switched off at 0.75 s, the
    // moment its scale reaches 0, so nothing pops out of sight.
    static const ClipPtr clip = Clip(0.75f)
                                    .Position("Look", {{0, {0, 0, 0}}, {0.3f, {0, 0.45f, -0.2f}, Ease::OutQuad}})
                                    .Rotation("Look", {{0, {0, 0, 0}}, {0.75f, {0, 540, 0}}})
                                    .Scale("Look", {{0, 1.f}, {0.3f, 1.6f, Ease::OutBack}, {0.75f, 0.f, Ease::InBack}})
                                    .Active("Look", {{0, true}, {0.75f, false}})
                                    .Share();
    return clip;
}

/// A thing on its own object, with a collider somewhat larger than it is, for fingers.
GameObject& Place(GameObject& room, const Thing& thing) {
    // The outer object holds the place, the turn and the collider, and the child "Look" holds the
    // mesh. The clips address that child by name, so their motion adds to the placement instead of
    // overwriting it, and the collider stays put during a wiggle.
    GameObject& object = room.Child(thing.name, thing.at);
    object.SetLocalEuler({0, thing.turned, 0});
    GameObject& look = object.Child("Look");
    look.Add<MeshRenderer>(MeshOf(thing));
    const Bounds bounds = MeshOf(thing)->LocalBounds();
    // The margin counts on both sides, hence twice: a thing 0.2 m wide gets a collider 0.44 m
    // wide. The centre is taken from the mesh because its origin need not be its middle.
    auto& collider = object.Add<BoxCollider>(bounds.Size() + Vec3(TouchMargin * 2));
    collider.Center = bounds.Center();
    object.Add<rules::HouseRobberyCollectibleCollider>();
    return object;
}

rules::HouseRobberyCollectible& AddItem(GameObject& room, const Thing& thing) {
    GameObject& object = Place(room, thing);
    // What is to be found is a little larger than life, so that it reads at a glance.
    object.SetLocalScale(ItemScale);
    // The relay is added before the animator, since the last cue below dereferences item._detector
    // while the animator is being set up.
    auto& item = object.Add<rules::HouseRobberyCollectible>();
    item._trueCollectible = true;
    item._reward = 10;
    item._weight = 1;
    item._detector = object.Add<Relay>();
    // The stock burst is sized for people; these are small things.
    ParticleSystem& stars = Stars(object.Child("Burst", {0, 0.25f, 0}).SetLocalScale(0.45f));
    // "Enter" plays the hint and falls back to "Idle", but "Stole" has no Then, so the thing is
    // not sent back into view. The burst starts at 0.05 s, and the relay is told at 0.75 s, just
    // as the clip ends. The burst hangs from the item and not from "Look", so it is neither shrunk
    // nor switched off along with the mesh.
    item._animator =
        object.Add<Animator>()
            .State("Idle")
            .On("Enter", Wiggle())
            .Then("Idle")
            .On("Stole", Steal(),
                {Cue(0.05f, stars, &ParticleSystem::Play), Cue(0.75f, *item._detector, &Relay::OnAnimEventNonParam)});
    return item;
}

// Decoys share one parent at the root instead of standing under their room, so the room's offset
// is added to a copy of the thing: x 0.75 in the bedroom becomes 9.75. It follows that
// RoomsInView, which switches only the rooms, leaves them alone. They get a collider and the
// collectible marked false, but no animator, relay or enlargement.
void AddDecoy(GameObject& parent, Vec3 roomAt, const Thing& thing) {
    Thing placed = thing;
    placed.at += roomAt;
    GameObject& object = Place(parent, placed);
    object.Add<rules::HouseRobberyCollectible>()._trueCollectible = false;
}

// The people

MeshPtr LetterZ() {
    // Ten corners, clockwise from the top left, within a square of side 1 around the origin. Both
    // bars are 0.2 thick, and every corner has its mirror through the centre. AddSnore scales it
    // to 0.16, which makes a letter 16 cm tall.
    static const MeshPtr mesh = MeshBuilder()
                                    .Extrude({},
                                             {{-0.5f, 0.5f},
                                              {0.5f, 0.5f},
                                              {0.5f, 0.3f},
                                              {-0.15f, -0.3f},
                                              {0.5f, -0.3f},
                                              {0.5f, -0.5f},
                                              {-0.5f, -0.5f},
                                              {-0.5f, -0.3f},
                                              {0.15f, 0.3f},
                                              {-0.5f, 0.3f}},
                                             0.25f, Blue)
                                    .Build();
    return mesh;
}

/// Zs that rise from a sleeper's head and fade, one after another.
void AddSnore(GameObject& parent, Vec3 at) {
    GameObject& snore = parent.Child("Snore", at);
    // The letter is gone at 1.8 s while the clip runs to 2.4 s, which leaves a pause before it
    // rises again.
    static const ClipPtr rise =
        Clip(2.4f)
            .Position("Z", {{0, {0, 0, 0}}, {0.4f, {0.08f, 0.15f, 0}}, {1.8f, {0.25f, 0.55f, 0}}})
            .Scale("Z", {{0, 0.f}, {0.4f, 0.16f, Ease::OutBack}, {1.5f, 0.16f}, {1.8f, 0.f}})
            .Share();
    // The clip writes the position of "Z" from zero, so each letter needs a holder of its own to
    // keep its 0.06 m sideways step. All three share one clip and start a third of the loop apart,
    // 0.8 s of 2.4. The scale starts at 0 so that no full-sized letter shows before the clip has
    // run.
    for (int i = 0; i < 3; ++i) {
        GameObject& holder = snore.Child("Snore " + std::to_string(i), {0.06f * float(i), 0, 0});
        holder.Child("Z").SetLocalScale(0).Add<MeshRenderer>(LetterZ()).CastsShadow = false;
        holder.Add<Animator>().Loop("Idle", rise).Play("Idle", float(i) / 3);
    }
}

void AddSleeper(GameObject& room) {
    // Both this place and the one for the Zs are fitted to the sofa at {0, 0, 1.85}. The Zs hang
    // from the room, not from the person, so moving the sleeper means moving both.
    Person(room, cast::Chad, "Ex")
        .At({0.05f, 0.47f, 1.75f})
        .Turned(-90)
        .Doing(clips::Sleep())
        .Feeling(Expression::Asleep);
    AddSnore(room, {-0.85f, 0.95f, 1.6f});
}

void AddDancer(GameObject& room) {
    const Person flame = Person(room, cast::Lola, "New flame")
                             .At({0.6f, 0, -0.5f})
                             .Turned(-15)
                             .Doing(clips::Dance())
                             .Feeling(Expression::Happy);
    // The sparkles belong to the dancer's own object, 2 m above its origin, so they go along if
    // the dancer is placed elsewhere.
    Continuous(Sparkles(flame.Object(), {0, 2, 0}, Violet), 2);
}

/// Shows only the room the camera is in, and both while it moves between them.
struct RoomsInView : Component {
    Ref<Animator> camera;
    Ref<GameObject> first, second;

    // Three cases come out of two flags. In any state but "Transition" only the first room shows;
    // while that clip plays both do; once it has ended only the second does. This relies on the
    // camera's animator remaining in "Transition" after the clip is over, so that state must not
    // be given a follow-up. Each room is switched only when its state differs, not on every frame.
    void OnLateUpdate() override {
        const bool moving = camera->CurrentState() == "Transition";
        const bool arrived = moving && !camera->IsPlaying();
        if (second->ActiveSelf() != moving) second->SetActive(moving);
        // The first room's state should be the opposite of arrived, so finding them equal is what
        // calls for a change.
        if (first->ActiveSelf() == arrived) first->SetActive(!arrived);
    }
};

// The level

Template<rules::HouseRobberyLevelData> Level(House (*make)(), std::vector<Ref<Image>> images, Ref<Animator> camera) {
    // The function runs later than this call, so it captures the images, the camera and make by
    // value; references to the parameters would be dangling by then. make is called here just for
    // the name and again inside for the things.
    return {make().name, [=](GameObject& root) -> rules::HouseRobberyLevelData& {
                const House house = make();
                auto& level = root.Add<rules::HouseRobberyLevelData>();
                GameObject& first = root.Child("Living room");
                LivingRoomSet().AddTo(first);
                AddRoomColliders(first);
                AddSleeper(first);
                GameObject& second = root.Child("Bedroom", {RoomGap, 0, 0});
                BedroomSet().AddTo(second);
                AddRoomColliders(second);
                AddDancer(second);
                auto& view = root.Add<RoomsInView>();
                view.camera = camera;
                view.first = first;
                view.second = second;

                // These point into the vectors of the local house, which are not changed while the
                // pointers are in use. They must not outlive this function.
                std::vector<const Thing*> listed;
                // Collectibles and listed grow in step, so one index means the same thing in both.
                // The living room goes first: its first thing is the one HandPointer points at,
                // and the list takes the first half for this room.
                for (const Thing& thing : house.firstRoom) {
                    level.Collectibles.push_back(AddItem(first, thing));
                    listed.push_back(&thing);
                }
                for (const Thing& thing : house.secondRoom) {
                    level.Collectibles.push_back(AddItem(second, thing));
                    listed.push_back(&thing);
                }
                // The list shows each room's half centred in the same row.
                const int half = int(listed.size()) / 2;
                // The split by half fits as long as both rooms hold equally many things: with 3
                // and 3, indices 0 to 2 belong to the living room. Things beyond the number of
                // images get no picture, and images beyond the number of things stay hidden, as
                // AddList left them.
                for (int i = 0; i < std::ssize(listed) && i < std::ssize(images); ++i) {
                    const int slot = i < half ? i : i - half, slots = i < half ? half : int(listed.size()) - half;
                    Image& picture = *images[size_t(i)];
                    // The picture function is called without a check, so everything in firstRoom
                    // and secondRoom must have one.
                    picture.SetSprite(listed[size_t(i)]->picture());
                    picture.SetColor(Untaken);
                    // Both halves use the same places in the row, so only the first half's
                    // pictures start visible. The slots around them are all switched on below, so
                    // a bedroom picture needs only itself switched on.
                    picture.Object().SetActive(i < half);
                    // Centres the row on 0: three slots land at x -250, 0 and 250. Index 4 is slot
                    // 1 of the second half and so sits at 0, the same place as index 1.
                    picture.Object().Parent()->Get<RectTransform>()->At(
                        {(float(slot) - float(slots - 1) / 2) * SlotGap, -20});
                    picture.Object().Parent()->SetActive(true);
                }
                return level;
            }};
}

// The set that stays: the door, the camera's moves, the list and the hand

Animator& AddDoor(GameObject& root) {
    // The frame's foot is 1.5 m below the camera's starting point and 0.75 m in front of it, so
    // the intro passes through the opening. The two side pieces leave a gap 1.1 m wide, and the
    // lintel closes it from 2.3 m up.
    GameObject& frame = root.Child("Front door", IntroFrom + Vec3(0, -1.5f, 0.75f));
    static const MeshPtr wall = MeshBuilder()
                                    .Box({{-1.35f, 1.5f, 0}}, {1.6f, 3, 0.12f}, Cream)
                                    .Box({{1.35f, 1.5f, 0}}, {1.6f, 3, 0.12f}, Cream)
                                    .Box({{0, 2.65f, 0}}, {1.1f, 0.7f, 0.12f}, Cream)
                                    .Build();
    frame.Add<MeshRenderer>(wall).CastsShadow = false;
    // The hinge sits on the left edge of the gap and the door is shifted back by the same 0.55 m,
    // so turning the hinge swings the door about its edge and not its middle.
    GameObject& hinge = frame.Child("Hinge", {-0.55f, 0, 0});
    hinge.Child("Door", {0.55f, 0, 0}).Add<MeshRenderer>(props::Door(Blue)).CastsShadow = false;
    static const ClipPtr open =
        Clip(0.7f).Rotation("Hinge", {{0, {0, 0, 0}}, {0.7f, {0, -115, 0}, Ease::OutBack}}).Share();
    return frame.Add<Animator>().State("Closed").On("Enter", open);
}

rules::HouseRobberyCamera& AddCameraMoves(Camera& camera, Ref<Relay>& relay) {
    GameObject& object = camera.Object();
    object.SetLocalPosition(IntroFrom);
    auto& moves = object.Add<rules::HouseRobberyCamera>();
    moves._detector = object.Add<Relay>();
    relay = moves._detector;
    // Holds still for 0.3 s, then moves in. The cue further down uses the same sum, so it falls
    // exactly on arrival; change one and the other must follow.
    const ClipPtr enter =
        Clip(IntroSeconds + 0.3f)
            .Position("", {{0, IntroFrom}, {0.3f, IntroFrom}, {IntroSeconds + 0.3f, ViewFrom, Ease::InOutQuad}})
            .Share();
    // The target is the first view moved by RoomGap, the same shift the bedroom gets, so the
    // second room is framed just like the first. The clip first draws back 0.4 m and then glides
    // to x 9.
    const Vec3 next = ViewFrom + Vec3(RoomGap, 0, 0);
    const ClipPtr transition = Clip(TransitionSeconds)
                                   .Position("", {{0, ViewFrom},
                                                  {0.4f, ViewFrom + Vec3(0, 0, -0.4f), Ease::OutQuad},
                                                  {TransitionSeconds, next, Ease::InOutQuad}})
                                   .Share();
    // The empty path means the camera object itself, and "Outside" pins it to the start until
    // "Enter". RoomsInView compares the state's name with "Transition", so the two must match. The
    // end of the intro is reported without a parameter, the end of the move with the text
    // "CameraNewRoom".
    moves._animator =
        object.Add<Animator>()
            .State("Outside", Clip(0.01f).Position("", {{0, IntroFrom}}).Share())
            .On("Enter", enter, {Cue(IntroSeconds + 0.3f, *moves._detector, &Relay::OnAnimEventNonParam)})
            .On("Transition", transition,
                {Cue(TransitionSeconds, *moves._detector, &Relay::OnAnimEvent, std::string("CameraNewRoom"))});
    return moves;
}

/// The strip of pictures over the banner: what is still to take, dark, and what has been taken, in colour with a tick.
struct ListTicks : Component {
    std::vector<std::pair<Ref<Image>, Ref<GameObject>>> ticks;

    void OnLateUpdate() override {
        // Whether something is taken is read off the picture's tint. Untaken has a green of 0.4
        // and full white has 1, so the tick appears once the colour is practically white. Any new
        // tint for an untaken picture must keep its green at or below 0.98.
        for (const auto& [picture, tick] : ticks) {
            const bool taken = picture->GetColor().g > 0.98f;
            if (tick->ActiveSelf() != taken) tick->SetActive(taken);
        }
    }
};

Animator& AddList(Canvas& canvas, std::vector<Ref<Image>>& images, int slots) {
    auto& list = RectTransform::Create(canvas, "List").At(Anchors::Bottom, {0, BannerHeight + 150});
    Card(list, "Card", {1000, 270}, White);
    Label(list, "Title", "Take back:", 46, Pink).At({0, 112});
    auto& ticks = list.Object().Add<ListTicks>();
    // Level relies on this nesting: it reaches the slot as the picture's parent. The tick is a
    // child of the picture, so hiding a picture hides its tick too. Every slot starts switched
    // off, and Level turns on as many as it has things for.
    for (int i = 0; i < slots; ++i) {
        auto& slot = RectTransform::Create(list, "Slot " + std::to_string(i)).Sized(Vec2(PictureSize));
        Image& picture = Image::Create(slot, "Picture", nullptr).Sized(Vec2(PictureSize));
        images.emplace_back(picture);
        Text& tick = Emoji(picture, "Tick", "✅", 70);
        tick.At({70, -62});
        tick.Object().SetActive(false);
        ticks.ticks.emplace_back(picture, tick.Object());
        slot.Object().SetActive(false);
    }
    // The offsets are relative to the list's place, so ending at 0 brings it home wherever it is
    // anchored. "Away" holds the same drop with which this clip begins, which avoids a jump at the
    // start.
    static const ClipPtr enter =
        Clip(0.8f)
            .Offset("", {{0, {0, -ListDrop, 0}}, {0.25f, {0, -ListDrop, 0}}, {0.8f, {0, 0, 0}, Ease::OutBack}})
            .Share();
    static const ClipPtr away = Clip(0.01f).Offset("", {{0, {0, -ListDrop, 0}}}).Share();
    return list.Object().Add<Animator>().State("Away", away).On("Enter", enter);
}

/// Points at the first thing to take until something is taken.
struct HandPointer : Component {
    Ref<Camera> camera;
    Ref<RectTransform> canvas, hand;
    Ref<rules::HouseRobberyMinigameManager> game;

    void OnLateUpdate() override {
        const auto level = game->CurrentLevel();
        // Without a level, or with nothing in it, the hand simply keeps its last place.
        if (!level || level->Collectibles.empty()) return;
        const Vec3 at = camera->WorldToScreenPoint(level->Collectibles.front()->Object().Position() + Vec3(0, 0.1f, 0));
        // The shift of {40, -70} puts the finger below and to the right of the thing, so that it
        // points at it without covering it. If the screen point has no place on the canvas, the
        // hand is not moved.
        if (const auto local = canvas->ScreenToLocal({at.x, at.y})) hand->SetAnchoredPosition(*local + Vec2(40, -70));
    }
};

Animator& AddHand(Canvas& canvas, Camera& camera, rules::HouseRobberyMinigameManager& game) {
    auto& holder = RectTransform::Create(canvas, "Tutorial").Stretched();
    auto& hand = RectTransform::Create(holder, "Hand").Sized({150, 150});
    Emoji(hand, "Finger", "👆", 130);
    // The pointer and the animator sit on the holder because the clips switch "Hand" itself off
    // and on.
    auto& pointer = holder.Object().Add<HandPointer>();
    pointer.camera = camera;
    pointer.canvas = canvas.Object().Get<RectTransform>();
    pointer.hand = hand;
    pointer.game = game;
    static const ClipPtr wait = Clip(IntroSeconds + 0.8f).Active("Hand", {{0, false}}).Share();
    // The last offset and scale equal the first, so the loop has no seam. The clip also switches
    // the hand on, undoing what the waiting clip did.
    static const ClipPtr tap =
        Clip(0.9f)
            .Active("Hand", {{0, true}})
            .Offset("Hand", {{0, {0, -30, 0}}, {0.35f, {0, 10, 0}, Ease::InQuad}, {0.9f, {0, -30, 0}}})
            .Scale("Hand", {{0, 1.f}, {0.35f, 0.85f}, {0.5f, 1.f}})
            .Share();
    static const ClipPtr gone = Clip(0.01f).Active("Hand", {{0, false}}).Share();
    return holder.Object().Add<Animator>().State("Wait", wait).Then("Tap").Loop("Tap", tap).On("Exit", gone);
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::HouseRobberyMinigameManager>();
    game._gameType = MiniGameTypes::HideTheEvidence;
    // The game scores nothing of its own: a win pays what every won level pays.
    game._endGameScore = 100;
    game._hasFailScreen = false;

    const Stage stage(root, {.from = ViewFrom, .at = ViewAt, .fieldOfView = 56});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    stage.camera.TakesTouches = true;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 14;
    Ref<Relay> relay;
    AddCameraMoves(stage.camera, relay);
    // Reads the animator that AddCameraMoves has just stored, so it must come after that call.
    game._cameraAnimator = game._camera->Object().Get<rules::HouseRobberyCamera>()->_animator;
    game._cameraAnimEventTriggerDetector = relay;
    game._doorAnimator = AddDoor(root);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Prompt(canvas, "Sneak your stuff back! 🤫 Tap it");
    // Six slots are three things for each of two rooms. Raise this along with the lists in ExFlat,
    // because Level shows no more pictures than there are slots.
    game._uiAnimator = AddList(canvas, game._images, 6);
    game._tutorialAnimator = AddHand(canvas, stage.camera, game);

    GameObject& decoys = root.Child("Clutter");
    game._otherCollectiblesParent = decoys;
    // The decoys are made once here, from ExFlat, and not by Level. A further level with another
    // house would still have these lying about.
    const House house = ExFlat();
    for (const Thing& thing : house.decoysFirst) AddDecoy(decoys, {}, thing);
    for (const Thing& thing : house.decoysSecond) AddDecoy(decoys, {RoomGap, 0, 0}, thing);

    // Copied only now because AddList has filled it; taken earlier, the copy would be empty and
    // the list would show no pictures.
    std::vector<Ref<Image>> images = game._images;
    game._levels = {Level(ExFlat, images, game._cameraAnimator)};
    return game;
}

}  // namespace

Template<MiniGameManager> HouseRobbery() {
    return {"HouseRobbery", Assemble};
}

}  // namespace content
