/*
 * Builds the desk and all that is on it: the stamp, the card with the baby's traits, and a
 * clipboard for each candidate. What stands on the lectern is placed through OnLectern in its
 * tilted frame, where x and y run along the paper and negative z comes off it towards the viewer.
 * AddSheet makes a blank sheet, writes the title and clues on it, and sorts the clue labels into
 * the caller's stage. The stamp's swing and the marks on the sheets share MarkCentre, so the stamp
 * lands where a mark appears.
 */
#include "content/minigames/idfather/Desk.h"

#include "content/kit/Kit.h"
#include "engine/render/Painter.h"

namespace content::idfather {
namespace {

using namespace kit::palette;

// The lectern stands where a millimetre on it is about a pixel on the screen.
const Placement Lectern{{0, 1.235f, -2.49f}, {18, 0, 0}};
// SheetCentre and CardCentre are measured on the lectern, but MarkCentre on the sheet. Code
// working from the lectern has to add the two, as StampClip does to get {0.395, 0.165, -0.03}.
const Vec3 SheetCentre{0.185f, 0, 0}, CardCentre{-0.35f, -0.105f, 0}, MarkCentre{0.21f, 0.165f, -0.03f};
constexpr Color Walnut = Color::Hex(0xc98648);

GameObject& OnLectern(GameObject& parent, std::string name) {
    return parent.Child(std::move(name), Lectern.position).SetLocalEuler(Lectern.euler);
}

/// Paper is unlit, so that no shadow makes it hard to read.
void AddPaper(GameObject& object, MeshPtr mesh) {
    static const MaterialPtr paper = Material{.Unlit = true}.Share();
    object.Add<MeshRenderer>(std::move(mesh), paper);
}

// At z -0.022 the text floats 6 mm in front of the paper, whose face is at -0.016, so the two do
// not flicker into each other. Long text is not wrapped but fitted into its one line, so a row
// keeps its height.
TextLabel& AddLine(GameObject& sheet, const std::string& text, float y, float width, float size, Color color = Ink) {
    return TextLabel::Create(sheet, "Line", text, size, color)
        .At({0, y, -0.022f})
        .Sized({width, size * 1.8f})
        .Aligned(Alignment::Left)
        .Unwrapped()
        .BestFit();
}

// The ring is white so that the tint AddMark sets comes out as the full ink colour. Its outer edge
// is at 114 + 9 = 123, inside the half width of 128. The symbol must carry a Picture, which is
// dereferenced here.
SpritePtr MarkSprite(const SpritePtr& symbol) {
    return Painter(256, 256)
        .Stroke(Path::Circle({128, 128}, 114), 18, White)
        .Stamp(*symbol->Picture, {48, 48, 160, 160})
        .ToSprite();
}

SpriteRenderer& AddMark(GameObject& sheet, std::string name, SpritePtr sprite, Color ink) {
    // Created switched off, so every sheet starts unmarked.
    GameObject& object = sheet.Child(std::move(name), MarkCentre).SetLocalEuler({0, 0, 12}).SetActive(false);
    auto& mark = object.Add<SpriteRenderer>(std::move(sprite), Vec2(0.19f));
    mark.SetColor(ink);
    return mark;
}

ClipPtr StampClip(Vec3 rest) {
    // The flat pose turns the stamp's underside to the paper, with the handle towards the viewer.
    // The raised point is 0.3 m off the paper.
    const Vec3 mark = SheetCentre + MarkCentre, raised = mark + Vec3(-0.05f, 0.1f, -0.3f), flat{-90, 0, 0};
    const float hit = rules::ClipboardContext::MarkDelay;
    // The touch takes its time from MarkDelay, but the keys around it are fixed. MarkDelay must
    // therefore stay between 0.22 and 0.48 to keep them in order, and the squash at 0.37 needs
    // retuning if it moves. The clip begins and ends in the rest pose, so it can go back to "Rest"
    // without a jump.
    return Clip(0.95f)
        .Position("Stamp", {{0, rest},
                            {0.22f, raised, Ease::OutCubic},
                            {hit, mark, Ease::InCubic},
                            {0.48f, mark},
                            {0.65f, raised},
                            {0.95f, rest}})
        .Rotation("Stamp", {{0, {-18, 0, 0}}, {0.22f, {-55, 0, 0}}, {hit, flat}, {0.48f, flat}, {0.95f, {-18, 0, 0}}})
        .Stretch("Stamp", {{0.3f, Vec3(1)}, {0.37f, {1.25f, 0.65f, 1.25f}}, {0.6f, Vec3(1), Ease::OutBack}})
        .Share();
}

}  // namespace

void AddDesk(GameObject& parent) {
    // Everything after Push is placed in the lectern's tilted frame, so parts that stand level
    // have to come before it. The ledge has its top at -0.29 + 0.025 = -0.265, just under the
    // lower edge of a clipboard at -0.26.
    static const MeshPtr desk = MeshBuilder()
                                    .Box({{0, 0.88f, -2.7f}}, {2.2f, 0.1f, 1.4f}, Wood, 0.04f)
                                    .Box({{0, 0.42f, -2.7f}}, {2, 0.84f, 1.2f}, Violet)
                                    .Box({{0, 0.93f, -2.72f}}, {1.6f, 0.012f, 0.95f}, Mint, 0.05f)
                                    .Box({{0.22f, 1.18f, -2.33f}}, {0.56f, 0.56f, 0.12f}, Shade(Violet, 0.1f), 0.03f)
                                    .Detail(5)
                                    .Cylinder({BasketTop - Vec3(0, 0.18f, 0)}, 0.1f, 0.32f, White)
                                    .Cone({BasketTop}, 0.1f, 0.15f, 0.08f, Blush)
                                    .Torus({BasketTop + Vec3(0, 0.04f, 0)}, 0.14f, 0.022f, White)
                                    .Push(Lectern)
                                    .Detail(2)
                                    .Box({SheetCentre + Vec3(0, 0, 0.04f)}, {0.7f, 0.55f, 0.04f}, Violet, 0.03f)
                                    .Box({{0, -0.29f, 0}}, {1.3f, 0.05f, 0.1f}, Violet, 0.02f)
                                    .Build();
    parent.Child("Desk").Add<MeshRenderer>(desk);
}

rules::StampController& AddStamp(GameObject& parent) {
    // The pad gets a material slot of its own, so the ink can change from red to green while wood
    // and knob keep their colours.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(4)
                                    .Cylinder({{0, 0.038f, 0}}, 0.07f, 0.03f, Walnut)
                                    .Cone({{0, 0.085f, 0}}, 0.03f, 0.018f, 0.07f, Wood)
                                    .Sphere({{0, 0.135f, 0}}, 0.04f, Pink)
                                    .Slot(rules::StampController::InkSlot)
                                    .Cylinder({{0, 0.012f, 0}}, 0.066f, 0.024f, White)
                                    .Build();
    // The stamp is placed here with the same -18 degree tilt the clip uses at both ends; change
    // the tilt in both or the first swing will jerk.
    const Vec3 rest{0.455f, 0.27f, 0.07f};
    static const ClipPtr swing = StampClip(rest);

    GameObject& arm = OnLectern(parent, "Stamp arm");
    auto& stamp = arm.Add<rules::StampController>();
    stamp._stampMaterial = {Material{.Tint = Red}.Share(), Material{.Tint = Green}.Share()};
    stamp._meshRenderer = arm.Child("Stamp", rest).SetLocalEuler({-18, 0, 0}).Add<MeshRenderer>(mesh);
    stamp._meshRenderer->SetMaterial(stamp._stampMaterial.Red, rules::StampController::InkSlot);
    // The splash hangs from the arm and not from the stamp, so it stays at the mark while the
    // stamp lifts off. It sits 0.05 m in front of the paper's mark so as not to start inside it.
    auto& splash = kit::Splash(arm, SheetCentre + MarkCentre + Vec3(0, 0, -0.05f), White);
    splash.Object().SetLocalScale(0.3f);
    stamp._splashParticle = splash;

    const float hit = rules::ClipboardContext::MarkDelay;
    // Both cues fire at the touch, not at the start of the swing. The fade of 0 starts the swing
    // without blending, which would otherwise blur its timing.
    stamp._animator =
        arm.Add<Animator>()
            .State("Rest")
            .On("Stamp", swing,
                {Cue(hit, stamp, &rules::StampController::Vibration), Cue(hit, splash, &ParticleSystem::Play)})
            .Fade(0)
            .Then("Rest");
    return stamp;
}

void AddTraitsCard(GameObject& parent, const Episode& episode) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({}, {0.345f, 0.33f, 0.02f}, Pink, 0.03f)
                                    .Box({{0, -0.032f, -0.006f}}, {0.325f, 0.245f, 0.02f}, Cream, 0.022f)
                                    .Build();
    GameObject& card = OnLectern(parent, "Traits").Child("Card", CardCentre);
    AddPaper(card, mesh);
    AddLine(card, "The baby", 0.127f, 0.3f, 0.048f, White).Aligned(Alignment::Center);
    // Rows go down by 0.076 from 0.045: 0.045, -0.031, -0.107. The cream panel ends at about
    // -0.155, so a fourth trait, at -0.183, would fall off it.
    for (int i = 0; i < std::ssize(episode.traits); ++i)
        AddLine(card, episode.traits[i], 0.045f - 0.076f * i, 0.3f, 0.044f);
}

