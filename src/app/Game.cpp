/*
 * Brings up one run in two steps: construction checks the options, claims the folder and opens the
 * stores, then `Start` installs the services and hands the scene's loader to the start-up table.
 */
#include "app/Game.h"

#include <random>

#include "app/Startup.h"
#include "base/Log.h"
#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "host/Http.h"
#include "sdk/SDKConfig.h"
#include "services/Settings.h"
#include "services/local/LocalServices.h"

/// Everything that can be refused is refused before the data folder is touched.
Options Game::Checked(Options options) {
    try {
        if (!options.settings.empty()) Settings::Current() = Settings::Load(options.settings);
        SDKConfig::ApplyBuildSettings(Settings::Current().buildKeys);
    } catch (const std::exception& error) {
        // Rethrown as a `UsageError`, so that a bad settings file ends with status 2.
        throw UsageError(error.what());
    }
    if (!options.scene.empty() && !content::HasStandaloneScene(options.scene)) {
        throw UsageError("--scene " + options.scene + ": there is no such scene");
    }
    if (options.dataDir.empty()) options.dataDir = DataFolder::DefaultPath();
    return options;
}

// `_options` is declared before `_folder`, so `Checked` has filled in `dataDir` by the time it is
// claimed. The claim in turn comes before the log and preferences are opened.
Game::Game(Options options) : _options(Checked(std::move(options))), _folder(_options.dataDir) {
    Application::SetDataPath(_options.dataDir);
    Log::OpenFile(_options.dataDir + "/log.txt");
    Preferences::Open(_options.dataDir + "/preferences.json");
    // Tests the optional and not its number, so a given seed of 0 counts.
    Random::Seed(_options.seed ? *_options.seed : std::random_device()());
}

void Game::Start() {
    InstallLocalServices(_options.remoteConfig, std::make_shared<host::Http>());
    RunStartup([this] {
        if (_options.scene.empty()) {
            content::LoadMainScene();
        } else {
            content::LoadStandaloneScene(_options.scene);
        }
    });
}
