/*
 * Recolours one candidate's clues a moment after the verdict: the wrong ones when it was mistaken,
 * the true ones when it was right.
 */
#include "minigames/idfather/WrongItemHandler.h"

#include "engine/motion/Tween.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {
namespace {

// Slightly longer than the sheet's own 0.33 s, so the clues change after the mark shows.
constexpr float MarkDelay = 0.4f;
constexpr Color Confirmed{0, 0.76f, 0.03f, 1};

}  // namespace

void ItemStage::MarkRed() const {
    for (const Ref<TextLabel>& label : _wrongItems) {
        label->Style.Strikethrough = true;
        label->SetColor(Colors::Red);
    }
}

void ItemStage::MarkGreen() const {
    for (const Ref<TextLabel>& label : _trueItems) label->SetColor(Confirmed);
}

void WrongItemHandler::MarkRed(int index) {
    // The index is copied because the caller moves on to the next candidate before the delay ends.
    Tween::Delay(this, MarkDelay, [this, index] { _stages.at(index).MarkRed(); });
}

void WrongItemHandler::MarkGreen(int index) {
    Tween::Delay(this, MarkDelay, [this, index] { _stages.at(index).MarkGreen(); });
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
