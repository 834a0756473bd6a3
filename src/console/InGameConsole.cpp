/*
 * Captures the game's log messages into a bounded list and opens the console view only when the
 * hashed advertising id is on the configured list. A message passes from the log listener through
 * its own worker thread into `_logs`; a matching notification waits in the main-thread queue,
 * which is drained once access is granted. Capture starts before the gate decides, so the earliest
 * messages are there if it opens, while a refusal detaches the listener and discards both list and
 * queue. InGameConsoleInit has to run first, since until then there is no instance to record into
 * and the log getters return empty results.
 */
#include "console/InGameConsole.h"

#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <thread>

#include "base/Json.h"
#include "base/Text.h"
#include "console/InGameConsoleViewManager.h"
#include "engine/Resources.h"
#include "sdk/utilities/StringUtilities.h"
#include "services/Attribution.h"
#include "services/Services.h"

namespace com::Quellar::InGameConsole {

namespace {

constexpr const char* ConfigResource = "InGameConsole/Config";
/// Notifications that wait for the gate; the view does not exist before it opens, so older ones tell nobody anything.
constexpr int PendingNotificationLimit = 64;

// One bit per type, at the position of its enumerator's value: value 3 gives 8. `AllTypes` covers
// values 0 to 4, so a new type beyond those would be filtered out by default until the mask is
// widened.
uint8_t Bit(LogType type) {
    return uint8_t(1u << int(type));
}
constexpr uint8_t AllTypes = 0x1f;

/// The one instance's state. Settings are atomic, since every logging thread reads them.
struct Instance {
    std::atomic<bool> _stopAfterAnyException = true;
    std::atomic<int> _maxTrackedLogCount = 200;
    std::atomic<uint8_t> _allowedLogs = AllTypes;

    std::mutex _queueMutex;  // the capture lock: guards `_logs` and `_isActivelyTracking`
    // Holds no value once access is refused, which is different from an empty list that still
    // takes entries.
    std::optional<std::vector<LogEntryPtr>> _logs = std::vector<LogEntryPtr>();
    bool _isActivelyTracking = true;

    std::atomic<bool> attached = false;
    std::atomic<bool> granted = false;
    // Counts up only while the gate is undecided and is not lowered again; it limits
    // notifications, not entries.
    std::atomic<int> pendingNotifications = 0;
    int listenerId = 0;
};
// Set once by InGameConsoleInit and not deleted, so workers may use it without a null check.
Instance* _instance = nullptr;

// Kept apart from Instance, so an action can be queued before the instance exists.
struct MainThreadActions {
    std::mutex _mainThreadActionsMutex;
    std::deque<std::function<void()>> _mainThreadActions;
};
MainThreadActions& Actions() {
    static MainThreadActions* actions = new MainThreadActions;
    return *actions;
}

/// The capture workers still running. They must all have ended before the process tears its state down.
struct Workers {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};
Workers& TheWorkers() {
    static Workers* workers = new Workers;
    return *workers;
}

}  // namespace

// Runs the body on a detached thread and returns false if none could be started. The body must not
// throw: an exception leaving a thread's function ends the process.
bool InGameConsole::StartWorker(std::function<void()> body) {
    Workers& workers = TheWorkers();
    {
        const std::scoped_lock lock(workers.mutex);
        // Counted before the thread exists; otherwise WaitForWorkers could see zero while a worker
        // was about to begin.
        ++workers.running;
    }
    try {
        std::thread([body = std::move(body)] {
            body();
            Workers& workers = TheWorkers();
            const std::scoped_lock lock(workers.mutex);
            if (--workers.running == 0) workers.ended.notify_all();
        }).detach();
        return true;
    } catch (const std::system_error&) {
        const std::scoped_lock lock(workers.mutex);
        // The body will not run, so its count is taken back here; left standing, it would keep
        // WaitForWorkers blocked for good.
        if (--workers.running == 0) workers.ended.notify_all();
        return false;
    }
}

namespace {

// Replaces the whole mask. An empty set gives 0, which still lets an exception or assert through
// while `_stopAfterAnyException` is on, because that path does not consult the mask.
void OnLogTypeHandlingIsChanged(const std::set<LogType>& types) {
    if (!_instance || !_instance->attached) return;
    uint8_t bits = 0;
    for (const LogType type : types) bits |= Bit(type);
    _instance->_allowedLogs = bits;
}
void OnMaxTrackedLogCountIsChanged(int count) {
    // A limit of 0 or less becomes 1, so there is room for the newest entry. A lowered limit trims
    // the list only when the next entry is recorded.
    if (_instance && _instance->attached) _instance->_maxTrackedLogCount = std::max(count, 1);
}
void OnStopAfterAnyExceptionFlagIsChanged(bool flag) {
    if (_instance && _instance->attached) _instance->_stopAfterAnyException = flag;
}

}  // namespace

// StringExtensions

std::string Extensions::StringExtensions::Sha256(std::string_view text) {
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The steps run in order and the first failure throws; the unique_ptr frees the context on
    // that path too.
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) ||
        !EVP_DigestUpdate(context.get(), text.data(), text.size()) ||
        !EVP_DigestFinal_ex(context.get(), digest, &length)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string written;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, then low: the byte 0xa7 is written as "a7".
        written += Hex[digest[i] >> 4];
        written += Hex[digest[i] & 15];
    }
    return written;
}

