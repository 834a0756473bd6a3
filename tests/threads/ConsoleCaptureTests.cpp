#include <gtest/gtest.h>

#include <thread>

#include "console/InGameConsole.h"
#include "engine/Frame.h"
#include "engine/scene/Scene.h"
#include "services/Attribution.h"
#include "services/Services.h"

using namespace com::Quellar::InGameConsole;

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

namespace {

/// Answers the advertising-id query from a thread of its own, as an attribution service may.
class ForeignThreadAttribution final : public Services::Attribution {
public:
    ~ForeignThreadAttribution() override { Join(); }
    void Start(Services::AttributionConfig) override {}
    Services::TrackingAuthorization AuthorizationStatus() const override { return {}; }
    std::optional<Services::AttributionRecord> Current() const override { return std::nullopt; }
    void RequestAdvertisingId(std::function<void(const std::string&)> done) override {
        _answer = std::thread([done] { done("a-device-nobody-listed"); });
    }
    void TrackEvent(const Services::AttributionEvent&) override {}
    void TrackAdRevenue(const Services::AttributionAdRevenue&) override {}

    bool Asked() const { return _answer.joinable(); }
    void Join() {
        if (_answer.joinable()) _answer.join();
    }

private:
    std::thread _answer;
};

TEST(ConsoleGate, AnAnswerFromAnotherThreadIsDecidedOnTheMainThread) {
    auto attribution = std::make_shared<ForeignThreadAttribution>();
    Services::Installed().attribution = attribution;
    InGameConsole::InGameConsoleInit();
    std::thread logger([] {
        for (int i = 0; i < 500; ++i) Log::Info("busy " + std::to_string(i));
    });
    while (!attribution->Asked()) Frame::Run();
    attribution->Join();
    logger.join();
    InGameConsole::WaitForWorkers();
    // The answer is in, but the gate decides only when the main thread gets to it.
    EXPECT_EQ(InGameConsole::LogCount(), 200);
    for (int frame = 0; frame < 3; ++frame) Frame::Run();
    EXPECT_EQ(InGameConsole::LogCount(), 0);
    EXPECT_FALSE(InGameConsole::HasQueuedActions());
    EXPECT_EQ(Scene::FindObject("~_switchingButton"), nullptr);
    Services::Installed().attribution = nullptr;
}

}  // namespace
