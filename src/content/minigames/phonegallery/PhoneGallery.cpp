/*
 * Builds a game in which the player deletes the incriminating photos from a phone before a
 * countdown runs out. Assemble sets up the stage, one timer and the gameplay component, then calls
 * AddLevel for each gallery, which builds a hidden level with its couple, phone and photo grid.
 * AddPhoto joins each picture to its rules component, which is given the animator, veil and delete
 * button to work with. Timer and screen events make the couple speak through Talk. The outro clip
 * and the "Reactions" animator span both levels, so neither needs to know which one is showing.
 */
#include "content/minigames/phonegallery/PhoneGallery.h"

#include "content/kit/Kit.h"
#include "content/kit/people/Portrait.h"
#include "content/minigames/phonegallery/Galleries.h"
#include "engine/motion/Tween.h"
#include "minigames/phonegallery/PhoneGallery.h"

namespace content {
namespace {

namespace rules = MiniGames::PhoneGalleryClean;
using namespace phonegallery;
using namespace kit;
using namespace kit::palette;

// The phone fills the screen below the couple's faces, above the banner.
constexpr float PhoneTop = -700, PhoneHeight = 1060, PhoneWidth = 960, HeaderHeight = 120;
/// The grid's width, in which the photos of a row share out their room.
constexpr float GridWidth = 880, Gap = 22;
// Both levels use the same timer, so these values hold for both.
constexpr float CountdownSeconds = 20, WarningSeconds = 6;

/// The shared framing: the couple's faces above the phone, their whole selves once it has gone.
const Shot View{.from = {0, 1.75f, -5.2f}, .at = {0, 0.62f, 0}, .fieldOfView = 48};

/// A photo that must go pulses red; a deleted one flies off with a tick, or with a cross when it was harmless.
ClipPtr MustDelete() {
    // A one-second loop: the frame shakes in the first quarter and rests, while the alarm glows up
    // and back. First and last keys are equal, so the loop has no visible seam. The alarm is built
    // inactive, hence the Active track.
    static const ClipPtr clip =
        Clip(1)
            .Active("Alarm", {{0, true}})
            .Alpha("Alarm", {{0, 0.35f}, {0.5f, 1.f}, {1, 0.35f}})
            .Rotation("Frame",
                      {{0, Vec3(0)}, {0.08f, Vec3(0, 0, -4)}, {0.16f, Vec3(0, 0, 4)}, {0.24f, Vec3(0)}, {1, Vec3(0)}})
            .Share();
    return clip;
}

// The mark is the name of a child of the photo's art, "Tick" or "Cross". It pops up, lingers and
// vanishes at 0.8 s, just after the frame has shrunk away at 0.75 s. A right deletion swells the
// frame to 1.12 first; a wrong one leaves its size alone and shakes it.
ClipPtr Removed(const char* mark, bool shake) {
    Clip clip(0.8f);
    // The mark is built inactive, so it must be switched on before its scale can show. The alarm
    // goes off here in case the photo was pulsing when it was deleted.
    clip.Active(mark, {{0, true}})
        .Active("Alarm", {{0, false}})
        .Scale(mark, {{0, 0.3f}, {0.25f, 1.2f, Ease::OutBack}, {0.6f, 1.f}, {0.8f, 0.f, Ease::InBack}})
        .Scale("Frame", {{0, 1.f}, {0.2f, shake ? 1.f : 1.12f}, {0.75f, 0.f, Ease::InBack}});
    if (shake) {
        clip.Rotation("Frame", {{0, Vec3(0)},
                                {0.07f, Vec3(0, 0, -10)},
                                {0.14f, Vec3(0, 0, 10)},
                                {0.21f, Vec3(0, 0, -6)},
                                {0.28f, Vec3(0)}});
    }
    return clip.Share();
}

rules::PhoneGallery_PicBehaviour& AddPhoto(GameObject& grid, const Photo& photo, Vec2 at, float size) {
    // Made once and shared by the photos of both levels. The tracks find their targets by name
    // under each photo's own animator.
    static const ClipPtr correct = Removed("Tick", false), wrong = Removed("Cross", true);

    // The slot takes the taps; nothing drawn in it does.
    auto& slot = Image::Create(grid, photo.caption, nullptr, White.WithAlpha(0)).At(Anchors::Top, at).Sized(Vec2(size));
    auto& pic = slot.Object().Add<rules::PhoneGallery_PicBehaviour>();
    // The guilty mark reaches the rules through this flag alone; nothing in the drawing gives it
    // away.
    pic.isSikintiliPhoto = photo.guilty;

    // The animated parts sit under their own node, apart from the veil and the button, so the
    // clips can shrink or shake the picture without touching those.
    GameObject& art = RectTransform::Create(slot, "Art").Sized(Vec2(size)).Object();
    auto& alarm = Plate(art, "Alarm", Vec2(size + 16), Red, 30);
    alarm.Object().SetActive(false);
    auto& frame = Plate(art, "Frame", Vec2(size - 4), White, 22);
    auto& picture = Plate(frame, "Picture", Vec2(size - 22), photo.backdrop, 16);
    const float big = size * 0.5f;
    // With a face, just the first emoji is drawn, small and beside the portrait, so the list must
    // not be empty; any further ones are left out.
    if (photo.face) {
        Image::Create(picture, "Face", Portrait(*photo.face, Shade(photo.backdrop, -0.15f)))
            .At({-size * 0.12f, size * 0.1f})
            .Sized(Vec2(size * 0.58f))
            .Untouchable();
        Emoji(picture, "Emoji", photo.emoji.front(), size * 0.3f).At({size * 0.24f, size * 0.2f});
    } else {
        for (size_t i = 0; i < photo.emoji.size(); ++i) {
            // Two emoji part diagonally. In Mike's gallery, where size is about 271, the first
            // sits 27 to the left at height 41 and the second, at 70% of its size, 27 to the right
            // at height 14. A third would land on top of the second.
            const float shift = photo.emoji.size() > 1 ? (i == 0 ? -1.f : 1.f) * size * 0.1f : 0;
            Emoji(picture, "Emoji", photo.emoji[i], i == 0 ? big : big * 0.7f).At({shift, size * 0.1f - shift * 0.5f});
        }
    }
    auto& caption = Pill(picture, "Caption", {size - 34, 58}, Ink.WithAlpha(0.6f)).At({0, -size / 2 + 42});
    Label(caption, "Text", photo.caption, 40).Sized({size - 44, 56}).BestFit(30);
    Emoji(art, "Tick", "✅", size * 0.5f).Object().SetActive(false);
    Emoji(art, "Cross", "❌", size * 0.5f).Object().SetActive(false);
    art.Add<Animator>()
        .State("Idle")
        .LoopOn("MustDelete", MustDelete())
        .On("RemoveCorrect", correct)
        .On("RemoveFail", wrong);
    pic._animator = art.Get<Animator>();

    // A selected photo dims under its button.
    auto& veil = Plate(slot, "Selected", Vec2(size + 12), Ink.WithAlpha(0.6f), 30);
    veil.Object().SetActive(false);
    pic._background = veil.Object();

    // The button is capped by the photo's width. Mike's photos, about 271 wide, get the full 250
    // and 46-point text; Tina's, 198 wide, get 188 and 40.
    auto& button = FatButton(slot, "Delete", "🗑️ Delete", Red, {std::min(size - 10, 250.f), 124});
    LabelOf(button).Style.Size = size < 230 ? 40 : 46;
    pic._deleteButton = button.Object().Add<PhoneGallery_DeleteButton>();
    button.OnClick(&pic, &rules::PhoneGallery_PicBehaviour::DeletePic);
    button.Object().SetActive(false);
    return pic;
}

/// Says the couple's lines in the bubble over their heads.
struct Talk : Component {
    Ref<Text> text;
    Ref<GameObject> bubble;

