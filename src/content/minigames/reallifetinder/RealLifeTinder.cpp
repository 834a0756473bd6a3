/*
 * Builds a swiping game in which a queue of people stands before the camera and is sent off left,
 * right or up. Assemble makes the camera, the input, the gameplay and the profile card first,
 * because AddVariant needs them to wire a level. Both variants append their people to the one
 * Profile, which on each update looks up the current level's front person there and puts the name
 * and bio on the card. A swipe's trigger plays an exit clip on the person's outer animator, while
 * cues in it change the pose of the puppet inside.
 */
#include "content/minigames/reallifetinder/RealLifeTinder.h"

#include "content/kit/Kit.h"
#include "content/minigames/reallifetinder/Queues.h"
#include "engine/render/Painter.h"
#include "minigames/reallifetinder/RealLifeTinder_MinigameManager.h"

namespace content {
namespace {

using namespace reallifetinder;
using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::RealLifeTinder;

/// The player's eyes, and the queue in front of them, front first.
constexpr Vec3 Eyes{0, 1.5f, -1.9f};
// One place for each of up to six people. The sideways offsets alternate, so those behind show
// past the front one, who stands 3 units from the eyes (1.1 + 1.9).
const std::vector<Vec3> Slots{{0, 0, 1.1f},      {-0.6f, 0, 2.2f}, {0.6f, 0, 3.2f},
                              {-0.55f, 0, 4.2f}, {0.5f, 0, 5.2f},  {-0.1f, 0, 6.2f}};

/// Shows the name and the line of whoever is at the front.
struct Profile : Component {
    Ref<rules::RealLifeTinder_Gameplay> gameplay;
    // Runs parallel to people: an index into one belongs to the same index of the other, so both
    // must grow together.
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<Ref<rules::RealLifeTinder_Char>> people;
    Ref<Text> name, bio;
    Ref<GameObject> card;
    // Whoever the card was last filled for; it keeps the texts from being set again on every
    // update.
    Ref<rules::RealLifeTinder_Char> shown;

