/*
 * Plays the game from command-line options and prints JSON: a report after each counted level,
 * then a summary. The options fill a Plan, Run checks it and opens one Session, and either
 * PlayLevels or PlayScene drives that session, depending on whether a scene was named. An
 * exception during play is held as text until the summary is out and then thrown again, so a
 * failed run still leaves its numbers.
 */
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "base/Json.h"
#include "base/Log.h"
#include "content/Catalogue.h"
#include "playtest/Monkey.h"

namespace playtest {
namespace {

struct Plan {
    SessionOptions session;
    int levels = 1, monkeyFrames = 0;
    bool lose = false;
};

// Flushed each time so that a reader on a pipe gets each report at once, and a later crash can't
// take it along.
void Print(Dictionary line) {
    fmt::print("{}\n", Json::Write(std::move(line)));
    std::fflush(stdout);
}

// Runs before the Session exists, so a wrong option ends the run without a summary.
void Check(const Plan& plan) {
    const std::string& id = plan.session.level;
    const auto isWanted = [&](const LevelData& level) { return EnumName(level.LevelID()) == id; };
    if (!id.empty() && std::ranges::none_of(content::Levels().Levels, isWanted)) {
        throw UsageError("--level " + id + ": there is no such level");
    }
    if (plan.lose && id.empty()) throw UsageError("--lose needs --level");
}

/// A scene on its own has no level loop to report an end, so its game's bot plays it for a fixed time.
void PlayScene(Session& session, const std::string& scene) {
    constexpr float seconds = 45;
    // Empty when the scene's name is no mini game; PlaySceneBot then takes over.
    const auto kind = ParseEnum<MiniGameTypes>(scene);
    while (session.GameSeconds() < seconds) {
        // Screens come first: in a step where PlayScreens returns true, neither bot plays.
        const bool screens = PlayScreens(session.player);
        if (!screens && kind) PlayMiniGame(*kind, session.player);
        if (!screens && !kind) PlaySceneBot(scene, session.player);
        session.Step();
    }
}

void PlayLevels(Session& session, const Plan& plan, std::vector<LevelReport>& played) {
    // The level played after the monkey is not added to played: with 2 levels asked for, PlayLevel
    // runs three times but two are reported.
    if (plan.monkeyFrames > 0) {
        RunMonkey(session, plan.monkeyFrames, plan.session.game.seed.value_or(1));
        // The level the monkey left may be past saving; the next one must not be.
        session.PlayLevel();
    }
    session.player.WantsToLose = plan.lose;
    while (int(played.size()) < plan.levels) {
        // Stored and printed before the result is judged, so the level that ends the run still
        // counts in the summary.
        const LevelReport& level = played.emplace_back(session.PlayLevel());
        Print(level.ToDictionary());
        // Equal flags mean the opposite of what was asked: won and lose both false is an unwanted
        // loss.
        if (level.won == plan.lose)
            throw std::runtime_error("level " + level.id + (level.won ? " was won" : " was lost"));
    }
    if (!plan.session.shots.empty()) session.player.Wait(1.5f);
}

int Run(const Plan& plan) {
    Check(plan);
    const auto began = std::chrono::steady_clock::now();
    Session session(plan.session);
    std::vector<LevelReport> played;
    std::string failure;
    try {
        if (plan.session.game.scene.empty()) {
            PlayLevels(session, plan, played);
        } else {
            PlayScene(session, plan.session.game.scene);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
    // Rounding keeps two decimals of game time and three of wall time: 12.346 game seconds become
    // 12.35.
    Dictionary summary{{"levels", int(played.size())},
                       {"won", int(std::ranges::count(played, true, &LevelReport::won))},
                       {"exceptions", Log::ExceptionCount()},
                       {"game_seconds", std::round(session.GameSeconds() * 100) / 100},
                       {"wall_seconds", std::round(wall.count() * 1000) / 1000}};
    if (const auto first = session.FirstPictureMs()) summary["first_picture_ms"] = std::round(*first);
    Print(summary);
    // Fails the run even if every level went as wanted.
    if (Log::ExceptionCount() > 0) failure += failure.empty() ? "a callback threw" : ", and a callback threw";
    if (!failure.empty()) throw std::runtime_error(failure);
    return 0;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    playtest::Plan plan;
    CommandLine commandLine("playtest", "Plays Pellucine by touch, without a window, on a virtual clock.");
    commandLine.Add("--levels", "N", plan.levels, "Plays N levels on from the stored progress");
    commandLine.Add("--level", "ID", plan.session.level, "Plays that one level");
    commandLine.Add("--lose", plan.lose, "Plays it badly and declines the second chance");
    commandLine.Add("--monkey", "FRAMES", plan.monkeyFrames, "Abuses the game at random first");
    commandLine.Add("--shots", "DIR", plan.session.shots, "Saves a picture of every second");
    commandLine.Add("--draw", plan.session.draw, "Draws and finishes every frame, for timing");
    return commandLine.Main(argc, argv, [&](const Options& options) {
        // Replaces only the game part; level, shots and draw lie beside it and keep their values.
        plan.session.game = options;
        return playtest::Run(plan);
    });
}
