/*
 * Builds a loft where a streamer walks by joystick between three starred areas, with fans, a rope
 * barrier and an overlay of bars and chat. LifeSimScene calls the helpers in turn and links the
 * rules components they return; the behaviour itself belongs to those components. Order counts:
 * the canvas comes before its widgets, the streamer before the camera follow and head bar that
 * refer to him, and the chat before the fan places added to its list. ScreenAnchor ties the two
 * halves together, moving widgets to points of the world each frame.
 */
#include "content/minigames/lifesim/LifeSim.h"

#include "content/kit/Joystick.h"
#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "minigames/lifesim/LifeSim.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts;
using CameraFollow = MiniGames::HandleDates_Minigame::HandleDates_Scripts::CameraFollow;

// Serves both the opening camera and CameraFollow, so the view starts where the follow offset puts
// it: from Start that is {0, 11, -11.2}.
const Vec3 FollowOffset{0, 11, -6};
/// Where the camera stands for the stream: in front of him as he steps onto the spot from the west, above his phone.
const Vec3 SelfieOffset{2.1f, 1.7f, -0.9f};
const Vec2 Start{0, -5.2f};
/// The places, in x and z of the floor.
const Vec2 StageAt{-3.9f, -1.6f}, SelfieAt{3.9f, -1.4f}, SnackAt{0, 6.1f};
// Splits the loft between the start, stage and selfie spot on one side and the snack spot, at z
// 6.1, on the other.
constexpr float RopeZ = 2.4f;
constexpr int RopePrice = 300;

// The loft

const Plan& Loft() {
    // Built once and kept, so the returned reference stays valid and its address can serve as the
    // key for the finished scenery in LifeSimScene.
    static const Plan plan = [] {
        Plan room({10, 15}, {.floor = Wood, .wall = Peach, .wallTop = Cream, .ground = Mint});
        // Block takes a floor size as well as a mesh, while Lay and Put do not. Rugs, counter and
        // stools are placed from the same constants as the trigger areas, so moving a spot moves
        // its furniture. The counter's front is at 6.1 + 0.75 - 0.35 = 6.5, which leaves the snack
        // area, starting at 5.3, open before it.
        room.Surround(0, 0)
            .Lay(props::RoundRug(1.35f, Pink), {StageAt.x, 0, StageAt.y})
            .Lay(props::RoundRug(1.2f, Sky), {SelfieAt.x, 0, SelfieAt.y})
            .Lay(props::Rug({3.4f, 1.8f}, Gold), {SnackAt.x, 0, SnackAt.y - 0.4f})
            .Lay(props::Rug({3, 2.4f}, Mint), {0, 0, -1.8f})
            .Block(props::Sofa(Violet, 2.1f), {-1.4f, 0, -6.8f}, {2.1f, 0.9f}, 180)
            .Block(props::Plant(), {-4.4f, 0, -6.9f}, {0.6f, 0.6f})
            .Block(props::Plant(Violet), {4.4f, 0, -6.9f}, {0.6f, 0.6f})
            .Block(props::Armchair(Blue), {-4.3f, 0, 1.3f}, {0.9f, 0.9f}, -90)
            .Block(props::FloorLamp(), {4.5f, 0, 1.3f}, {0.4f, 0.4f})
            .Block(props::BarCounter(3, Pink), {SnackAt.x, 0, SnackAt.y + 0.75f}, {3, 0.7f})
            .Block(props::Plant(Pink), {-4.4f, 0, 6.9f}, {0.6f, 0.6f})
            .Block(props::Balloons(), {4.4f, 0, 6.8f}, {0.5f, 0.5f})
            .Put(props::Stool(Blue), {-1, 0, SnackAt.y - 0.35f})
            .Put(props::Stool(Gold), {1, 0, SnackAt.y - 0.35f})
            .Put(props::Tree(), {-3, 0, 9.3f}, 0, 1.4f)
            .Put(props::Tree(), {2.5f, 0, 9.6f}, 0, 1.5f)
            .Put(props::Tree(), {-6.5f, 0, 8.5f}, 0, 1.2f)
            .Put(props::Tree(), {6.4f, 0, 8.8f}, 0, 1.3f);
        return room;
    }();
    return plan;
}

