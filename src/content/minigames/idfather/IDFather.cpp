/*
 * Builds the whole game under one root: stage, desk, canvas, stamp manager and the recipes for its
 * levels. Family and Show are made once and handed to each level recipe, which puts its own mother
 * and baby into Family and scripts its candidates' animators to speak through Show. A click on a
 * decision button goes to the stamp manager, and the verdict banner's animation in turn cues the
 * family's reactions. Family must therefore exist before the banners and the levels that refer to
 * it.
 */
#include "content/minigames/idfather/IDFather.h"

#include "content/kit/Kit.h"
#include "content/minigames/idfather/Desk.h"
#include "engine/motion/Tween.h"
#include "engine/render/Painter.h"
#include "minigames/idfather/IDFatherMinigameManager.h"

namespace content {
namespace {

using namespace idfather;
using namespace kit;
using namespace kit::palette;

/// Lets the mother and the baby of whichever level is on react to a verdict.
struct Family : Component {
    // Filled in by the level's builder. React and Settle use both without a check, so a level has
    // to be built before a banner can play.
    Ref<Animator> mother, baby;

    void React(bool right) {
        mother->SetTrigger(right ? "Right" : "Wrong");
        baby->SetTrigger(right ? "Laugh" : "Cry");
    }
    // Ends the mother's clapping, which is a loop and would otherwise go on into the next
    // candidate.
    void Settle() {
        mother->CrossFade("Idle");
        baby->CrossFade("Idle");
    }
};

/// What the levels share of the set.
struct Show {
    Ref<Family> family;
    Ref<Text> speech;
    Ref<GameObject> bubble;

