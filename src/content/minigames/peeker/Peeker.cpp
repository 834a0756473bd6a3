/*
 * Builds a café scene where the player holds the screen to make Lola peek past her date, who keeps
 * lowering his menu. Assemble creates the rules component and fills its fields with the camera,
 * widgets and actors made here. Reginald's animator sets the rhythm: the clips chained by
 * DirectWatcher carry cues that send his looks to a relay and update the badge. Staging works the
 * other way, reading the rules each frame to drive Lola, the catch label and Reginald's ending.
 * Strings tie clips, cues and states together, so a renamed object or state must change
 * everywhere.
 */
#include "content/minigames/peeker/Peeker.h"

#include "content/kit/Kit.h"
#include "content/kit/people/Pose.h"
#include "engine/motion/Tween.h"
#include "minigames/peeker/PeekerMinigameManager.h"

namespace content {
namespace {

namespace rules = MiniGames::Peeker_Minigame::Peeker_Scripts;
using namespace kit;
using namespace kit::palette;
using Relay = Utilities::AnimEventTriggerDetector;

// Lola dines with Reginald, who reads the menu, and peeks at Chad at the bar behind him.
const Vec3 CameraAt{0.4f, 1.95f, -2.75f};
// Meeting is used twice: as the finish point given to the rules and, raised by 0.6, as the place
// where the confetti starts.
const Vec3 DateFace{0.05f, 1.12f, 0.7f}, PeekAt{0.8f, 1.38f, 1.8f}, Meeting{0.95f, 1.3f, 1.2f};
// Heights of the menu prop in the watcher's clips. Each clip starts at the height where the one
// before it in the cycle ends, so the menu doesn't jump between states.
const Vec3 MenuUp{0, 1.22f, 0.34f}, MenuHalf{0, 1.06f, 0.38f}, MenuDown{0, 0.9f, 0.42f};

/// How long Reginald reads between looks, in turn. The first read leaves time to learn the hold.
constexpr float Reads[] = {3.6f, 2.3f, 3.1f, 1.9f, 2.8f};
// SeesAt falls inside the glance, so the player has one second between "LookingUp" and "LookUp" to
// let go. The glance then runs 0.1 s more before the stare takes over.
constexpr float GlanceSeconds = 1.1f, SeesAt = 1, StareSeconds = 1.5f, FailedAt = 1.8f;

/// What the watcher's face says, on the badge at the top.
struct WatcherMood {
    const char* emoji;
    const char* words;
};
// These have to stay at namespace scope, because the badge cues keep references to them for as
// long as the clips exist.
constexpr WatcherMood Reading{"📖", "Reading..."}, Glancing{"🤨", "Hmm?!"}, Staring{"😠", "LOOKING!"},
    Furious{"🤬", "BUSTED!"};

/// The badge that shows what the watcher is doing, for when he is out of sight.
struct Badge {
    Ref<Text> face, words;
    Ref<Image> disc;

