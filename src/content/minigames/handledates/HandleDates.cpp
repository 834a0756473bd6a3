/*
 * Builds a party game in which a playboy is steered with an on-screen stick from date to date and
 * picks between a right and a wrong answer at each exchange. Stage, canvas, chat panel and
 * question bubble are made once and stay. Each party is a template that builds its own people and
 * scenery and borrows the lasting camera, sun and question list, so it has to reset those when it
 * starts. A date's talk is split on building: answers go to the meeting spot, questions to a
 * component that follows the panel's progress and shows the matching one.
 */
#include "content/minigames/handledates/HandleDates.h"

#include "content/kit/Joystick.h"
#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/minigames/handledates/Parties.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/handledates/HandleDatesMinigameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
using namespace dates;
namespace rules = MiniGames::HandleDates_Minigame::HandleDates_Scripts;

// Seen from the playboy, the camera is 10.5 up and 8.2 to the south. The stage, the level's
// opening view and the follower share this offset, so the view needn't jump when one takes over
// from another.
const Vec3 FollowOffset{0, 10.5f, -8.2f};
/// From the spot, the date stands this far north.
constexpr float SpotGap = 1.25f;

/// Puts the camera behind the playboy of the level that has just been made.
struct PartyCamera : Component {
    Ref<Camera> camera;
    Ref<Light> sun;
    Ref<GameObject> playboy;

    // The three refs are used without a test, so they have to be set before this runs. A fresh
    // Light supplies the sun's resting colour.
    void OnEnable() override {
        // A disco of an earlier try may have left it coloured.
        sun->SetColor(Light().Tint);
        // The camera aims at a point 4.5 ahead of him, so that more of the party shows than what
        // lies behind. With him at {0, 0, -3} it stands at {0, 10.5, -11.2} and looks at {0, 0,
        // 1.5}.
        const Vec3 at = playboy->Position();
        camera->Object()
            .SetPosition(at + FollowOffset)
            .SetRotation(Math::LookRotation(-FollowOffset + Vec3(0, 0, 4.5f)));
    }
};

/// Shows what the date of the running meeting asks, over the answers.
struct DateLines : Component {
    Ref<rules::HandleDatesChatInteractionController> panel;
    Ref<Text> line;
    Ref<GameObject> bubble;
    /// Of each meeting spot, what is asked before each exchange.
    std::vector<std::pair<Ref<rules::HandleDatesMeetArea>, std::vector<std::string>>> lines;

    void OnLateUpdate() override {
        // The panel starts at scale 0, so the bubble waits until it is more than 0.6 open and goes
        // again once it shrinks back or the chat is finished.
        const bool shown = !panel->IsFinished && panel->ChatParent->LocalScale().x > 0.6f;
        std::string said;
        for (const auto& [spot, asked] : lines) {
            // The panel's count is one ahead of the index: 1 gives the first question, 0 gives -1
            // and so none, and a count past the last question is dropped as well. The spots belong
            // to a level while this component doesn't, hence the test of the ref.
            const int part = panel->_currentChatPart - 1;
            if (spot && spot->Waiting && part >= 0 && part < std::ssize(asked)) said = asked[part];
        }
        // Text and visibility are written only on a change. With nothing to ask, the old text
        // stays in place and just the bubble is hidden.
        if (shown && !said.empty() && line->GetText() != said) line->SetText(said);
        if (bubble->ActiveSelf() != (shown && !said.empty())) bubble->SetActive(shown && !said.empty());
    }
};

/// Puts the right answer above or below, as the exchange's text falls, so that no side is always right.
struct AnswerSides : Component {
    Ref<rules::HandleDatesChatInteractionController> panel;
    Ref<RectTransform> positive, negative;
    std::string shownFor;

    // Moves the buttons only when the right answer's text changes, so they hold still during an
    // exchange. An even hash puts the right answer at y 100 and the wrong one at -100, an odd one
    // swaps them, and within one run the same text gets the same place. Buttons 180 high and 200
    // apart leave a gap of 20. An empty text equals the initial shownFor, so nothing is placed
    // before the first exchange.
    void OnLateUpdate() override {
        const std::string& text = panel->_positiveText->GetText();
        if (text == shownFor) return;
        shownFor = text;
        const bool above = std::hash<std::string>{}(text) % 2 == 0;
        positive->At({0, above ? 100.f : -100.f});
        negative->At({0, above ? -100.f : 100.f});
    }
};