MeshPtr Stage() {
    // The kit has a type of the same name, which is why LifeSimScene spells out kit::Stage.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(4)
                                    .Cylinder({{0, 0.06f, 0}}, 1.15f, 0.12f, Violet)
                                    .Cylinder({{0, 0.125f, 0}}, 1.05f, 0.02f, Lilac)
                                    .Append({{-0.7f, 0.12f, 0.55f}}, *props::Microphone())
                                    .Cylinder({{-0.7f, 0.5f, 0.55f}}, 0.015f, 0.8f, Ink)
                                    .Box({{0.7f, 0.45f, 0.7f}}, {0.5f, 0.7f, 0.4f}, Ink, 0.05f)
                                    .Cylinder({{0.7f, 0.55f, 0.5f}, {90, 0, 0}}, 0.16f, 0.02f, Slate)
                                    .Build();
    return mesh;
}

MeshPtr RingLight() {
    // The ring is tipped upright by its 90 degree turn. Its lowest point is 1.75 - 0.35 = 1.4,
    // below the pole's top at 1.6, so the two join.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(4)
                                    .Cylinder({{0, 0.02f, 0}}, 0.3f, 0.04f, Ink)
                                    .Cylinder({{0, 0.8f, 0}}, 0.02f, 1.6f, Ink)
                                    .Torus({{0, 1.75f, 0}, {90, 0, 0}}, 0.35f, 0.05f, White)
                                    .Box({{0, 1.75f, 0}}, {0.08f, 0.14f, 0.02f}, Pink, 0.01f)
                                    .Build();
    return mesh;
}

MeshPtr Rope(float width) {
    // Not kept in a static like the other meshes, because the shape depends on the width.
    MeshBuilder mesh;
    mesh.Detail(2);
    for (const float x : {-width / 2, width / 2}) {
        mesh.Cylinder({{x, 0.45f, 0}}, 0.06f, 0.9f, Gold).Sphere({{x, 0.95f, 0}}, 0.1f, Gold);
        mesh.Cylinder({{x, 0.03f, 0}}, 0.2f, 0.06f, Gold);
    }
    for (int i = 0; i < 8; ++i) {
        // Samples the middle of each of eight pieces, so t runs from 0.0625 to 0.9375. The sine
        // gives a sag of about 0.04 beside the posts and nearly 0.2 at the centre.
        const float t = (float(i) + 0.5f) / 8, sag = 0.2f * std::sin(t * Math::Pi);
        // Each bead is stretched to 2.4 times the spacing so that neighbours merge into one cord:
        // at a width of 9.4 they are 1.175 apart and 2.82 long.
        mesh.Sphere({{-width / 2 + t * width, 0.82f - sag, 0}, {}, {width / 8 * 2.4f, 0.12f, 0.12f}}, 0.5f, Red);
    }
    return mesh.Build();
}

MeshPtr Mask() {
    // One mesh for the streamer and all the fans. The eyes are centred at 0.016, just ahead of the
    // front face at 0.015, so they are not buried in it.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(2)
                                    .Box({{0, 0, 0}}, {0.2f, 0.07f, 0.03f}, Violet, 0.03f)
                                    .Box({{-0.05f, 0, 0.016f}}, {0.045f, 0.03f, 0.004f}, Ink, 0.01f)
                                    .Box({{0.05f, 0, 0.016f}}, {0.045f, 0.03f, 0.004f}, Ink, 0.01f)
                                    .Build();
    return mesh;
}

MeshPtr Star() {
    static const MeshPtr mesh =
        MeshBuilder().Extrude({{0, 0, 0}, {0, 0, 0}, Vec3(0.55f)}, StarOutline(), 0.12f, Gold).Build();
    return mesh;
}

/// Keeps an overlay widget over a point of the world, as seen by the camera.
struct ScreenAnchor : Component {
    Ref<Camera> camera;
    Ref<GameObject> target;
    Ref<RectTransform> canvas, widget;
    // Lift is added in the world before projection, and shift on the canvas after it, so shift
    // keeps its size at any distance.
    Vec3 lift{0};
    Vec2 shift{0};
    /// The widget shows only while its target is on.
    bool withTarget = false;

