/*
 * Steers the man over the floor with a held stick, to the rose and then to the waiting dates, and
 * answers the chat panel in between. Play chooses by the man's inputDisabled flag: while it is
 * set, one call lifts the stick and a later one goes to Answer; otherwise Goal gives a point and
 * the stick tilts towards it. The stick and its level outlive each call in one static Party.
 */
#include "engine/Application.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "minigames/handledates/HandleDatesMinigameManager.h"
#include "playtest/Stick.h"

namespace playtest {
namespace {

using namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts;

constexpr float ReadingSeconds = 1.2f, StepSeconds = 0.15f;

struct Party {
    Ref<HandleDatesLevelManager> level;
    Stick stick{{0, 0}, 0};
};

Party& Current() {
    static Party party;
    return party;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

/// The rose first, then the nearest date still waiting.
std::optional<Vec2> Goal(const HandleDatesLevelManager& level, Vec2 at) {
    if (const auto* rose = level.Object().GetInChildren<HandleDatesSpecialGift>(); rose && !rose->IsTaken) {
        return Flat(rose->Object().Position());
    }
    std::optional<Vec2> best;
    for (const auto& spot : level.MeetAreas) {
        if (!spot->IsEnable) continue;
        const Vec2 place = Flat(spot->Object().Position());
        if (!best || glm::distance(at, place) < glm::distance(at, *best)) best = place;
    }
    return best;
}

/// Answers when the panel is up and still, as a reader would.
bool Answer(Player& player, const HandleDatesChatInteractionController& panel,
            const HandleDatesPlayboyController& man) {
    if (panel.IsFinished || panel.ChatParent->LocalScale().x < 0.999f || Tween::IsTweening(*panel.ChatParent)) {
        return false;
    }
    player.Wait(ReadingSeconds);
    // The panel can finish during the wait, so it is checked again; true still counts the turn as
    // used.
    if (panel.IsFinished) return true;
    const bool rose = panel.SpecialButton->ActiveInHierarchy() && panel.SpecialButton->LocalScale().x > 0.9f;
    if (rose && man._haveSpecialGift && !player.WantsToLose && player.Tap(panel.SpecialButton)) return true;
    const Ref<Text>& choice = player.WantsToLose ? panel._negativeText : panel._positiveText;
    // The text lies somewhere beneath its button, so this climbs the parents until one holds a
    // Button; if none does, button ends null and nothing is tapped.
    GameObject* button = choice->Object().Parent();
    while (button && !button->Get<Button>()) button = button->Parent();
    return button && player.Tap(button);
}

bool Play(Player& player) {
    Party& party = Current();
    const auto* game = Scene::Find<HandleDatesMinigameManager>();
    const Ref<HandleDatesLevelManager> level = game ? game->CurrentLevel() : nullptr;
    if (!level || !level->Object().ActiveInHierarchy()) {
        party.stick.Lift(player);
        return false;
    }
    if (party.level != level) {
        // A stick belongs to one level, so a change of level replaces it, measured from the
        // current screen: a width of 1080 gives 540 and 108.
        party = {level, Stick(Vec2(Screen::Width() * 0.5f, Screen::Height() * 0.3f), Screen::Width() / 10.f)};
    }
    const HandleDatesPlayboyController& man = *level->PlayboyController;
    if (man.inputDisabled) {
        if (party.stick.IsDown()) {
            party.stick.Lift(player);
            return true;
        }
        return Answer(player, *game->_chatInteractionController, man);
    }
    if (party.stick.IsDown() && !game->_inputManager->IsHeld()) {
        // The thumb landed on something else, a screen that was closing perhaps: try again.
        party.stick.Lift(player);
        return true;
    }
    const Vec2 at = Flat(man.Object().Position());
    const auto goal = Goal(*level, at);
    if (!goal) return false;
    // The tilt is the floor offset from man to goal: from (1, 2) to (4, 6) it is (3, 4).
    party.stick.Tilt(player, *goal - at, StepSeconds);
    return true;
}

const RegisterBot bot(MiniGameTypes::HandleDates, Play);

}  // namespace
}  // namespace playtest
