/*
 * Builds the game in which two women claim one baby and the player picks a side. The root holds
 * what outlasts a level: desk, canvas, two speech bubbles, stamp manager and a Nursery. Each level
 * recipe refills the Nursery with its dad and one baby for each pair, then adds a sheet and two
 * women for every pair. A pick goes to the stamp manager as left or right, and the verdict
 * banner's cues make the Nursery react, swap babies and settle, in that order.
 */
#include "content/minigames/idmother/IDMother.h"

#include "content/kit/Kit.h"
#include "content/minigames/idfather/Desk.h"
#include "content/minigames/idmother/Wards.h"
#include "engine/motion/Tween.h"
#include "engine/render/Painter.h"
#include "minigames/idmother/IDMotherMinigameManager.h"

namespace content {
namespace {

using namespace idmother;
using namespace kit;
using namespace kit::palette;
using idfather::BasketTop;
namespace rules = MiniGames::IDMother_Minigame::IDMother_Scripts;

// Half the distance between the women, who stand at x -0.48 and 0.48.
constexpr float PairHalfGap = 0.48f;

/// The baby in the basket and the dad beside the desk, of whichever level is on. Each pair brings its own baby, who
/// takes the basket once the next sheet comes in.
struct Nursery : Component {
    // Set by the level's builder and used unchecked, so a level must have been built before React
    // or Settle runs.
    Ref<Animator> dad;
    struct Baby {
        Ref<GameObject> object;
        Ref<Animator> animator;
    };
    // In the order of the ward's pairs, with `shown` as the index of the one in the basket.
    // NextBaby relies on only that one being active.
    std::vector<Baby> babies;
    Ref<ParticleSystem> puff;
    int shown = 0;

    void React(bool right) {
        dad->SetTrigger(right ? "Right" : "Wrong");
        // The bounds check covers an empty list, where `shown` is 0 and there is no baby to react.
        if (shown < std::ssize(babies)) babies[shown].animator->SetTrigger(right ? "Laugh" : "Cry");
    }
    void NextBaby() {
        // The last baby stays in the basket. With three pairs `shown` goes 0, 1, 2, and a third
        // call changes nothing.
        if (shown + 1 >= std::ssize(babies)) return;
        babies[shown].object->SetActive(false);
        babies[++shown].object->SetActive(true);
        puff->Play();
    }
    // Leaves the babies alone: unless the pair was the last, NextBaby has already brought in one
    // that has not reacted yet.
    void Settle() { dad->CrossFade("Idle"); }
};

/// A speech bubble over each side of the pair.
struct Bubbles {
    // Index 0 is the left woman and 1 the right, here and in `body`.
    std::array<Ref<Text>, 2> speech;
    std::array<Ref<GameObject>, 2> body;