    // Runs late in the frame so that it reads positions after the ordinary updates have changed
    // them.
    void OnLateUpdate() override {
        // Once the target is gone, the widget simply stays as it last was.
        if (!target) return;
        // Compares first, so the widget is switched only when the target's state has changed.
        if (withTarget && widget->Object().ActiveSelf() != target->ActiveInHierarchy()) {
            widget->Object().SetActive(target->ActiveInHierarchy());
        }
        const Vec3 at = camera->WorldToScreenPoint(target->Position() + lift);
        // When the screen point has no place on the canvas, the widget keeps its previous
        // position.
        if (const auto local = canvas->ScreenToLocal({at.x, at.y})) widget->SetAnchoredPosition(*local + shift);
    }
};

ScreenAnchor& Anchor(GameObject& holder, Camera& camera, Canvas& canvas, GameObject& target, RectTransform& widget,
                     Vec3 lift) {
    // Leaves withTarget off; a caller who wants it sets it on the returned anchor.
    auto& anchor = holder.Add<ScreenAnchor>();
    anchor.camera = camera;
    anchor.target = target;
    anchor.canvas = canvas.Object().Get<RectTransform>();
    anchor.widget = widget;
    anchor.lift = lift;
    return anchor;
}

rules::TolvaneInteractionArea& AddArea(GameObject& root, std::string name, Vec2 at, Vec2 size, rules::AreaType type,
                                       Color glow) {
    GameObject& object = root.Child(std::move(name), {at.x, 0, at.y});
    auto& area = object.Add<rules::TolvaneInteractionArea>();
    area.AreaType = type;
    // Two units high and centred at 1, so it reaches from the floor to above the streamer's 1.6
    // high capsule. As a trigger it reports him without stopping him.
    auto& trigger = object.Add<BoxCollider>(Vec3(size.x, 2, size.y));
    trigger.Center = {0, 1, 0};
    trigger.IsTrigger = true;
    GameObject& star = object.Child("Star", {0, 2.6f, 0});
    // The mesh hangs one level below the animated object. The clip writes positions near zero,
    // which would wipe out the star's height of 2.6 if they were applied to the star itself.
    star.Child("Shape").Add<MeshRenderer>(Star());
    // Ends in the pose it began with, a full turn and back at the starting height, so the loop
    // shows no jump.
    static const ClipPtr spin = Clip(2)
                                    .Rotation("Shape", {{0, {0, 0, 0}}, {2, {0, 360, 0}}})
                                    .Position("Shape", {{0, {0, 0, 0}}, {1, {0, 0.2f, 0}}, {2, {0, 0, 0}}})
                                    .Share();
    star.Add<Animator>().Loop("Idle", spin);
    area.StarObject = star;
    area.Aura = Continuous(Sparkles(object, {0, 0.3f, 0}, glow), 6);
    return area;
}

// The people

struct Cast {
    rules::TolvaneCharacterBehaviour* character = nullptr;
    // Handed back to the scene because CameraFollow needs the phone, which AddCharacter creates.
    Ref<GameObject> phone;
};

rules::TolvaneCharacterBehaviour& AddCharacter(GameObject& root, Cast& cast) {
    GameObject& object = root.Child("Streamer", {Start.x, 0, Start.y});
    auto& body = object.Add<Rigidbody>();
    body.UseGravity = false;
    body.FreezeRotation = glm::bvec3(true);
    // Only y is held, which keeps him at floor height while he is free to move in x and z. Like
    // the lack of friction, this matters only while the body is not kinematic, and it starts out
    // kinematic.
    body.FreezePosition = {false, true, false};
    body.Friction = 0;
    body.IsKinematic = true;
    object.Add<CapsuleCollider>(0.3f, 1.6f).Center = {0, 0.8f, 0};

    const Person man = Person(object, cast::Dex, "Body").Turned(180);
    const Prop phone(object, "Phone", props::Phone(Blue));
    man.Holding(phone.Object());
    // A child of the face joint, so it follows the head through each animation. It stays off until
    // the rules show it.
    GameObject& mask = man.Joint(joint::Face).Child("Mask", {0, 0.02f, 0.01f});
    mask.Add<MeshRenderer>(Mask());
    mask.SetActive(false);

    auto& character = object.Add<rules::TolvaneCharacterBehaviour>();
    character._body = body;
    character._speed = 4.5f;
    character._maskOnFace = mask;
    character._uiBarChangeOffset = 0.05f;
    // The state names are the contract with the rules, which drive this animator. The mask call is
    // a cue inside the gesture, so it comes part of the way through and not when the trigger is
    // set.
    character._playerAnimator = man.Animator()
                                    .While("Walk", clips::Walk())
                                    .While("Cheer", clips::Cheer())
                                    .While("Selfie", clips::Browse())
                                    .On("PuttingMask", clips::Gasp(),
                                        {Cue(0.6f, character, &rules::TolvaneCharacterBehaviour::ActivateMaskOnFace)})
                                    .Then("Idle");
    character.IncreaseParticle = Continuous(Sparkles(object, {0, 2, 0}, Gold), 0);
    // An empty object under the root and not under the streamer, so it does not travel with him by
    // itself. The head bar is anchored above it, so whatever moves this object moves the bar.
    character.BarCanvas = root.Child("Bar place");
    cast.character = &character;
    cast.phone = phone.Object();
    return character;
}

