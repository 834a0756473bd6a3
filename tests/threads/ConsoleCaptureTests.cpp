#include <gtest/gtest.h>

#include <thread>

#include "console/InGameConsole.h"
#include "engine/Frame.h"

namespace {

// Capture runs one worker per message and the list is shared with the main thread, which reads it for the view.
TEST(ConsoleCapture, FourThreadsLoggingAtOnceKeepTheListBounded) {
    InGameConsole::InGameConsoleInit();
    InGameConsole::GrantAccess();
    int shifts = 0;
    InGameConsole::LogsShifted.Add([&] { ++shifts; });

    std::vector<std::thread> loggers;
    for (int t = 0; t < 4; ++t) {
        loggers.emplace_back([t] {
            for (int i = 0; i < 10'000; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    std::atomic<bool> logging = true;
    std::thread reader([&] {
        // The view's way of reading, from another thread than the loggers.
        while (logging) {
            LogEntryPtr entry;
            const int count = InGameConsole::LogCount();
            EXPECT_LE(count, 200);
            if (count > 0 && InGameConsole::TryGetLogItem(count - 1, entry)) {
                EXPECT_FALSE(entry->condition.empty());
            }
        }
    });
    for (std::thread& logger : loggers) logger.join();
    InGameConsole::WaitForWorkers();
    logging = false;
    reader.join();

    EXPECT_EQ(InGameConsole::LogCount(), 200);
    for (int frame = 0; frame < 5; ++frame) Frame::Run();
    EXPECT_GE(shifts, 40'000 - 200);
}

}  // namespace
