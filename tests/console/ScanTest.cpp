/*
 * Checks how functions, properties and variables marked with the binding macros become commands in
 * the panel's registry, without opening the console. Markings returns everything marked in the
 * program; Only picks some of it, Scanned files those into a fresh registry, and Groups and Labels
 * flatten the result for comparison. Both the order of groups and the order within a group are
 * part of what is tested.
 */
#include <gmock/gmock.h>

#include "console/InGameConsoleCommandsPanel.h"
#include "sdk/debugging/Debugging.h"

using namespace com::Quellar::InGameConsole;
using namespace com::Quellar::InGameConsole::ViewElements;

namespace {

using testing::ElementsAre;
using Registry = InGameConsoleCommandsPanel::Registry;

// Commands of this file only; `Scanned` picks them out of the program's.
namespace Marked {
// Declared ahead of the bindings and defined after them, as a binding needs only the name. Binding
// the same function twice has to give two commands.
void Twice();
IN_GAME_CONSOLE_BIND_METHOD("Twice", "First", Twice);
IN_GAME_CONSOLE_BIND_METHOD("Twice", "Second", Twice);
int Value();
void SetValue(int value);
// Marked before "Plain" but listed after it, because auto-call properties are filed last among the
// properties.
IN_GAME_CONSOLE_BIND_AUTO_CALL_PROPERTY("Auto", "First", false, false, Value, SetValue);
IN_GAME_CONSOLE_BIND_PROPERTY("Plain", "First", Value, SetValue);
// No setter here. The group differs from "First" only in case and must stay separate.
IN_GAME_CONSOLE_BIND_AUTO_CALL_PROPERTY("Shown", "first", true, true, Value, nullptr);
IN_GAME_CONSOLE_BIND_AUTO_CALL_PROPERTY("Every frame", "first", true, false, Value, nullptr);
inline float tuning = 1;
IN_GAME_CONSOLE_BIND_FIELD("Tuning", "Variables", tuning);

void Twice() {}
int Value() {
    return 3;
}
void SetValue(int) {}
}  // namespace Marked

// Returns copies in the order Markings gives them, so a test may change them without touching the
// program's own.
std::vector<Marking> Only(const std::function<bool(const Marking&)>& keep) {
    std::vector<Marking> kept;
    for (const auto& marking : Markings()) {
        if (keep(marking)) kept.push_back(marking);
    }
    return kept;
}

Registry Scanned(const std::vector<Marking>& markings) {
    Registry registry;
    InGameConsoleCommandsPanel::FileMarkings(markings, registry);
    return registry;
}

std::vector<std::string> Groups(const Registry& registry) {
    std::vector<std::string> groups;
    for (const auto& [group, commands] : registry) groups.push_back(group);
    return groups;
}
std::vector<std::string> Labels(const Registry& registry, std::string_view group) {
    std::vector<std::string> labels;
    for (const auto& [name, commands] : registry) {
        if (name == group) {
            // Joins label and update mode, so "Shown/1" and "Every frame/2" check both at once. A
            // group that does not exist gives an empty list.
            for (const auto& command : commands)
                labels.push_back(command.Label + "/" + std::to_string(command.UpdateMode));
        }
    }
    return labels;
}

TEST(CommandScan, FilesTheProgramsCommandsInTheirFixedOrder) {
    const Registry registry =
        Scanned(Only([](const auto& marking) { return marking.module == "console" || marking.module == "sdk"; }));
    EXPECT_THAT(Groups(registry),
                ElementsAre("In Game Console", "RESOLUTION", "SDK CONFIG", "MEDIATION DEBUGGING", "ANALYTICS DEBUGGING",
                            "TIMING DEBUGGING", "PERFORMANCE DEBUGGING", "USER DATA", "APP INFO"));
    EXPECT_THAT(Labels(registry, "In Game Console"), ElementsAre("Set Tracking Log Types/0", "Set Buffered Log Count/0",
                                                                 "Stop Tracking After An Exception/0"));
    EXPECT_THAT(Labels(registry, "RESOLUTION"), ElementsAre("Incr Res/0", "Decr Res/0", "CurrentResolution/0"));
    EXPECT_THAT(Labels(registry, "APP INFO"), ElementsAre("Show Git Heads/0", "Version/1"));
    EXPECT_THAT(Labels(registry, "ANALYTICS DEBUGGING"),
                ElementsAre("Show Analytic Events/0", "Firebase Log Level/0", "Crashlytics-FakeCrash/0"));
}

TEST(CommandScan, EveryMarkingMakesItsOwnCommandUnderItsExactGroup) {
    const Registry registry = Scanned(Only([](const auto& marking) { return marking.file.ends_with("ScanTest.cpp"); }));
    // "Second" precedes "first" although it sorts no differently by line: all methods are filed
    // before any property, and variables come last.
    EXPECT_THAT(Groups(registry), ElementsAre("First", "Second", "first", "Variables"));
    // Methods first, then plain properties, then auto-call ones; both flags mean "when shown", neither a plain one.
    EXPECT_THAT(Labels(registry, "First"), ElementsAre("Twice/0", "Plain/0", "Auto/0"));
    EXPECT_THAT(Labels(registry, "first"), ElementsAre("Shown/1", "Every frame/2"));
    EXPECT_THAT(Labels(registry, "Variables"), ElementsAre("Tuning/0"));
}

TEST(CommandScan, TheOrderDoesNotDependOnTheOrderOfInitialisation) {
    // As if the linker had placed a later file, and a later line, first.
    const auto marking = [](std::string file, int line) {
        // ModuleOf takes the module from the path: "src/zz/b.h" belongs to "zz", which the filter
        // below relies on.
        return Marking{ModuleOf(file), file, line, InGameConsoleBindMethodAttribute{file, "Late"},
                       [] { return MemberBinding(MethodBinding{}); }};
    };
    // Registered in the reverse of the expected order, so the result can be right only if the
    // markings are sorted.
    const Registration third(marking("src/zz/b.h", 4)), second(marking("src/zz/a.h", 9)),
        first(marking("src/zy/z.h", 1));
    std::vector<std::string> order;
    for (const auto& found : Only([](const auto& m) { return m.module == "zz" || m.module == "zy"; })) {
        order.push_back(found.file + ":" + std::to_string(found.line));
    }
    EXPECT_THAT(order, ElementsAre("src/zy/z.h:1", "src/zz/a.h:9", "src/zz/b.h:4"));
}

TEST(CommandScan, AMemberThatCannotBeDescribedIsLoggedAndSkipped) {
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](const LogMessage& message) {
        // Other kinds of message are ignored, so the final comparison sees errors only.
        if (message.type == LogType::Error) errors.push_back(message.text);
    });
    auto markings = Only([](const auto& marking) { return marking.file.ends_with("ScanTest.cpp"); });
    // The first marking is "Twice" in group "First". Its description now throws as soon as the
    // scan asks for it.
    markings.front().describe = []() -> MemberBinding { throw std::runtime_error("unreadable"); };
    const Registry registry = Scanned(markings);
    // Removed before the checks, as the listener refers to the local list of errors.
    Log::RemoveListener(listener);
    EXPECT_THAT(Labels(registry, "First"), ElementsAre("Plain/0", "Auto/0"));
    // The same function under its other marking is still filed: a failure costs only the marking
    // it belongs to.
    EXPECT_THAT(Labels(registry, "Second"), ElementsAre("Twice/0"));
    // Exactly one error is logged, and it names the module of the marking that failed.
    EXPECT_THAT(errors, ElementsAre("Exception occured while trying to reach assembly: " + markings.front().module));
}

}  // namespace