struct Fan {
    Look look;
    Vec2 at;
    float turned = 0;
    bool sitting = false;
};

void AddFollower(GameObject& root, const Fan& fan) {
    const Person person = Person(root, fan.look, "Fan").At({fan.at.x, 0, fan.at.y}).Turned(fan.turned);
    auto& body = person.Object().Add<Rigidbody>();
    // Kinematic, so the streamer cannot shove a fan aside by walking into him.
    body.IsKinematic = true;
    body.UseGravity = false;
    person.Object().Add<CapsuleCollider>(0.28f, 1.6f).Center = {0, 0.8f, 0};
    GameObject& mask = person.Joint(joint::Face).Child("Mask", {0, 0.02f, 0.01f});
    mask.Add<MeshRenderer>(Mask());
    mask.SetActive(false);

    auto& follower = person.Object().Add<rules::TolvaneFollowerBehaviour>();
    follower.StartingStyle = fan.sitting
                                 ? MiniGames::HandleDates_Minigame::HandleDates_Scripts::StartingStyle::Sitting
                                 : MiniGames::HandleDates_Minigame::HandleDates_Scripts::StartingStyle::Standing;
    follower.IdleAnims = {clips::Clap(), clips::Talk(), clips::Laugh(), clips::Dance()};
    follower.Mask = mask;
    // WalkToTarget is called from a cue within the mask gesture, so a fan sets off after starting
    // to put the mask on.
    follower._animator =
        person.Animator()
            .While("Sit", clips::Sit())
            .While("Walk", clips::Walk())
            .While("Cheer", clips::Cheer())
            .While("FistUp", clips::Flex())
            .On("PuttingMask", clips::Gasp(), {Cue(0.5f, follower, &rules::TolvaneFollowerBehaviour::WalkToTarget)})
            .Then("Idle");
}

// The interface

Text& Chip(GameObject& parent, std::string name, std::string emoji, Color color) {
    Pill(parent, name + " pill", {330, 96}, color).At({0, 0});
    Emoji(parent, name + " icon", std::move(emoji), 70).At({-115, 0});
    // The text begins empty for the rules to fill in. The name is moved only here, after its last
    // copy has been taken above.
    return Label(parent, std::move(name), "", 52).At({35, 0});
}

rules::TolvanePopularityController& AddPopularity(Canvas& canvas) {
    auto& holder = RectTransform::Create(canvas, "Popularity").At(Anchors::TopLeft, {200, -PanelHeight - 210});
    auto& popularity = holder.Object().Add<rules::TolvanePopularityController>();
    popularity._currentPopularityScore = Chip(holder, "Total", "⭐", Ink.WithAlpha(0.6f));
    auto& gain = Label(holder, "Gain", "", 72, Green);
    auto& loss = Label(holder, "Loss", "", 72, Red);
    gain.At({90, -125});
    loss.At({90, -125});
    popularity._positiveScore = gain;
    popularity._negativeScore = loss;
    // Plays one label over 1.4 seconds: it pops to full size by 0.25, rises 70 by 1.2, shrinks
    // from 1.1 and ends switched off. The name must be that of a child of the holder.
    const auto pop = [](const char* name) {
        return Clip(1.4f)
            .Active(name, {{0, true}, {1.4f, false}})
            .Offset(name, {{0, {0, 0, 0}}, {1.2f, {0, 70, 0}, Ease::OutQuad}})
            .Scale(name, {{0, 0.f}, {0.25f, 1.f, Ease::OutBack}, {1.1f, 1.f}, {1.4f, 0.f}})
            .Share();
    };
    // The resting state turns both labels off, as they share one place and would otherwise lie
    // over each other.
    static const ClipPtr quiet = Clip(0.01f).Active("Gain", {{0, false}}).Active("Loss", {{0, false}}).Share();
    static const ClipPtr gained = pop("Gain"), lost = pop("Loss");
    popularity.FeedbackAnimator = holder.Object()
                                      .Add<Animator>()
                                      .State("Quiet", quiet)
                                      .On("Gain", gained)
                                      .Then("Quiet")
                                      .On("Loss", lost)
                                      .Then("Quiet");
    return popularity;
}

