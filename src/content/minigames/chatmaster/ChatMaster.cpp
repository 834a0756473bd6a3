/*
 * Builds a texting game: Mike on a sofa, a phone with a scrolling chat, two answer buttons and a
 * gallery of two pictures. The rules components decide what is said and when; the code here
 * creates the objects they drive and hands them over by reference. Button clicks go to the chat
 * manager, while Reactions polls it for the outcome and turns that into Mike's animations, the
 * avatar's face and confetti. The pictures are rendered from two small sets elsewhere in the
 * scene, and the thumbnails and the sent pictures share those textures.
 */
#include "content/minigames/chatmaster/ChatMaster.h"

#include "content/kit/Kit.h"
#include "content/kit/people/Pose.h"
#include "content/minigames/chatmaster/Conversation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "minigames/chatmaster/ChatMasterMinigameManager.h"
#include "minigames/chatmaster/ChatSystemManager.h"

namespace content {
namespace {

using namespace chatmaster;
using namespace kit;
using namespace kit::palette;

// The phone fills the middle of the screen, below Mike on his sofa and above the answers.
constexpr float PhoneTop = 620, PhoneWidth = 960, HeaderHeight = 130, Row = 140, TypingStrip = 80;
// Rows visible at once. The window is 4 * 140 + 80 = 640 high and the phone 130 + 640 + 30 = 800,
// so changing this also resizes the phone.
constexpr int Rows = 4;
constexpr float WindowHeight = Rows * Row + TypingStrip, PhoneHeight = HeaderHeight + WindowHeight + 30;
// A picture takes two rows less a margin, 2 * 140 - 20 = 260 high, which is why the row after
// PictureRow stays free.
constexpr Vec2 BubbleSize{640, 126}, PictureSize{360, 2 * Row - 20}, ThumbSize{380, 300};
// Only the photo cameras draw this layer: Assemble removes it from the main camera's mask, and
// AddPhotoSet gives its cameras nothing else.
constexpr int PhotoLayer = Layers::FirstFree;
constexpr int PhotoSize = 512;

// Slots in the scrolling column, from the top: hers and his by turns, then the picture and her last word.
constexpr int PictureRow = 7, SpecialRow = 9;

// clang-format off
namespace moves {
// Arms shared between clips: changing Steadying moves the left arm in Reading, Sweating, Busted
// and the down pose of Typing together.
constexpr Arm Thumbing{32, 6, 104, -34}, Steadying{30, 10, 98, -40}, OnCheek{52, 8, 132, -8};
constexpr Arm OverEyes{72, -4, 118, -18}, Raised{10, 150, 18, 60};

// Like the other clips here, this is built on the first call and shared afterwards through the
// static pointer.
ClipPtr Reading() {
    static const ClipPtr clip = Sway(2.2f,
        Pose{.chest = {12, 0, 0}, .head = {20, 4, 0}, .left = Steadying, .right = Thumbing}.Seated(),
        Pose{.chest = {10, 3, 2}, .head = {24, -4, -2}, .left = Steadying, .right = Thumbing}.Seated()).Share();
    return clip;
}

// Sways between its poses with 0.32 where Reading uses 2.2, and swings the head 10 either way, so
// the same grip on the phone looks nervous.
ClipPtr Sweating() {
    static const ClipPtr clip = Sway(0.32f,
        Pose{.chest = {14, -4, 0}, .head = {18, 10, 3}, .left = Steadying, .right = Thumbing}.Seated(),
        Pose{.chest = {16, 4, 0}, .head = {22, -10, -3}, .left = Steadying, .right = Thumbing, .stretch = 0.98f}
            .Seated(), Expression::Worried).Share();
    return clip;
}

ClipPtr Typing() {
    // The two poses work opposite thumbs: this one moves the right arm away from Thumbing, while
    // the other moves the left arm away from Steadying.
    static const Pose down = Pose{.chest = {16, 0, 0}, .head = {26, 0, 0}, .left = Steadying,
                                  .right = {34, 6, 110, -34}}.Seated();
    static const Pose up = Pose{.chest = {15, 0, 0}, .head = {25, 0, 0}, .left = {32, 10, 104, -40},
                                .right = Thumbing}.Seated();
    static const ClipPtr clip = Perform({{0, up}, {0.12f, down}, {0.24f, up}, {0.36f, down}, {0.48f, up},
                                         {0.6f, down}, {0.8f, up}}, Expression::Smug).Share();
    return clip;
}

ClipPtr Caught() {
    static const Pose jolt = Pose{.shift = {0, 0.06f, 0}, .chest = {-14, 0, 0}, .head = {-10, 0, 0},
                                  .left = OnCheek, .right = OnCheek, .stretch = 1.06f}.Seated();
    static const Pose shake = Pose{.chest = {-10, 8, 0}, .head = {-6, 14, 0}, .left = OnCheek, .right = OnCheek}
                                  .Seated();
    // Starts and ends on the jolt so that the loop closes without a jump. Mirroring the shake
    // works because both arms hold the same OnCheek pose, so only the turn of chest and head
    // changes sides.
    static const ClipPtr clip = Perform({{0, jolt}, {0.2f, shake}, {0.4f, shake.Mirrored()}, {0.6f, jolt}},
                                        Expression::Shocked).Share();
    return clip;
}

ClipPtr Busted() {
    static const ClipPtr clip = Sway(0.9f,
        Pose{.chest = {20, 0, 0}, .head = {24, 8, 0}, .left = Steadying, .right = OverEyes}.Seated(),
        Pose{.chest = {24, 0, 3}, .head = {28, -8, 0}, .left = Steadying, .right = OverEyes}.Seated(),
        Expression::Crying).Share();
    return clip;
}

ClipPtr Relieved() {
    static const Pose low = Pose{.chest = {-4, 0, 0}, .left = {20, 60, 110, 70}, .right = {20, 60, 110, 70}}.Seated();
    static const Pose high = Pose{.shift = {0, 0.1f, 0}, .chest = {-12, 0, 0}, .head = {-14, 0, 0}, .left = Raised,
                                  .right = Raised, .stretch = 1.05f}.Seated();
    // The low pose comes first and last, so the cheer can loop. The rise takes 0.25 and the fall
    // 0.3.
    static const ClipPtr clip =
        Perform({{0, low}, {0.25f, high, Ease::OutCubic}, {0.55f, low, Ease::InQuad}}, Expression::Joyful).Share();
    return clip;
}
}  // namespace moves
// clang-format on

/// Takes the picture that its camera sees whenever its object comes on: the people have struck their poses by then.
struct Snapshot : Component {
    // Must be set before the object comes on, since OnEnable uses it at once.
    Ref<Camera> camera;

