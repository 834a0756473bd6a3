/*
 * Builds the scene of a game in which the player turns a camera and uses a phone to photograph
 * couples while they flirt. Assemble creates the camera, canvas and rules components, then the
 * phone, the photo slots, the ending and one inactive level per place. Each couple runs on a
 * looping timer whose cues drive both bodies and send a float to its relay; the phone's animator
 * sends the event that completes a capture. The builders fill the lists of one shared Staging,
 * which compares the rules' state each frame with what it has already shown.
 */
#include "content/minigames/cheaterinspector/CheaterInspector.h"

#include "content/kit/Kit.h"
#include "content/minigames/cheaterinspector/Places.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "minigames/cheaterinspector/CheaterInspector_Manager.h"

namespace content {
namespace {

using namespace inspector;
using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::CheaterInspector;
using Relay = Utilities::AnimEventTriggerDetector;

// The inspector stands at the front of the room and turns to look round it.
const Vec3 CameraAt{0, 1.65f, -3.1f}, LookAt{0, 1.2f, 2};
// Angles in degrees. The ranges are half-widths: the view may turn 24 degrees to either side, and
// 6 up or down from its starting pitch.
constexpr float FieldOfView = 50, YawRange = 24, PitchRange = 6;
/// The phone's screen on the canvas, and the photo it takes of the same view.
constexpr Vec2 PhoneScreen{720, 1040};
// Same aspect as PhoneScreen: 720 / 1040 and 270 / 390 are both about 0.692. Change them together,
// or the photo is framed differently from the phone's screen.
constexpr int PhotoWidth = 270, PhotoHeight = 390;
// One cycle lasts 3.6 + 3 = 6.6 seconds. The places start their three couples 2.2 seconds apart, a
// third of a cycle, so from the first flirt on, each flirt overlaps the next by 0.8 seconds until
// a couple is busted. Changing either length upsets that spacing.
constexpr float ApartSeconds = 3.6f, FlirtSeconds = 3;
// Taken from the rules, so that the capturing clip and its photo cue follow the rules' own
// duration.
constexpr float CaptureSeconds = rules::CheaterInspector_Player::FillSeconds;

/// A phone's bezel around a clear screen, with the lens notch on top.
SpritePtr PhoneFrame() {
    static const SpritePtr sprite = [] {
        constexpr int Width = 400, Height = 560;
        constexpr float W = Width, H = Height, Edge = 22;
        Painter paint(Width, Height);
        paint.Stroke(Path::RoundedRect({Edge / 2, Edge / 2, W - Edge, H - Edge}, 52), Edge, Ink)
            .Stroke(Path::RoundedRect({Edge + 3, Edge + 3, W - 2 * Edge - 6, H - 2 * Edge - 6}, 38), 5, Slate)
            .RoundedRect({W / 2 - 50, 6, 100, 26}, 13, Ink)
            .Circle({W / 2 + 30, 19}, 6, Night);
        // The outer path's corner curve ends 11 + 52 = 63 pixels in, so a border of 70 keeps the
        // corners out of the part that stretches when the frame is resized.
        return paint.ToSprite(SpriteBorder::All(70));
    }();
    return sprite;
}

/// Two people who flirt in turns; while they do, their relay says they can be photographed.
struct CoupleActing {
    // The pair animator is only the timer that fires cues; the other two move the bodies.
    Ref<Animator> pair, cheater, lover;
    Ref<CheaterInspector_Capturables> suspect;
    // Set on the first frame the suspect reads as captured, so that the Busted fade starts once
    // instead of restarting every frame.
    bool busted = false;
};

/// Reacts to what the rules did: a flash and a pop for each photo, a busted couple for each suspect caught.
class Staging : public Component {
public:
    Ref<CheaterInspector_CameraBehaviour> phone;
    Ref<Image> flash;
    // Indexed like slots, one entry per card; AddSlots fills both in the same loop.
    std::vector<Ref<GameObject>> placeholders;
    std::vector<Ref<RectTransform>> slots;
    std::vector<CoupleActing> couples;

protected:
    // Polls the rules. Couples are handled first, because the photo part returns early on frames
    // without a new photo.
    void OnUpdate() override {
        for (CoupleActing& couple : couples) {
            if (couple.busted || !couple.suspect || !couple.suspect->IsCaptured()) continue;
            couple.busted = true;
            // Stops the timer, whose next cue would otherwise fade the pair back to Idle or Flirt.
            couple.pair->SetEnabled(false);
            couple.cheater->CrossFade("Busted");
            couple.lover->CrossFade("Busted");
        }
        if (!phone || phone->_currentPhotoIndex == _seenPhotos) return;
        _seenPhotos = phone->_currentPhotoIndex;
        // The index is read as a count of photos taken: 1 gives slot 0 and 3 gives slot 2. With
        // three slots, a fourth photo wraps round to slot 0.
        const int slot = (_seenPhotos - 1) % int(slots.size());
        if (slot < std::ssize(placeholders) && placeholders[slot]) placeholders[slot]->SetActive(false);
        slots[slot]->Object().SetLocalScale(1.3f);
        // A pop still running from an earlier photo would go on writing the scale against the new
        // one.
        Tween::CancelOn(*slots[slot]);
        Tween::Scale(*slots[slot], Vec3(1), 0.35f).SetEase(Ease::OutBack);
        flash->SetColor(Colors::White.WithAlpha(0.9f));
        Tween::CancelOn(flash);
        Tween::Fade(flash, 0, 0.35f);
    }

private:
    int _seenPhotos = 0;
};

// Builds a couple with its timer and registers it with staging. The timer's clips animate nothing;
// their cues do the work. After a single wait, Apart and Flirt alternate, sending the relay 0 or 1
// and fading both bodies to the matching state.
Ref<CheaterInspector_Capturables> AddCouple(GameObject& parent, const Couple& couple, Staging& staging) {
    GameObject& pair = parent.Child("Couple", couple.at).SetEuler({0, couple.turned, 0});
    const Person cheater = Person(pair, couple.cheater, "Cheater").At({-0.32f, 0, 0}).Turned(-70);
    const Person lover = Person(pair, couple.lover, "Lover").At({0.32f, 0, 0}).Turned(70);
    cheater.Animator().Loop("Idle", clips::Idle()).Loop("Flirt", clips::Laugh()).Loop("Busted", clips::Panic());
    lover.Animator().Loop("Idle", clips::Talk()).Loop("Flirt", clips::Swoon()).Loop("Busted", clips::Gasp());
    auto& hearts = Hearts(pair, {0, 1.9f, 0});

    pair.SetLayer(CheaterInspector_Capturables::SuspectLayer);
    auto& box = pair.Add<BoxCollider>(Vec3(1.3f, 1.9f, 0.8f));
    // Half the height of 1.9, so that the box stands on the floor.
    box.Center = {0, 0.95f, 0};
    // Off to begin with, since the couple starts out waiting and not flirting. The suspect is
    // given both this box and the relay.
    box.SetEnabled(false);
    auto& relay = pair.Add<Relay>();
    auto& suspect = pair.Add<CheaterInspector_Capturables>();
    suspect._collider = box;
    suspect._animEvent = relay;

    Animator& cheaterAnimator = cheater.Animator();
    Animator& loverAnimator = lover.Animator();
    // The callback runs long after this function returns. Its references reach the animators
    // themselves, not locals, but state is copied only as a pointer, so pass string literals.
    const auto both = [&](const char* state) {
        return Cue(0, Action(&pair, [&cheaterAnimator, &loverAnimator, state] {
                       cheaterAnimator.CrossFade(state);
                       loverAnimator.CrossFade(state);
                   }));
    };
    auto& acting = pair.Add<Animator>();
    // The minimum keeps the clip from having no length when the offset is 0. With an offset of 2.2
    // the couple is apart until 5.8 seconds, flirts until 8.8, and then repeats.
    acting.State("Waiting", Clip(std::max(0.01f, couple.offset)).Share())
        .Then("Apart")
        .State("Apart", Clip(ApartSeconds).Share(), {Cue(0, relay, &Relay::OnAnimEventWithFloat, 0.f), both("Idle")})
        .Then("Flirt")
        .State("Flirt", Clip(FlirtSeconds).Share(),
               {Cue(0, relay, &Relay::OnAnimEventWithFloat, 1.f), both("Flirt"),
                Cue(0.1f, hearts, &ParticleSystem::Play), Cue(1.4f, hearts, &ParticleSystem::Play)})
        .Then("Apart");
    staging.couples.push_back({acting, cheaterAnimator, loverAnimator, suspect});
    return suspect;
}

void AddSolids(GameObject& parent, const Place& place) {
    GameObject& solids = parent.Child("Solids");
    const auto solid = [&](const char* name, Vec3 at, Vec3 size) { solids.Child(name, at).Add<BoxCollider>(size); };
    const float w = place.halfWidth;
    solid("Floor", {0, -0.05f, 0}, {2 * w + 2, 0.1f, 12});
    solid("Back wall", {0, 2.5f, place.backWall + 0.05f}, {2 * w + 2, 5, 0.1f});
    solid("Left wall", {-w - 0.05f, 2.5f, 0}, {0.1f, 5, 12});
    solid("Right wall", {w + 0.05f, 2.5f, 0}, {0.1f, 5, 12});
    solid("Ceiling", {0, 4.5f, 0}, {2 * w + 2, 0.1f, 12});
}

GameObject& AddPlace(GameObject& root, Place (*script)(), Staging& staging) {
    const Place place = script();
    GameObject& level = root.Child(place.name);
    level.Add<CheaterInspector_LevelBehaviour>();
    place.room(level, place.mood);
    place.dress(level);
    AddSolids(level, place);
    for (const Couple& couple : place.couples) AddCouple(level, couple, staging);
    for (const Bystander& extra : place.bystanders) {
        Person(level, extra.look, "Bystander").At(extra.at).Turned(extra.turned).Doing(extra.doing);
    }
    // All places are built at the same spot under the root, so they would overlap if left active
    // together.
    level.SetActive(false);
    return level;
}

/// The phone over the view, hidden until the finger goes down; its capturing clip ends by taking the photo.
Ref<CheaterInspector_CameraBehaviour> AddPhone(Canvas& canvas, GameObject& viewCamera, Ref<Image>& ring) {
    // The animator sits on this outer object and its clips switch only the Body child, so hiding
    // the phone never turns off the animator that must show it again.
    auto& phone = RectTransform::Create(canvas, "Phone").At({0, 40});
    auto& body = Image::Create(phone, "Body", PhoneFrame()).Sized(PhoneScreen + Vec2(60)).Untouchable();
    auto& rec = Pill(body, "Rec", {190, 64}, Ink.WithAlpha(0.6f)).At(Anchors::Top, {0, -80});
    Label(rec, "Text", "🔴 REC", 40);
    Image::Create(body, "Ring track", sprites::Ring(), Ink.WithAlpha(0.35f)).Sized(Vec2(200)).Untouchable();
    // Starts empty, and goes back through the reference parameter so that Assemble can give it to
    // the player as its fill target.
    ring = Image::Create(body, "Ring", sprites::Ring(), Gold)
               .Sized(Vec2(200))
               .Untouchable()
               .Filled(Image::FillMethod::Clockwise, 0);
    Image::Create(body, "Dot", sprites::Circle(), White.WithAlpha(0.8f)).Sized(Vec2(22)).Untouchable();
    auto& snap = Label(body, "Snap", "📸 SNAP!", 80, Gold);
    snap.At({0, -200});
    snap.Object().SetActive(false);

    GameObject& lens = viewCamera.Child("Phone lens");
    auto& capture = lens.Add<Camera>();
    capture.TargetTexture = RenderTexture::Create(PhotoWidth, PhotoHeight);
    // The photo shows what the phone's screen frames.
    const float screenShare = PhoneScreen.y / 1920;
    // Height on screen grows with the tangent of the half angle, so the tangent is scaled and not
    // the angle. On a canvas 1920 high the share is 1040 / 1920, about 0.54, which narrows 50
    // degrees to about 28.4.
    capture.FieldOfView = 2 * std::atan(std::tan(FieldOfView * Math::DegToRad / 2) * screenShare) * Math::RadToDeg;
    // Disabled so that it does not render on its own every frame; the phone's behaviour holds the
    // reference.
    capture.SetEnabled(false);

    auto& relay = phone.Object().Add<Relay>();
    const auto show = [](float from, float to) {
        return Clip(0.18f).Active("Body", {{0, true}}).Scale("Body", {{0, from}, {0.18f, to, Ease::OutBack}}).Share();
    };
    // Also switches the SNAP label off, which undoes what the snapped clip turned on. The Cancel
    // state reuses this clip.
    const ClipPtr aiming = Clip(1).Active("Body", {{0, true}}).Active("Body/Snap", {{0, false}}).Share();
    const ClipPtr capturing =
        Clip(CaptureSeconds).Active("Body", {{0, true}}).Scale("Body", {{0, 1.f}, {CaptureSeconds, 0.97f}}).Share();
    const ClipPtr snapped = Clip(0.5f)
                                .Active("Body/Snap", {{0, true}})
                                .Scale("Body/Snap", {{0, 0.3f}, {0.25f, 1.f, Ease::OutBack}, {0.5f, 1.f}})
                                .Share();
    auto& animator = phone.Object().Add<Animator>();
    // The photo event fires 0.01 seconds before the Capturing clip ends, so it comes before the
    // move to Snapped. A Cancel that leaves the clip earlier never reaches the cue. State names
    // and child paths are plain strings and must match the objects created above.
    animator.State("Hidden", Clip(0.1f).Active("Body", {{0, false}}).Share())
        .On("Activate", show(0.85f, 1))
        .Then("Aiming")
        .Loop("Aiming", aiming)
        .On("Capturing", capturing, {Cue(CaptureSeconds - 0.01f, relay, &Relay::OnAnimEventNonParam)})
        .Then("Snapped")
        .State("Snapped", snapped)
        .Then("Aiming")
        .On("Cancel", aiming)
        .Then("Aiming")
        .On("Deactivate", Clip(0.12f).Active("Body", {{0, true}, {0.12f, false}}).Share())
        .Then("Hidden");
    phone.Object().SetActive(true);
    auto& behaviour = phone.Object().Add<CheaterInspector_CameraBehaviour>();
    behaviour._captureCamera = capture;
    behaviour._animEvent = relay;
    behaviour._animator = animator;
    // Leaves the 3D overlay and the interface out of the photo, so that the phone does not picture
    // itself.
    behaviour._renderCullingMask = Layers::All & ~Layers::Mask(Layers::Overlay3D) & ~Layers::Mask(Layers::UI);
    return behaviour;
}

/// The three photo slots above the banner; each keeps a camera emoji until its photo comes.
void AddSlots(Canvas& canvas, CheaterInspector_CameraBehaviour& phone, Staging& staging, int count) {
    auto& strip = RectTransform::Create(canvas, "Photos").At(Anchors::Bottom, {0, 300});
    for (int i = 0; i < count; ++i) {
        // Centres the row for any count: three cards land at -240, 0 and 240, with gaps of 30
        // between them. The tilt below is centred on the second card.
        auto& card = Card(strip, "Slot " + std::to_string(i), {210, 280}).At({(i - (count - 1) / 2.f) * 240, 0});
        card.Object().SetEuler({0, 0, (i - 1) * -4.f});
        auto& photo = Image::Create(card, "Photo", nullptr, Lilac).Sized({180, 240}).At({0, 10}).Untouchable();
        staging.placeholders.push_back(Emoji(photo, "Empty", "📷", 80).Object());
        phone._photos.push_back(photo);
        staging.slots.push_back(card.Object().Get<RectTransform>());
    }
}

// Returns the animator that Assemble hands to the game. It rests in Quiet until Finished shows the
// hidden label and fires the confetti.
Animator& AddEnding(Canvas& canvas, GameObject& root) {
    auto& banner = RectTransform::Create(canvas, "Ending").At({0, 260});
    Label(banner, "Done", "All three busted! 📸", 96, Gold).Hidden();
    auto& confetti = Confetti(root, {0, 2.2f, 1});
    return banner.Object().Add<Animator>().State("Quiet").On(
        "Finished", Clip(1).Active("Done", {{0, true}}).Scale("Done", {{0, 0.f}, {0.35f, 1.f, Ease::OutBack}}).Share(),
        {Cue(0, confetti, &ParticleSystem::Play)});
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::CheaterInspector_Manager>();
    game._gameType = MiniGameTypes::CheaterInspector;
    game._endGameScore = 100;

    const Stage stage(root, {.from = CameraAt, .at = LookAt, .fieldOfView = FieldOfView});
    game._miniGameCamera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 14;
    GameObject& view = stage.camera.Object();
    // Brings an angle that may be stored as 355 back to -5, so that the lower and upper pitch
    // borders computed from it stay in order.
    const float pitch = Math::DeltaAngle(0, view.LocalEuler().x);

    Canvas& canvas = GameCanvas(root);
    game._miniGameCanvas = canvas;
    auto& touch = Image::TouchArea(canvas, "Touch").Stretched();
    auto& joystick = touch.Object().Add<JoystickRatio_InputManager>();

    auto& staging = root.Add<Staging>();
    auto& gameplay = root.Add<rules::CheaterInspector_Gameplay>();
    game._gameplay = gameplay;
    auto& movement = view.Add<rules::CheaterInspector_CameraMovement>();
    movement._input = joystick;
    movement.LeftBorderCamX = -YawRange;
    movement.RightBorderCamX = YawRange;
    movement.LeftBorderCamY = pitch - PitchRange;
    movement.RightBorderCamY = pitch + PitchRange;
    auto& player = view.Add<rules::CheaterInspector_Player>();
    gameplay._player = player;

    // Empty until AddPhone assigns it, so the player's fill target can only be set after that
    // call.
    Ref<Image> ring;
    const auto phone = AddPhone(canvas, view, ring);
    player._filledTarget = ring;
    player._captureCamera = phone;
    staging.phone = phone;
    AddSlots(canvas, *phone, staging, gameplay._photoCount);
    // Fully clear until Staging raises its alpha for a photo. It covers the whole canvas, so it
    // must not take touches from the touch area.
    auto& flash = Image::Create(canvas, "Flash", nullptr, White.WithAlpha(0)).Stretched().Untouchable();
    staging.flash = flash;
    Prompt(canvas, "Hold and drag to aim. Snap the flirting cheaters! 📸");
    game._animator = AddEnding(canvas, root);

    // The order here is the order of the gameplay's level list. Every place adds its couples to
    // the same staging.
    for (Place (*script)() : {BusyCafe, CandlelitRestaurant, OfficeParty}) {
        gameplay._levelEnvironments.push_back(AddPlace(root, script, staging));
    }
    return game;
}

}  // namespace

Template<MiniGameManager> CheaterInspector() {
    return {"CheaterInspector", Assemble};
}

}  // namespace content
