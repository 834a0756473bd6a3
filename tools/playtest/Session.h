#pragma once

#include <chrono>

#include "app/Game.h"
#include "base/Value.h"
#include "host/Window.h"
#include "playtest/Bot.h"

namespace playtest {

struct SessionOptions {
    /// Without a data folder a temporary one is used; without a seed, 1.
    Options game;
    /// Remote values laid over those of the remote-configuration file.
    Dictionary remote;
    /// The identifier of the only level to play; empty for the usual order.
    std::string level;
    /// The folder for pictures; empty for none.
    std::string shots;
    /// Draws and finishes every frame, for timing.
    bool draw = false;
};

struct LevelReport {
    int index = 0;
    std::string id;
    MiniGameTypes kind{};
    bool won = false;
    int secondChances = 0, objects = 0;
    double loadMs = 0, rssMb = 0;
    /// The cost of each frame, without the one that loaded the level.
    std::vector<double> frameMs;

    Dictionary ToDictionary() const;
};

/// The real game, with its start-up, scene and stand-ins, on a virtual clock at 60 frames a second. One per process.
///
///     Session session({.remote = {{"ShowFailScreen", true}}, .level = "Ba"});
///     session.player.WantsToLose = true;
///     session.PlayUntil([] { return Scene::FindObject("SecondChance") != nullptr; });
class Session : public Tracked {
public:
    Player player;

    /// Starts the game; no frame has run yet.
    explicit Session(SessionOptions options = {});
    ~Session() override;

    /// One frame in which nobody acts. `player.Wait` runs more.
    void Step();
    /// Lets the bots play until the condition holds, which is asked between their moves and, while they are idle, in
    /// every frame. False when it does not hold after that long.
    bool PlayUntil(const std::function<bool()>& condition, float patience = 180);
    /// The same with the screens' bots alone: nobody touches the mini-game.
    bool AnswerScreensUntil(const std::function<bool()>& condition, float patience = 60);
    /// Plays until one more level has ended. Throws when it is stuck.
    LevelReport PlayLevel();

    /// A mini-game has been loaded and has not ended yet.
    bool InLevel() const { return _inLevel; }
    const std::vector<LevelReport>& Finished() const { return _finished; }
    double GameSeconds() const { return double(_frames) / 60; }
    /// With drawing: how long after launch the first picture was finished.
    std::optional<double> FirstPictureMs() const { return _firstPictureMs; }
    /// Saves the next picture now, if pictures were asked for.
    void Shoot();

private:
    /// A folder that is removed with all it holds.
    struct Scratch {
        Scratch();
        ~Scratch();
        std::string path;
    };
    using Clock = std::chrono::steady_clock;

    Options GameOptions() const;
    bool Drive(const Bot& bot, const std::function<bool()>& condition, float patience);
    void OnLevelLoading(bool restarted);
    void OnLevelCompleted(const Value& result);

    SessionOptions _options;
    Scratch _scratch;
    Game _game;
    std::optional<host::Window> _window;
    LevelReport _level;
    std::vector<LevelReport> _finished;
    std::optional<Clock::time_point> _loadBegan;
    Dictionary _shotCounts;
    int64_t _frames = 0;
    std::optional<double> _firstPictureMs;
    bool _inLevel = false;
};

}  // namespace playtest
