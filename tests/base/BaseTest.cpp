/*
 * Checks logging, values, JSON and text shortening through their public functions. The log test
 * follows five messages from two threads to a listener and to a file, while the others mostly
 * compare inputs with expected results. The log is shared by the whole process, so that test must
 * take its listener off again before it ends.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Value.h"

/// Exported, as traces name only what the dynamic symbol table holds.
[[noreturn]] void ThrowFromDeepInside();
void ThrowFromDeepInside() {
    throw std::runtime_error("deep");
}

TEST(Log, FiveTypesReachListenersOnTheThreadThatLogsAndTheFileIsBegunAnew) {
    EXPECT_EQ(EnumName(LogType::Error), "Error");
    EXPECT_EQ(EnumName(LogType::Exception), "Exception");
    const std::string path = testing::TempDir() + "pellucine-log.txt";
    // The old content lets the test tell a file begun anew from one that is appended to.
    ASSERT_TRUE(Files::Replace(path, "an old run\n"));
    Log::OpenFile(path);

    std::vector<std::pair<LogType, std::thread::id>> heard;
    std::mutex mutex;
    const int id = Log::AddListener([&](const LogMessage& message) {
        // Listeners run on the thread that logs, here the worker and the test's own, so the shared
        // list is guarded.
        const std::lock_guard lock(mutex);
        heard.emplace_back(message.type, std::this_thread::get_id());
    });
    std::thread worker([] {
        Log::Info("info");
        Log::Warning("warning");
        Log::Error("error");
        Log::Write(LogType::Assert, "assert");
    });
    // Taken before the join, because a joined thread no longer has an id of its own.
    const std::thread::id workerId = worker.get_id();
    // Joining before the exception is logged fixes the order: the worker's messages are entries 0
    // to 3 and the exception is entry 4.
    worker.join();
    try {
        ThrowFromDeepInside();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    // The listener refers to locals of this test and must not outlive them. The message after it
    // would make a sixth entry if the removal had failed.
    Log::RemoveListener(id);
    Log::Info("unheard");

    ASSERT_EQ(heard.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(heard[size_t(i)].second, workerId);
    EXPECT_EQ(heard[0].first, LogType::Log);
    EXPECT_EQ(heard[3].first, LogType::Assert);
    EXPECT_EQ(heard[4].first, LogType::Exception);
    const std::string written = Files::Read(path).value_or("");
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("an old run")));
    EXPECT_THAT(written, testing::HasSubstr("[Warning] warning"));
    // The trace is where it was thrown, not where it was caught.
    EXPECT_THAT(written, testing::HasSubstr("[Exception] deep\nThrowFromDeepInside"));
    std::filesystem::remove(path);
}

TEST(Values, KeepTheirKindAndWriteTheShortestText) {
    // A float is written with the digits that suffice for a float: 0.1f widened to a double would
    // otherwise read 0.10000000149011612.
    const std::vector<std::pair<Value, std::string>> cases{
        {Value(0.1f), "0.1"},
        {Value(3.0), "3"},
        {Value(true), "True"},
        {Value(false), "False"},
        {Value(int64_t{-7}), "-7"},
        {Value(1e20f), "1E+20"},
        {Value(std::string("hi")), "hi"},
        {Value(), ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
    EXPECT_TRUE(Value(int32_t{1}).Is<int32_t>());
    // The kind is part of equality, so the same number in two widths is not the same value.
    EXPECT_FALSE(Value(int32_t{1}) == Value(int64_t{1}));
    EXPECT_EQ(Value("2.5").To<double>(), 2.5);
    EXPECT_EQ(Value(2.5).To<int32_t>(), 2);
    // 2 to the power of 40 does not fit in 32 bits; the conversion yields nothing rather than a
    // wrapped number.
    EXPECT_EQ(Value(int64_t{1} << 40).To<int32_t>(), std::nullopt);

    // A value that names something stands for its text form; a pointer or a callable is refused.
    const auto key = [](const TextKey& text) { return std::string(std::string_view(text)); };
    EXPECT_EQ(key(7), "7");
    EXPECT_EQ(key(size_t{8}), "8");
    EXPECT_EQ(key(-9LL), "-9");
    // A `uint8_t` of 97 is a number, though the `char` of the same code, next, is a letter.
    EXPECT_EQ(key(uint8_t{97}), "97");
    EXPECT_EQ(key('a'), "a");
    EXPECT_EQ(key(true), "True");
    EXPECT_EQ(key(0.1f), "0.1");
    EXPECT_EQ(key(1e21), "1E+21");
    EXPECT_EQ(key(LogType::Warning), "Warning");
    EXPECT_EQ(key(Value(3.0)), "3");
    static_assert(!std::is_constructible_v<TextKey, int*>);
    static_assert(!std::is_constructible_v<TextKey, decltype([] {})>);

    const auto parsed = Json::ParseObject(R"({"b": 1, "a": [0.1, "x", null, true]})");
    ASSERT_TRUE(parsed);
    // "b" comes first in the text and stays first, so members keep their written order and are not
    // sorted.
    EXPECT_EQ(parsed->begin()->first, "b");
    EXPECT_EQ(Json::Write(Value(parsed)), R"({"b":1,"a":[0.1,"x",null,true]})");
    // The brackets match, so it is the nesting 100 deep that is refused.
    EXPECT_FALSE(Json::Parse(std::string(100, '[') + std::string(100, ']')));
    EXPECT_FALSE(Json::Parse("{\"a\": 1,}"));
}

TEST(Strings, AShortenedTextIsCutBetweenCharactersAndEndsInDots) {
    const std::string sixtyAccents = [] {
        std::string text = "x";
        for (int i = 0; i < 60; ++i) text += "é";
        return text;
    }();
    // Limits count characters, not bytes, and include the dots: "a little long" cut to 10 keeps 7
    // characters and adds three dots. With a limit of 2 there is room for two dots only.
    const struct {
        std::string text;
        size_t limit;
        std::string shortened;
    } cases[] = {
        {"short", 80, "short"},
        {"exactly", 7, "exactly"},
        {"a little long", 10, "a littl..."},
        // Two bytes each: 121 bytes, but 61 characters fit in 80.
        {sixtyAccents, 80, sixtyAccents},
        {sixtyAccents, 20, "xéééééééééééééééé..."},
        {"日本語のテキストです", 6, "日本語..."},
        {"👍👍👍👍👍", 4, "👍..."},
        {"abcdef", 2, ".."},
        {"abcdef", 0, ""},
        // A broken sequence is one character and is not carried over as a broken byte.
        {"ab\xC3xyzw", 6, "ab\uFFFD..."},
    };
    for (const auto& [text, limit, shortened] : cases) {
        const std::string result = Strings::Shortened(text, limit);
        EXPECT_EQ(result, shortened) << text << " to " << limit;
        EXPECT_LE(Strings::DecodeUtf8(result).size(), limit) << text;
        // Decoding and encoding again must change nothing. A character cut in half would come back
        // as a replacement character and differ.
        EXPECT_EQ(Strings::EncodeUtf8(Strings::DecodeUtf8(result)), result) << "broken UTF-8 from " << text;
    }
}
