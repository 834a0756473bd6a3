/*
 * Tests which messages the console keeps, when it stops listening and whom it lets in. Messages
 * pass through workers before frames deliver the notifications, so the tests settle both before
 * they look at results. Until the gate is decided, entries are collected but notifications wait;
 * `GrantAccess` releases them, and `Decide` with an unlisted id drops the entries.
 */
#include <gmock/gmock.h>

#include "console/InGameConsole.h"
#include "console/InGameConsoleViewManager.h"
#include "engine/Frame.h"
#include "engine/scene/Scene.h"

using namespace com::Quellar::InGameConsole;
using namespace com::Quellar::InGameConsole::ViewElements;
using namespace com::Quellar::InGameConsole::Extensions;

namespace {

using testing::ElementsAre;

/// The core as start-up leaves it, without an attribution service: the gate waits, capture goes on.
struct Console : testing::Test {
    int counted = 0, shifted = 0;

    void SetUp() override {
        InGameConsole::InGameConsoleInit();
        InGameConsole::LogCountChanged.Add([this] { ++counted; });
        InGameConsole::LogsShifted.Add([this] { ++shifted; });
    }
    // Leaves no worker running into the next test.
    void TearDown() override { InGameConsole::WaitForWorkers(); }

    static void Settle() {
        // The workers come first, since the frames can deliver only what the workers have already
        // handed over.
        InGameConsole::WaitForWorkers();
        for (int frame = 0; frame < 4; ++frame) Frame::Run();
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const LogEntryPtr& entry : InGameConsole::Logs()) texts.push_back(entry->condition);
        return texts;
    }
    static void LogLines(int from, int to) {
        for (int i = from; i <= to; ++i) {
            Log::Info(std::to_string(i));
            // One at a time, so that the list keeps their order.
            InGameConsole::WaitForWorkers();
        }
    }
};

TEST_F(Console, KeepsTheNewestEntriesAndTellsTheViewHowTheListChanged) {
    InGameConsole::GrantAccess();
    // One more than the 200 that are kept. The first 200 lines each raise the count; the last
    // pushes out "1", so the count stays and the list shifts instead.
    LogLines(1, 201);
    Settle();
    EXPECT_EQ(InGameConsole::LogCount(), 200);
    EXPECT_EQ(Texts().front(), "2");
    EXPECT_EQ(counted, 200);
    EXPECT_EQ(shifted, 1);

    // A lower count takes effect with the next entry, which drops all it must at once.
    InGameConsoleConfig::SetMaxTrackedLogCount(50);
    EXPECT_EQ(InGameConsole::LogCount(), 200);
    LogLines(202, 202);
    Settle();
    EXPECT_EQ(InGameConsole::LogCount(), 50);
    // Of the lines up to 202 the newest 50 stay, and 202 - 50 + 1 = 153. All the older ones go in
    // one step, which is why only one more shift is reported.
    EXPECT_EQ(Texts().front(), "153");
    EXPECT_EQ(shifted, 2);

    // A negative limit still leaves room for the newest entry.
    InGameConsoleConfig::SetMaxTrackedLogCount(-3);
    LogLines(203, 204);
    Settle();
    EXPECT_THAT(Texts(), ElementsAre("204"));
}

TEST_F(Console, TheFirstExceptionEndsCaptureUnlessToldOtherwise) {
    int exceptions = 0;
    InGameConsole::ExceptionOccured.Add([&] { ++exceptions; });
    // The last flag stands for exceptions, as the entries below show: exceptions are untracked
    // here, the other types are not.
    InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
    Log::Exception(std::runtime_error("first"));
    // Lets the first exception take full effect before the second is logged; otherwise the two
    // could race.
    InGameConsole::WaitForWorkers();
    Log::Exception(std::runtime_error("second"));
    Log::Info("after");
    Settle();
    // Recorded although exceptions are no longer among the tracked types, since it ended capture.
    EXPECT_THAT(Texts(), ElementsAre("first"));
    EXPECT_EQ(exceptions, 1);
    // Detached: the settings reach nothing, and the getter keeps the stored flag.
    InGameConsoleConfig::SetStopAfterAnyException(false);
    EXPECT_TRUE(InGameConsoleConfig::StopAfterAnyException());
}

