/*
 * Runs the game on virtual time, lets bots play it and measures the levels. `Drive` alternates bot
 * moves with `Step`, and a move runs frames too, since the player's frame callback is `Step`.
 * Level events steer the report: loading starts one in `_level` along with the load clock, `Step`
 * fills in the costs, and completion copies it to `_finished`, whose growth `PlayLevel` waits for.
 * Costs are taken on the real clock while patience is counted in frames, so a slow machine does
 * not make a run give up sooner.
 */
#include "playtest/Session.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/levels/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/Frame.h"

namespace playtest {
namespace {

constexpr int FramesPerShot = 60;
/// Bots look at the scene this often while there is nothing to do.
constexpr int FramesPerLook = 3;

double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The index is rounded down: for 600 values, 0.99 * 599 = 593.01 picks index 593.
    return Hundredths(values[size_t(share * double(values.size() - 1))]);
}

double ResidentMegabytes() {
    const auto fields = Strings::Split(Files::Read("/proc/self/statm").value_or("0 0"), ' ');
    return Strings::Parse<double>(fields.at(1)).value_or(0) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// From the kernel's record of when the process began, so that loading the program counts too.
double SecondsSinceLaunch() {
    const std::string stat = Files::Read("/proc/self/stat").value_or("");
    // The name in parentheses may hold spaces; the start time is the 20th field after it.
    const auto fields = Strings::Split(stat.substr(std::min(stat.size(), stat.rfind(')') + 2)), ' ');
    const double started = fields.size() > 19 ? Strings::Parse<double>(fields[19]).value_or(0) : 0;
    const double uptime =
        Strings::Parse<double>(Strings::Split(Files::Read("/proc/uptime").value_or("0"), ' ').at(0)).value_or(0);
    // The start time is in clock ticks since boot and the uptime in seconds since boot, so their
    // difference is the age of the process.
    return uptime - started / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

Dictionary LevelReport::ToDictionary() const {
    return {{"index", index},
            {"id", id},
            {"kind", EnumName(kind)},
            {"won", won},
            {"second_chances", secondChances},
            {"frames", int(frameMs.size())},
            {"load_ms", Hundredths(loadMs)},
            {"frame_ms_p50", Percentile(frameMs, 0.5)},
            {"frame_ms_p99", Percentile(frameMs, 0.99)},
            {"objects", objects},
            {"rss_mb", Hundredths(rssMb)}};
}

Session::Scratch::Scratch() : path(std::filesystem::temp_directory_path() / "pellucine-XXXXXX") {
    // Replaces the six X's in `path` itself, so from here on it holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the temporary folder " + path);
}

Session::Scratch::~Scratch() {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Members are built in the order of the header: the player reads the seed before `options` is
// moved from, and `GameOptions` needs `_options` and `_scratch`, which must therefore stay
// declared before `_game`.
Session::Session(SessionOptions options)
    : player([this] { Step(); }, options.game.seed.value_or(1)), _options(std::move(options)), _game(GameOptions()) {
    if (!_options.shots.empty()) std::filesystem::create_directories(_options.shots);
    if (_options.draw || !_options.shots.empty()) {
        _window.emplace(
            host::WindowOptions{.width = _options.game.width, .height = _options.game.height, .offscreen = true});
    }
    LevelManager::LevelDataLoaded.Add(this, &Session::OnLevelLoading);
    LevelManager::LevelSessionCompleted.Add(this, &Session::OnLevelCompleted);
    _game.Start();
}

Session::~Session() {
    Frame::Quit();
}

/// A single level is asked for as a publisher would: by a level order in the remote configuration.
Options Session::GameOptions() const {
    Options game = _options.game;
    if (game.dataDir.empty()) game.dataDir = _scratch.path + "/data";
    if (!game.seed) game.seed = 1;
    if (_options.remote.empty() && _options.level.empty()) return game;

    DictionaryPtr remote = Json::ParseObject(Files::Read(game.remoteConfig).value_or(""));
    if (!remote) remote = MakeDictionary();
    for (const auto& [key, value] : _options.remote) (*remote)[key] = value;
    // The quotes are part of the value, so level Ba is stored as four characters. It replaces an
    // order given in `remote`.
    if (!_options.level.empty()) (*remote)["LevelOrder"] = '"' + _options.level + '"';
    game.remoteConfig = _scratch.path + "/remote-config.json";
    Files::Replace(game.remoteConfig, Json::Write(remote));
    return game;
}

void Session::Step() {
    const auto began = Clock::now();
    Frame::Run(1.0 / 60, [this] {
        if (!_options.draw) return;
        _window->Draw();
        _window->Finish();
        if (!_firstPictureMs) _firstPictureMs = SecondsSinceLaunch() * 1000;
    });
    // A load that began during this frame has set `_loadBegan`, so the time runs from there;
    // otherwise it runs from the start of the frame.
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - _loadBegan.value_or(began)).count();
    if (std::exchange(_loadBegan, std::nullopt)) {
        // A restart loads again into the same report, which keeps the slowest load.
        _level.loadMs = std::max(_level.loadMs, ms);
        _level.objects = Scene::ObjectCount();
        _level.rssMb = ResidentMegabytes();
        if (const auto& game = MiniGameSystemManager::CurrentMiniGameManager) {
            game->RewardedPopupOpening.Add(this, [this] { ++_level.secondChances; });
        }
    } else if (_inLevel) {
        _level.frameMs.push_back(ms);
    }
    // Pictures fall on frames 15, 75, 135 and so on.
    if (++_frames % FramesPerShot == FramesPerShot / 4) Shoot();
}

void Session::Shoot() {
    if (_options.shots.empty()) return;
    // The id outlives its level, so pictures taken between two levels go under the earlier one.
    const std::string id = _level.id.empty() ? "start" : _level.id;
    const int number = _shotCounts[id].To<int32_t>().value_or(0) + 1;
    _shotCounts[id] = number;
    _window->Screenshot(fmt::format("{}/{}-{}.png", _options.shots, id, number));
}

void Session::OnLevelLoading(bool restarted) {
    const auto& level = LevelManager::Session();
    // A restart keeps the report, so its frames and second chances add up over the attempts.
    if (!restarted) _level = {level.CurrentLevelIndex(), EnumName(level.CurrentLevelID()), level.MiniGameType()};
    _loadBegan = Clock::now();
    _inLevel = true;
}

void Session::OnLevelCompleted(const Value& result) {
    _level.won = result.If<ValueList>()->at(0) == Value(true);
    _finished.push_back(_level);
    _inLevel = false;
}

bool Session::Drive(const Bot& bot, const std::function<bool()>& condition, float patience) {
    const double giveUpAt = GameSeconds() + patience;
    while (!condition()) {
        if (GameSeconds() > giveUpAt) return false;
        const int64_t before = _frames;
        if (_frames % FramesPerLook == 0) bot(player);
        // If the bot ran no frame itself, one is run here; without it game time would stand still
        // and patience would not run out.
        if (_frames == before) Step();
    }
    return true;
}

bool Session::AnswerScreensUntil(const std::function<bool()>& condition, float patience) {
    return Drive(PlayScreens, condition, patience);
}

bool Session::PlayUntil(const std::function<bool()>& condition, float patience) {
    const auto play = [this](Player&) {
        // The mini-game's bot is asked only when no screen bot has moved, so the two do not act in
        // the same look.
        return PlayScreens(player) || (_inLevel && !Frame::IsHeld() && PlayMiniGame(_level.kind, player));
    };
    return Drive(play, condition, patience);
}

LevelReport Session::PlayLevel() {
    const size_t count = _finished.size();
    if (!PlayUntil([&] { return _finished.size() > count; })) {
        Shoot();
        if (_level.id.empty()) throw std::runtime_error("stuck before the first level");
        throw std::runtime_error(fmt::format("stuck {} level {}", _inLevel ? "in" : "after", _level.id));
    }
    return _finished[count];
}

}  // namespace playtest
