// The micro-game system's dormant copies, in the real scene.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "core/levels/LevelManager.h"
#include "core/microgame/MicroGameSystemManager.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

bool CheckWheel(bool restarted) {
    return MicroGameSystemManager::Instance()->CheckMicroGameCanBeOpened(
        true, LevelManager::Session().MiniGameType(), MicroGameTypes::Spinner, true, true, false, 0, restarted);
}

}  // namespace

// What stays in the scene between levels must not depend on what the last check of each kind answered, or a level
// starts with more objects the second time round than the first.
TEST(MicroGames, ACheckAfterAnOpeningBuildsNothingMore) {
    // The wheel of fortune comes before the level, and so it has been checked and opened.
    Session session({.level = "3Ba"});
    ASSERT_TRUE(session.AnswerScreensUntil([&] { return session.InLevel(); }));
    ASSERT_EQ(MicroGameSystemManager::Instance()->CurrentMicroGameManager->MicroGameType(), MicroGameTypes::Spinner);

    const int objects = Scene::ObjectCount();
    EXPECT_FALSE(CheckWheel(true));
    EXPECT_TRUE(CheckWheel(false));
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace playtest