    void OnEnable() override { camera->Render(); }
};

/// Lets Mike, her avatar and the room answer what happens in the chat.
struct Reactions : Component {
    Ref<rules::ChatSystemManager> chat;
    Ref<Animator> mike;
    Ref<Text> avatar;
    // Her bubble in row 6, the last of the ordinary ones; its scale tells when the message can be
    // seen.
    Ref<GameObject> lastMessage;
    Ref<ParticleSystem> confetti;
    Ref<GameObject> gallery;
    // Set once an ending has been chosen, so that OnUpdate neither repeats it nor opens the
    // gallery again.
    bool reacted = false;

    // Called by a click on either answer; the next two are called by cues of the typing indicator,
    // when the dots start and when they end.
    void Typed() const { mike->SetTrigger("Type"); }
    void Waits() const { mike->SetTrigger("Wait"); }
    void Reads() const { mike->SetTrigger("Read"); }

    void OnUpdate() override {
        if (reacted || !chat->IsFinished()) return;
        // Looks at the thumbnail's own flag, because the tray above it is still off at this point.
        // Turning the tray on is what brings the thumbnails on, and with them their snapshots.
        if (chat->ChatScreenController->PictureGallery.FakeImage->Object().ActiveSelf()) gallery->SetActive(true);
        if (chat->PictureSent()) {
            reacted = true;
            Tween::Scale(gallery, Vec3(0), 0.2f).SetEase(Ease::InBack);
            // Tells which picture went out by which one is showing in the chat. It is read now and
            // copied into the delayed call, so the later reaction doesn't depend on the state of
            // the chat by then.
            const bool fooled = chat->_liePicture->ActiveSelf();
            Tween::Delay(this, rules::ChatSystemManager::PictureReplyDelay, [this, fooled] {
                mike->SetTrigger(fooled ? "Win" : "Busted");
                avatar->SetText(fooled ? "😍" : "🤬");
                if (fooled) confetti->Play();
            });
        } else if (chat->CurrentContext().LastMessage && lastMessage->LocalScale().x > 0.5f) {
            // The ending without a picture: her last message is current and its bubble has grown
            // past half size, so Mike doesn't panic before the player can see it.
            reacted = true;
            mike->SetTrigger("Caught");
            avatar->SetText("🤬");
        }
    }
};

Person AddMike(GameObject& root) {
    static const MeshPtr phone = props::Phone(Violet);
    auto mike = Person(root, cast::Mike.Wearing(Outfit::Hoodie, Blue), "Mike").At({0.2f, 0, 1.62f}).Turned(8);
    mike.Doing(moves::Reading()).Holding(Prop(root, "Phone", phone).Scaled(1.1f));
    // Typing plays once and returns to Idle, the reading pose. Sweating loops until another
    // trigger arrives, and the three endings loop with no way back named here.
    mike.Animator()
        .LoopOn("Wait", moves::Sweating())
        .On("Type", moves::Typing())
        .Then("Idle")
        .LoopOn("Caught", moves::Caught())
        .LoopOn("Busted", moves::Busted())
        .LoopOn("Win", moves::Relieved());
    // Reading has no clip of its own to start: the trigger leads back to Idle, which ends the
    // sweating when her typing stops.
    mike.Animator().WhenTrigger("", "Read", "Idle");
    return mike;
}

/// A picture in his gallery: a little set of its own, far off and on a layer that only its camera sees.
Camera& AddPhotoSet(GameObject& root, std::string name, Vec3 where, bool party) {
    // Thumbnails and sent pictures take their image from the returned camera's TargetTexture, so
    // both sets must exist before either is built. With party true it is the karaoke night, used
    // as the truth; otherwise it is the cosy evening, used as the lie.
    GameObject& set = root.Child(std::move(name), where).SetLayer(PhotoLayer);
    auto texture = RenderTexture::Create(PhotoSize, PhotoSize);
    const Vec3 lens{0.1f, 1.5f, -0.6f}, subject{0.05f, 1.2f, 1};
    Camera& camera = set.Child("Camera", lens).SetLocalRotation(Math::LookRotation(subject - lens)).Add<Camera>();
    camera.FieldOfView = 50;
    camera.CullingMask = Layers::Mask(PhotoLayer);
    camera.TargetTexture = texture;
    camera.NearClip = 0.3f;
    // Kept off so that it doesn't render every frame; Snapshot calls Render when a thumbnail comes
    // on.
    camera.SetEnabled(false);

    if (party) {
        Studio(set, Mood::Lilac);
        static const MeshPtr mic = props::Microphone();
        auto mike = Person(set, cast::Mike.Wearing(Outfit::Hoodie, Blue)).At({-0.35f, 0, 1}).Turned(-12);
        mike.Doing(clips::Dance()).Holding(Prop(set, "Microphone", mic));
        Person(set, cast::Lola).At({0.45f, 0, 1.1f}).Turned(14).Doing(clips::Cheer());
        Confetti(set, {0, 2.3f, 1.4f});
    } else {
        LivingRoom(set, Mood::Peach);
        static const MeshPtr mug = props::Mug(Pink);
        Person(set, cast::Mike.Wearing(Outfit::Sweater, Mint))
            .At({0.1f, 0, 1.05f})
            .Doing(clips::Carry())
            .Feeling(Expression::InLove)
            .Holding(Prop(set, "Mug", mug));
    }
    return camera;
}

// Adds a message bubble centred in its row: row 0 lies at -70 and row 6 at -910. Pass null for
// slots to keep a bubble out of the ordinary sequence, as the special replies do.
Image& AddBubble(GameObject& parent, int row, bool hers, std::vector<Ref<rules::ChatBubble>>* slots) {
    // Hers sit at x = -160 + 40 = -120 and his at 120, which leaves 40 to the edge of the phone on
    // the near side.
    const float x = hers ? -(PhoneWidth - BubbleSize.x) / 2 + 40 : (PhoneWidth - BubbleSize.x) / 2 - 40;
    auto& body = Plate(parent, hers ? "Hers" : "His", BubbleSize, hers ? White : Blue, 48)
                     .At(Anchors::Top, {x, -(row + 0.5f) * Row});
    Paragraph(body, "Text", "", 44, hers ? Ink : White).Stretched({34, 12}).Aligned(Alignment::Left);
    auto& bubble = body.Object().Add<rules::ChatBubble>();
    if (slots) slots->push_back(bubble);
    return body;
}

/// The typing dots: off after "Reset" and "End", bouncing after "Start".
Animator& AddTypingIndicator(GameObject& window, Reactions& reactions) {
    auto& strip = RectTransform::Create(window, "Typing").At(Anchors::Bottom, {0, TypingStrip / 2});
    auto& bubble = Pill(strip, "Dots", {150, 64}, White).At({-PhoneWidth / 2 + 125, 0});
    Keys<Vec3> bounce[3];
    for (int i = 0; i < 3; ++i) {
        Disc(bubble, "Dot" + std::to_string(i), 22, Slate).At({-36.f + 36 * i, 0});
        for (int k = 0; k <= 4; ++k) {
            // Each dot jumps one key after its neighbour: dot 0 at 0.15, dot 1 at 0.3, dot 2 at
            // 0.45. Adding 4 keeps the remainder from going negative when k is less than i. At k =
            // 0 and k = 4 all dots are down, so the loop is seamless.
            const float t = 0.15f * k, lift = (k - i + 4) % 4 == 1 ? 12.f : 0.f;
            bounce[i].push_back({t, {-36.f + 36 * i, lift, 0}});
        }
    }
    Clip bouncing(0.6f);
    bouncing.Active("Dots", {{0, true}});
    for (int i = 0; i < 3; ++i) bouncing.Position("Dots/Dot" + std::to_string(i), bounce[i]);
    static const ClipPtr off = Clip(0.05f).Active("Dots", {{0, false}}).Share();
    static const ClipPtr typing = bouncing.Share();

    // The animator sits on the strip, not on the dots, because its clips switch the dots off and
    // name them by path from here.
    auto& animator = strip.Object().Add<Animator>();
    animator.State("Off", off)
        .On("Reset", off)
        .Then("Off")
        .On("Start", off, {Cue(0, reactions, &Reactions::Waits)})
        .Then("Typing")
        .Loop("Typing", typing)
        .On("End", off, {Cue(0, reactions, &Reactions::Reads)})
        .Then("Off");
    return animator;
}

// Gives back the text of the button through label, so that the screen can fill it in later. The
// handlers hold references to chat and reactions, which must therefore outlive the button.
Button& AddAnswer(GameObject& canvas, rules::ChatSystemManager& chat, Reactions& reactions, bool truth,
                  Ref<Text>& label) {
    Button& button = FatButton(canvas, truth ? "Truth" : "Lie", "", truth ? Blue : Pink, {960, 150});
    button.At(Anchors::Bottom, {0, truth ? 230.f : 390.f});
    Text& text = LabelOf(button);
    text.Sized({760, 120}).At({50, 0}).BestFit();
    text.Style.Size = 46;
    label = text;
    Emoji(FaceOf(button), "Icon", truth ? "😇" : "🤥", 84).At({-400, 0});
    button.OnClick(&chat, [&chat, truth] { chat.GetMessage(truth); });
    button.OnClick(&reactions, [&reactions] { reactions.Typed(); });
    // Starts locked, so no answer can be given before the chat's own code enables it.
    button.SetInteractable(false);
    return button;
}

// Starts at scale zero and switched off. It shows only when both it and the tray are on, and
// coming on makes Snapshot take the photo.
Button& AddThumbnail(GameObject& tray, rules::ChatSystemManager& chat, Camera& photo, bool truth) {
    Button& button = Button::Create(tray, truth ? "True picture" : "Fake picture", sprites::Card(), White);
    button.Sized(ThumbSize).At({truth ? 230.f : -230.f, 0});
    RawImage::Create(button, "Photo", photo.TargetTexture).Stretched({22, 30, 22, 30}).Untouchable();
    button.Object().Add<Snapshot>().camera = photo;
    button.OnClick(&chat, [&chat, truth] { chat.SendPictureFromGallery(truth); });
    button.Object().SetLocalScale(0).SetActive(false);
    return button;
}

// Order matters here: the chat, screen and reactions components come before the widgets that refer
// to them, and the photo sets before everything that shows their textures.
MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::ChatMasterMinigameManager>();
    game._gameType = MiniGameTypes::ChatMaster;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, {.from = {0.1f, 1.3f, -2.3f}, .at = {0.2f, 0.12f, 1.62f}, .fieldOfView = 50});
    game._camera = stage.camera;
    // Without this the main camera could draw the photo sets too, as they stand in the same scene,
    // 40 to either side.
    stage.camera.CullingMask &= ~Layers::Mask(PhotoLayer);
    game._customSun = stage.sun;
    // A house party at the karaoke bar's owner's, where he hides on the sofa to text.
    LivingRoom(root, Mood::Night);
    static const MeshPtr decorations = MeshBuilder()
                                           .Append({{-1.55f, 0, 1.5f}, {0, 180, 0}}, *props::Balloons())
                                           .Append({{0.2f, 2.75f, 2.3f}, {0, 180, 0}}, *props::Bunting(3.2f))
                                           .Build();
    // Heights stack up: the legs reach 0.4, the top spans 0.39 to 0.45, and the gold box rests on
    // it from 0.45 to 0.51.
    static const MeshPtr coffeeTable =
        MeshBuilder()
            .Box({{0, 0.42f, 0}}, {1.3f, 0.06f, 0.62f}, Wood, 0.02f)
            .Box({{-0.55f, 0.2f, -0.24f}}, {0.06f, 0.4f, 0.06f}, Shade(Wood, 0.3f))
            .Box({{0.55f, 0.2f, -0.24f}}, {0.06f, 0.4f, 0.06f}, Shade(Wood, 0.3f))
            .Box({{-0.55f, 0.2f, 0.24f}}, {0.06f, 0.4f, 0.06f}, Shade(Wood, 0.3f))
            .Box({{0.55f, 0.2f, 0.24f}}, {0.06f, 0.4f, 0.06f}, Shade(Wood, 0.3f))
            .Box({{-0.25f, 0.48f, 0.02f}, {0, 12, 0}}, {0.42f, 0.06f, 0.42f}, Gold, 0.01f)
            .Append({{0.22f, 0.51f, -0.05f}}, *props::Mug(Pink))
            .Append({{0.42f, 0.51f, 0.12f}}, *props::Mug(Blue))
            .Append({{0.05f, 0.47f, -0.18f}, {0, 70, 90}}, *props::Microphone())
            .Build();
    Prop(root, "Party", decorations);
    Prop(root, "Coffee table", coffeeTable).At({0.1f, 0, -0.85f});
    const Person mike = AddMike(root);