// What a party borrows from the stage. These objects outlast the level, so changes made to them
// have to be undone by the next one.
struct Shared {
    Ref<Camera> camera;
    Ref<Light> sun;
};

MeshPtr HeartSign() {
    // The pink heart is smaller but thicker than the white one, so the white shows as a rim around
    // it.
    static const MeshPtr mesh = MeshBuilder()
                                    .Extrude({{0, 0, 0}, {0, 0, 0}, Vec3(0.72f)}, HeartOutline(), 0.06f, White)
                                    .Extrude({{0, 0.02f, 0}, {0, 0, 0}, Vec3(0.6f)}, HeartOutline(), 0.14f, Pink)
                                    .Build();
    return mesh;
}

MeshPtr SpotRing() {
    // The disc's top is at 0.015 + 0.015 = 0.03, and the heart is laid flat just above it at
    // 0.035, so that it isn't lost in the disc. Detail drops back to 1 for the heart, which needs
    // no round tube.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(3)
                                    .Torus({{0, 0.05f, 0}}, 0.78f, 0.08f, Pink)
                                    .Cylinder({{0, 0.015f, 0}}, 0.76f, 0.03f, Lighten(Pink, 0.55f))
                                    .Detail(1)
                                    .Extrude({{0, 0.035f, 0}, {90, 0, 0}, Vec3(0.32f)}, HeartOutline(), 0.01f, Pink)
                                    .Build();
    return mesh;
}

MeshPtr RoseStand() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(4)
                                    .Torus({{0, 0.04f, 0}}, 0.6f, 0.06f, Gold)
                                    .Cylinder({{0, 0.015f, 0}}, 0.58f, 0.03f, Lighten(Gold, 0.6f))
                                    .Cylinder({{0, 0.06f, 0}}, 0.3f, 0.08f, White)
                                    .Cylinder({{0, 0.4f, 0}}, 0.08f, 0.7f, White)
                                    .Cylinder({{0, 0.77f, 0}}, 0.26f, 0.07f, Gold)
                                    .Build();
    return mesh;
}

MeshPtr DiscoBall() {
    // The cord is 6 long and centred at 3.3, so it begins at 0.3, right at the top of the ball,
    // and runs up out of the picture.
    static const MeshPtr mesh =
        MeshBuilder().Detail(3).Sphere({}, 0.3f, Lighten(Slate, 0.5f)).Cylinder({{0, 3.3f, 0}}, 0.015f, 6, Ink).Build();
    return mesh;
}

rules::HandleDatesPlayboyController& AddPlayboy(GameObject& level, const Party& party) {
    GameObject& object = level.Child("Playboy", {party.playboy.x, 0, party.playboy.y});
    // He starts kinematic. With rotation frozen on each axis and position on y, a push can't tip
    // him or lift him off the floor, and without friction he slides along walls instead of
    // sticking to them.
    auto& body = object.Add<Rigidbody>();
    body.UseGravity = false;
    body.FreezeRotation = glm::bvec3(true);
    body.FreezePosition = {false, true, false};
    body.Friction = 0;
    body.IsKinematic = true;
    object.Add<CapsuleCollider>(0.3f, 1.6f).Center = {0, 0.8f, 0};

    // A person faces the camera unless turned, as the dates do. The half turn makes him look
    // north, towards them.
    const Person man = Person(object, cast::Mike, "Body").Turned(180);
    const Prop rose(object, "Flower", props::Rose());
    man.Holding(rose.Object());
    rose.Object().SetLocalScale(1.6f).SetActive(false);
    man.Animator().While("Walk", clips::Walk()).LoopOn("Dance", clips::Dance()).State("Hit", clips::Fall());
    // The trigger is wired from Idle and from Walk, so a slap fells him whether he stands or is
    // still in stride.
    man.Animator().WhenTrigger("Idle", "Slapped", "Hit").WhenTrigger("Walk", "Slapped", "Hit");

    auto& playboy = object.Add<rules::HandleDatesPlayboyController>();
    playboy._body = body;
    playboy._playerAnimator = man.Animator();
    playboy._flower = rose.Object();
    playboy.EyeViewTransform = object.Child("Eyes", {0, 1.62f, 0});
    playboy.BodyMesh = man.Object();
    return playboy;
}

