/*
 * Builds three transitions, filed under different keys, and gives each component what it works
 * with: a particle system or a curtain image. Confetti leaves two narrow cones, while hearts rise
 * from a flat strip. The curtain has no clip here, just a clear image.
 */
#include "content/kit/Effects.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "screens/AlphaTweenTransitionUI.h"
#include "screens/TransitionParticleUI.h"

namespace content::screens {

namespace {

/// A cannon on each side, firing up and across the screen.
void AddConfetti(GameObject& parent) {
    auto& transition = AddScreen<MinigameTransitionParticleUI>(parent, "ConfettiTransition",
                                                               TransitionParticleTypes::PrimarySetParticles);
    for (const float side : {-1.f, 1.f}) {
        // Side -1 gives the left cannon at x -560 with a tilt of -20 and side 1 its mirror image,
        // so both lean towards the middle.
        auto& cannon = RectTransform::Create(transition.Object(), "Cannon").At({side * 560, -520}).Tilted(side * 20);
        auto& confetti = kit::OnCanvas(kit::Automatic(kit::Confetti(cannon)), 330);
        // Eighty pieces per cannon, 50 at once and 30 after 0.15 seconds, make 160 in all.
        confetti.Bursts = {{0, 50}, {0.15f, 30}};
        confetti.ConeAngle = 22;
        confetti.StartSpeed = {4, 14};
        transition._particleSystem = confetti;
    }
}

/// Hearts that well up from the bottom edge.
void AddHearts(GameObject& parent) {
    auto& transition = AddScreen<MinigameTransitionParticleUI>(parent, "HeartsTransition",
                                                               TransitionParticleTypes::SecondarySetParticles);
    auto& hearts = kit::OnCanvas(kit::Automatic(kit::Hearts(transition.Object(), {0, -1050, 0})), 600);
    hearts.Shape = ParticleSystem::Shapes::Box;
    // No height or depth, so the hearts start on one line.
    hearts.BoxSize = {1.8f, 0, 0};
    hearts.Bursts = {{0, 30}, {0.15f, 30}};
    hearts.StartSpeed = {1, 6};
    transition._particleSystem = hearts;
}

void AddCurtain(GameObject& parent) {
    auto& transition =
        AddScreen<AlphaTweenTransitionUI>(parent, "AlphaTransition", TransitionParticleTypes::AlphaTransition);
    // Starts fully clear, so that the curtain does not cover the screen before its alpha is
    // raised.
    transition._image = kit::Backdrop(transition.Object(), "Curtain", kit::palette::Ink.WithAlpha(0));
}

}  // namespace

void AddTransitions(GameObject& parent) {
    AddConfetti(parent);
    AddHearts(parent);
    AddCurtain(parent);
}

}  // namespace content::screens