rules::TolvaneStatController& AddStat(GameObject& holder, std::string name, std::string emoji, rules::StatType type,
                                      float row, Color color) {
    // Drawn at two thirds of its size: it grows by half as it flies in.
    auto& panel = RectTransform::Create(holder, name).Sized({190, 60});
    Pill(panel, "Back", {190, 60}, Ink.WithAlpha(0.6f)).At({0, 0});
    Emoji(panel, "Icon", std::move(emoji), 44).At({-65, 0});
    const Bar bar = ProgressBar(panel, "Bar", {110, 26}, color, 0.5f);
    bar.frame.At({25, 0});
    auto& stat = panel.Object().Add<rules::TolvaneStatController>();
    stat.StatType = type;
    stat.FillerImage = bar.fill;
    stat.TargetPlaceForStat = {0, -row * 110, 0};
    // Waits 420 to the right of its target at the same height: row 1 goes from {420, -110} to {0,
    // -110}. With the holder 190 in from the right edge, that start lies beyond the screen.
    panel.Object().SetLocalPosition({420, -row * 110, 0});
    panel.Object().SetLocalScale(0.4f);
    panel.Object().SetActive(false);
    return stat;
}

rules::TolvaneCharacterBarController& AddHeadBar(Canvas& canvas, Camera& camera, GameObject& place) {
    auto& holder = RectTransform::Create(canvas, "Over his head").Sized({300, 90});
    // The anchor lives on the outer holder, which stays on, while the inner bar is what gets
    // switched off. It can therefore keep the place up to date even while the bar is hidden.
    Anchor(holder.Object(), camera, canvas, place, holder, {0, 2.3f, 0});
    auto& bar = RectTransform::Create(holder, "Head bar").Sized({300, 90});
    auto& controller = bar.Object().Add<rules::TolvaneCharacterBarController>();
    Pill(bar, "Back", {300, 90}, White).At({0, 0});
    const Bar fill = ProgressBar(bar, "Fill", {180, 40}, Green, 0.5f);
    fill.frame.At({40, 0});
    controller.FillingBarImage = fill.fill;
    const std::pair<const char*, rules::PlayerMode> icons[] = {
        {"😄", rules::PlayerMode::Enjoying}, {"🍔", rules::PlayerMode::Eating}, {"🧼", rules::PlayerMode::Cleaning}};
    // The icons lie on one spot, all switched off, and each is stored with its mode so the rules
    // can pick the one to show.
    for (const auto& [emoji, mode] : icons) {
        auto& icon = Image::Create(bar, std::string("Icon ") + emoji, Colors::Clear).Sized({80, 80});
        icon.At({-100, 0});
        Emoji(icon, "Emoji", emoji, 66);
        icon.Object().SetActive(false);
        controller.BarIcons.push_back({icon, mode});
    }
    bar.Object().SetActive(false);
    return controller;
}

struct Question {
    std::string asker, line, right, wrong;
    bool rightOnLeft;
};

const std::vector<Question>& Questions() {
    static const std::vector<Question> lines = {
        {"glitterqueen", "Why the mask?? 🤔", "Mystery = more fans 😎", "I forgot to shave", true},
        {"dave_from_accounts", "Is that your ex in the background?", "What ex? I'm single 💅", "Yes, hi Karen!", false},
        {"nana_knits", "Say hi to your nana! 👵", "Hi Nana, love you! 💖", "Who's this?", true},
    };
    return lines;
}