Sheet AddBlankSheet(GameObject& parent, int index) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({}, {0.67f, 0.52f, 0.02f}, Walnut, 0.03f)
                                    .Box({{0, -0.005f, -0.006f}}, {0.63f, 0.47f, 0.02f}, White, 0.012f)
                                    .Box({{0, 0.245f, -0.012f}}, {0.2f, 0.055f, 0.025f}, Gold, 0.02f)
                                    .Box({{0, 0.095f, -0.016f}}, {0.57f, 0.008f, 0.003f}, Blue)
                                    .Box({{0, -0.018f, -0.016f}}, {0.57f, 0.004f, 0.003f}, Lilac)
                                    .Box({{0, -0.123f, -0.016f}}, {0.57f, 0.004f, 0.003f}, Lilac)
                                    .Build();
    static const SpritePtr yes = MarkSprite(kit::sprites::Tick()), no = MarkSprite(kit::sprites::Cross());

    // Boards slide along their own z. Rails point left and right by turns, so one leaves as the next arrives.
    const float rail = index % 2 ? 90 : -90;
    // The turn of the rail makes the board's own z run sideways across the lectern. Only the board
    // with index 0 starts visible.
    GameObject& board = OnLectern(parent, "Clipboard")
                            .Child("Rail", SheetCentre + Vec3(0, 0, -0.012f))
                            .SetLocalEuler({0, rail, 0})
                            .Child("Board")
                            .SetActive(index == 0);
    // Turns the sheet back by the same angle, so the paper faces the viewer whichever way its rail
    // points.
    GameObject& sheet = board.Child("Sheet").SetLocalEuler({0, -rail, 0});
    AddPaper(sheet, mesh);
    return {{board, AddMark(sheet, "Yes", yes, Green), AddMark(sheet, "No", no, Red)}, sheet};
}