// SharedEvent

void SharedEvent::Add(Action listener) {
    const std::scoped_lock lock(_mutex);
    _listeners.push_back(std::move(listener));
}

void SharedEvent::Remove(const Action& listener) {
    const std::scoped_lock lock(_mutex);
    const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
    // The search runs from the back, so of equal listeners the one added last goes. A reverse
    // iterator's base lies one past its element, hence the step: with a, b, a the match is index
    // 2, and next(found).base() points at index 2.
    if (found != _listeners.rend()) _listeners.erase(std::next(found).base());
}

void SharedEvent::operator()() const {
    std::vector<Action> listeners;
    {
        const std::scoped_lock lock(_mutex);
        // Calling from a copy, outside the lock, lets a listener add or remove listeners. One
        // removed during the call may therefore still run once more.
        listeners = _listeners;
    }
    for (const Action& listener : listeners) listener();
}

// Start-up and the gate

void InGameConsole::InGameConsoleInit() {
    if (_instance) return;
    _instance = new Instance;
    // The game waits for the workers when it quits; this wait is for a process that ends without quitting. The
    // queues are never destroyed, so the workers can always finish.
    Actions();
    TheWorkers();
    std::atexit(&InGameConsole::WaitForWorkers);
    AttachConsole();
    ViewElements::InGameConsoleViewManager::Instance();
    DoAfterIDGotten([](const std::string& id) {
        // The answer may come on any thread; the decision is made on the main thread.
        ViewElements::InGameConsoleViewManager::StartCoroutineOnMain([id]() -> Routine {
            // The id is passed as a parameter because parameters are copied into the coroutine's
            // frame, whereas a lambda's captures live in the lambda object, which may be gone when
            // the routine resumes.
            return [](std::string advertisingId) -> Routine {
                InGameConsole::Decide(advertisingId);
                co_return;
            }(id);
        });
    });
}

void InGameConsole::DoAfterIDGotten(std::function<void(const std::string&)> decide) {
    ViewElements::InGameConsoleViewManager::StartCoroutineOnMain(
        [decide = std::move(decide)] { return DoAfterIDGottenRoutine(decide); });
}

Routine InGameConsole::DoAfterIDGottenRoutine(std::function<void(const std::string&)> decide) {
    // Without an attribution service there is nobody to ask, and the gate never decides.
    if (Services::Installed().attribution) Services::GetAttribution().RequestAdvertisingId(std::move(decide));
    // The wait makes this function a coroutine; it does not wait for the answer, which arrives
    // through `decide`.
    co_await NextFrame();
}

// Hashes the id and looks for an exact match, so listed digests must be lower-case hex as Sha256
// writes them. An empty id is refused before hashing, whatever the list holds.
bool InGameConsole::IsAllowed(const std::string& advertisingId, const std::vector<std::string>& allowList) {
    if (advertisingId.empty()) return false;
    const std::string digest = Extensions::StringExtensions::Sha256(advertisingId);
    return std::find(allowList.begin(), allowList.end(), digest) != allowList.end();
}

void InGameConsole::Decide(const std::string& advertisingId) {
    if (IsAllowed(advertisingId, InGameConsoleConfig::GetFromResources().AllowedUserAdIds())) {
        GrantAccess();
    } else {
        RefuseAccess();
    }
}

void InGameConsole::GrantAccess() {
    // The exchange lets only the first grant through, so the view and the draining loop are
    // started once.
    if (!_instance || _instance->granted.exchange(true)) return;
    ViewElements::InGameConsoleViewManager::Initialize();
    ViewElements::InGameConsoleViewManager::StartLoopedCoroutineOnMain(&InGameConsole::HasQueuedActions,
                                                                       &InGameConsole::ExecuteOnMainThread);
}

