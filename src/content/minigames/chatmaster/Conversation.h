#pragma once

#include "minigames/chatmaster/ConversationData.h"

namespace content::chatmaster {

namespace rules = MiniGames::ChatMaster_Minigame::ChatMaster_Scripts;

/// Midnight, and Mike is not where he said he would be.
rules::ConversationData MidnightTexts();

}  // namespace content::chatmaster