    void OnUpdate() override {
        const Ref<rules::RealLifeTinder_Level> level = gameplay->CurrentLevel();
        if (!level) return;
        const Ref<rules::RealLifeTinder_Char> front = level->CurrentChar();
        // Covers the gap between an exit's end, when the person is switched off, and the next one
        // becoming current; the card is hidden meanwhile.
        const bool gone = !front || !front->Object().ActiveSelf();
        if (card->ActiveSelf() == gone) card->SetActive(!gone);
        if (gone || front == shown) return;
        shown = front;
        // The front person must have come from AddVariant: for a stranger, find gives the end of
        // people, and texts.at throws on that index.
        const auto at = std::ranges::find(people, front) - people.begin();
        name->SetText(texts.at(at).first);
        bio->SetText(texts.at(at).second);
        card->SetActive(false).SetActive(true);
    }
};

/// The three ways out, each ending with the relay's event, on which the person is switched off.
struct Exits {
    ClipPtr trash, fun, marry;
};

const Exits& ExitClips() {
    // Made once and shared by all the people. The tracks address the child called Person and start
    // from a turn of 180 degrees; the marry clip goes on to 540, one full turn more.
    static const Exits exits{
        Clip(1.1f)
            .Offset(
                "Person",
                {{0, Vec3(0)}, {0.25f, {-0.3f, 0.5f, 0}, Ease::OutQuad}, {1.1f, {-4.5f, -0.4f, 0.6f}, Ease::InQuad}})
            .Rotation("Person", {{0, {0, 180, 0}}, {1.1f, {0, 180, 200}, Ease::InQuad}})
            .Share(),
        Clip(1.4f)
            .Offset("Person", {{0, Vec3(0)},
                               {0.2f, {0.3f, 0.3f, 0}, Ease::OutQuad},
                               {0.4f, {0.6f, 0, 0}, Ease::InQuad},
                               {0.6f, {0.9f, 0.3f, 0}, Ease::OutQuad},
                               {0.8f, {1.2f, 0, 0}, Ease::InQuad},
                               {1.4f, {4, 0, 0.6f}}})
            .Rotation("Person", {{0, {0, 180, 0}}, {0.3f, {0, 120, 0}}})
            .Share(),
        Clip(1.5f)
            .Offset("Person", {{0, Vec3(0)}, {0.35f, {0, 0.35f, 0}, Ease::OutBack}, {1.5f, {0, 5, 1}, Ease::InQuad}})
            .Rotation("Person", {{0, {0, 180, 0}}, {1.5f, {0, 540, 0}}})
            .Share(),
    };
    return exits;
}

// Two animators work together: mover, on the spot, carries the person about and receives the
// triggers, while body, on the puppet inside, plays the poses that mover's cues ask for.
Ref<rules::RealLifeTinder_Char> AddSingle(GameObject& parent, const Single& single, Vec3 slot) {
    GameObject& spot = parent.Child(single.name, slot);
    const Person person(spot, single.look);
    Animator& body = person.Animator();
    body.Loop("Walk", clips::Walk())
        .Loop("Flail", clips::Panic())
        .Loop("Party", clips::Dance())
        .Loop("Smitten", clips::Swoon());
    auto& relay = spot.Add<Utilities::AnimEventTriggerDetector>();
    ParticleSystem& hearts = Hearts(spot, {0, 2, 0});

    const Exits& exits = ExitClips();
    const auto pose = [&body](const char* state) { return Cue(0, [&body, state] { body.CrossFade(state); }); };
    const auto gone = [&relay](const ClipPtr& clip) {
        // Fires at the clip's own length, for example at 1.1 seconds for trash, so the person
        // isn't switched off before the flight has ended.
        return Cue(clip->Length(), relay, &Utilities::AnimEventTriggerDetector::OnAnimEventNonParam);
    };
    // The walk's clip has no tracks and merely times the poses: Walk at 0, then Idle at 0.45,
    // shortly before the 0.5 seconds are over.
    auto& mover =
        spot.Add<Animator>()
            .State("Rest")
            .On("Walk", Clip(0.5f).Share(), {pose("Walk"), Cue(0.45f, [&body] { body.CrossFade("Idle"); })})
            .Then("Rest")
            .On("Left", exits.trash, {pose("Flail"), gone(exits.trash)})
            .On("Right", exits.fun, {pose("Party"), gone(exits.fun)})
            .On("Up", exits.marry, {pose("Smitten"), Cue(0.1f, hearts, &ParticleSystem::Play), gone(exits.marry)});

    auto& single_ = spot.Add<rules::RealLifeTinder_Char>();
    single_._charAnimator = mover;
    return single_;
}

Ref<rules::RealLifeTinder_Level> AddVariant(GameObject& root, std::string name, const Queue& queue,
                                            rules::RealLifeTinder_InputManager& input, GameObject& pivot,
                                            Profile& profile, void (*furnish)(GameObject&)) {
    // Starts switched off, so that the two variants don't stand in the same place at once.
    GameObject& set = root.Child(std::move(name)).SetActive(false);
    furnish(set);
    auto& level = set.Add<rules::RealLifeTinder_Level>();
    level._input = input;
    level._camera = pivot;
    level.LeftBorderCamX = -10;
    level.RightBorderCamX = 10;
    level.LeftBorderCamY = -18;
    level.RightBorderCamY = 18;
    for (size_t i = 0; i < queue.singles.size(); ++i) {
        const Vec3 slot = Slots.at(i);
        // A marker of its own, apart from the person, so the place stays put when people walk or
        // fly off.
        level._charTransforms.push_back(set.Child("Slot", slot));
        const Ref<rules::RealLifeTinder_Char> single = AddSingle(set, queue.singles[i], slot);
        level._chars.push_back(single);
        // Profile serves both variants from one list: Speed dating fills indices 0 to 5, and
        // Captain Dave of the second queue follows at 6.
        profile.people.push_back(single);
        profile.texts.emplace_back(queue.singles[i].name, queue.singles[i].bio);
    }
    return level;
}

void Bar(GameObject& set) {
    Restaurant(set, Mood::Peach);
}

void Party(GameObject& set) {
    Studio(set, Mood::Lilac);
}

template <class Indicator>
Ref<Indicator> AddIndicator(Canvas& canvas, std::string name, std::string emoji, Vec2 anchor, Vec2 at) {
    auto& holder = RectTransform::Create(canvas, name).At(anchor, at);
    // Unseen until a swipe leans its way.
    Text& icon = Emoji(holder, "Icon", std::move(emoji), 190);
    icon.SetColor(Colors::White.WithAlpha(0));
    auto& indicator = holder.Object().Add<Indicator>();
    indicator._objectToScale = holder.Object();
    indicator._objectToColor = icon;
    return indicator;
}

GameObject& AddTutorialHand(Canvas& canvas) {
    static const ClipPtr sway =
        Clip(1.6f)
            .Position("Hand",
                      {{0, {-60, 0, 0}}, {0.8f, {200, 30, 0}, Ease::InOutCubic}, {1.6f, {-60, 0, 0}, Ease::InOutCubic}})
            .Share();
    auto& hand = RectTransform::Create(canvas, "Tutorial hand").At(Anchors::Bottom, {0, 640});
    Emoji(hand, "Hand", "👆", 150);
    hand.Object().Add<Animator>().Loop("Sway", sway);
    hand.Hidden();
    return hand.Object();
}

Profile& AddProfileCard(GameObject& root, Canvas& canvas) {
    auto& profile = root.Add<Profile>();
    Image& card = Card(canvas, "Profile", {940, 250}).At(Anchors::Bottom, {0, 300});
    profile.name = Label(card, "Name", "", 64, Pink);
    profile.name->At({0, 60});
    profile.bio = Paragraph(card, "Bio", "", 46);
    profile.bio->At({0, -45}).Sized({860, 120});
    profile.card = card.Object();
    return profile;
}

SpritePtr PartyMask() {
    Painter paint(400, 400);
    paint.Outlined(Path::Polygon({{200, 30}, {265, 180}, {135, 180}}), Pink, 8, Ink)
        .Circle({200, 30}, 18, Gold)
        .Circle({180, 120}, 12, Gold)
        .Circle({220, 150}, 12, Blue)
        .Outlined(Path::RoundedRect({70, 200, 260, 110}, 50), Violet, 8, Ink)
        .Ellipse({150, 255}, {36, 24}, Ink)
        .Ellipse({250, 255}, {36, 24}, Ink)
        .Circle({150, 250}, 8, White)
        .Circle({250, 250}, 8, White);
    return Sprite::Create(paint.ToSprite()->Picture, {}, "Costume party");
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::RealLifeTinder_MinigameManager>();
    game._gameType = MiniGameTypes::RealLifeTinder;
    game._endGameScore = 100;

    static const SpritePtr mask = PartyMask();
    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    game.RewardedObjectSpritesHideable.Object = {mask};
    game.ObjectPrizeForSashimiWithMoney = 500;

    // The lens hangs on this pivot, which the levels also hold as their camera, so confetti added
    // to it later stays before the lens: it starts at z 0.7, just nearer than the front person at
    // 1.1.
    GameObject& pivot = root.Child("Camera pivot", Eyes);
    const Stage stage(pivot, {.from = {0, 0, 0}, .at = {0, 0, 1}, .fieldOfView = 50});
    game._miniGameCamera = stage.camera;
    game._customSun = stage.sun;

    Canvas& canvas = GameCanvas(root);
    game._miniGameCanvas = canvas;
    Image& surface = Image::Create(canvas, "Swipe surface", Colors::Clear).Stretched().Touchable();
    auto& input = surface.Object().Add<rules::RealLifeTinder_InputManager>();
    Prompt(canvas, "Swipe! ⬅️ Trash · Date ➡️ · ⬆️ Marry");

    auto& gameplay = root.Add<rules::RealLifeTinder_Gameplay>();
    game._gameplay = gameplay;
    gameplay.leftObject =
        AddIndicator<RealLifeTinder_TrashBehaviour>(canvas, "Trash", "🗑️", Anchors::Left, {190, 120});
    gameplay.rightObject = AddIndicator<RealLifeTinder_FunBehaviour>(canvas, "Fun", "🎉", Anchors::Right, {-190, 120});
    gameplay.upObject = AddIndicator<RealLifeTinder_MarryBehaviour>(canvas, "Marry", "💍", Anchors::Top, {0, -420});
    gameplay._tutorialHand = AddTutorialHand(canvas);
    ParticleSystem& confetti = Confetti(pivot, {0, -0.4f, 2.6f});
    gameplay.GameFinished.Add(&confetti, [&confetti] { confetti.Play(); });

    Profile& profile = AddProfileCard(root, canvas);
    profile.gameplay = gameplay;
    // A braced list is evaluated from left to right, so the profile's entries come in the order of
    // the levels.
    gameplay._levels = {AddVariant(root, "Speed dating", SpeedDating(), input, pivot, profile, Bar),
                        AddVariant(root, "Costume party", CostumeParty(), input, pivot, profile, Party)};
    return game;
}

}  // namespace

Template<MiniGameManager> RealLifeTinder() {
    return {"RealLifeTinder", Assemble};
}

}  // namespace content
