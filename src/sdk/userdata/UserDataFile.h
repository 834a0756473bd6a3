#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "base/Value.h"

/// The file behind `UserData`: one compact JSON object in UTF-16LE without a byte-order mark. Each write has a thread
/// of its own, so that a slow disk never holds up a frame. Call it from the main thread only.
class UserDataFile {
public:
    /// With an empty path nothing is kept.
    explicit UserDataFile(std::string path) : _path(std::move(path)) {}

    /// Empty when there is no file. A damaged one is set aside and reported.
    Dictionary Read() const;
    /// Cancels the earlier writes that have not begun. A failure is reported and leaves the old file.
    void Write(const Dictionary& values);
    void WaitForWriters();
    /// Removes the file for good: later writes do nothing.
    void Delete();

private:
    struct Writer {
        std::atomic<bool> cancelled = false, finished = false;
        std::jthread thread;
    };

    void CancelWriters();
    void WriteJsonDataThread(Writer& writer, const std::string& json);

    const std::string _path;
    bool _deleted = false;
    std::mutex _writeMutex;
    std::list<Writer> _writers;  // Last, so that they are joined before what they use is destroyed.
};