// The spot lies SpotGap south of the date: a date at {2, 5} gets its spot at z 3.75. The sign adds
// the gap again and so floats above the date at z 5, and the slap focus is halfway between, at
// 4.375. The partner is a child of the level, not of the spot, and is placed by date.at directly.
rules::HandleDatesMeetArea& AddDate(GameObject& level, const Date& date, int index, DateLines& lines) {
    GameObject& spot = level.Child("Spot " + std::to_string(index), {date.at.x, 0, date.at.y - SpotGap});
    auto& area = spot.Add<rules::HandleDatesMeetArea>();
    spot.Add<BoxCollider>(Vec3(1.2f, 2, 1.2f)).IsTrigger = true;
    // Finds the collider added just above and raises its centre, so that the box of height 2
    // stands on the floor.
    spot.GetOrAdd<BoxCollider>().Center = {0, 1, 0};
    spot.Child("Ring").Add<MeshRenderer>(SpotRing()).CastsShadow = false;
    GameObject& sign = spot.Child("Sign", {0, 3, SpotGap});
    sign.Child("Heart").Add<MeshRenderer>(HeartSign());
    // The first and last keys are alike, so the loop has no seam. The path is relative to the
    // sign, which lets one static clip serve each date.
    static const ClipPtr bob = Clip(1.6f)
                                   .Position("Heart", {{0, {0, 0, 0}}, {0.8f, {0, 0.2f, 0}}, {1.6f, {0, 0, 0}}})
                                   .Rotation("Heart", {{0, {0, -25, 0}}, {0.8f, {0, 25, 0}}, {1.6f, {0, -25, 0}}})
                                   .Share();
    Loops(sign, bob);
    area.Sign = sign;
    area.SlapViewFocusCenter = spot.Child("Slap focus", {0, 1.3f, SpotGap / 2});

    const Person partner = Person(level, date.look, "Date " + std::to_string(index)).At({date.at.x, 0, date.at.y});
    auto& behaviour = partner.Object().Add<rules::HandleDatesPartnerBehaviour>();
    behaviour.EyeViewHeight = partner.Object().Child("Eyes", {0, 1.5f, 0});
    behaviour.LookAtTransform = partner.Object().Child("Chest", {0, 1.3f, 0});
    // The cue calls InvokeOnSlap at the moment of impact, not when the clip starts, so what hangs
    // on it keeps time with the hand. After the slap the animator goes on into the Angry loop.
    behaviour.PartnerAnimator =
        partner.Doing(clips::Nervous())
            .Animator()
            .LoopOn("Excited", clips::Swoon())
            .On("Slap", clips::Slap(),
                {Cue(clips::SlapImpact, behaviour, &rules::HandleDatesPartnerBehaviour::InvokeOnSlap)})
            .Then("Angry")
            .Loop("Angry", clips::Fume());
    behaviour.LoveParticle = Continuous(Hearts(partner.Object(), {0, 2, 0}), 0);
    // Stopped as soon as it is made, so no hearts rise until something starts them.
    behaviour.LoveParticle->Stop();
    behaviour.HeartBrokenParticle = Puff(partner.Object(), {0, 1.7f, 0}, Red);
    area.PartnerBehaviour = behaviour;

    std::vector<std::string> asked;
    // Both lists are filled in one pass, so entry n of the answers belongs to entry n of the
    // questions. DateLines relies on that when it turns the panel's count into a question;
    // skipping an entry in one list would shift the talk.
    for (const Exchange& exchange : date.talk) {
        area.ChatSpeeches.push_back({exchange.right, exchange.wrong});
        asked.push_back(exchange.line);
    }
    lines.lines.emplace_back(area, std::move(asked));
    return area;
}

void AddGuest(GameObject& level, const Guest& guest) {
    const Person person = Person(level, guest.look, "Guest").At({guest.at.x, 0, guest.at.y}).Turned(guest.turned);
    auto& npc = person.Object().Add<rules::HandleDatesNPCBehaviour>();
    npc._animator = person.Animator();
    npc.StartingStyle = guest.sitting ? rules::StartingStyle::Sitting : rules::StartingStyle::Standing;
    npc.IdleAnims = {clips::Dance(), clips::Clap(), clips::Talk(), clips::Laugh(), clips::Cheer()};
    person.Animator().While("Sit", clips::Sit());
}

