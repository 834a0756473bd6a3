#include <map>

#include "engine/Time.h"
#include "minigames/amazingpervert/Amazing_MinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::Amazing_Minigame::Amazing_Scripts;

constexpr Vec2 Anywhere{540, 900};
/// Inside the right half of a bush, which still hides the one in it.
constexpr float IntoBush = 0.45f;
/// Past a watcher by this much, its look no longer reaches.
constexpr float PastWatcher = 1.1f;
/// How long the bot is sure a watcher stays harmless after a look: the shortest wait and the turn that warns of the
/// next one, less a margin.
constexpr float SafeAfterLook = Amazing_Enemy::NextWait + 0.8f - 0.5f;

struct Stretch {
    Ref<Amazing_Enemy> watcher;
    float cover, past;
};

/// Walks from bush to bush. In each, it waits for the watcher beyond to look and turn away again, then crosses in the
/// time that watcher is sure to keep its back turned. Out to lose, it walks on whatever happens.
bool Play(Player& player) {
    static Ref<Amazing_Gameplay> game;
    static std::map<const Amazing_Enemy*, double> lookEnded;
    static std::map<const Amazing_Enemy*, bool> wasLooking;
    static double started = 0;
    const Ref<Amazing_Gameplay> running = Scene::Find<Amazing_Gameplay>();
    if (running != game) {
        game = running;
        lookEnded.clear();
        wasLooking.clear();
        started = Time::Real();
    }
    if (!game || game->_player->IsFinished()) return false;
    const Ref<Amazing_Player> sneaker = game->_player;
    const double now = Time::Real();

    // What the bot has seen of each watcher's looks, kept up also while it walks.
    const auto observe = [&] {
        if (!game) return;
        for (const auto& watcher : game->_enemies) {
            const bool looking = watcher->_animator->CurrentState() == "LookingHere";
            if (wasLooking[watcher.Get()] && !looking) lookEnded[watcher.Get()] = Time::Real();
            wasLooking[watcher.Get()] = looking;
        }
    };
    observe();
    std::vector<Stretch> stretches;
    for (const auto& watcher : game->_enemies) {
        const float x = watcher->Object().Position().x;
        float bush = x;
        for (const auto* object : Scene::FindAll<BoxCollider>()) {
            const GameObject& owner = object->Object();
            if (owner.Tag != "Cover") continue;
            const float bx = owner.Position().x;
            if (bx > x && (bush == x || bx < bush)) bush = bx;
        }
        stretches.push_back({watcher, bush + IntoBush, x - PastWatcher});
    }
    std::ranges::sort(stretches, [](const Stretch& a, const Stretch& b) { return a.cover > b.cover; });

    const auto walkTo = [&](float x) {
        player.Press(Anywhere);
        const float lead = sneaker->_speed * Player::ReactionSeconds;
        player.WaitUntil(
            [&] {
                observe();
                // A press that did not reach the game, under a screen that is still going, ends the walk too.
                return !sneaker || sneaker->IsFinished() || !sneaker->isMoving() ||
                       sneaker->Object().Position().x <= x + lead;
            },
            60);
        player.WaitUntil([&] { return observe(), false; }, Player::ReactionSeconds);
        player.Release();
    };

    // Out to lose, it stops in the open in front of the first watcher and stands there.
    if (player.WantsToLose) {
        const float open = stretches.front().watcher->Object().Position().x + 1;
        if (sneaker->Object().Position().x <= open + 0.1f) return false;
        walkTo(open);
        return true;
    }

    const float at = sneaker->Object().Position().x;
    for (const Stretch& stretch : stretches) {
        if (at <= stretch.past) continue;
        // Up to the bush first.
        if (at > stretch.cover + 0.05f) {
            walkTo(stretch.cover);
            return true;
        }
        // Then across, once the watcher has looked and is sure to stay turned away until the bot is past.
        const float crossing = (at - stretch.past) / sneaker->_speed + Player::ReactionSeconds;
        const auto ended = lookEnded.find(stretch.watcher.Get());
        const bool beforeFirstLook = now - started + crossing < Amazing_Enemy::FirstWait;
        const bool justLooked = ended != lookEnded.end() && now - ended->second + crossing < SafeAfterLook;
        if (wasLooking[stretch.watcher.Get()] || !(beforeFirstLook || justLooked)) return false;
        walkTo(stretch.past);
        return true;
    }
    // Past everyone: on to the gate.
    walkTo(-1e6f);
    return true;
}

const RegisterBot bot(MiniGameTypes::AmazingPervert, Play);

}  // namespace
}  // namespace playtest
