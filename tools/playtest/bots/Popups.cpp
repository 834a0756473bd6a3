#include "engine/ui/Button.h"
#include "playtest/Bot.h"
#include "screens/AndroidRateUs.h"
#include "screens/RewardedOptionPopupVariantUI.h"

namespace playtest {
namespace {

/// Turns down the rate-us prompt, and takes every second chance unless it is out to lose.
bool AnswerPopups(Player& player) {
    if (const auto* prompt = Scene::Find<AndroidRateUs>()) return player.Tap(prompt->_noThanksButton.Get());
    if (const auto* offer = Scene::Find<RewardedOptionPopupVariantUI>()) {
        return player.Tap((player.WantsToLose ? offer->_noThanksButton : offer->_retryButton).Get());
    }
    return false;
}

const RegisterBot bot("Popups", AnswerPopups);

}  // namespace
}  // namespace playtest