void InGameConsole::RefuseAccess() {
    if (!_instance) return;
    DeAttachConsole();
    {
        // RecordEntry queues its notification while holding this lock. Once the block ends, a late
        // worker finds tracking off and queues nothing, so clearing the actions afterwards leaves
        // no notification behind. Reversing the two steps would let one slip in.
        const std::scoped_lock lock(_instance->_queueMutex);
        _instance->_logs.reset();
        _instance->_isActivelyTracking = false;
    }
    // Nobody will ever drain them.
    MainThreadActions& queue = Actions();
    const std::scoped_lock lock(queue._mainThreadActionsMutex);
    queue._mainThreadActions.clear();
}

// Must not be called from a worker or with `_queueMutex` held: the count could then never reach
// zero.
void InGameConsole::WaitForWorkers() {
    Workers& workers = TheWorkers();
    std::unique_lock lock(workers.mutex);
    workers.ended.wait(lock, [&] { return workers.running == 0; });
}

// Capture

void InGameConsole::AttachConsole() {
    InGameConsoleConfig::LogTypeHandlingIsChanged.Add(&OnLogTypeHandlingIsChanged);
    InGameConsoleConfig::MaxTrackedLogCountIsChanged.Add(&OnMaxTrackedLogCountIsChanged);
    InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Add(&OnStopAfterAnyExceptionFlagIsChanged);
    // Set before the listener is added, since a message that arrives while this is false is
    // dropped.
    _instance->attached = true;
    _instance->listenerId = Log::AddListener(&InGameConsole::OnLogMessageReceived);
}

void InGameConsole::DeAttachConsole() {
    // Any thread may get here, so the settings' listeners stay where they are and simply stop listening: they check
    // `attached`, which also keeps a message already on its way to us from being recorded.
    if (!_instance->attached.exchange(false)) return;
    Log::RemoveListener(_instance->listenerId);
}

void InGameConsole::OnLogMessageReceived(const LogMessage& message) {
    if (!_instance || !_instance->attached) return;
    auto entry = std::make_shared<const InGameConsoleLogEntry>(
        InGameConsoleLogEntry{message.type, message.text, message.stackTrace});
    if (message.type == LogType::Exception || message.type == LogType::Assert) {
        // Called on the logging thread before the entry is recorded, so a listener cannot count on
        // finding it in Logs yet.
        ExceptionOccured();
        // With the flag on, this entry is recorded even if its type is filtered out, and it is the
        // last one captured. With it off, the mask decides as for other types.
        if (_instance->_stopAfterAnyException) {
            AddLogThreaded(std::move(entry));
            DeAttachConsole();
            return;
        }
    }
    if (_instance->_allowedLogs & Bit(message.type)) AddLogThreaded(std::move(entry));
}

void InGameConsole::AddLogThreaded(LogEntryPtr entry) {
    // A worker that cannot be started costs its entry, never the game.
    StartWorker([entry = std::move(entry)] { RecordEntry(entry); });
}

void InGameConsole::RecordEntry(const LogEntryPtr& entry) {
    const std::scoped_lock lock(_instance->_queueMutex);
    // Checked under the lock, because access may have been refused after this worker was started.
    if (!_instance->_isActivelyTracking || !_instance->_logs) return;
    std::vector<LogEntryPtr>& logs = *_instance->_logs;
    // Makes room for one more entry. With a limit of 200, 199 entries give -1 and nothing is
    // erased; 200 give 0 and the oldest goes. If the limit was lowered to 50 while 200 were held,
    // the excess is 150 and 151 are erased, leaving 49 before the new one.
    const int excess = int(logs.size()) - _instance->_maxTrackedLogCount;
    const bool shifted = excess >= 0;
    if (shifted) logs.erase(logs.begin(), logs.begin() + std::min<size_t>(size_t(excess) + 1, logs.size()));
    Extensions::ListExtensions::EnqueueToList(logs, entry);
    // The entry is already stored by now; past the limit only its notification is skipped. After
    // the grant the counter is no longer touched.
    if (!_instance->granted && ++_instance->pendingNotifications > PendingNotificationLimit) return;
    if (shifted) {
        // A full list can keep its count while every index moves, so this case has an event of its
        // own. Both events run later from the queue, without `_queueMutex`, so their listeners may
        // call Logs or LogCount.
        RunOnMainThread([] { LogsShifted(); });
    } else {
        RunOnMainThread([] { LogCountChanged(); });
    }
}

std::vector<LogEntryPtr> InGameConsole::Logs() {
    if (!_instance) return {};
    const std::scoped_lock lock(_instance->_queueMutex);
    // Copies the list of pointers, not the entries, so the caller can walk it while workers go on
    // recording.
    return _instance->_logs.value_or(std::vector<LogEntryPtr>());
}

