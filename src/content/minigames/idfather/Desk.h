#pragma once

#include "content/minigames/idfather/Episodes.h"
#include "minigames/idfather/IDFatherLevelManager.h"

/// The judge's desk in the foreground: the lectern, the sheets on it and the stamp.
namespace content::idfather {

namespace rules = MiniGames::IDFather_Minigame::IDFather_Scripts;

/// Where the baby's basket stands.
inline const Vec3 BasketTop{-0.37f, 1.26f, -2.28f};

void AddDesk(GameObject& parent);
rules::StampController& AddStamp(GameObject& parent);
void AddTraitsCard(GameObject& parent, const Episode& episode);
struct Sheet {
    rules::ClipboardContext clipboard;
    /// What to write on, facing the camera.
    GameObject& sheet;
};
/// A clipboard with nothing written on it yet. Only the first one starts out on the lectern.
Sheet AddBlankSheet(GameObject& parent, int index);
/// The heading and the lines below it, of which there is room for three.
TextLabel& AddSheetTitle(GameObject& sheet, const std::string& text);
TextLabel& AddSheetLine(GameObject& sheet, const std::string& text, int row);
/// Adds the candidate's clues to `stage`. Only the first sheet starts out on the lectern.
rules::ClipboardContext AddSheet(GameObject& parent, const Candidate& candidate, int index, rules::ItemStage& stage);

}  // namespace content::idfather