    // The line is moved into the tween, because it is needed after this call returns. Calls don't
    // cancel each other, so several lines with rising delays play as a short dialogue.
    void Say(std::string line, float delay) {
        Tween::Delay(this, delay, [this, line = std::move(line)] {
            bubble->SetActive(false);
            text->SetText(line);
            bubble->SetActive(true);
        });
    }
};

rules::PhoneGallery_PhoneScreen& AddLevel(GameObject& levels, const Gallery& gallery,
                                          rules::PhoneGallery_TimerBehaviour& timer,
                                          std::vector<Ref<Animator>>& couple) {
    // The phone's name doubles as the level's object name, and the outro clip builds its path from
    // it, so the names must differ between galleries.
    GameObject& level = levels.Child(gallery.phone).SetActive(false);
    auto& screen = level.Add<rules::PhoneGallery_PhoneScreen>();

    // The room, the owner sweating over the phone and the partner who wants to see it.
    GameObject& set = level.Child("Set");
    LivingRoom(set, gallery.room);
    static const MeshPtr phone = props::Phone(Ink);
    const Person owner = Person(set, gallery.owner, "Owner")
                             .At({-0.6f, 0, 0.2f})
                             .Turned(-25)
                             .Doing(clips::Nervous())
                             .Feeling(Expression::Worried);
    owner.Holding(Prop(set, "Phone", phone));
    const Person partner = Person(set, gallery.partner, "Partner")
                               .At({0.65f, 0, 0.1f})
                               .Turned(30)
                               .Doing(clips::Point())
                               .Feeling(Expression::Angry);
    owner.Animator().LoopOn("Win", clips::Cheer()).LoopOn("Lose", clips::Panic());
    partner.Animator().LoopOn("Win", clips::Swoon()).LoopOn("Lose", clips::Fume());

    // The phone, and its gallery.
    Canvas& canvas = GameCanvas(level, "Phone canvas", 11);
    // The position is that of the plate's centre, so half the height is taken off to put its top
    // edge at PhoneTop: -700 - 530 = -1230.
    auto& body =
        Plate(canvas, "Phone", {PhoneWidth, PhoneHeight}, Ink, 70).At(Anchors::Top, {0, PhoneTop - PhoneHeight / 2});
    auto& display = Plate(body, "Display", {PhoneWidth - 36, PhoneHeight - 36}, Cream, 54);
    auto& header = Plate(display, "Header", {PhoneWidth - 60, HeaderHeight - 12}, Violet, 40)
                       .At(Anchors::Top, {0, -HeaderHeight / 2 - 6});
    Label(header, "Title", "📷 " + gallery.phone, 50).Aligned(Alignment::Left).At({-40, 0}).Sized({700, 70});

    constexpr float side = (PhoneWidth - 36 - GridWidth) / 2;
    GameObject& grid = RectTransform::Create(display, "Grid").Stretched({side, HeaderHeight + 14, side, 0}).Object();
    // Pitch is the distance between photo centres and size what remains after the gap: 293 and 271
    // for three columns, 220 and 198 for four.
    const float pitch = GridWidth / float(gallery.columns), size = pitch - Gap;
    for (size_t i = 0; i < gallery.photos.size(); ++i) {
        const float column = float(int(i) % gallery.columns), row = float(int(i) / gallery.columns);
        // Columns are centred on the grid and rows go down from its top. Photo 5 of a four-column
        // gallery is in column 1, row 1, both counted from 0, so it lands at x = (1 - 1.5) * 220 =
        // -110 and y = -1.5 * 220 = -330.
        const Vec2 at{(column - float(gallery.columns - 1) / 2) * pitch, -(row + 0.5f) * pitch};
        screen._pics.push_back(AddPhoto(grid, gallery.photos[i], at, size));
    }

    // Their lines.
    Canvas& scenes = GameCanvas(level, "Lines", 12);
    const Bubble bubble = SpeechBubble(scenes, "Speech", gallery.demand, {700, 150}, 200);
    bubble.body.At(Anchors::Top, {-120, -400});
    auto& talk = level.Add<Talk>();
    talk.text = bubble.text;
    talk.bubble = bubble.body.Object();

    auto& confetti = OnCanvas(Confetti(scenes, {0, 300, 0}));
    // The lines are copied into the handlers, since the gallery is a temporary of the loop in
    // Assemble and is gone before any event fires. The two timer events are shared by both levels,
    // while the deletion event belongs to this level's screen.
    timer._onLastRemaining.Add(&talk, [&talk, line = gallery.hurry] { talk.Say(line, 0); });
    screen.SikintiliPhotosDeleted.Add(&talk, [&talk, &confetti, won = gallery.won, ownerWon = gallery.ownerWon] {
        talk.Say(won, 0.6f);
        talk.Say(ownerWon, 2);
        confetti.Play();
    });
    timer._onTimerEnd.Add(&talk, [&talk, lost = gallery.lost, ownerLost = gallery.ownerLost] {
        talk.Say(lost, 0.5f);
        talk.Say(ownerLost, 1.9f);
    });
    couple.push_back(owner.Animator());
    couple.push_back(partner.Animator());
    return screen;
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::PhoneGalleryClean_MiniGame>();
    game._gameType = MiniGameTypes::GalleryClean;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, View);
    game._miniGameCamera = stage.camera;
    game._customSun = stage.sun;

