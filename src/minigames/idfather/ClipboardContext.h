#pragma once

#include "engine/render/SpriteRenderer.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// A sheet that slides along its local z to be stamped, and back. Its pending moves end with the board.
struct ClipboardContext {
    /// From `Stamp` until the mark shows, which is when the stamp should land.
    static constexpr float MarkDelay = 0.33f;

    Ref<GameObject> Board;
    /// The marks, authored hidden.
    Ref<SpriteRenderer> Yes, No;

    void ComeIn() const;
    /// Marks the sheet, then passes it.
    void Stamp(bool yes) const;
    void Pass() const;
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
