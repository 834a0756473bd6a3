/*
 * Checks how Preferences reads, keeps and writes its JSON file. The fixture gives each test a
 * fresh folder and gathers the errors logged, so a test can compare three things: what the getters
 * answer, what is on disk and what was reported. Opening the same path again is how a test shows
 * that values came from the file and not from memory.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/Preferences.h"

namespace {

struct Store : testing::Test {
    // mkdtemp overwrites the six X's in place, so the text must be writable and end in them. The
    // path can be put together only after that.
    std::string folder = testing::TempDir() + "pellucine-XXXXXX", path;
    std::vector<std::string> errors;

    void SetUp() override {
        ASSERT_TRUE(mkdtemp(folder.data()));
        path = folder + "/preferences.json";
        Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error) errors.push_back(message.text);
        });
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(std::string_view text) { ASSERT_TRUE(Files::Replace(path, text)); }
    // A missing file reads as a marker, which shows up plainly in a failed comparison.
    std::string OnDisk() { return Files::Read(path).value_or("(missing)"); }
};

}  // namespace

TEST_F(Store, DamagedFileIsKeptAsBadAndTheGameStartsAfresh) {
    // An object cut short, valid JSON that is not an object, bytes that are not JSON, and an empty
    // file all count as damage.
    for (const std::string_view damaged : {"{\"coins\": 3", "[1, 2]", "\x89PNG", ""}) {
        Write(damaged);
        Preferences::Open(path);
        EXPECT_FALSE(Preferences::HasKey("coins")) << damaged;
        // The damaged bytes are kept unchanged under the new name, each round replacing the last
        // round's copy, and the original path is left free.
        EXPECT_EQ(Files::Read(path + ".bad"), damaged);
        EXPECT_FALSE(Files::Exists(path));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::HasSubstr("preferences.json is damaged"));
        errors.clear();
    }
    // After the last damaged file the store still works and writes a new one.
    Preferences::SetInt("coins", 4);
    Preferences::Save();
    EXPECT_THAT(OnDisk(), testing::HasSubstr("\"coins\": 4"));
}

TEST_F(Store, ValuesOfTheWrongTypeReadAsTheDefaultAndTheRestRoundTrips) {
    Write(R"({"int": 7, "float": 0.1, "text": "hi", "list": [1], "huge": 9999999999, "whole": 2.0})");
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("int"), 7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "hi");
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.f);
    // The type must match: 0.1 is not cut to 0, and 9999999999 is above the largest 32-bit
    // integer, 2147483647, so it gives the default instead of wrapping.
    for (const char* key : {"float", "text", "list", "huge", "missing"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1);
    // A number written without a point, such as 7, is not read as a float, while 2.0 above is.
    for (const char* key : {"int", "text", "list"}) EXPECT_EQ(Preferences::GetFloat(key, -1), -1);
    for (const char* key : {"int", "float", "list"}) EXPECT_EQ(Preferences::GetString(key, "-"), "-");

    // A whole number set as a float is the delicate case: were it saved as a bare 1, it would read
    // back as an integer and GetFloat would give the default.
    Preferences::SetFloat("float", 1);
    Preferences::SetInt("int", -3);
    Preferences::Save();
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetFloat("float"), 1.f);
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Store, FailedWriteIsReportedKeepsTheOldFileAndIsTriedAgainAtTheNextChange) {
    Preferences::Open(path);
    Preferences::SetInt("level", 1);
    Preferences::Save();
    const std::string old = OnDisk();

    // A folder where the temporary file must go stands for a full or read-only disk.
    std::filesystem::create_directory(path + ".tmp");
    Preferences::SetInt("level", 2);
    // Both the frame and the explicit Save get a chance to write. More than one error may result,
    // so the check below asks only for at least one.
    Frame::Run();
    Preferences::Save();
    EXPECT_EQ(OnDisk(), old);
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], testing::HasSubstr("Cannot write " + path));

    std::filesystem::remove(path + ".tmp");
    // Another key is changed this time. Level 2 must reach the disk with it, which shows that the
    // failed write did not lose the earlier change.
    Preferences::SetInt("coins", 5);
    Frame::Run();
    Preferences::Save();
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}