void AddRose(GameObject& level, Vec2 at) {
    GameObject& gift = level.Child("Rose", {at.x, 0, at.y});
    auto& rose = gift.Add<rules::HandleDatesSpecialGift>();
    rose.IsHavingStand = true;
    rose.Stand = gift.Child("Stand");
    rose.Stand->Add<MeshRenderer>(RoseStand());
    // The stand's top is at 0.77 + 0.035 = 0.805, so the flower hovers just above it. The spin
    // turns a child, which leaves Flower's own rotation alone.
    rose.Rose = gift.Child("Flower", {0, 0.82f, 0});
    rose.Rose->Child("Spin").SetLocalScale(3).Add<MeshRenderer>(props::Rose());
    static const ClipPtr spin = Clip(2).Rotation("Flower/Spin", {{0, {0, 0, 0}}, {2, {0, 360, 0}}}).Share();
    gift.Add<Animator>().Loop("Idle", spin);
    Continuous(Sparkles(gift, {0, 1.3f, 0}, Pink), 4);
    rose.PickUpParticleEffect = gift.Child("Picked").SetActive(false);
    Automatic(Hearts(*rose.PickUpParticleEffect, {0, 1, 0}));
    auto& touch = gift.Add<SphereCollider>(0.5f);
    // The sphere reaches from 0.3 to 1.3 above the floor. As a trigger it notices a touch without
    // standing in the way.
    touch.Center = {0, 0.8f, 0};
    touch.IsTrigger = true;
}

// `make` runs once here for the name and again for each build, so a new try starts from fresh
// party data. The lambda copies its captures because it runs after this function has returned.
Template<rules::HandleDatesLevelManager> Level(Party (*make)(), Shared shared, Ref<DateLines> lines) {
    return {make().name, [=](GameObject& root) -> rules::HandleDatesLevelManager& {
                const Party party = make();
                auto& level = root.Add<rules::HandleDatesLevelManager>();
                // Keyed by the plan's pointer, so Finish runs once for a plan and later tries
                // reuse the result.
                static Memo<const Plan*, Scenery> sceneries;
                AddPlan(root, *party.plan, sceneries.Get(party.plan, [&] { return party.plan->Finish(); }));
                level.PlayboyController = AddPlayboy(root, party);
                // The list lives on the game's root and outlasts a level, so it is emptied before
                // the dates are added. Otherwise the spots of earlier tries would pile up in it.
                lines->lines.clear();
                for (int i = 0; i < std::ssize(party.dates); ++i)
                    level.MeetAreas.push_back(AddDate(root, party.dates[i], i, *lines));
                for (const Guest& guest : party.guests) AddGuest(root, guest);
                AddRose(root, party.rose);
                // The disco colours the stage's own sun and not a light of this level, which is
                // why PartyCamera resets the tint.
                if (party.disco) {
                    level.IsHavingDiscoLight = true;
                    GameObject& ball = root.Child("Disco ball", {0, 4.2f, 0.6f});
                    ball.Add<MeshRenderer>(DiscoBall());
                    Loops(ball, Clip(4).Rotation("", {{0, {0, 0, 0}}, {4, {0, 360, 0}}}).Share());
                    auto& disco = ball.Add<rules::DiscoLightBehaviour>();
                    disco.DiscoLight = shared.sun;
                    level.DiscoLightBehaviour = disco;
                }
                // Has to come after AddPlayboy, as it takes the object to aim at from the level's
                // controller.
                auto& staging = root.Add<PartyCamera>();
                staging.camera = shared.camera;
                staging.sun = shared.sun;
                staging.playboy = level.PlayboyController->Object();
                return level;
            }};
}

