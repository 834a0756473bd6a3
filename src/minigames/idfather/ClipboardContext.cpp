/*
 * Slides a candidate's sheet in, marks it and slides it away, all by delayed tweens.
 */
#include "minigames/idfather/ClipboardContext.h"

#include "engine/motion/Tween.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {
namespace {

constexpr float AwayZ = 2, SlideSeconds = 0.5f;

}  // namespace

void ClipboardContext::ComeIn() const {
    Board->SetActive(true).SetLocalPosition({0, 0, AwayZ});
    Tween::MoveLocal(Board, Axis::Z, 0, SlideSeconds).SetDelay(1.5f);
}

void ClipboardContext::Stamp(bool yes) const {
    // The lambda works on a copy of the struct. The mark shows at 0.33 s, and the sheet slides out
    // from 1.33 s to 1.83 s.
    Tween::Delay(Board, MarkDelay, [clipboard = *this, yes] {
        (yes ? clipboard.Yes : clipboard.No)->Object().SetActive(true);
        clipboard.Pass();
    });
}

void ClipboardContext::Pass() const {
    Tween::MoveLocal(Board, Axis::Z, AwayZ, SlideSeconds).SetDelay(1);
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