TextLabel& AddSheetTitle(GameObject& sheet, const std::string& text) {
    return AddLine(sheet, text, 0.152f, 0.57f, 0.068f, Violet);
}

TextLabel& AddSheetLine(GameObject& sheet, const std::string& text, int row) {
    // Gives 0.035, -0.07 and -0.175 for rows 0 to 2, and the two lilac rules on the sheet lie
    // halfway between them. Row 3 would be at -0.28, below the paper's edge at -0.24, so a
    // candidate can have at most three clues.
    return AddLine(sheet, text, 0.035f - 0.105f * row, 0.57f, 0.05f);
}

rules::ClipboardContext AddSheet(GameObject& parent, const Candidate& candidate, int index, rules::ItemStage& stage) {
    const Sheet blank = AddBlankSheet(parent, index);
    AddSheetTitle(blank.sheet, candidate.name);
    // Each label goes to the true or the wrong items by its clue, in the clues' order. Labels are
    // added to whatever the stage already holds, so a stage used for another sheet would mix the
    // two.
    for (int i = 0; i < std::ssize(candidate.clues); ++i) {
        const Clue& clue = candidate.clues[i];
        (clue.matchesBaby ? stage._trueItems : stage._wrongItems).push_back(AddSheetLine(blank.sheet, clue.text, i));
    }
    return blank.clipboard;
}

}  // namespace content::idfather