    Camera& fake = AddPhotoSet(root, "Cosy night in", {40, 0, 0}, false);
    Camera& party = AddPhotoSet(root, "Karaoke night", {-40, 0, 0}, true);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Prompt(canvas, "Text back. Don't get caught!");

    auto& chat = root.Add<rules::ChatSystemManager>();
    auto& screen = root.Add<rules::ChatScreenController>();
    auto& reactions = root.Add<Reactions>();
    chat.ChatScreenController = screen;
    chat.ConversationData = MidnightTexts();
    // One slide moves the column by exactly one row, in step with the spacing used by AddBubble.
    chat._slideAmount = Row;
    reactions.chat = chat;
    reactions.mike = mike.Animator();
    reactions.confetti = Confetti(root, {0.2f, 1.6f, 1.3f});

    // The phone: a header with her name and status over a window onto the scrolling column.
    auto& phone =
        Card(canvas, "Phone", {PhoneWidth + 40, PhoneHeight}, Ink).At(Anchors::Top, {0, -PhoneTop - PhoneHeight / 2});
    auto& display = Plate(phone, "Display", {PhoneWidth, PhoneHeight - 40}, Lilac, 44);
    auto& header =
        Plate(display, "Header", {PhoneWidth, HeaderHeight}, White, 44).At(Anchors::Top, {0, -HeaderHeight / 2});
    Disc(header, "Avatar", 100, Pink).At(Anchors::Left, {80, 0});
    reactions.avatar = Emoji(header, "Face", "😒", 80).At(Anchors::Left, {80, 0});
    Text::Create(header, "Name", "Tina 💕", 52, Ink)
        .Sized({500, 60})
        .At(Anchors::Left, {400, 18})
        .Aligned(Alignment::Left);
    chat._statue = Text::Create(header, "Status", "Active Now", 36, Green)
                       .Sized({500, 44})
                       .At(Anchors::Left, {400, -30})
                       .Aligned(Alignment::Left);