    void Say(const std::string& line) const {
        speech->SetText(line);
        // Switching off first makes a bubble that is already up appear anew for the next line.
        bubble->SetActive(false).SetActive(true);
    }
};

void Direct(const Person& man, const Candidate& candidate, const Show& show) {
    Animator& animator = man.Animator();
    // The inner lambda copies the line and `show`, because the cue runs long after Direct and its
    // arguments are gone.
    const auto says = [&](std::string line) { return Cue(0, [=] { show.Say(line); }); };
    const auto reacts = [&](const char* trigger, const ClipPtr& clip, std::string line, bool leaves) {
        // The cue belongs to a state of its own, as a loop would repeat it.
        const std::string reaction = std::string(trigger) + " reaction";
        std::vector<Cue> cues{says(std::move(line))};
        if (leaves) {
            // Only the men who leave get this second cue. It starts a delay of 1.5 and then
            // switches to the run and hides the bubble, so the line can be read first.
            cues.emplace_back(0, [&animator, show] {
                Tween::Delay(animator, 1.5f, [&animator, show] {
                    animator.CrossFade("Run");
                    show.bubble->SetActive(false);
                });
            });
        }
        // The trigger enters a 0.02 clip that fires the cues once, then moves on to the looping
        // state. "TrueFatherTrueChoice", for example, leads to "TrueFatherTrueChoice reaction".
        animator.On(trigger, Clip(0.02f).Share(), std::move(cues)).Then(reaction).Loop(reaction, clip);
    };
    // Walk is bound to a trigger, while Run is a plain state that the delayed cue above enters by
    // crossfade.
    animator.LoopOn("Walk", clips::Walk()).Loop("Run", clips::Run());
    animator.State("Plead", clips::Talk(), {says(candidate.plea)}).Then("Wait").Loop("Wait", clips::Nervous());
    animator.WhenTrigger("", "Idle", "Plead");
    // Going by the lines, the second half of each name is the stamp the man was given, not whether
    // it was correct: WrongFatherWrongChoice is a man rightly let go. The two correct verdicts
    // send him off running, the two mistakes leave him standing there.
    reacts("TrueFatherTrueChoice", clips::Cry(), "Goodbye, sleep! 😭", true);
    reacts("WrongFatherWrongChoice", clips::Laugh(), "I'm FREE! 🎉", true);
    reacts("WrongFatherTrueChoice", clips::Fume(), "WHAT?! Can you even read? 😡", false);
    reacts("TrueFatherWrongChoice", clips::Dance(), "Ha! Got away with it! 😎", false);
}

// The returned recipe keeps copies of the name, script pointer and `show`. The copied Refs still
// point to the one shared Family and bubble.
Template<rules::IDFatherLevelManager> Level(std::string name, Episode (*script)(), Show show) {
    return {std::move(name), [=](GameObject& root) -> rules::IDFatherLevelManager& {
                const Episode episode = script();
                auto& level = root.Add<rules::IDFatherLevelManager>();
                // Has to be in place before the loop, which adds a stage to it for each candidate.
                level.WrongItemHandler = root.Add<rules::WrongItemHandler>();

                show.family->baby = Baby(root, episode.baby).At(BasketTop).Scaled(0.6f).Turned(-14).Animator();
                // "Right" loops the clap until Settle stops it, whereas "Wrong" plays the facepalm
                // without looping.
                show.family->mother = Person(root, episode.mother, "Mother")
                                          .At({-0.72f, 0, 1.9f})
                                          .Turned(-20)
                                          .Doing(clips::Think())
                                          .Animator()
                                          .LoopOn("Right", clips::Clap())
                                          .On("Wrong", clips::Facepalm());
                AddTraitsCard(root, episode);

                for (int i = 0; i < std::ssize(episode.candidates); ++i) {
                    const Candidate& candidate = episode.candidates[i];
                    // The queue runs to the right and slightly towards the camera: candidate 0 is
                    // at x 0.3, z 3.2 and candidate 2 at x 1.2, z 2.96.
                    GameObject& object = root.Child(candidate.name, {0.3f + 0.45f * i, 0, 3.2f - 0.12f * i});
                    const Person man(object, candidate.look);
                    Direct(man, candidate, show);

                    auto& behaviour = object.Add<rules::FatherCandidateBehaviour>();
                    // The father is worked out from the flags, not named in the script. Mike's
                    // true, false, false gives false and Eugene's three trues give true.
                    behaviour.IsRealFather = std::ranges::all_of(candidate.clues, &Clue::matchesBaby);
                    // Each pass adds one stage and one candidate, so the same index fits both
                    // lists.
                    behaviour.Clipboard = AddSheet(root, candidate, i, level.WrongItemHandler->_stages.emplace_back());
                    behaviour._animator = man.Animator();
                    behaviour._body = man.Object();
                    level.FatherCandidates.push_back(behaviour);
                }
                return level;
            }};
}

Animator& AddVerdictBanners(Canvas& canvas, Family& family) {
    auto& banners = RectTransform::Create(canvas, "Feedback").At(Anchors::Bottom, {0, 255});
    Label(banners, "Right", "Correct!", 130, Green).Hidden();
    Label(banners, "Wrong", "Wrong!", 130, Red).Hidden();
    // The label is off until 0.35, pops up to full size by 0.6, holds until 2 and is back to
    // nothing at 2.3. `name` must be that of the label, as the clip finds its target by it.
    const auto pop = [](const char* name) {
        return Clip(2.4f)
            .Active(name, {{0, false}, {0.35f, true}})
            .Scale(name, {{0.35f, 0.f}, {0.6f, 1.f, Ease::OutBack}, {2, 1.f}, {2.3f, 0.f, Ease::InBack}})
            .Share();
    };
    // React comes at 0.4, just as the banner pops up, and Settle at 2.3, when it has shrunk away.
    // "Wrong" has no Settle cue and no step back to "Quiet".
    return banners.Object()
        .Add<Animator>()
        .State("Quiet")
        .On("Right", pop("Right"), {Cue(0.4f, family, &Family::React, true), Cue(2.3f, family, &Family::Settle)})
        .Then("Quiet")
        .On("Wrong", pop("Wrong"), {Cue(0.4f, family, &Family::React, false)});
}

Button& AddDecision(Canvas& canvas, rules::StampManager& manager, bool isFather) {
    Button& button =
        isFather ? FatButton(canvas, "Real", "👶 Father!", Green) : FatButton(canvas, "Fake", "🙅 Not him", Red);
    button.At(Anchors::Bottom, {isFather ? 245 : -245, 250}).OnClick(&manager, [&manager, isFather] {
        manager.Stamp(isFather);
    });
    // The button starts out unclickable and scaled to nothing, so both have to be undone before it
    // can be used.
    button.SetInteractable(false);
    button.Object().SetLocalScale(0);
    return button;
}

SpritePtr RoyalBabyPortrait() {
    Painter paint(400, 400);
    paint.Outlined(Path::Ellipse({200, 310}, {112, 78}), Violet, 8, Ink)
        .Outlined(Path::Circle({200, 205}, 104), skin::Fair, 8, Ink)
        .Outlined(Path::Polygon({{125, 128}, {108, 38}, {162, 80}, {200, 18}, {238, 80}, {292, 38}, {275, 128}}), Gold,
                  8, Ink)
        .Circle({200, 96}, 14, Pink)
        .Fill(Path::Sector({200, 240}, 32, 0, 180), Red);
    // Cheeks and eyes are mirrored about x 200, the eyes at 158 and 242. The highlights sit 5 to
    // the right of each eye, so the light seems to come from one side.
    for (const float side : {-1.f, 1.f}) {
        paint.Circle({200 + side * 68, 238}, 19, Blush)
            .Ellipse({200 + side * 42, 196}, {15, 20}, Ink)
            .Circle({205 + side * 42, 188}, 6, White);
    }
    // The item offers show an item under its sprite's name.
    return Sprite::Create(paint.ToSprite()->Picture, {}, "Royal baby");
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::IDFatherMinigameManager>();
    game._gameType = MiniGameTypes::IDFather;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    // Being static, the portrait is painted on the first call only and shared by later ones.
    static const SpritePtr portrait = RoyalBabyPortrait();
    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    game.RewardedObjectSpritesHideable.Object = {portrait};
    game.ObjectPrizeForSashimiWithMoney = 500;

    const Stage stage(root, {.from = {0, 2.1f, -4.6f}, .at = {0, 0.953f, 0}, .fieldOfView = 46});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 10;
    Studio(root);
    AddDesk(root);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    // The "3" is fixed text and has to agree with the size of the clue array.
    Label(canvas, "Prompt", "Do all 3 clues match the baby?", 54).At(Anchors::Top, {0, -235});
    const Bubble bubble = SpeechBubble(canvas, "Speech", "", {900, 120}, -60);
    bubble.body.At(Anchors::Top, {0, -350}).Hidden();
    const Show show{root.Add<Family>(), bubble.text, bubble.body.Object()};

    auto& manager = root.Add<rules::StampManager>();
    game._stampManager = manager;
    // The exits lie on the same sides as the buttons: "Father!" and the real exit to the right,
    // "Not him" and the fake exit to the left.
    manager._fatherPositions = {root.Child("Standing", {0.1f, 0, 0.1f}), root.Child("Real exit", {12, 0, 0.1f}),
                                root.Child("Fake exit", {-12, 0, 0.1f})};
    manager._stampController = AddStamp(root);
    manager._feedBackAnimator = AddVerdictBanners(canvas, *show.family);
    // The father button comes first in the list although it stands on the right.
    manager._decisionButtons = {AddDecision(canvas, manager, true), AddDecision(canvas, manager, false)};

    game._levels = {Level("Ginger baby", GingerBaby, show), Level("Loud baby", LoudBaby, show)};
    game._rewardedLevels = {Level("Royal baby", RoyalBaby, show)};
    return game;
}

}  // namespace

Template<MiniGameManager> IDFather() {
    return {"IDFather", Assemble};
}

}  // namespace content
