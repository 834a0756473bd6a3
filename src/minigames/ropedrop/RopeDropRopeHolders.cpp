/*
 * Places two reference points inside the climber's model, then copies their positions to the
 * rope's two holders on each physics step.
 */
#include "minigames/ropedrop/RopeDropRopeHolders.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

void RopeDropRopeHolders::Initialize() {
    _origHand->SetLocalPosition(HandPoint);
    _origKnee->SetLocalPosition(KneePoint);
}

void RopeDropRopeHolders::OnPhysicsStep() {
    _hand->SetPosition(_origHand->Position());
    _knee->SetPosition(_origKnee->Position());
}

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