    void Show(const WatcherMood& mood, Color color) const {
        face->SetText(mood.emoji);
        words->SetText(mood.words);
        disc->SetColor(color);
        // Drops a pop still running from the previous mood, so that two tweens don't pull at the
        // same scale.
        Tween::CancelOn(disc);
        disc->Object().SetLocalScale(1.25f);
        Tween::Scale(disc, Vec3(1), 0.25f).SetEase(Ease::OutBack).IgnoreTimeScale();
    }
};

/// What the faces do about the rules' state: Lola turns to look while the player peeks, and a catch gets a flash.
class Staging : public Component {
public:
    Ref<rules::PeekerMinigameManager> game;
    Ref<Animator> lola, reginald;
    Ref<Text> caught;

protected:
    void OnUpdate() override {
        // Lola's "Peeking" state follows this flag, so it is refreshed every frame rather than on
        // a change.
        lola->SetBool("Peeking", game->IsPeeking());
        // He never finds out.
        if (game->IsWon() && reginald->CurrentState() != "Oblivious") reginald->CrossFade("Oblivious");
        // A finished game that wasn't won is a loss. Checking the current state first keeps the
        // crossfade from restarting on each frame after she has got there.
        if (game->IsFinished() && !game->IsWon() && lola->CurrentState() != "Busted") lola->CrossFade("Busted");
        if (game->IsFinished()) caught->Object().SetActive(false);
        // The flash is driven by a change in the count, so one catch gives one flash however many
        // frames pass before the next.
        if (game->FailCount() == _seenCatches) return;
        // Stored before the finished check below, so a catch that ends the game is still counted
        // as seen but shows no label; "BUSTED!" takes its place.
        _seenCatches = game->FailCount();
        if (game->IsFinished()) return;
        caught->Object().SetActive(true).SetLocalScale(0.3f);
        // A second catch can come while the first label is still up. Without this the first one's
        // hide, due after 1.6 s, would cut the new label short.
        Tween::CancelOn(caught);
        Tween::Scale(caught, Vec3(1), 0.3f).SetEase(Ease::OutBack);
        Tween::Delay(caught, 1.6f, [label = caught] { label->Object().SetActive(false); });
    }

private:
    int _seenCatches = 0;
};

// Shows a label that was built inactive, growing it from 0.3 to full size with a slight overshoot.
void Pop(Text& label) {
    label.Object().SetActive(true).SetLocalScale(0.3f);
    Tween::Scale(label, Vec3(1), 0.35f).SetEase(Ease::OutBack);
}

// Makes a cue that passes the key to the relay when the clip reaches the given second. The key is
// plain text, so a misspelt one still compiles.
Cue Send(float at, Relay& relay, const char* key) {
    return {at, relay, &Relay::OnAnimEvent, std::string(key)};
}

// The badge is captured by value, which copies just its references, but the mood is captured by
// reference and so must outlive the clip. Pass one of the constants above, not a temporary.
Cue Shows(float at, const Badge& badge, const WatcherMood& mood, Color color) {
    return {at, Action(badge.disc.Get(), [badge, &mood, color] { badge.Show(mood, color); })};
}

// clang-format off
const Arm Holding{60, 14, 74, -28}, Peering{44, 14, 66, -28}, Lowered{26, 16, 58, -24};

// Starts with the menu down, where a stare leaves it, and ends with it up, where a glance begins.
// The nod comes at 60% of the length: 2.16 s into a 3.6 s read, 1.14 s into a 1.9 s one. A read
// must last longer than about 0.67 s, or the nod would come before the 0.4 s key.
Clip Read(float seconds) {
    const Pose reading = Pose{.chest = {4, 0, 0}, .head = {10, 0, 0}, .left = Holding, .right = Holding}.Seated();
    const Pose nodding = Pose{.chest = {3, 3, 0}, .head = {14, 6, 3}, .left = Holding, .right = Holding}.Seated();
    const Pose settling = Pose{.chest = {-4, 0, 0}, .head = {-6, 0, 0}, .left = Lowered, .right = Lowered}.Seated();
    return Perform({{0, settling}, {0.4f, reading, Ease::OutBack}, {seconds * 0.6f, nodding}, {seconds, reading}},
                   Expression::Happy)
        .Position("Menu", {{0, MenuDown}, {0.4f, MenuUp, Ease::OutBack}, {seconds, MenuUp}});
}

// The menu sinks to half by 0.45 s and waits there as the warning, then drops fully at 1 s. That
// last key is written as a literal but has to agree with SeesAt, or he would seem to see through
// the menu. The clip is built once and shared by all the glance states.
ClipPtr Glance() {
    static const ClipPtr clip = [] {
        const Pose reading = Pose{.chest = {4, 0, 0}, .head = {10, 0, 0}, .left = Holding, .right = Holding}.Seated();
        const Pose peering = Pose{.chest = {0, 0, 0}, .head = {-2, -8, -6}, .left = Peering, .right = Peering}.Seated();
        const Pose looking = Pose{.chest = {-5, 0, 0}, .head = {-7, 0, 4}, .left = Lowered, .right = Lowered}.Seated();
        return Perform({{0, reading}, {0.45f, peering, Ease::OutBack}, {0.8f, peering}, {1, looking, Ease::OutBack},
                        {GlanceSeconds, looking}}, Expression::Smug)
            .Position("Menu", {{0, MenuUp}, {0.45f, MenuHalf, Ease::OutBack}, {0.8f, MenuHalf},
                               {1, MenuDown, Ease::InQuad}})
            .Share();
    }();
    return clip;
}

// Begins and ends in the pose that closes the glance. The menu track holds still for the whole
// length, which pins the prop down during the stare.
ClipPtr Stare() {
    static const ClipPtr clip = [] {
        const Pose looking = Pose{.chest = {-5, 0, 0}, .head = {-7, 0, 4}, .left = Lowered, .right = Lowered}.Seated();
        const Pose leaning = Pose{.chest = {6, 0, 0}, .head = {-10, 0, -4}, .left = Lowered, .right = Lowered}.Seated();
        return Perform({{0, looking}, {0.5f, leaning}, {StareSeconds, looking}}, Expression::Angry)
            .Position("Menu", {{0, MenuDown}, {StareSeconds, MenuDown}})
            .Share();
    }();
    return clip;
}

// Can cut in on any state of the cycle, so its first key puts the menu down whatever its height
// was. The pointing pose is held until FailedAt, the moment at which the "Failed" cue is sent.
ClipPtr Outrage() {
    static const ClipPtr clip = [] {
        const Pose slam = Pose{.chest = {14, 0, 0}, .head = {-4, 0, 0}, .left = {40, 18, 30}, .right = {40, 18, 30},
                               .stretch = 0.95f}.Seated();
        const Pose point = Pose{.shift = {0, 0.05f, 0}, .chest = {-6, 0, 0}, .head = {-10, 0, 0},
                                .left = {20, 40, 90, -60}, .right = {95, 8, 4}, .stretch = 1.04f}.Seated();
        return Perform({{0, slam}, {0.25f, slam}, {0.55f, point, Ease::OutBack}, {FailedAt, point}}, Expression::Angry)
            .Position("Menu", {{0, MenuDown}, {0.2f, MenuDown - Vec3(0, 0.05f, 0), Ease::InQuad}})
            .Share();
    }();
    return clip;
}

ClipPtr Peek() {
    static const ClipPtr clip = Sway(1.2f,
        Pose{.chest = {0, 18, 0}, .head = {-6, 46, 4}, .left = {18, 8, 42, -20}, .right = {20, 10, 60, -30}}.Seated(),
        Pose{.chest = {0, 20, 2}, .head = {-8, 50, 8}, .left = {18, 8, 42, -20}, .right = {20, 10, 64, -30}}.Seated(),
        Expression::InLove).Share();
    return clip;
}

ClipPtr WaveSeated() {
    static const ClipPtr clip = Sway(0.55f,
        Pose{.chest = {0, 24, 4}, .head = {-6, 44, -6}, .left = {18, 8, 42, -20}, .right = {10, 105, 20, 90}}.Seated(),
        Pose{.chest = {0, 24, 6}, .head = {-6, 44, -3}, .left = {18, 8, 42, -20}, .right = {10, 110, 70, 90}}.Seated(),
        Expression::Joyful).Share();
    return clip;
}

ClipPtr Hide() {
    static const ClipPtr clip = Sway(0.5f,
        Pose{.chest = {16, -6, 0}, .head = {18, -10, 0}, .left = {72, -4, 118, -18}, .right = {72, -4, 118, -18}}.Seated(),
        Pose{.chest = {18, 6, 0}, .head = {20, 10, 0}, .left = {74, -4, 120, -18}, .right = {74, -4, 120, -18}}.Seated(),
        Expression::Crying).Share();
    return clip;
}

// Chad stands at the bar, so unlike the other sways here these poses aren't passed through Seated,
// and they set a leg themselves.
ClipPtr Lean() {
    static const ClipPtr clip = Sway(2.2f,
        {.hips = {0, 0, 4}, .chest = {0, 0, -6}, .head = {0, -6, 6}, .left = {10, 40, 100, 40}, .right = {20, 12, 96, -30},
         .rightLeg = {12, 14, -6, 0}},
        {.hips = {0, 0, 5}, .chest = {-3, 0, -7}, .head = {-4, -2, 9}, .left = {10, 42, 104, 40},
         .right = {22, 12, 104, -30}, .rightLeg = {12, 14, -6, 0}}, Expression::Smug).Share();
    return clip;
}
// clang-format on

/// Reads, glances and stares in turn, for ever; "Fail" interrupts whatever he is doing.
void DirectWatcher(Animator& reginald, Relay& relay, const Badge& badge, Text& lost) {
    const int turns = int(std::size(Reads));
    // The chain runs Idle, Glance 0, Stare 0, Read 1, Glance 1 and so on to Stare 4, which leads
    // to Read 0 and from there back to Glance 0. By clip lengths a full round takes 26.7 s: 13.7 s
    // of reading and five times 2.6 s of glancing and staring.
    for (int i = 0; i < turns; ++i) {
        const std::string n = std::to_string(i);
        std::vector<Cue> reading{Shows(0.35f, badge, Reading, Green)};
        // The opening read follows no stare, so it has no look to end and sends nothing. The later
        // ones put "LookDown" at the front, which keeps the cues in order of time.
        if (i > 0) reading.insert(reading.begin(), Send(0, relay, "LookDown"));
        reginald.State(i == 0 ? "Idle" : "Read " + n, Read(Reads[i]).Share(), std::move(reading))
            .Then("Glance " + n)
            .State("Glance " + n, Glance(),
                   {Send(0, relay, "LookingUp"), Shows(0, badge, Glancing, Gold), Send(SeesAt, relay, "LookUp"),
                    Shows(SeesAt, badge, Staring, Red)})
            .Then("Stare " + n)
            .State("Stare " + n, Stare())
            .Then(i + 1 < turns ? "Read " + std::to_string(i + 1) : "Read 0");
    }
    // A second state for the first read, entered from the last stare. Unlike "Idle" it has to send
    // "LookDown", otherwise the look begun in the last glance would have no end.
    reginald.State("Read 0", Read(Reads[0]).Share(), {Send(0, relay, "LookDown"), Shows(0.35f, badge, Reading, Green)})
        .Then("Glance 0");
    // Has no relay cues and no next state, so once Staging moves him here he reports no more
    // looks.
    reginald.Loop("Oblivious", Read(Reads[0]).Share(), {Shows(0, badge, Reading, Green)});
    // The label pops at 0.3 s, just after the slam, and "Failed" goes out at 1.8 s, so the outrage
    // plays through before that event.
    reginald.On("Fail", Outrage(),
                {Shows(0, badge, Furious, Red), Cue(0.3f, Action(&lost, [&lost] { Pop(lost); })),
                 Send(FailedAt, relay, "Failed")});
}

Badge AddBadge(Canvas& canvas) {
    auto& card = Card(canvas, "Watcher", {280, 250}).At(Anchors::TopLeft, {170, -490});
    auto& disc = Disc(card, "Face", 150, Green).At({0, 30});
    auto& face = Emoji(disc, "Emoji", Reading.emoji, 96);
    auto& words = Label(card, "Mood", Reading.words, 44, White).At({0, -82});
    Label(card, "Name", "Reginald", 36, Ink).At(Anchors::Top, {0, 18}).Object().SetActive(false);
    return {face, words, disc};
}

void AddSet(GameObject& root) {
    Cafe(root, kit::Mood::Peach);
    // Table, mugs, rose and both chairs are merged into one mesh, built on first use and shared
    // after that. The chairs stand where Reginald and Lola are seated in Assemble, so move them
    // together.
    static const MeshPtr table = MeshBuilder()
                                     .Append({}, *props::RoundTable(White))
                                     .Append({{-0.25f, props::TableHeight + 0.06f, -0.15f}}, *props::Mug(Pink))
                                     .Append({{0.2f, props::TableHeight + 0.06f, 0.05f}}, *props::Mug(Blue))
                                     .Append({{0.4f, props::TableHeight + 0.07f, -0.2f}}, *props::Rose())
                                     .Append({{0, 0, 0.78f}, {0, 180, 0}}, *props::Chair(Violet))
                                     .Append({{-0.42f, 0, -0.78f}, {0, -12, 0}}, *props::Chair(Violet))
                                     .Build();
    root.Child("Date table").Add<MeshRenderer>(table);
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::PeekerMinigameManager>();
    game._gameType = MiniGameTypes::Peeker;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, {.from = CameraAt, .at = PeekAt, .fieldOfView = 50});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 12;
    AddSet(root);

