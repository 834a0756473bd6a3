// The rules of the polygraph game that a winning or losing playthrough does not reach.
#include <gtest/gtest.h>

#include "content/minigames/liedetector/LieDetector.h"
#include "engine/Frame.h"
#include "minigames/liedetector/LieDetectorMinigameManager.h"

namespace {

using namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts;
using LieMeter = MeterBehaviour::LieMeter;

void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run();
}

TEST(LieDetector, EachReadingHasItsAngleAndAnythingElseIsUpright) {
    // LieMeter(7) matches none of the listed readings and falls back to 1 degree, the same angle
    // as Yellow.
    const std::pair<LieMeter, float> table[] = {
        {LieMeter::ExtremeLiar, -85}, {LieMeter::Red, -60},  {LieMeter::Orange, -38},  {LieMeter::Yellow, 1},
        {LieMeter::Lime, 30},         {LieMeter::Green, 65}, {LieMeter::Truthful, 83}, {LieMeter(7), 1},
    };
    for (const auto& [reading, angle] : table) EXPECT_EQ(MeterBehaviour::AngleOf(reading), angle) << int(reading);
}

struct Room {
    LieDetectorMinigameManager& game;
    InterrogationBehaviour& interrogation;
    Button& believe;

    static Room Open() {
        auto& game = dynamic_cast<LieDetectorMinigameManager&>(content::LieDetector().Instantiate());
        game.ActivateMiniGame(0, false);
        return {game, *game._interrogationBehaviour, *game._interrogationBehaviour->_decisionButtons._believe};
    }
    // Being interactable is not enough: the buttons also have to have grown to nearly full size.
    bool ButtonsUp() const { return believe.Interactable() && believe.Object().LocalScale().x > 0.99f; }
};

TEST(LieDetector, OnlyTheFirstVerdictOnAnAnswerCounts) {
    const Room room = Room::Open();
    RunFor(1.2f);
    ASSERT_TRUE(room.ButtonsUp());
    const RectTransform& point = *room.interrogation._decisionBar._point;
    const float start = point.AnchoredPosition().x;

    room.interrogation.Decide(false);
    RunFor(0.5f);
    // Repeated verdicts, whether opposite or equal, come 0.5 s after the first and must change
    // nothing: the score stays at -1 and the point moves a single unit to the left.
    room.interrogation.Decide(true);
    room.interrogation.Decide(false);
    RunFor(0.6f);
    EXPECT_EQ(room.interrogation.Victim->Score(), -1);
    EXPECT_NEAR(point.AnchoredPosition().x, start - room.interrogation._decisionBar._unit, 1);
}

TEST(LieDetector, AVerdictBeforeTheButtonsAreUpCallsOffTheirShow) {
    const Room room = Room::Open();
    RunFor(0.5f);
    room.interrogation.Decide(true);
    // The first test finds the buttons up 1.2 s after opening. Here 1.5 s have passed and they are
    // still down, so the early verdict did cancel them.
    RunFor(1);
    EXPECT_FALSE(room.ButtonsUp());
    // The next answer, 1.5 s after the verdict, asks for them anew, and they come a second after it.
    RunFor(1.7f);
    // By now 2.7 s have passed since the verdict, just over the 1.5 s and one second that the next
    // show needs.
    EXPECT_TRUE(room.ButtonsUp());
}

}  // namespace
