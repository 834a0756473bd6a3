// The bus, the function binder and the pipelines on their own: no game runs.
#include <gtest/gtest.h>

#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/Pipeline.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

using namespace QuellarSDK;

// Nothing in these tests resets the bus, so each test uses event names of its own. Listeners and
// emitted marks left under a name would otherwise leak into the next test's expectations.
TEST(Bus, ASendReachesOnlyTheListenersOfItsKindInTheirOrderAndCountsAsEmitted) {
    std::string heard;
    AddListener("Kinds",
                DataListener([&](const std::any& data) { heard += "[" + std::any_cast<std::string>(data) + "]"; }));
    SendSDKEvent("Kinds");
    EXPECT_EQ(heard, "") << "a send without data reaches no object listener";
    EXPECT_TRUE(IsEventEmitted("Kinds"));
    // The literal has to arrive as a std::string: the any_cast in the listener would throw on a
    // const char*, and heard would stay "".
    SendSDKEvent("Kinds", "");
    EXPECT_EQ(heard, "[]") << "an empty text is data";

    std::string order;
    // Kept as named objects because a removal has to be given the same listener that was added.
    const Listener a([&] { order += 'A'; }), b([&] { order += 'B'; });
    AddListener("Order", a);
    AddListener("Order", b);
    // Index 1 puts C between A and B. Index 9 lies past the end of those three, so D is appended,
    // and the second A follows it: A C B D A.
    AddListener("Order", Listener([&] { order += 'C'; }), 1);
    AddListener("Order", Listener([&] { order += 'D'; }), 9);
    AddListener("Order", a);
    SendSDKEvent("Order");
    EXPECT_EQ(order, "ACBDA");
    RemoveListener("Order", a);
    order.clear();
    SendSDKEvent("Order");
    EXPECT_EQ(order, "ACBD") << "one removal takes the last of two";

    // A name that never had a listener throws, while an unknown listener under a known name is
    // ignored.
    EXPECT_THROW(RemoveListener("NeverHeard", a), MissingKey);
    EXPECT_NO_THROW(RemoveListener("Order", Listener([] {})));
}

TEST(Bus, ASendRunsASnapshotAndAFailureStopsOnlyTheRestOfItsList) {
    std::string order;
    const Listener late([&] { order += 'L'; });
    AddListener("Snapshot", Listener([&] {
                    order += 'F';
                    // Runs again in the second send, when the listener is already gone, and does
                    // nothing then. The N added in that send waits as well, so the result is "FN"
                    // and not "FNN".
                    RemoveListener("Snapshot", late);
                    AddListener("Snapshot", Listener([&] { order += 'N'; }));
                }));
    AddListener("Snapshot", late);
    SendSDKEvent("Snapshot");
    EXPECT_EQ(order, "FL") << "a removal during a send takes effect from the next";
    order.clear();
    SendSDKEvent("Snapshot");
    EXPECT_EQ(order, "FN") << "and so does an addition";

    order.clear();
    AddListener("Failing", Listener([&] { order += '1'; }));
    AddListener("Failing", Listener([] { throw std::runtime_error("listener failed"); }));
    AddListener("Failing", Listener([&] { order += '3'; }));
    // The exception ends the list at the second listener and stays inside the send, so the caller
    // sees nothing and '3' is never added.
    EXPECT_NO_THROW(SendSDKEvent("Failing"));
    EXPECT_EQ(order, "1");

    int calls = 0;
    AddListener("Once", DataListener([&](const std::any&) { ++calls; }), Trigger::Once);
    AddListener("Once", Filter{}, Listener([&] { calls += 10; }), Trigger::Once);
    SendSDKEvent("Once", 1);
    // This send has no data and would reach the plain listener. A total of 11 would mean that it
    // outlived the first send; 1 shows that the send with data used up both kinds.
    SendSDKEvent("Once");
    EXPECT_EQ(calls, 1) << "trigger-once belongs to the slot";
}

TEST(Bus, LateSubscribersAndInvokers) {
    int ran = 0;
    DoIfOrWhenOccured("Late", [&] { ++ran; });
    SendSDKEvent("Late");
    SendSDKEvent("Late");
    EXPECT_EQ(ran, 2) << "registered before the send, it stays";
    // The event counts as emitted by now, so the action runs inside this call: 2 + 10 = 12.
    DoIfOrWhenOccured("Late", [&] { ran += 10; });
    EXPECT_EQ(ran, 12) << "after the send, it runs at once";

    Listener invoke;
    BindSDKEventInvoker("Invoked", invoke);
    // Binding alone marks the event as emitted; the invoker has not been called yet.
    EXPECT_TRUE(IsEventEmitted("Invoked"));
    AddListener("Invoked", Listener([] { throw std::runtime_error("through the invoker"); }));
    // Unlike SendSDKEvent, the invoker lets a listener's exception through to its caller.
    EXPECT_THROW(invoke(), std::runtime_error);
}