    // Where the camera looks while waiting, while peeking and once the date is on.
    const auto pose = [&](const char* name, Vec3 at) -> GameObject& {
        // Both poses stand at the camera's own position and differ just in rotation, so going from
        // one to the other is a turn of the head, not a move.
        return root.Child(name, CameraAt).SetRotation(Math::LookRotation(at - CameraAt));
    };
    game._startTransform = pose("Start pose", DateFace);
    game._lookTransform = pose("Peek pose", PeekAt);
    game._finishTransform = root.Child("Finish", Meeting);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    auto& touch = Image::TouchArea(canvas, "Touch").Stretched();
    game._inputManager = touch.Object().Add<rules::PeekerInput>();
    auto& red = Vignette(canvas, "Warning");
    red.SetColor(Red.WithAlpha(0));
    game._redImage = red;

    Prompt(canvas, "Hold to peek at Chad 💘");
    const Bar bar = ProgressBar(canvas, "Crush", {600, 60}, Pink);
    bar.frame.At(Anchors::TopRight, {-370, -480});
    Label(bar.frame, "Title", "💘 Crush-o-meter", 48).At({0, 70});
    auto& cheatBar = bar.fill.Object().Add<rules::PeekerCheatBar>();
    cheatBar._image = bar.fill;
    game._peekerCheatBar = cheatBar;
    const Badge badge = AddBadge(canvas);

