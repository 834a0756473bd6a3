/*
 * Formats each message and hands it to the log file and the listeners, and exceptions to stderr as
 * well. The logging functions all end in Deliver, which works on one process-wide Sink. The Sink's
 * mutex guards the file, the listeners and the next id; its two atomics are used without the lock.
 */
#include "base/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include "base/StackTrace.h"

namespace Log {
namespace {

struct Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::map<int, std::function<void(const LogMessage&)>> listeners;
    int nextId = 1;
    std::atomic<bool> traceEverything = false;
    std::atomic<int> exceptions = 0;
};

/// Never destroyed, so that other statics can log on their way out.
Sink& TheSink() {
    static Sink* sink = new Sink;
    return *sink;
}

void Deliver(const LogMessage& message) {
    Sink& sink = TheSink();
    const bool isException = message.type == LogType::Exception;
    const std::string lines =
        fmt::format("[{}] {}\n{}", EnumName(message.type), message.text, isException ? message.stackTrace : "");
    if (isException) {
        ++sink.exceptions;
        std::fputs(lines.c_str(), stderr);
    }
    std::unique_lock lock(sink.mutex);
    if (sink.file) {
        std::fputs(lines.c_str(), sink.file);
        // Flushed for each message, so that a crash right after does not lose it.
        std::fflush(sink.file);
    }
    // Copied so that listeners run unlocked: one that logs or adds or removes a listener would
    // otherwise deadlock on the mutex. A listener removed meanwhile may therefore still get this
    // message.
    const auto listeners = sink.listeners;
    lock.unlock();
    for (const auto& [id, listener] : listeners) listener(message);
}

}  // namespace

void Write(LogType type, std::string text) {
    const bool traced = type == LogType::Exception || TheSink().traceEverything;
    Deliver({type, std::move(text), traced ? StackTrace::Here() : ""});
}

void Info(std::string text) {
    Write(LogType::Log, std::move(text));
}
void Warning(std::string text) {
    Write(LogType::Warning, std::move(text));
}
void Error(std::string text) {
    Write(LogType::Error, std::move(text));
}

void Exception(const std::exception& exception) {
    // Bypasses Write, which would record the stack of the handler instead of the throw.
    Deliver({LogType::Exception, exception.what(), StackTrace::Of(exception)});
}

void Trouble(std::string text) {
    // Written here because Deliver sends only exceptions to stderr.
    std::fputs((text + '\n').c_str(), stderr);
    Error(std::move(text));
}

void OpenFile(const std::string& path) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.file) std::fclose(sink.file);
    // The "e" closes the file in child programs. If opening fails, the file stays null and Deliver
    // skips it.
    sink.file = std::fopen(path.c_str(), "we");
}

void TraceEverything(bool on) {
    TheSink().traceEverything = on;
}
int ExceptionCount() {
    return TheSink().exceptions;
}

int AddListener(std::function<void(const LogMessage&)> listener) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.listeners[sink.nextId] = std::move(listener);
    return sink.nextId++;
}

void RemoveListener(int id) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().listeners.erase(id);
}

}  // namespace Log