int InGameConsole::LogCount() {
    if (!_instance) return 0;
    const std::scoped_lock lock(_instance->_queueMutex);
    return _instance->_logs ? int(_instance->_logs->size()) : 0;
}

bool InGameConsole::TryGetLogItem(int index, LogEntryPtr& entry) {
    if (!_instance) return false;
    const std::scoped_lock lock(_instance->_queueMutex);
    // The bounds are checked under the lock, as the list may have changed since the caller read
    // LogCount. On false, `entry` keeps its old value.
    if (!_instance->_logs || index < 0 || index >= int(_instance->_logs->size())) return false;
    entry = (*_instance->_logs)[size_t(index)];
    return true;
}

bool InGameConsole::StopAfterAnyException() {
    return _instance && _instance->_stopAfterAnyException;
}

// The main-thread queue

void InGameConsole::RunOnMainThread(std::function<void()> action) {
    MainThreadActions& queue = Actions();
    const std::scoped_lock lock(queue._mainThreadActionsMutex);
    queue._mainThreadActions.push_back(std::move(action));
}

void InGameConsole::RunCoroutineOnMainThread(RoutineFactory factory) {
    ViewElements::InGameConsoleViewManager::StartCoroutineOnMain(std::move(factory));
}

bool InGameConsole::HasQueuedActions() {
    MainThreadActions& queue = Actions();
    const std::scoped_lock lock(queue._mainThreadActionsMutex);
    return !queue._mainThreadActions.empty();
}

// Takes one action at a time and runs it with the lock released, so an action may itself call
// RunOnMainThread; what it queues is run in this same pass.
Routine InGameConsole::ExecuteOnMainThread() {
    MainThreadActions& queue = Actions();
    while (true) {
        std::function<void()> action;
        {
            const std::scoped_lock lock(queue._mainThreadActionsMutex);
            if (queue._mainThreadActions.empty()) break;
            action = std::move(queue._mainThreadActions.front());
            queue._mainThreadActions.pop_front();
        }
        Log::Guard(action);
    }
    co_await NextFrame();
}

bool InGameConsole::IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
    return StringUtilities::IsVersionGreaterThanOrEqual(thisVersion, fromVersion);
}

// The configuration

InGameConsoleConfigObject InGameConsoleConfigObject::Deserialize(std::string_view json) {
    InGameConsoleConfigObject config;
    const DictionaryPtr object = Json::ParseObject(json);
    const Value* list = object ? object->Find("_hashedIDFAs") : nullptr;
    const ValueList* entries = list ? list->If<ValueList>() : nullptr;
    // Unparsable text, a missing key and a value that is not a list all end here with no ids,
    // which refuses everybody.
    if (!entries) return config;
    for (const Value& entry : *entries) {
        const std::string* digest = entry.If<std::string>();
        // A damaged list lets nobody in.
        if (!digest) return {};
        // Digests gathered so far are lost if a later entry is not a text: "ab", 7, "cd" yields an
        // empty list, not "ab".
        config._hashedIDFAs.push_back(*digest);
    }
    return config;
}

InGameConsoleConfigObject InGameConsoleConfig::GetFromResources() {
    const auto text = Resources::LoadText(ConfigResource);
    return text ? InGameConsoleConfigObject::Deserialize(*text) : InGameConsoleConfigObject();
}

std::vector<std::string> InGameConsoleConfig::AllowedUsers() {
    return GetFromResources()._hashedIDFAs;
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException) {
    // The set states every type anew, so a type passed as false is switched off even if it was on
    // before.
    std::set<LogType> types;
    if (trackError) types.insert(LogType::Error);
    if (trackAssert) types.insert(LogType::Assert);
    if (trackWarning) types.insert(LogType::Warning);
    if (trackLog) types.insert(LogType::Log);
    if (trackException) types.insert(LogType::Exception);
    LogTypeHandlingIsChanged(types);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount) {
    MaxTrackedLogCountIsChanged(maxTrackedLogCount);
}

bool InGameConsoleConfig::StopAfterAnyException() {
    return InGameConsole::StopAfterAnyException();
}

void InGameConsoleConfig::SetStopAfterAnyException(bool value) {
    // Before InGameConsoleInit the current value reads as false and no handler is registered, so a
    // setting made then is not kept. Once capture has been detached, the handler ignores changes
    // as well.
    if (value != StopAfterAnyException()) StopAfterAnyExceptionFlagIsChanged(value);
}

}  // namespace com::Quellar::InGameConsole