    auto& hint = Pill(canvas, "Hint", {820, 120}).At(Anchors::Bottom, {0, 250});
    Label(hint, "Text", "Menu down? Let go! 🤨", 50);

    // The three outcome labels start hidden and have different owners: Staging shows this one,
    // Chad's "Win" cue pops the second and Reginald's "Fail" cue the third.
    auto& caught = Label(canvas, "Caught", "He saw you! 😳 Bar halved!", 76, Gold);
    caught.At(Anchors::Bottom, {0, 420});
    caught.Object().SetActive(false);
    auto& won = Label(canvas, "Won", "It's a date! 💘", 110, Pink);
    won.At({0, 300});
    won.Object().SetActive(false);
    auto& lost = Label(canvas, "Lost", "BUSTED! 😡", 120, Red);
    lost.At({0, 300});
    lost.Object().SetActive(false);

    // Reginald, who must not see.
    const Person reginald = Person(root, cast::Reginald, "Reginald").At({0, 0, 0.78f}).Doing(clips::Sit());
    // The prop's name is what the "Menu" tracks in his clips look for.
    Prop(reginald, "Menu", props::Menu(Pink)).At(MenuUp);
    auto& relay = reginald.Object().Add<Relay>();
    game._cheatedAnimator = reginald.Animator();
    game._cheatedAnimEvent = relay;
    DirectWatcher(reginald.Animator(), relay, badge, lost);

