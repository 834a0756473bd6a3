#pragma once

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// What a draggable part of the hiding body is, and what a zone takes.
enum class BodyPart { Head = 0, LeftArm = 1, RightArm = 2, LeftLeg = 3, RightLeg = 4 };

/// How a laser level is laid out: a run to the vault, or a drop on a rope.
enum class LevelType { Horizontal = 0, Vertical = 1 };

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
