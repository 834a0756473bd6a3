/*
 * Records service events: `Journal` writes one as a line of JSON and then announces it, while
 * `Announce` only raises the event. A failed write does not keep the listeners from hearing of the
 * event.
 */
#include "services/local/Journal.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

#include "base/Json.h"
#include "base/Log.h"
#include "engine/Application.h"

namespace Services::Local {
namespace {

constexpr size_t RotationBytes = 4 << 20;

bool Append(const std::string& path, const std::string& line) {
    struct stat status {};
    // A file may reach exactly 4194304 bytes; at 4194300 bytes, a line of 10 rotates it first.
    // With no file yet, `stat` fails and nothing is rotated.
    const bool full = stat(path.c_str(), &status) == 0 && size_t(status.st_size) + line.size() > RotationBytes;
    if (full && std::rename(path.c_str(), (path + ".1").c_str()) != 0) return false;

    std::FILE* file = std::fopen(path.c_str(), "ae");
    if (!file) return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // `fclose` comes first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may fail only then.
    return std::fclose(file) == 0 && written;
}

}  // namespace

void Announce(std::string service, std::string event, Dictionary params) {
    Recorded({std::move(service), std::move(event), std::move(params)});
}

void Journal(std::string service, std::string event, Dictionary params) {
    if (!Application::DataPath().empty()) {
        static bool reported = false;
        const std::string path = Application::DataPath() + "/analytics.jsonl";
        const std::string line = Json::Write(Dictionary{{"service", service}, {"event", event}, {"params", params}});
        // Only the first failure is logged, so a full disk does not flood the log.
        if (!Append(path, line + '\n') && !std::exchange(reported, true)) Log::Trouble("Cannot write " + path);
    }
    Announce(std::move(service), std::move(event), std::move(params));
}

}  // namespace Services::Local