    // Lola, who peeks.
    const Person lola = Person(root, cast::Lola, "Lola").At({-0.42f, 0, -0.72f}).Turned(168).Doing(clips::Sit());
    auto& lolaRelay = lola.Object().Add<Relay>();
    auto& hearts = Continuous(Hearts(lola, {0.3f, 1.6f, 0.3f}), 0);
    hearts.Object().SetLocalScale(0.5f);
    game._particleSystem = hearts;
    game._cheaterAnimator = lola.Animator();
    game._cheaterAnimEvent = lolaRelay;

    // Chad, who poses at the bar.
    const Person chad = Person(root, cast::Chad, "Chad").At({1.3f, 0, 1.75f}).Turned(-24).Doing(Lean());
    auto& chadRelay = chad.Object().Add<Relay>();
    game._manAnimator = chad.Animator();
    game._manAnimEvent = chadRelay;

    auto& confetti = Confetti(root, Meeting + Vec3(0, 0.6f, 0));
    // "Peeking" follows the flag set by Staging and "Busted" is entered by its crossfade, while
    // "Win" waits for a trigger. Lola and Chad both answer to "Win", each playing one part of the
    // celebration.
    lola.Animator()
        .While("Peeking", Peek())
        .Loop("Busted", Hide())
        .LoopOn("Win", WaveSeated(), {Cue(0, confetti, &ParticleSystem::Play)});
    chad.Animator().LoopOn("Win", clips::Wave(), {Cue(0, Action(&won, [&won] { Pop(won); }))});

    auto& staging = root.Add<Staging>();
    staging.game = game;
    staging.lola = lola.Animator();
    staging.reginald = reginald.Animator();
    staging.caught = caught;

    auto& tutorial = root.Add<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    // Both hand points share one position, so the hand taps on the spot instead of sliding.
    tutorial._tutorialPhases.push_back({.RenderingCamera = stage.camera,
                                        .HandActionType = HandActionTypes::Click,
                                        .FromObject = root.Child("Hand", {0.3f, 0.9f, -0.1f}),
                                        .ToObject = root.Child("Hand to", {0.3f, 0.9f, -0.1f}),
                                        .LoopType = LoopTypes::Normal});
    game._tuto = tutorial;
    return game;
}

}  // namespace

Template<MiniGameManager> Peeker() {
    return {"Peeker", Assemble};
}

}  // namespace content
