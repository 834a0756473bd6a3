#pragma once

#include <exception>
#include <functional>
#include <string>

#include "base/Enum.h"

NAMED_ENUM(LogType, Error, Assert, Warning, Log, Exception);

struct LogMessage {
    LogType type;
    std::string text;
    /// One frame per line. For an exception, where it was thrown; for others, empty unless `Log::TraceEverything`.
    std::string stackTrace;
};

/// Every function may be called on any thread.
namespace Log {

void Write(LogType type, std::string text);
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
/// Call it from the handler that caught the exception. Also reaches the terminal.
void Exception(const std::exception& exception);
/// An error the player should know of, such as trouble with a store: also reaches the terminal.
void Trouble(std::string text);

/// Begins the log file anew. Without one, messages only reach the listeners.
void OpenFile(const std::string& path);
/// Gives messages of every type a stack trace, which costs time.
void TraceEverything(bool on);
/// Exceptions logged since the process began.
int ExceptionCount();

/// The listener runs on the thread that logs. Returns the id that removes it.
int AddListener(std::function<void(const LogMessage&)> listener);
void RemoveListener(int id);

/// Runs a callback and logs what it throws. False when it threw.
template <class F>
bool Guard(F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

}  // namespace Log