    Canvas& canvas = GameCanvas(root);
    game._miniGameCanvas = canvas;
    Prompt(canvas, "Tap the guilty photos, then 🗑️ Delete!");

    // The countdown sits in the phone's header, above every level's phone.
    Canvas& top = GameCanvas(root, "Countdown canvas", 13);
    const Bar ring = ProgressRing(top, "Countdown", 110, Gold);
    // Lines up with the header's centre: the phone's top, its 18-unit border, then half the header
    // height and 6 more, giving -784.
    ring.frame.At(Anchors::Top, {PhoneWidth / 2 - 100, PhoneTop - 18 - HeaderHeight / 2 - 6});
    Text& seconds = Label(ring.frame, "Seconds", "", 40, White);
    seconds.Sized({200, 60});
    seconds.Object().SetLocalPosition({-150, 0, 0});

    auto& timer = top.Object().Add<rules::PhoneGallery_TimerBehaviour>();
    timer.Duration = CountdownSeconds;
    timer.LastRemaining = WarningSeconds;
    auto& countdown = top.Object().Add<rules::PhoneGallery_CountdownManager>();
    countdown._timerBehaviour = timer;
    countdown._circularBar = ring.fill;
    countdown._timerText = seconds;
    timer._onLastRemaining.Add(&countdown, &rules::PhoneGallery_CountdownManager::SetRedColor);
    // Turns the ring itself red, beside the handler that the countdown component registers for the
    // same moment.
    timer._onLastRemaining.Add(&ring.fill, [fill = Ref(&ring.fill)] { fill->SetColor(Red); });