TEST_F(Console, WithTheStopClearedUntrackedTypesOnlyRaiseTheEvent) {
    int exceptions = 0, flagChanges = 0;
    InGameConsole::ExceptionOccured.Add([&] { ++exceptions; });
    InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Add([&](bool) { ++flagChanges; });
    InGameConsoleConfig::SetStopAfterAnyException(true);
    // The flag is already true by default, and setting it to the same value does not count as a
    // change.
    EXPECT_EQ(flagChanges, 0);
    InGameConsoleConfig::SetStopAfterAnyException(false);
    InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
    Log::Exception(std::runtime_error("ignored"));
    Log::Warning("kept");
    Settle();
    // The warning logged after the exception is kept, which shows that capture went on. The
    // exception itself raised its event but left no entry.
    EXPECT_THAT(Texts(), ElementsAre("kept"));
    EXPECT_EQ(exceptions, 1);
    EXPECT_EQ(flagChanges, 1);
}

TEST_F(Console, ARefusedDeviceKeepsNothingAndGetsNoOverlay) {
    // Logged before the decision, so these entries already exist when the refusal comes and must
    // be cleared by it. The two lines after it must not be collected at all.
    LogLines(1, 3);
    InGameConsole::Decide("not-listed");
    LogLines(4, 5);
    Settle();
    EXPECT_TRUE(InGameConsole::Logs().empty());
    EXPECT_FALSE(InGameConsole::HasQueuedActions());
    EXPECT_EQ(InGameConsoleViewManager::Canvas(), nullptr);
    EXPECT_EQ(Scene::FindObject("~_switchingButton"), nullptr);
    // The root object and its pumps are there on every device.
    EXPECT_NE(Scene::FindObject("~InGameConsole"), nullptr);
    EXPECT_EQ(Scene::FindObject("~CommandsPanel"), nullptr);
}

TEST_F(Console, NotificationsWaitingForTheGateAreBounded) {
    LogLines(1, 150);
    Settle();
    EXPECT_EQ(counted, 0);
    InGameConsole::GrantAccess();
    Settle();
    // All 150 are kept, but only the first 64 notifications waited.
    EXPECT_EQ(InGameConsole::LogCount(), 150);
    // Notifications beyond the bound are lost, not delayed, so a view must read the list itself
    // instead of counting events.
    EXPECT_EQ(counted, 64);
    LogLines(151, 160);
    Settle();
    // With the gate open each new entry is announced again: 64 + 10 = 74.
    EXPECT_EQ(counted, 74);
}

TEST(ConsoleGate, LetsInOnlyTheExactLowerCaseDigest) {
    const std::string id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    const std::string digest = StringExtensions::Sha256(id);
    // A published SHA-256 test value. It ties the function to the standard; the checks below use
    // the function's own output and would pass with any consistent digest.
    EXPECT_EQ(StringExtensions::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    std::string upper = digest;
    for (char& c : upper) c = char(std::toupper(c));
    // One match anywhere in the list is enough, whatever else the list holds.
    EXPECT_TRUE(InGameConsole::IsAllowed(id, {"x", digest}));
    EXPECT_FALSE(InGameConsole::IsAllowed(id, {upper}));
    EXPECT_FALSE(InGameConsole::IsAllowed("", {StringExtensions::Sha256("")}));
}

TEST(ConsoleGate, ADamagedAllowListLetsNobodyIn) {
    using testing::IsEmpty;
    EXPECT_THAT(InGameConsoleConfigObject::Deserialize(R"({"_hashedIDFAs": ["a", "b"]})").AllowedUserAdIds(),
                ElementsAre("a", "b"));
    // Damage is not repaired in part: in the first case the valid "a" is dropped together with the
    // 3 beside it.
    for (const char* damaged :
         {R"({"_hashedIDFAs": ["a", 3]})", R"({"_hashedIDFAs": "a"})", R"({"_hashedIDFAs": [)", "", "[]"}) {
        EXPECT_THAT(InGameConsoleConfigObject::Deserialize(damaged).AllowedUserAdIds(), IsEmpty()) << damaged;
    }
}

TEST(ConsoleVersions, CompareTheirPartsAsNumbers) {
    // As numbers 10 is greater than 9, whereas a comparison of texts would put "1.10" first.
    EXPECT_TRUE(InGameConsole::IsVersionGreaterThanOrEqual("1.10", "1.9"));
    // A missing part is not taken as zero: the shorter "1.2" ranks below "1.2.0".
    EXPECT_FALSE(InGameConsole::IsVersionGreaterThanOrEqual("1.2", "1.2.0"));
    EXPECT_TRUE(InGameConsole::IsVersionGreaterThanOrEqual("2", "1.9.9"));
    // A part that is not a number raises an exception, so callers cannot mistake it for an older
    // version.
    EXPECT_THROW(InGameConsole::IsVersionGreaterThanOrEqual("1.x", "1.2"), std::invalid_argument);
}

}  // namespace
