#include "playtest/Bot.h"
#include "services/local/LocalServices.h"

namespace playtest {
namespace {

namespace Names = Services::Local::Names;

/// Accepts the consent dialog, watches every ad to its end and leaves the store's review unwritten.
bool AnswerSystem(Player& player) {
    return player.TapNamed(Names::AlertFirst) || player.TapNamed(Names::AdClose) ||
           player.TapNamed(Names::ReviewDismiss);
}

const RegisterBot bot("System", AnswerSystem);

}  // namespace
}  // namespace playtest
