/*
 * Builds a game of three levels in which a guardian blocks messages on someone else's phone. Each
 * Level turns a Chat script into a template that makes its own room, chat screen and endings,
 * while Assemble supplies the stage they share. Every texter becomes three rows, for the first
 * message, the follow-up and the sign-off, kept in three lists of MessageLineManager that share an
 * index. The people react through triggers: an ending's animator, once enabled, runs cues that set
 * "Win" or "Lose" on the guardian and, for a loss, on the owner too.
 */
#include "content/minigames/blockthebaby/BlockTheBaby.h"

#include "content/kit/Kit.h"
#include "content/kit/people/Portrait.h"
#include "content/kit/people/Pose.h"
#include "content/minigames/blockthebaby/Chats.h"
#include "engine/motion/Tween.h"
#include "minigames/blockthebaby/BlockTheBabyMinigameManager.h"
#include "minigames/blockthebaby/MessageLineManager.h"

namespace content {
namespace {

namespace rules = MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts;
using namespace blockthebaby;
using namespace kit;
using namespace kit::palette;

// The chat fills the screen between the panel and the banner.
constexpr Vec2 RowSize{960, 164};
// Rows are 164 high at a pitch of 178, which leaves a gap of 14. FirstRow is the centre of the top
// row, measured down from the top of the list.
constexpr float ChatTop = -385, ChatHeight = 1390, RowPitch = 178, FirstRow = -94;
/// The rows are laid out this much smaller than they are shown, so that a row that has left for x = -730 is out of
/// sight.
constexpr float ListScale = 1.35f;
/// Where follow-ups and offline lines wait before they slide in, in the list's units.
constexpr float WaitingX = 1000;
// Inside this namespace the name hides the kit's type of the same name, which is why Level spells
// out kit::Bubble.
constexpr Color Bubble = Color::Hex(0xf4f1ff);

// Decides which of a texter's three lines a row shows, where it starts and whether it is greyed
// out.
enum class Kind { Main, FollowUp, Offline };

/// The owner wakes up to all the attention, and loves it.
ClipPtr SeatedLaugh() {
    // Both keys are seated, so the owner laughs without leaving the seat.
    static const ClipPtr clip =
        Sway(
            0.3f,
            Pose{.chest = {-12, 0, 0}, .head = {-14, 0, 0}, .left = {8, 18, 75, -55}, .right = {8, 18, 75, -55}}
                .Seated(),
            Pose{.chest = {-6, 0, 0}, .head = {-7, 0, 0}, .left = {8, 22, 80, -55}, .right = {8, 22, 80, -55}}.Seated(),
            Expression::Joyful)
            .Share();
    return clip;
}

// The box gives its lower left corner, counted from the middle of the parent, while At wants the
// centre. A box of {-310, 26, 300, 54} is therefore placed at (-160, 53).
Text& Line(GameObject& parent, std::string name, std::string text, float size, Color color, Rect box) {
    return Text::Create(parent, std::move(name), std::move(text), size, color)
        .At({box.x + box.width / 2, box.y + box.height / 2})
        .Sized({box.width, box.height})
        .Aligned(Alignment::Left)
        .BestFit(30);
}

// Each status is a group of its own with its text in the same box, so switching groups swaps the
// status in place.
GameObject& Tag(GameObject& row, std::string name, std::string text, Color color) {
    GameObject& group = row.Child(std::move(name));
    Line(group, "Text", std::move(text), 40, color, {-10, 26, 240, 50});
    return group;
}

// Builds one row with everything its MessageLine needs. Main rows start in place, the other two
// kinds off to the right at WaitingX, which shows as 1350 after scaling and lies beyond the edge
// of the screen card.
rules::MessageLine& AddRow(GameObject& rows, int slot, const Texter& texter, Kind kind) {
    const bool offline = kind == Kind::Offline;
    // Position and size are divided by ListScale because the list multiplies them again. Slot 1
    // lies at (-94 - 178) / 1.35, about -201 in the list's units, and shows at -272.
    auto& handle =
        RectTransform::Create(rows, texter.name)
            .At(Anchors::Top, {kind == Kind::Main ? 0 : WaitingX, (FirstRow - RowPitch * float(slot)) / ListScale})
            .Sized(RowSize / ListScale);
    auto& line = handle.Object().Add<rules::MessageLine>();
    // The body undoes the list's scale, so the card and its parts are laid out in the sizes seen
    // on screen, while the handle above it moves in the list's units.
    GameObject& body = RectTransform::Create(handle, "Body").Sized(RowSize).Object().SetLocalScale(1 / ListScale);
    auto& row = Card(body, "Card", RowSize, offline ? Color::Hex(0xe9e6f2) : White);

    auto& frame = Disc(row, "Portrait", 140, offline ? Slate : Violet).At({-392, 0});
    Image::Create(frame, "Face", Portrait(texter.look, Blush), offline ? Lilac : White).Sized(Vec2(128)).Untouchable();
    Line(row, "Name", texter.name, 42, offline ? Slate : Violet, {-310, 26, 300, 54});
    const std::string& text = kind == Kind::Main       ? texter.first
                              : kind == Kind::FollowUp ? texter.second
                                                       : texter.leaving;
    Line(row, "Message", text, 40, offline ? Slate : Ink, {-310, -34, 530, 56});

    // The values fill the status fields by position, so the order of the three tags matters.
    line._status = {Tag(row, "Online", "🟢 online", Green), Tag(row, "Offline", "⚫ offline", Slate),
                    Tag(row, "Sending", "💬 sending...", Pink)};
    line._status.OfflineGroup->SetActive(false);

    // The bar along the row's foot, which the baby emoji rides.
    auto& group = RectTransform::Create(row, "Sending bar").At({-60, -66}).Sized({360, 40});
    auto& track = Pill(group, "Track", {340, 18}, Lilac);
    auto& fill = Pill(track, "Fill", {340, 18}, Pink);
    // Starts empty and fills from the left.
    fill.Filled(Image::FillMethod::FromLeft, 0);
    // An invisible image that carries the emoji, so that the row can move one object along the
    // bar.
    auto& baby = Image::Create(group, "Baby", nullptr, Colors::White.WithAlpha(0)).Sized({80, 80}).Untouchable();
    Emoji(baby, "Emoji", "👶", 72);
    line._sendingBar.Group = group.Object();
    line._sendingBar.BabyEmoji = baby;
    line._sendingBar.FillBar = fill;

    auto& block = FatButton(row, "Block", "🚫 Block", Red, {230, 124}).At({345, 0});
    LabelOf(block).Style.Size = 44;
    line._blockButton = block;
    // Lies partly over the block button, and stays off until the row is blocked.
    auto& stamp = Pill(row, "Blocked", {300, 92}, Red).At({250, 0}).Tilted(8);
    Label(stamp, "Text", "🚫 BLOCKED", 44);
    line._blockImage = stamp;
    stamp.Object().SetActive(false);
    return line;
}

/// The win and the loss, each a banner and a reaction, waiting switched off.
Animator& AddEnding(GameObject& scenes, const std::string& name, const std::string& text, Color color,
                    std::vector<Cue> cues) {
    GameObject& ending = scenes.Child(name);
    auto& banner = Ribbon(ending, "Banner", text, color, 900).At({0, 520});
    banner.Object().SetActive(false);
    // The banner stays away until 0.45 s and then pops up to full size by 0.8 s, which gives the
    // reactions, cued from 0 on, a moment to be seen first.
    const ClipPtr pop = Clip(0.9f)
                            .Active("Banner", {{0, false}, {0.45f, true}})
                            .Scale("Banner", {{0.45f, 0.2f}, {0.8f, 1.f, Ease::OutBack}})
                            .Share();
    auto& animator = ending.Add<Animator>().State("Play", pop, std::move(cues));
    // Runs on unscaled time, so the ending still plays if the game's time is slowed or stopped.
    animator.UnscaledTime = true;
    // Disabled so that enabling it is what starts the ending.
    animator.SetEnabled(false);
    return animator;
}

Template<rules::BlockTheBabyLevelController> Level(Chat (*script)()) {
    // This copy is read for the template's name. The builder keeps just the function pointer and
    // calls the script again for each level it makes.
    const Chat chat = script();
    return {
        chat.phone, [script](GameObject& root) -> rules::BlockTheBabyLevelController& {
            const Chat chat = script();
            auto& level = root.Add<rules::BlockTheBabyLevelController>();

            // The room, and the phone's owner, who suspects nothing.
            GameObject& set = root.Child("Set");
            // Covers the room and its people; the canvases hang from root beside it.
            level.LevelObject = set;
            LivingRoom(set, chat.room);
            const Person owner =
                Person(set, chat.owner, "Owner").At({-0.35f, 0, 1.85f}).Doing(clips::Sit()).Feeling(Expression::Asleep);
            static const MeshPtr phone = props::Phone(Pink);
            // One trigger serves the intro, the guardian's cheer and the loss, whose cues call it
            // directly.
            auto& vibration = set.Add<rules::BlockTheBabyVibrationTrigger>();
            const Person guardian = Person(set, chat.guardian, "Guardian")
                                        .At({0.55f, 0, 0.2f})
                                        .Turned(12)
                                        .Doing(clips::Browse())
                                        .Feeling(Expression::Angry);
            guardian.Holding(Prop(set, "Phone", phone));
            // Both triggers are set by cues of the ending animators below, so the names must
            // agree.
            guardian.Animator()
                .LoopOn("Win", clips::Cheer(), {Cue(0, vibration, &rules::BlockTheBabyVibrationTrigger::VibrateBlock)})
                .LoopOn("Lose", clips::Cry());
            // The owner has no answer to "Win" and simply sleeps on.
            owner.Animator().LoopOn("Lose", SeatedLaugh());

            // The chat, in front of the camera.
            Canvas& canvas = GameCanvas(root, "Chat canvas");
            canvas.Mode = Canvas::RenderMode::Camera;
            // One unit ahead of the camera, far nearer than the guardian, who stands some five
            // units away, so the chat covers the room.
            canvas.PlaneDistance = 1;
            level.Canvas = canvas;
            Prompt(canvas, "Tap 🚫 Block before the 👶 lands!");

            auto& manager = canvas.Object().Add<rules::MessageLineManager>();
            GameObject& chatArea = RectTransform::Create(canvas, "Chat").Stretched();
            auto& screen =
                Card(chatArea, "Screen", {1040, ChatHeight}, Bubble).At(Anchors::Top, {0, ChatTop - ChatHeight / 2});
            // Scaled to nothing until the manager opens it, so that the guardian's intro has the
            // view to itself.
            screen.Object().SetLocalScale(0);
            manager.ChatScreen = screen.Object();
            auto& header = Plate(screen, "Header", {1000, 112}, Violet, 36).At(Anchors::Top, {0, -76});
            Label(header, "Title", "📱 " + chat.phone, 46).Aligned(Alignment::Left).At({30, 0});

            auto& score = Pill(header, "Score", {240, 84}, Ink.WithAlpha(0.4f)).At({110, 0});
            const Bar bar = ProgressBar(score, "Bar", {110, 36}, Green);
            bar.frame.At({-52, 0});
            // Seven first messages and seven follow-ups make the 14.
            auto& label = Label(score, "Label", "0/14", 42).At({62, 0});
            manager._scoreBar._group = score.Object();
            manager._scoreBar._bar = bar.fill;
            manager._scoreBar._scoreText = label;
            score.Object().SetLocalScale(0);

            auto& hearts = RectTransform::Create(header, "Hearts").At({355, 0}).Sized({270, 90});
            // Hearts stand at -84, 0 and 84, each with a burst at the same spot, and both lists
            // are filled together so that an index means the same life.
            for (int i = 0; i < 3; ++i) {
                auto& heart = Emoji(hearts, "Heart", "❤️", 76).At({-84 + 84.f * i, 0});
                manager._heartLives.Hearts.push_back(heart.Rectangle());
                auto& burst = OnCanvas(Automatic(Stars(hearts, {-84 + 84.f * i, 0, 0})), 240);
                // The burst is automatic, so it is kept switched off until a heart is lost.
                burst.Object().SetActive(false);
                manager._heartLives.Particles.push_back(burst);
            }

            // Cuts off the rows as they slide past the edges of the card.
            auto& mask = RectMask::Create(screen, "Rows").Stretched({20, 142, 20, 14});
            // The pivot at the top middle makes the scale grow downwards, which keeps row
            // positions measured from the top edge.
            GameObject& rows =
                RectTransform::Create(mask, "List").Stretched().Pivoted({0.5f, 1}).Object().SetLocalScale(ListScale);
            // The count matches the seven texters in a Chat, and one pass fills all three lists,
            // so index i is the same person in each.
            for (int i = 0; i < 7; ++i) {
                manager._messageLines.push_back(AddRow(rows, i, chat.texters[i], Kind::Main));
                manager._subMessageLines.push_back(AddRow(rows, i, chat.texters[i], Kind::FollowUp));
                manager._offlineMessageLines.push_back(AddRow(rows, i, chat.texters[i], Kind::Offline));
            }

            // What happens around the chat: the guardian's outburst before it opens, and the two endings.
            Canvas& scenes = GameCanvas(root, "Scenes", 12);
            const kit::Bubble bubble = SpeechBubble(scenes, "Intro", chat.intro, {900, 170}, 120);
            bubble.body.At(Anchors::Top, {0, -420});
            // The speech bubble goes 0.2 s before the manager's OpenDelay has passed, so it is
            // gone when the chat opens. The clip holds nothing of the level, so one static copy
            // serves them all.
            static const ClipPtr intro =
                Clip(rules::MessageLineManager::OpenDelay)
                    .Active("Intro", {{0, true}, {rules::MessageLineManager::OpenDelay - 0.2f, false}})
                    .Share();
            scenes.Object().Add<Animator>().State(
                "Intro", intro, {Cue(0.6f, vibration, &rules::BlockTheBabyVibrationTrigger::VibratePhone)});

            auto& confetti = OnCanvas(Confetti(scenes, {0, 200, 0}));
            auto& ending = root.Add<rules::LevelCompletedAnimationController>();
            ending._winAnimation = AddEnding(scenes, "Win", chat.won, Green,
                                             {Cue(0, guardian.Animator(), &Animator::SetTrigger, std::string("Win")),
                                              Cue(0.4f, confetti, &ParticleSystem::Play)});
            // A loss sets off both people at once: the guardian cries while the owner wakes up
            // laughing.
            ending._loseAnimation =
                AddEnding(scenes, "Lose", chat.lost, Red,
                          {Cue(0, guardian.Animator(), &Animator::SetTrigger, std::string("Lose")),
                           Cue(0, owner.Animator(), &Animator::SetTrigger, std::string("Lose")),
                           Cue(0.5f, vibration, &rules::BlockTheBabyVibrationTrigger::VibrateBlock)});
            level.AnimationController = ending;
            return level;
        }};
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::BlockTheBabyMinigameManager>();
    game._gameType = MiniGameTypes::BlockTheBaby;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, {.from = {0, 2.2f, -5}, .at = {0, 1.1f, 0}, .fieldOfView = 50});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    // The levels are templates, listed in order of play; their rooms are built when a level is
    // made.
    game._levels = {Level(MikesPhone), Level(TinasPhone), Level(ReginaldsPhone)};
    return game;
}

}  // namespace

Template<MiniGameManager> BlockTheBaby() {
    return {"BlockTheBaby", Assemble};
}

}  // namespace content
