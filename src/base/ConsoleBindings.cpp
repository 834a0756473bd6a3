/*
 * Gathers the console's declarations as static initialisation constructs a `Registration` for
 * each, and hands out sorted copies of the list.
 */
#include "base/ConsoleBindings.h"

#include <algorithm>
#include <mutex>

namespace com::Quellar::InGameConsole {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<Marking> markings;
};

// Made on first use, because registrations in other files may run before this file's own statics
// are initialised.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Registration::Registration(Marking marking) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    registry.markings.push_back(std::move(marking));
}

std::vector<Marking> Markings() {
    Registry& registry = TheRegistry();
    std::vector<Marking> sorted;
    {
        // Held for the copy only; sorting works on the private list.
        const std::scoped_lock lock(registry.mutex);
        sorted = registry.markings;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Marking& a, const Marking& b) {
        return std::tie(a.module, a.file, a.line) < std::tie(b.module, b.file, b.line);
    });
    return sorted;
}

std::string ModuleOf(std::string_view file) {
    // The last "src/" counts: "/src/game/src/sdk/A.h" gives "sdk". A path without one is returned
    // whole.
    const size_t source = file.rfind("src/");
    if (source == std::string_view::npos) return std::string(file);
    file.remove_prefix(source + 4);
    return std::string(file.substr(0, file.find('/')));
}

}  // namespace com::Quellar::InGameConsole
