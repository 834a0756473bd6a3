// The reward screens, played as a curious but careful player would: a first offer of each kind is turned down, a
// second one taken. Every move is a touch.
#include <set>

#include "core/levels/LevelManager.h"
#include "metagames/ChestOpeningMetaMiniGameManager.h"
#include "metagames/Floating3DRewardedMoneyBubbleUIElement.h"
#include "metagames/ItemPops.h"
#include "metagames/KeyOverlays.h"
#include "metagames/RewardedKeysManager.h"
#include "metagames/ToolSet.h"
#include "metagames/WheelOfFortune.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

/// Long enough to see what is on offer.
constexpr float LookingSeconds = 1.2f;

int LevelIndex() {
    return LevelManager::HasSession() ? LevelManager::Session().CurrentLevelIndex() : -1;
}

/// Opens the mega chest once a visit, spends every key, takes three more keys on the first visit only, then leaves.
bool PlayChestRoom(Player& player) {
    static int visits = 0;
    static bool inRoom = false, megaTried = false, moreKeysTried = false;
    const auto room = RewardedKeysManager::ChestOpeningMetaMiniGameManager();
    if (!room || !room->Object().ActiveInHierarchy() || !RewardedKeysManager::IsChestRoomVisited()) {
        inRoom = false;
        return false;
    }
    if (!std::exchange(inRoom, true)) {
        ++visits;
        megaTried = moreKeysTried = false;
        player.Wait(LookingSeconds);
    }
    for (const auto& chest : room->_chests) {
        auto* mega = dynamic_cast<RewardedChestBehaviour*>(chest.Get());
        if (mega && !megaTried && !mega->IsBlocked()) {
            megaTried = true;
            return player.Tap(mega);
        }
    }
    if (room->GetUsableKey()) {
        for (const auto& chest : room->_chests) {
            auto* closed = dynamic_cast<ChestBehaviour*>(chest.Get());
            if (closed && !closed->IsOpened() && player.Tap(closed)) return true;
        }
    }
    if (visits == 1 && !moreKeysTried && player.Tap(room->_watchRewardedButton.Get())) {
        moreKeysTried = true;
        return true;
    }
    return player.Tap(room->_noThanksButton.Get());
}

/// Free spins by the button; the first mega offer is declined, later ones watched, and declined when no ad comes.
bool PlayWheel(Player& player) {
    static int offers = 0;
    static bool offerCounted = false, adTried = false;
    auto* wheel = Scene::Find<WheelOfFortuneManager>();
    if (!wheel || !wheel->CurrentLevel() || wheel->IsBusy()) return false;
    const auto& level = *wheel->CurrentLevel();
    if (!wheel->IsMegaOffer()) {
        offerCounted = false;
        if (!level.TurnButton->IsEnabled()) return false;
        player.Wait(LookingSeconds);
        return player.Tap(level.TurnButton.Get());
    }
    if (!std::exchange(offerCounted, true)) {
        ++offers;
        adTried = false;
    }
    const bool watch = offers > 1 && !std::exchange(adTried, true);
    const auto& button = watch ? level.RewardedButton : level.NoThanksButton;
    if (!button->IsEnabled()) return false;
    player.Wait(LookingSeconds);
    return player.Tap(button.Get());
}

/// Turns down the first offer of each kind and takes the next; an offer whose ad does not come is then declined.
bool PlayItemPops(Player& player) {
    static std::set<MicroGameTypes> declined;
    static Ref<ItemPopMicroGame> tried;
    auto* offer = Scene::Find<ItemPopMicroGame>();
    if (!offer || !offer->_rewardedButton->IsUsable()) return false;
    player.Wait(LookingSeconds);
    if (declined.insert(offer->MicroGameType()).second || tried.Get() == offer) {
        return player.Tap(offer->_noThanksButton.Get());
    }
    tried = offer;
    return player.Tap(offer->_rewardedButton.Get());
}

/// Catches the key balloon on every other level, and leaves it to pop by itself on the rest.
bool PlayKeyBalloon(Player& player) {
    auto* balloon = Scene::Find<Floating3DRewardedKeyBubbleUIElement>();
    if (!balloon || balloon->IsInGamePopped || LevelIndex() % 2 != 0) return false;
    if (!balloon->_colliders.front()->Enabled()) return false;
    return player.Tap(balloon);
}

/// Pops one money balloon a level for an ad, cash and gems in turn.
bool PlayMoneyBalloons(Player& player) {
    static int tappedOnLevel = -1;
    if (LevelIndex() == tappedOnLevel) return false;
    const auto wanted = LevelIndex() % 2 == 0 ? OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI
                                              : OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    for (auto* balloon : Scene::FindAll<Floating3DRewardedMoneyBubbleUIElement>()) {
        if (balloon->_moneyBubbleType != wanted || !balloon->_colliders.front()->Enabled()) continue;
        if (player.Tap(balloon)) {
            tappedOnLevel = LevelIndex();
            return true;
        }
    }
    return false;
}

/// Asks once a level for the rewarded tool, or else buys the other one when the money is there.
bool PlayToolSet(Player& player) {
    using GameMechBehaviours::MetaGames::Toolset::ToolSetUi;
    static std::set<std::pair<int, int>> pressed;
    auto* tools = Scene::Find<ToolSetUi>();
    if (!tools) return false;
    for (const int tool : {2, 1}) {
        if (!tools->HasAction(tool) || pressed.contains({LevelIndex(), tool})) continue;
        if (tool == 1 && !tools->_priceTagAvailable->ActiveSelf()) continue;
        pressed.insert({LevelIndex(), tool});
        return player.Tap(tools->_selectionButtons[size_t(tool)].Get());
    }
    return false;
}

const RegisterBot chestRoom("ChestRoom", PlayChestRoom);
const RegisterBot wheel("Wheel", PlayWheel);
const RegisterBot itemPops("ItemPops", PlayItemPops);
const RegisterBot keyBalloon("KeyBalloon", PlayKeyBalloon);
const RegisterBot moneyBalloons("MoneyBalloons", PlayMoneyBalloons);
const RegisterBot toolSet("ToolSet", PlayToolSet);

}  // namespace
}  // namespace playtest