rules::HandleDatesChatInteractionController& AddPanel(Canvas& canvas, DateLines& lines) {
    auto& panel = canvas.Object().Add<rules::HandleDatesChatInteractionController>();
    auto& chat = RectTransform::Create(canvas, "Chat").At(Anchors::Bottom, {0, 470});
    chat.Object().SetLocalScale(0);
    panel.ChatParent = chat.Object();

    // Neither button is placed here: AnswerSides moves them apart when the first text arrives.
    Button& right = FatButton(chat, "Right", "", Green, {940, 180});
    Button& wrong = FatButton(chat, "Wrong", "", Pink, {940, 180});
    right.OnClick(&panel, [&panel] { panel.OnClick(true); });
    wrong.OnClick(&panel, [&panel] { panel.OnClick(false); });
    panel._positiveText = LabelOf(right);
    panel._negativeText = LabelOf(wrong);
    // Long answers wrap and may shrink from 56 to 40 to stay inside their button of 940 by 180.
    for (Text* label : {panel._positiveText.Get(), panel._negativeText.Get()}) {
        label->Style.Wrap = true;
        label->Style.Size = 56;
        label->BestFit(40);
    }
    auto& sides = chat.Object().Add<AnswerSides>();
    sides.panel = panel;
    sides.positive = right.Object().Get<RectTransform>();
    sides.negative = wrong.Object().Get<RectTransform>();

    static const SpritePtr heart = sprites::Heart(), video = sprites::VideoBadge();
    Button& rose = IconButton(chat, "Rose", heart, White, 170);
    rose.At({360, 330});
    Label(rose, "Give", "Give 🌹", 46).At({0, -112});
    rose.OnClick(&panel, [&panel] { panel.OnSpecialButtonClicked(); });
    panel.SpecialButton = rose.Object();
    panel.SpecialButtonIcon = FaceOf(rose).Find("Icon")->Get<Image>();
    panel.LoveIcon = heart;
    panel.RewardedIcon = video;
    panel.LoveParticlesParent = rose.Object().Child("Hearts").SetActive(false);
    OnCanvas(Continuous(Hearts(*panel.LoveParticlesParent), 4), 240);
    Loops(FaceOf(rose), ui_clips::Pulse());

    const Bubble bubble = SpeechBubble(canvas, "Asks", "", {900, 170}, 0);
    bubble.body.At(Anchors::Top, {0, -440});
    bubble.body.Object().SetActive(false);
    // DateLines uses these refs in its late update without a test, so they are filled in before it
    // first runs.
    lines.panel = panel;
    lines.line = bubble.text;
    lines.bubble = bubble.body.Object();
    return panel;
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::HandleDatesMinigameManager>();
    game._gameType = MiniGameTypes::HandleDates;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, {.from = FollowOffset, .at = {0, 0, 4.5f}, .fieldOfView = 50});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    stage.sun.Object().SetLocalEuler({58, -24, 0});
    game._useCustomShadowDistance = true;
    // The camera is about 16.5 from the point on the ground it looks at (10.5 down, 12.7 ahead),
    // so 24 keeps shadows some way beyond the middle of the view.
    game._customShadowDistance = 24;
    auto& follower = stage.camera.Object().Add<rules::HandleDatesCameraFollower>();
    follower.FollowOffset = FollowOffset;
    follower.FollowSpeed = 5;
    follower.MeetingPartnerOffset = {0.35f, 1.75f, -1.2f};
    // Not too far aside, so that a slap by a side wall is still seen from inside the room.
    follower.SlapViewOffset = {1.4f, 3.4f, -3.6f};

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    // The image is clear and serves as the area to touch; the stick that is seen comes from
    // JoystickView. The margins keep it off the panel and the banner.
    auto& pad = Image::Create(canvas, "Joystick", Colors::Clear).Stretched({0, PanelHeight, 0, BannerHeight});
    auto& joystick = pad.Object().Add<rules::HandleDatesInputManager>();
    game._inputManager = joystick;
    // The callback holds a Ref, so once the input manager is gone it gives a resting pose instead
    // of reading a dead object.
    JoystickView(canvas, [stick = Ref(&joystick)] {
        if (!stick) return StickPose{};
        return StickPose{stick->IsHeld(), stick->DpadCenter(), stick->currentDeltaRatio, stick->DpadRadius()};
    });
    Prompt(canvas, "Walk to each date 💕 and charm them!");
    auto& lines = root.Add<DateLines>();
    game._chatInteractionController = AddPanel(canvas, lines);

    const Shared shared{stage.camera, stage.sun};
    // Both parties write to the same DateLines, which holds the questions of the level built last.
    game._levels = {Level(GardenParty, shared, lines), Level(ClubNight, shared, lines)};
    return game;
}

}  // namespace

Template<MiniGameManager> HandleDates() {
    return {"HandleDates", Assemble};
}

}  // namespace content
