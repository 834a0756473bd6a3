#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {

/// Believe and don't believe. They come up a second after they are asked for, and go at once.
struct DecisionButtons {
    Ref<Button> _believe, _dontBelieve;

    /// Shows them in a second, unless a show is already pending or done.
    void EnableButtons();
    void ShowButtons();
    /// Hides them and calls off a pending show; nothing unless they were asked for.
    void DisableButtons();

private:
    Tween enableButtonsTween;
    bool isEnabling = false;
};

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