    void Say(int side, const std::string& line) const {
        speech[side]->SetText(line);
        body[side]->SetActive(false).SetActive(true);
    }
    void Quiet(int side) const { body[side]->SetActive(false); }
};

// Gives a woman her states: walk, run, plead and wait, and a reaction to each of the four
// outcomes. She speaks only through the bubble of her own side.
void Direct(const Person& woman, const Claimant& claimant, int side, const Bubbles& bubbles) {
    Animator& animator = woman.Animator();
    // The cue holds its own copies of the line, side and bubbles, since it runs after this
    // function has returned.
    const auto says = [&](std::string line) { return Cue(0, [=] { bubbles.Say(side, line); }); };
    const auto reacts = [&](const char* trigger, const ClipPtr& clip, std::string line) {
        // The cue belongs to a state of its own, as a loop would repeat it.
        const std::string reaction = std::string(trigger) + " reaction";
        std::vector<Cue> cues{says(std::move(line))};
        cues.emplace_back(0, [&animator, bubbles, side] {
            // Each outcome ends in a run after a delay of 1.5, so both women clear the floor for
            // the next pair. Quiet hides this woman's bubble and leaves the other one up.
            Tween::Delay(animator, 1.5f, [&animator, bubbles, side] {
                animator.CrossFade("Run");
                bubbles.Quiet(side);
            });
        });
        // The short first clip fires the cues once and passes on to the looping state, named after
        // the trigger with " reaction" added.
        animator.On(trigger, Clip(0.02f).Share(), std::move(cues)).Then(reaction).Loop(reaction, clip);
    };
    animator.LoopOn("Walk", clips::Walk()).Loop("Run", clips::Run());
    animator.State("Plead", clips::Talk(), {says(claimant.line)}).Then("Wait").Loop("Wait", clips::Nervous());
    animator.WhenTrigger("", "Idle", "Plead");
    // Going by the lines, the second half of a name tells whether the player chose correctly:
    // WrongMotherWrongChoice is the other woman being handed the baby.
    reacts("TrueMotherTrueChoice", clips::Cheer(), "My baby! 🥰");
    reacts("WrongMotherTrueChoice", clips::Fume(), "Worth a try. 🙄");
    reacts("TrueMotherWrongChoice", clips::Cry(), "But that's MY baby! 😭");
    reacts("WrongMotherWrongChoice", clips::Dance(), "Free baby! 😎");
}

// The side decides her name, the sign of her x and turn, and her bubble, so the left woman gets x
// -0.48, turn -8 and bubble 0.
Ref<rules::MotherCandidateBehaviour> AddWoman(GameObject& parent, const Claimant& claimant, rules::Direction side,
                                              float queueZ, const Bubbles& bubbles) {
    const bool left = side == rules::Direction::Left;
    GameObject& object =
        parent.Child(left ? "Left woman" : "Right woman", {left ? -PairHalfGap : PairHalfGap, 0, queueZ});
    const Person woman = Person(object, claimant.look).Turned(left ? -8 : 8);
    Direct(woman, claimant, left ? 0 : 1, bubbles);

    auto& behaviour = object.Add<rules::MotherCandidateBehaviour>();
    behaviour.IsRealMother = claimant.isMum;
    behaviour._direction = side;
    behaviour._animator = woman.Animator();
    behaviour._body = woman.Object();
    return behaviour;
}

// The title comes from the baby's name, as in "Baby Pip's mum:". The two clues take rows 0 and 1
// of the three a sheet has room for.
rules::ClipboardContext AddSheet(GameObject& parent, const Pair& pair, int index) {
    const idfather::Sheet blank = idfather::AddBlankSheet(parent, index);
    idfather::AddSheetTitle(blank.sheet, pair.baby + "'s mum:");
    for (int i = 0; i < std::ssize(pair.clues); ++i) idfather::AddSheetLine(blank.sheet, pair.clues[i], i);
    return blank.clipboard;
}

Template<rules::IDMotherLevelManager> Level(std::string name, Ward (*script)(), Mood mood, Ref<Nursery> nursery,
                                            Bubbles bubbles) {
    return {std::move(name), [=](GameObject& root) -> rules::IDMotherLevelManager& {
                const Ward ward = script();
                // The studio belongs to the level, not the game's root, as each level has a mood
                // of its own.
                Studio(root, mood);
                auto& level = root.Add<rules::IDMotherLevelManager>();

                nursery->dad = Person(root, ward.dad, "Dad")
                                   .At({-1.2f, 0, 1.5f})
                                   .Turned(-25)
                                   .Doing(clips::Think())
                                   .Animator()
                                   .LoopOn("Right", clips::Clap())
                                   .On("Wrong", clips::Facepalm());
                nursery->puff = Puff(root, BasketTop + Vec3(0, 0.1f, 0));
                // The Nursery is shared by the levels. Without this reset the new babies would
                // queue up behind those of an earlier level and `shown` would point at the wrong
                // one.
                nursery->babies.clear();
                nursery->shown = 0;

                for (int i = 0; i < std::ssize(ward.pairs); ++i) {
                    const Pair& pair = ward.pairs[i];
                    const kit::Baby baby = kit::Baby(root, pair.babyLook).At(BasketTop).Scaled(0.6f).Turned(-14);
                    // All the babies lie at the same spot, so only the first may be visible at the
                    // start.
                    baby.Object().SetActive(i == 0);
                    nursery->babies.push_back({baby.Object(), baby.Animator()});

                    // Later pairs wait further back: z is 2.6, 3.9 and 5.2 for three pairs.
                    const float queueZ = 2.6f + 1.3f * i;
                    // The list is filled in the same order as the Nursery's babies, which keeps
                    // sheet, women and baby of a pair together.
                    level.MotherCandidates.push_back(
                        {AddSheet(root, pair, i), AddWoman(root, pair.left, rules::Direction::Left, queueZ, bubbles),
                         AddWoman(root, pair.right, rules::Direction::Right, queueZ, bubbles)});
                }
                return level;
            }};
}

Animator& AddVerdictBanners(Canvas& canvas, Nursery& nursery) {
    auto& banners = RectTransform::Create(canvas, "Feedback").At(Anchors::Bottom, {0, 255});
    Label(banners, "Right", "Reunited!", 130, Green).Hidden();
    Label(banners, "Wrong", "Wrong mum!", 130, Red).Hidden();
    // The banner appears at 0.35, is full size from 0.6 to 2 and gone at 2.3. The name given has
    // to match the label's.
    const auto pop = [](const char* name) {
        return Clip(2.4f)
            .Active(name, {{0, false}, {0.35f, true}})
            .Scale(name, {{0.35f, 0.f}, {0.6f, 1.f, Ease::OutBack}, {2, 1.f}, {2.3f, 0.f, Ease::InBack}})
            .Share();
    };
    // On "Right" the baby laughs at 0.4, is swapped at 1.9 while the banner is still up, and the
    // dad stops clapping at 2.3. A wrong pick cues only the reaction, so the same baby stays in
    // the basket.
    return banners.Object()
        .Add<Animator>()
        .State("Quiet")
        .On("Right", pop("Right"),
            {Cue(0.4f, nursery, &Nursery::React, true), Cue(1.9f, nursery, &Nursery::NextBaby),
             Cue(2.3f, nursery, &Nursery::Settle)})
        .Then("Quiet")
        .On("Wrong", pop("Wrong"), {Cue(0.4f, nursery, &Nursery::React, false)});
}

// Stamp is told which side was picked, not whether that woman is the mother.
Button& AddPick(Canvas& canvas, rules::IDMotherStampManager& manager, bool left) {
    Button& button =
        left ? FatButton(canvas, "Left mum", "👈 This one", Pink) : FatButton(canvas, "Right mum", "This one 👉", Blue);
    button.At(Anchors::Bottom, {left ? -245.f : 245.f, 250}).OnClick(&manager, [&manager, left] {
        manager.Stamp(left);
    });
    // Hidden by its zero scale and unclickable until both are changed.
    button.SetInteractable(false);
    button.Object().SetLocalScale(0);
    return button;
}

Bubbles AddBubbles(Canvas& canvas) {
    Bubbles bubbles;
    for (const int side : {0, 1}) {
        const float x = side == 0 ? -1 : 1;
        // The sign `x` mirrors the two bubbles. They stand 530 apart and are 500 wide, which
        // leaves a gap of 30, and the right one hangs 40 lower.
        const Bubble bubble = SpeechBubble(canvas, side == 0 ? "Left speech" : "Right speech", "", {500, 150}, -90 * x);
        bubble.body.At(Anchors::Top, {265 * x, -360 - 40 * side}).Hidden();
        bubbles.speech[side] = bubble.text;
        bubbles.body[side] = bubble.body.Object();
    }
    return bubbles;
}

SpritePtr RoyalMumPortrait() {
    Painter paint(400, 400);
    paint.Outlined(Path::Ellipse({200, 330}, {130, 70}), Violet, 8, Ink);
    // The curls are painted before the face and crown, so these cover their inner parts and leave
    // a rim of hair.
    for (const Vec2 curl : {Vec2{120, 170}, {112, 235}, {280, 170}, {288, 235}, {150, 118}, {250, 118}, {200, 105}})
        paint.Outlined(Path::Circle(curl, 40), hair::Grey, 8, Ink);
    paint.Outlined(Path::Circle({200, 205}, 92), skin::Rosy, 8, Ink)
        .Outlined(Path::Polygon({{135, 112}, {122, 40}, {168, 78}, {200, 22}, {232, 78}, {278, 40}, {265, 112}}), Gold,
                  8, Ink)
        .Circle({200, 88}, 13, Pink)
        .Fill(Path::Sector({200, 238}, 30, 0, 180), Red);
    for (const float side : {-1.f, 1.f}) {
        paint.Circle({200 + side * 60, 236}, 17, Blush)
            .Ellipse({200 + side * 38, 196}, {13, 17}, Ink)
            .Circle({204 + side * 38, 190}, 5, White)
            .Outlined(Path::Circle({200 + side * 96, 262}, 14), Gold, 5, Ink);
    }
    return Sprite::Create(paint.ToSprite()->Picture, {}, "Royal ward");
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::IDMotherMinigameManager>();
    game._gameType = MiniGameTypes::IDMother;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    // Painted once, on the first call, and reused after that.
    static const SpritePtr portrait = RoyalMumPortrait();
    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    game.RewardedObjectSpritesHideable.Object = {portrait};
    game.ObjectPrizeForSashimiWithMoney = 500;

    const Stage stage(root, {.from = {0, 2.1f, -4.6f}, .at = {0, 0.953f, 0}, .fieldOfView = 46});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 10;
    idfather::AddDesk(root);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Label(canvas, "Prompt", "Which one is Mum? Read the sheet!", 54).At(Anchors::Top, {0, -235});
    const Bubbles bubbles = AddBubbles(canvas);
    // Added before the banners and levels, which all refer to this one Nursery.
    auto& nursery = root.Add<Nursery>();

    auto& manager = root.Add<rules::IDMotherStampManager>();
    game._stampManager = manager;
    manager.motherPositions = {root.Child("Standing", {0, 0, 0.1f}), root.Child("Exit", {0, 0, 0.1f})};
    manager._stampController = idfather::AddStamp(root);
    manager._feedBackAnimator = AddVerdictBanners(canvas, nursery);
    // Left comes first, matching the `true` that its button passes to Stamp.
    manager._decisionButtons = {AddPick(canvas, manager, true), AddPick(canvas, manager, false)};

    game._levels = {Level("Mixed-up ward", MixedUpWard, Mood::Peach, nursery, bubbles)};
    game._rewardedLevels = {Level("Royal ward", RoyalWard, Mood::Lilac, nursery, bubbles)};
    return game;
}

}  // namespace

Template<MiniGameManager> IDMother() {
    return {"IDMother", Assemble};
}

}  // namespace content
