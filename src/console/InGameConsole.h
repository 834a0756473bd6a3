#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ConsoleBindings.h"
#include "base/Event.h"
#include "base/Log.h"
#include "engine/motion/Routine.h"

namespace com::Quellar::InGameConsole::Extensions {

/// A list run as a queue: removed at the front, appended at the end.
namespace ListExtensions {
template <class T>
T DequeueFromList(std::vector<T>& list) {
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}
template <class T>
void EnqueueToList(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
}
template <class T>
void InsertHead(std::vector<T>& list, T item) {
    list.insert(list.begin(), std::move(item));
}
}  // namespace ListExtensions

namespace StringExtensions {
/// The SHA-256 digest of the text's UTF-8 bytes in lower-case hexadecimal: 64 characters.
std::string Sha256(std::string_view text);
}  // namespace StringExtensions

}  // namespace com::Quellar::InGameConsole::Extensions

namespace com::Quellar::InGameConsole {

/// One captured log message. Immutable, and shared by the list, the rows that show it and the details pane.
struct InGameConsoleLogEntry {
    LogType type;
    std::string condition, stackTrace;
};
using LogEntryPtr = std::shared_ptr<const InGameConsoleLogEntry>;

/// A function that makes a new frame routine each time it is called.
using RoutineFactory = std::function<Routine()>;

/// An argument-less event that any thread may add to, remove from and raise. Listeners run on the raising thread.
class SharedEvent {
public:
    void Add(Action listener);
    void Remove(const Action& listener);
    void operator()() const;

private:
    mutable std::mutex _mutex;
    std::vector<Action> _listeners;
};

/// The console core. It starts by itself after the first scene has loaded, on every device: it captures every log
/// message, on whatever thread, into a bounded list, and asks once whether this device may see the console. Only a
/// device whose advertising id's digest stands in the allow-list "InGameConsole/Config" gets the console; on any other
/// the capture stops and the list is thrown away. The game behaves the same either way.
class InGameConsole {
public:
    /// The start-up hook.
    static void InGameConsoleInit();

    /// A copy of the captured entries, oldest first; empty once access was refused.
    static std::vector<LogEntryPtr> Logs();
    static int LogCount();
    /// False when there is no entry at that index.
    static bool TryGetLogItem(int index, LogEntryPtr& entry);
    static bool StopAfterAnyException();

    /// Any thread: runs the action on the main thread, in the order queued, once the console has been let in.
    static void RunOnMainThread(std::function<void()> action);
    /// Any thread: starts the routine on the main thread in a later frame.
    static void RunCoroutineOnMainThread(RoutineFactory factory);
    /// Runs every queued action, those queued meanwhile included, then waits a frame.
    static Routine ExecuteOnMainThread();
    static bool HasQueuedActions();

    /// Compares the dotted parts as numbers; with equal common parts, the one with at least as many parts wins.
    /// Throws `std::invalid_argument` on a part that is no integer.
    static bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

    /// Raised on the thread that logged, for every exception or assert message, before anything is recorded.
    static inline SharedEvent ExceptionOccured;
    /// Raised on the main thread, once per recorded entry: the list grew, or it dropped old entries to make room.
    static inline Event<> LogCountChanged, LogsShifted;

    // The access gate's two outcomes, as the decision reaches them on the main thread.

    /// Whether that advertising id may see the console under that allow-list.
    static bool IsAllowed(const std::string& advertisingId, const std::vector<std::string>& allowList);
    static void Decide(const std::string& advertisingId);
    static void GrantAccess();
    static void RefuseAccess();
    /// Starts a detached worker thread, which the process waits for on its way out. False when no thread could be
    /// had; then the body never runs.
    static bool StartWorker(std::function<void()> body);
    /// Waits for every worker; the process calls it on its way out.
    static void WaitForWorkers();

private:
    static void AttachConsole();
    static void DeAttachConsole();
    static void OnLogMessageReceived(const LogMessage& message);
    static void AddLogThreaded(LogEntryPtr entry);
    static void RecordEntry(const LogEntryPtr& entry);
    /// Asks the attribution service for the advertising id, on the main thread in a later frame, and hands it on.
    static void DoAfterIDGotten(std::function<void(const std::string&)> decide);
    static Routine DoAfterIDGottenRoutine(std::function<void(const std::string&)> decide);
};

/// The allow-list: "InGameConsole/Config", a JSON object whose "_hashedIDFAs" lists the digests of the devices that
/// may see the console.
class InGameConsoleConfigObject {
public:
    std::vector<std::string> _hashedIDFAs;

    const std::vector<std::string>& AllowedUserAdIds() const { return _hashedIDFAs; }
    /// A text that is no such object, or whose list holds anything but texts, gives an empty list.
    static InGameConsoleConfigObject Deserialize(std::string_view json);
};

/// The console's capture settings, offered as console commands.
namespace InGameConsoleConfig {

inline Event<const std::set<LogType>&> LogTypeHandlingIsChanged;
inline Event<int> MaxTrackedLogCountIsChanged;
inline Event<bool> StopAfterAnyExceptionFlagIsChanged;

/// Reads the resource anew on every call; a missing one gives an empty list.
InGameConsoleConfigObject GetFromResources();
std::vector<std::string> AllowedUsers();

void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog, bool trackException);
IN_GAME_CONSOLE_BIND_METHOD("Set Tracking Log Types", "In Game Console", SetTrackingLogTypes, "trackError",
                            "trackAssert", "trackWarning", "trackLog",
                            ::com::Quellar::InGameConsole::Param("trackException", true));

void SetMaxTrackedLogCount(int maxTrackedLogCount);
IN_GAME_CONSOLE_BIND_METHOD("Set Buffered Log Count", "In Game Console", SetMaxTrackedLogCount, "maxTrackedLogCount");

bool StopAfterAnyException();
void SetStopAfterAnyException(bool value);
IN_GAME_CONSOLE_BIND_PROPERTY("Stop Tracking After An Exception", "In Game Console", StopAfterAnyException,
                              SetStopAfterAnyException);

}  // namespace InGameConsoleConfig

}  // namespace com::Quellar::InGameConsole
