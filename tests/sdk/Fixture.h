#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "playtest/Session.h"
#include "sdk/bus/EventBus.h"
#include "services/local/LocalServices.h"

namespace playtest {

/// A data folder of a test's own, removed with all it holds.
struct Folder {
    std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellucine-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
        return pattern;
    }();
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// Runs `launch` in a child process, as a launch of the game of its own, and says whether it exited with 0. Call it
/// before this process has started a game.
inline bool LaunchApart(const std::function<void()>& launch) {
    const pid_t child = fork();
    if (child == 0) {
        launch();
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The first sends of the bus events of `names`, in the order in which they came.
class EmissionOrder : public Tracked {
public:
    explicit EmissionOrder(std::vector<std::string> names) : _names(std::move(names)) {
        for (const std::string& name : _names) {
            QuellarSDK::AddListener(name, QuellarSDK::Listener(this, [this, name] { Saw(name); }));
            QuellarSDK::AddListener(name, QuellarSDK::DataListener(this, [this, name](const std::any&) { Saw(name); }));
        }
    }
    bool Complete() const { return _seen.size() == _names.size(); }
    const std::vector<std::string>& Seen() const { return _seen; }
    /// The position of its first send; past the end when it has not come.
    size_t At(std::string_view name) const { return size_t(std::ranges::find(_seen, name) - _seen.begin()); }

private:
    void Saw(const std::string& name) {
        if (std::ranges::find(_seen, name) == _seen.end()) _seen.push_back(name);
    }

    std::vector<std::string> _names, _seen;
};

/// What the stand-ins were told, as it happens.
class Records : public Tracked {
public:
    Records() {
        Services::Local::Recorded.Add(this, [this](const Services::Local::Record& record) { all.push_back(record); });
    }
    std::vector<Services::Local::Record> Of(std::string_view service, std::string_view event) const {
        std::vector<Services::Local::Record> found;
        for (const auto& record : all) {
            if (record.service == service && record.event == event) found.push_back(record);
        }
        return found;
    }
    std::vector<Services::Local::Record> all;
};

}  // namespace playtest
