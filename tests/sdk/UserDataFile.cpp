/*
 * Checks how the store's file is read when damaged and how it is written, by comparing raw bytes
 * on disk. Expected contents are built as UTF-16 text, the form in which the store keeps its JSON.
 */
#include "sdk/userdata/UserDataFile.h"

#include <gtest/gtest.h>

#include "Fixture.h"
#include "base/Json.h"

namespace playtest {
namespace {

// Puts the low byte first and a zero after it, so "{" becomes 7B 00. This holds for ASCII input
// only.
std::string Utf16(std::string_view ascii) {
    std::string wide;
    for (const char c : ascii) wide += {c, '\0'};
    return wide;
}

TEST(UserDataFile, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string cases[] = {Utf16("not json"), Utf16("[1, 2]"), Utf16("{\"a\": 1"), "{\0\"", ""};
    for (const std::string& damaged : cases) {
        const Folder folder;
        const std::string path = folder.path + "/playerData.bin";
        ASSERT_TRUE(Files::Replace(path, damaged));
        UserDataFile file(path);
        EXPECT_TRUE(file.Read().empty());
        if (damaged.empty()) continue;  // an empty file is no damage worth keeping
        EXPECT_EQ(Files::Read(path + ".bad"), damaged);
    }
}

TEST(UserDataFile, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    const Folder folder;
    const std::string path = folder.path + "/playerData.bin";
    UserDataFile file(path);
    file.Write({{"level", 3}, {"name", "Mike"}});
    // The write may still be under way when Write returns, so the bytes are compared after the
    // writers finish.
    file.WaitForWriters();
    EXPECT_EQ(Files::Read(path), Utf16(R"({"level":3,"name":"Mike"})"));
    EXPECT_EQ(Json::Write(UserDataFile(path).Read()), R"({"level":3,"name":"Mike"})");
    // A single entry means that no temporary file was left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

}  // namespace
}  // namespace playtest