// Each row reaches the bus under a name that is not a text and is heard or asked under the text form.
TEST(Bus, ANameThatIsNotATextStandsForItsTextForm) {
    std::string heard;
    // The mark is captured by value because the parameter is gone when the listener runs; heard is
    // shared by all rows.
    const auto note = [&](char mark) { return Listener([&heard, mark] { heard += mark; }); };
    const DataListener noteData([&](const std::any& data) { heard += std::any_cast<std::string>(data); });
    const Listener removed = note('x');
    DataListener objectInvoker;
    Listener plainInvoker;
    // The rows run in order on one bus, and the last two depend on events that earlier rows sent,
    // so they can't be moved up. In the row for 9, 'f' goes in at index 0, ahead of 'e', which
    // gives "fe".
    const struct {
        std::function<void()> act;
        std::string expected;
    } rows[] = {
        {[&] { AddListener(7, note('a')), SendSDKEvent("7"); }, "a"},
        {[&] { AddListener(int64_t(8), noteData, Trigger::Once), SendSDKEvent("8", std::string("b")); }, "b"},
        {[&] { AddListener("1.5", note('c')), SendSDKEvent(1.5f); }, "c"},
        {[&] { AddListener(true, Filter{"F"}, note('d'), 0), SendSDKEvent("True", Filter{"F"}); }, "d"},
        {[&] { AddListener(9, Filter{}, note('e')), AddListener(9, Filter{}, note('f'), 0), SendSDKEvent(9); }, "fe"},
        {[&] { AddListener(10, Filter{}, noteData, 0), SendSDKEvent(Value("10"), std::string("g")); }, "g"},
        {[&] {
             // Nothing has been sent under 11 yet, so 'h' is registered and waits for the send. An
             // 'x' in the result would mean that the removal missed the listener.
             AddListener(11, removed), RemoveListener(11, removed), DoIfOrWhenOccured(11, note('h'));
             SendSDKEvent("11");
         },
         "h"},
        {[&] { BindSDKEventInvoker(12, plainInvoker), AddListener("12", note('i')), plainInvoker(); }, "i"},
        {[&] {
             BindSDKEventInvoker(13, std::any(), objectInvoker), AddListener("13", noteData);
             objectInvoker(std::string("j"));
         },
         "j"},
        {[&] { heard = IsEventEmitted(7, "8", 1.5f, true, 9) && IsUniqueEvent(12) ? "k" : "-"; }, "k"},
        {[&] { heard = ConsumeIfEmitted(7, 8) && !ConsumeIfEmitted(7, 14) ? "l" : "-"; }, "l"},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        heard.clear();
        rows[row].act();
        EXPECT_EQ(heard, rows[row].expected) << "row " << row;
    }
    // The last row consumed 7, but the emitted mark is dropped only by this call.
    RemoveConsumedEvents();
    EXPECT_FALSE(IsEventEmitted("7"));
}

TEST(FunctionBinder, EachShapeIsASlotOfItsOwn) {
    FunctionBinder::Bind("Shape", [] {});
    EXPECT_TRUE(FunctionBinder::SafeRun("Shape"));
    // An int argument looks in another slot than the one bound without arguments. SafeRun reports
    // the miss as false, and Run throws.
    EXPECT_FALSE(FunctionBinder::SafeRun("Shape", 1));
    EXPECT_THROW(FunctionBinder::Run("Shape", 1), MissingKey);

    FunctionBinder::Bind("Empty", []() -> std::any { return {}; });
    EXPECT_THROW(FunctionBinder::Get<bool>("Empty"), InvalidCast);
    // An empty result reads as "" for a text, but can't be cast to a bool.
    EXPECT_EQ(FunctionBinder::Get<std::string>("Empty"), "");
    FunctionBinder::Bind("Number", [] { return 2; });
    // The function returns an int, and the cast wants the exact type: 2 is not widened to int64_t.
    EXPECT_THROW(FunctionBinder::Get<int64_t>("Number"), InvalidCast);

    FunctionBinder::Bind("OneArgument", [](int) {});
    // ContainsKey looks only at functions without arguments, so one that takes an int goes unseen.
    EXPECT_FALSE(FunctionBinder::ContainsKey("OneArgument"));
    EXPECT_TRUE(FunctionBinder::ContainsKey("Number"));
}

TEST(Pipeline, ARunOnceEvaluationFailsOnceAndARepeatedOneWaitsForItsConditions) {
    bool ready = false;
    int successes = 0, failures = 0;
    const auto once = Pipeline::Create();
    once->AddSuccessCondition([&] { return ready; }).AddFailCallback([&] { ++failures; });
    // The condition is false, so this evaluation fails and uses up the single run; the next one
    // must not add to the count.
    once->Evaluate();
    ready = true;
    once->Evaluate();
    EXPECT_EQ(failures, 1);

    ready = false;
    const auto repeated = Pipeline::Create();
    // With a fail condition that stays false, an unmet success condition is no failure. The first
    // evaluation does nothing, and the two after ready is set succeed once each.
    repeated->AddSuccessCondition([&] { return ready; })
        .AddFailCondition([] { return false; })
        .AddSuccessCallback([&] { ++successes; })
        .SetRunRepeatedly();
    repeated->Evaluate();
    ready = true;
    repeated->Evaluate();
    repeated->Evaluate();
    EXPECT_EQ(successes, 2);
}

}  // namespace
