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
/// Adds the candidate's clues to `stage`. Only the first sheet starts out on the lectern.
rules::ClipboardContext AddSheet(GameObject& parent, const Candidate& candidate, int index, rules::ItemStage& stage);

}  // namespace content::idfather