rules::TolvaneStreamChatInteraction& AddChat(Canvas& canvas) {
    auto& holder = RectTransform::Create(canvas, "Stream").Stretched();
    auto& chat = holder.Object().Add<rules::TolvaneStreamChatInteraction>();
    auto& live = Pill(holder, "Live", {210, 76}, Red).At(Anchors::Top, {-390, -PanelHeight - 330});
    Label(live, "Label", "● LIVE", 44);
    Loops(live.Object(), ui_clips::Pulse());
    int index = 0;
    for (const Question& question : Questions()) {
        auto& part = RectTransform::Create(holder, "Question " + std::to_string(index)).At(Anchors::Bottom, {0, 560});
        Card(part, "Card", {960, 300}, White).At({0, 150});
        Label(part, "Asker", "@" + question.asker, 44, Violet).At({0, 250});
        Paragraph(part, "Line", question.line, 56).At({0, 160}).Sized({880, 110});
        Button& right = FatButton(part, "Right", question.right, Green, {460, 170});
        Button& wrong = FatButton(part, "Wrong", question.wrong, Pink, {460, 170});
        for (Button* button : {&right, &wrong}) {
            LabelOf(*button).Style.Wrap = true;
            LabelOf(*button).Style.Size = 46;
            LabelOf(*button).BestFit(34);
        }
        // The flag swaps the sides: for the second question it is false, so the right answer goes
        // to 240 and the wrong one to -240.
        right.At({question.rightOnLeft ? -240.f : 240.f, -110});
        wrong.At({question.rightOnLeft ? 240.f : -240.f, -110});
        // The buttons report just right or wrong, not which question they belong to, so the chat
        // has to keep track of the current part itself.
        right.OnClick(&chat, [&chat] { chat.OnClick(true); });
        wrong.OnClick(&chat, [&chat] { chat.OnClick(false); });
        part.Object().SetLocalScale(0);
        // Only the first question starts active, though still at zero scale. ChatParts keeps the
        // order of Questions.
        part.Object().SetActive(index == 0);
        chat.ChatParts.emplace_back(part.Object());
        ++index;
    }
    chat.MaskParticle = OnCanvas(Confetti(holder.Object(), {0, -200, 0}), 300);
    chat.PeaceParticle = OnCanvas(Puff(holder.Object(), {0, -200, 0}, Slate), 300);
    // Otherwise both effects would go off as soon as the stream holder, switched off below, is
    // enabled.
    chat.MaskParticle->PlayOnEnable = chat.PeaceParticle->PlayOnEnable = false;
    holder.Object().SetActive(false);
    return chat;
}

}  // namespace