    auto& window = RectMask::Create(display, "Window")
                       .Sized({PhoneWidth, WindowHeight})
                       .At(Anchors::Bottom, {0, WindowHeight / 2 + 10});
    // The column slides along its own z, so it hangs from a rail that turns that z into the screen's up.
    GameObject& rail = window.Object().Child("Rail").SetLocalEuler({-90, 0, 0});
    // Turns back what the rail turned, so the bubbles still face the screen while the column's
    // position is measured along the rail's axes.
    GameObject& column = rail.Child("Messages").SetLocalEuler({90, 0, 0});
    chat._messageGroup = column;
    // Even rows are hers and odd rows his, which gives her four bubbles and him three, each list
    // in order from the top.
    for (int i = 0; i < 7; ++i) {
        const bool hers = i % 2 == 0;
        AddBubble(column, i, hers, hers ? &screen.GirlChatBubbles : &screen.PlayerChatBubbles);
    }
    // Has to follow the loop: only then is the back of her list the bubble in row 6.
    reactions.lastMessage = screen.GirlChatBubbles.back()->Object();
    // Both special replies occupy row 9, one for each picture, so only one of them should be shown
    // at a time.
    screen.GirlTruthSpecial = AddBubble(column, SpecialRow, true, nullptr).Object().Get<rules::ChatBubble>();
    screen.GirlLieSpecial = AddBubble(column, SpecialRow, true, nullptr).Object().Get<rules::ChatBubble>();
    // The plate is centred between rows 7 and 8, at -8 * 140 = -1120. Its right edge, 248 + 192 =
    // 440, lines up with that of his bubbles, 120 + 320.
    for (const bool truth : {true, false}) {
        auto& sent = Plate(column, truth ? "Sent truth" : "Sent fake", PictureSize + Vec2(24), Blue, 40)
                         .At(Anchors::Top, {(PhoneWidth - PictureSize.x) / 2 - 52, -(PictureRow + 1) * Row});
        RawImage::Create(sent, "Photo", (truth ? party : fake).TargetTexture).Stretched(12);
        PopsIn(sent.Object());
        // Hidden until sent. Reactions relies on this, as it takes an active fake picture to mean
        // that the lie was chosen.
        sent.Object().SetActive(false);
        (truth ? chat._truthPicture : chat._liePicture) = sent.Object();
    }
    screen.AwaitingIndicator = AddTypingIndicator(window, reactions);

    screen._lieButton = AddAnswer(canvas, chat, reactions, false, screen._lieButtonText);
    screen._truthButton = AddAnswer(canvas, chat, reactions, true, screen._truthButtonText);

    auto& tray = RectTransform::Create(canvas, "Gallery").At(Anchors::Bottom, {0, 280});
    Label(tray, "Title", "Send her a pic 📸", 56).At({0, ThumbSize.y / 2 + 40});
    // Off before the thumbnails are added, so that a Snapshot doesn't come on before its camera
    // has been assigned.
    tray.Object().SetActive(false);
    reactions.gallery = tray.Object();
    screen.PictureGallery.FakeImage = AddThumbnail(tray, chat, fake, false);
    screen.PictureGallery.TruthImage = AddThumbnail(tray, chat, party, true);
    return game;
}

}  // namespace

// Hands over Assemble as the builder along with the name; the scene isn't assembled in this call
// itself.
Template<MiniGameManager> ChatMaster() {
    return {"ChatMaster", Assemble};
}

}  // namespace content