    auto& gameplay = root.Add<rules::PhoneGalleryClean_GamePlay>();
    game._gameplay = gameplay;
    gameplay._timer = countdown;
    timer._onTimerEnd.Add(&gameplay, &rules::PhoneGalleryClean_GamePlay::TimeEnds);

    GameObject& levels = root.Child("Levels");
    std::vector<Ref<Animator>> couples;
    // Paths start at the root, where the animator playing this clip sits. The loop below adds a
    // track for each level's phone, so the one clip puts away whichever is showing.
    Clip outro(0.6f);
    outro.Scale("Countdown canvas/Countdown", {{0, 1.f}, {0.4f, 0.f, Ease::InBack}})
        .Active("Canvas/Prompt", {{0, true}, {0.3f, false}});
    for (const Gallery& gallery : {MikesGallery(), TinasGallery()}) {
        gameplay._levels.push_back(AddLevel(levels, gallery, timer, couples));
        outro.Scale("Levels/" + gallery.phone + "/Phone canvas/Phone",
                    {{0, 1.f}, {0.15f, 1.04f}, {0.6f, 0.f, Ease::InBack}});
    }

    // The scene's outro puts the phone away, and the owner's reaction is the couple's.
    gameplay._animator = root.Add<Animator>().State("Play").On("Outro", outro.Share());
    // The rules get a single animator for the reaction. Its "Win" and "Lose" states are 0.05 s
    // clips that exist to pass the same trigger on at once to all four people, so one trigger
    // moves both couples.
    auto& reactions = root.Child("Reactions").Add<Animator>().State("Waiting");
    for (const char* trigger : {"Win", "Lose"}) {
        std::vector<Cue> cues;
        for (const Ref<Animator>& person : couples)
            cues.emplace_back(0, *person, &Animator::SetTrigger, std::string(trigger));
        reactions.On(trigger, Clip(0.05f).Share(), std::move(cues));
    }
    gameplay._manAnimator = reactions;
    return game;
}

}  // namespace

Template<MiniGameManager> PhoneGallery() {
    return {"PhoneGallery", Assemble};
}

}  // namespace content
