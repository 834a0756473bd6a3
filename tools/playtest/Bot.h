#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string_view>

#include "core/config/GameTypes.h"
#include "engine/scene/Scene.h"

namespace playtest {

/// A bot's only way to act: fingers on the screen, at a human's pace. Each call runs the game's frames while it lasts,
/// so hold what you found in the scene by `Ref` across calls.
class Player {
public:
    /// From seeing a thing to touching it.
    static constexpr float ReactionSeconds = 0.2f;

    /// Play badly, and decline the second chance.
    bool WantsToLose = false;

    /// `seed` is the run's, so that the same seed makes the same choices.
    Player(std::function<void()> runFrame, uint64_t seed) : _runFrame(std::move(runFrame)), _dice(seed) {}

    void Wait(float seconds);
    /// False when the condition still does not hold after that long.
    bool WaitUntil(const std::function<bool()>& condition, float patience = 30);

    /// Reacts, then taps a screen position.
    void Tap(Vec2 position);
    /// Reacts, then taps the middle of a widget or collider if a finger can reach it before and after the reaction,
    /// and it is not a button that is switched off. False, at no cost in time, when it is null or out of reach.
    bool Tap(Ref<GameObject> target);
    bool Tap(Component* target) { return target && Tap(Ref(target->Object())); }
    /// The same for the first active object of that name that can be reached.
    bool TapNamed(std::string_view name);

    /// For holds and drags. `Press` reacts first; `MoveTo` glides there.
    void Press(Vec2 position);
    void MoveTo(Vec2 position, float seconds);
    void Release();
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.25f);

    /// Heads or tails, for a choice the scene leaves open. The player's whims are not the game's random numbers:
    /// however often a bot asks, the game draws what it would have drawn.
    bool TossCoin() { return _dice() % 2 == 0; }

private:
    void PutDown(Vec2 position);

    std::function<void()> _runFrame;
    std::mt19937_64 _dice;
    Vec2 _finger;
};

/// Where a finger would touch the object, if a press there would reach it now.
std::optional<Vec2> TouchPoint(GameObject& target);

/// Asked whenever the player is idle: looks at the scene, makes at most one move, and says whether it made one.
using Bot = std::function<bool(Player&)>;

/// Declared beside each bot: `const RegisterBot bot(MiniGameTypes::IDFather, Play);`
struct RegisterBot {
    /// Plays one kind of mini-game, while that is the running one.
    RegisterBot(MiniGameTypes kind, Bot bot);
    /// Deals with a screen that can come up in any level. These are asked first, in the order of their names.
    RegisterBot(std::string name, Bot bot);
};

/// Plays a stand-alone scene that is no mini-game, by the scene's name: `const RegisterSceneBot bot("life-sim", Play);`
struct RegisterSceneBot {
    RegisterSceneBot(std::string scene, Bot bot);
};

/// Lets the first screen bot that wants to make its move.
bool PlayScreens(Player& player);
/// Throws when the kind has no bot.
bool PlayMiniGame(MiniGameTypes kind, Player& player);
/// Throws when the scene has no bot.
bool PlaySceneBot(const std::string& scene, Player& player);

}  // namespace playtest