void LifeSimScene(GameObject& root) {
    const kit::Stage stage(
        root,
        {.from = Vec3(Start.x, 0, Start.y) + FollowOffset, .at = {Start.x, 0, Start.y + 3.2f}, .fieldOfView = 50});
    stage.sun.Object().SetLocalEuler({58, -24, 0});
    stage.camera.TakesTouches = true;
    RenderSettings::Sun = stage.sun;
    // Finishing the plan is costly enough to keep: the result is stored by the plan's address and
    // reused when the scene is built again.
    static Memo<const Plan*, Scenery> sceneries;
    AddPlan(root, Loft(), sceneries.Get(&Loft(), [] { return Loft().Finish(); }));
    root.Child("Stage", {StageAt.x, 0, StageAt.y}).Add<MeshRenderer>(Stage());
    root.Child("Ring light", {SelfieAt.x + 0.55f, 0, SelfieAt.y + 0.6f}).Add<MeshRenderer>(RingLight());

    Canvas& canvas = GameCanvas(root);
    // Fully transparent, there to take touches for the joystick, with room left for the panel and
    // the banner.
    auto& pad = Image::Create(canvas, "Joystick", Colors::Clear).Stretched({0, PanelHeight, 0, BannerHeight});
    auto& joystick = pad.Object().Add<rules::TolvaneInputManager>();
    // Holds a Ref and not a plain reference, so that if the input manager is gone the view gets an
    // empty pose.
    JoystickView(canvas, [stick = Ref(&joystick)] {
        if (!stick) return StickPose{};
        return StickPose{stick->IsHeld(), stick->DpadCenter(), stick->currentDeltaRatio, stick->DpadRadius()};
    });
    Prompt(canvas, "Walk to the ⭐ spots! Stream for fans 📱");

    AddArea(root, "Stage area", StageAt, {2.2f, 2.2f}, rules::AreaType::HappinessArea, Pink);
    AddArea(root, "Selfie area", SelfieAt, {2, 2}, rules::AreaType::SelfieArea, Sky);
    AddArea(root, "Snack area", SnackAt, {3, 1.6f}, rules::AreaType::FoodArea, Gold);

    // The rope across the loft, and what it asks.
    GameObject& rope = root.Child("Rope", {0, 0, RopeZ});
    rope.Child("Look").Add<MeshRenderer>(Rope(9.4f));
    // Solid, unlike the areas' triggers. At 9.6 across a floor of 10 it leaves gaps of 0.2 at the
    // walls, too narrow for a capsule 0.6 wide.
    rope.Add<BoxCollider>(Vec3(9.6f, 2, 0.4f)).Center = {0, 1, 0};
    auto& border = rope.Add<rules::TolvaneBorderBehaviour>();
    border.CurrentRequiredPopularity = RopePrice;
    auto& price = RectTransform::Create(canvas, "Rope price").Sized({300, 100});
    Pill(price, "Back", {300, 100}, Ink.WithAlpha(0.7f)).At({0, 0});
    Emoji(price, "Lock", "🔒⭐", 64).At({-75, 0}).Sized({130, 80});
    border.RequiredPopularity = Label(price, "Price", "", 58, Gold);
    border.RequiredPopularity->At({70, 0});
    // The anchor sits on the canvas and not on the price: with withTarget it switches the price
    // off, and on that same object it would stop running and never switch it back on.
    Anchor(canvas.Object(), stage.camera, canvas, rope, price, {0, 1.6f, 0}).withTarget = true;

    Cast cast;
    auto& character = AddCharacter(root, cast);
    auto& follow = stage.camera.Object().Add<CameraFollow>();
    follow.TargetToFollow = character.Object();
    follow.FollowOffset = FollowOffset;
    follow.SelfieOffset = SelfieOffset;
    follow.Phone = cast.phone;
    character.Camera = stage.camera.Object();
    character._inputManager = joystick;

    auto& stats = RectTransform::Create(canvas, "Stats").At(Anchors::TopRight, {-190, -PanelHeight - 210});
    character.HappinessStat = AddStat(stats, "Happiness", "😄", rules::StatType::Happiness, 0, Pink);
    character.HungerinessStat = AddStat(stats, "Hunger", "🍔", rules::StatType::Hungeriness, 1, Gold);
    character.HygieneStat = AddStat(stats, "Hygiene", "🧼", rules::StatType::Hygiene, 2, Sky);
    // Needs BarCanvas, which AddCharacter has already set.
    character.TolvaneCharacterBarController = AddHeadBar(canvas, stage.camera, *character.BarCanvas);
    AddPopularity(canvas);
    auto& chat = AddChat(canvas);
    character.ChatInteraction = chat;

    // Fans, and where they may stand around the selfie spot: one place fewer than there are fans.
    const Fan fans[] = {
        {cast::Lola, {-1.4f, -6.5f}, 0, true}, {cast::Mei, {-2.6f, 0.6f}, 40}, {cast::Chad, {2.4f, -4.2f}, -30}};
    // The seated fan at {-1.4, -6.5} is on the sofa that Loft puts at {-1.4, -6.8}, so the two
    // have to move together.
    for (const Fan& fan : fans) AddFollower(root, fan);
    for (const Vec2 at : {Vec2{2.3f, -0.6f}, Vec2{2.4f, -2.4f}}) {
        GameObject& place = root.Child("Fan place", {at.x, 0, at.y});
        place.Tag = "Finish";
        auto& touch = place.Add<SphereCollider>(0.25f);
        // Level with the middle of a fan's capsule, so a fan standing at this place overlaps the
        // small trigger.
        touch.Center = {0, 0.8f, 0};
        touch.IsTrigger = true;
        chat.FollowerTransforms.emplace_back(place);
    }
}

}  // namespace content
