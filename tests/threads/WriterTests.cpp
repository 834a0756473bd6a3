/*
 * Runs the store and the preferences through a hundred quick changes, then checks what is on disk
 * after quitting. Each test gets a fresh folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/Preferences.h"
#include "sdk/bus/QuellarRuntime.h"
#include "sdk/userdata/UserData.h"

namespace {

struct Writers : testing::Test {
    std::string folder = testing::TempDir() + "pellucine-XXXXXX";

    void SetUp() override {
        // mkdtemp writes the real name over the X's in folder itself, so the paths below must be
        // built after it.
        ASSERT_TRUE(mkdtemp(folder.data()));
        Application::SetDataPath(folder);
        Preferences::Open(folder + "/preferences.json");
        UserData::Init();
        QuellarRuntime::Initialize();
        for (int i = 0; i <= 99; ++i) {
            UserData::Save("n", i);
            Preferences::SetInt("n", i);
            Frame::Run();
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(Writers, TheNewestValuesReachTheDisk) {
    Frame::Quit();
    // The length is given because the text contains zero bytes: eight characters, {"n":99}, at two
    // bytes each make 16.
    EXPECT_EQ(Files::Read(folder + "/playerData.bin"), std::string("{\0\"\0n\0\"\0:\0"
                                                                   "9\0"
                                                                   "9\0}\0",
                                                                   16));
    // Opening the file again makes the value come from disk.
    Preferences::Open(folder + "/preferences.json");
    EXPECT_EQ(Preferences::GetInt("n"), 99);
}

TEST_F(Writers, NothingBringsDeletedDataBack) {
    UserData::DeleteUserData();
    // Neither a further frame nor the quit may write the file again.
    Frame::Run();
    Frame::Quit();
    EXPECT_FALSE(Files::Exists(folder + "/playerData.bin"));
}

}  // namespace
