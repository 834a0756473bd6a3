#include <array>

#include "minigames/dartmyex/BullseyeManager.h"
#include "minigames/dartmyex/DartBoard.h"
#include "minigames/dartmyex/DartMyExMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts;

/// Where on the photo to aim each throw, from its middle in world units: all over it, and now and then dead centre.
constexpr std::array<Vec2, 6> Spots{
    {{0, 0}, {-0.2f, 0.22f}, {0.2f, -0.2f}, {0.19f, 0.25f}, {-0.19f, -0.24f}, {0, 0.05f}}};

/// Aims the hand at a spot of the photo with one drag, lets it settle and lets go; then watches the dart land.
bool Play(Player& player) {
    const Ref<DartMyExMinigameManager> game = Scene::Find<DartMyExMinigameManager>();
    if (!game || game->IsWon()) return false;
    const Ref<DartController> hand = game->_dartController;
    if (!hand || !hand->IsEnabled()) return false;
    if (const Ref<BullseyeManager> closeUp = Scene::Find<BullseyeManager>(); closeUp && closeUp->InCloseUp())
        return false;
    if (const Ref<DartBehaviour> dart = hand->CurrentDart(); dart && dart->IsShot() && !dart->IsStuck()) {
        player.WaitUntil([&] { return !dart || dart->IsStuck(); }, 1.2f);
        return true;
    }
    const Ref<PictureTriggerHandler> picture = Scene::Find<PictureTriggerHandler>();
    if (!picture) return false;

    const Vec2 middle = Vec2(picture->Object().Position()) + Vec2(0, -0.04f);
    const Vec2 aim = middle + Spots[size_t(hand->Throws()) % Spots.size()];
    const Vec2 start{540, 700};
    player.Press(start);
    Vec2 finger = start;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Vec2 off = aim - Vec2(hand->_targetPosWithoutLerp->Position());
        if (glm::length(off) < 0.02f) break;
        finger += off / hand->_stepSize;
        player.MoveTo(finger, attempt == 0 ? 0.45f : 0.15f);
    }
    // Let the hand catch up with the aim before letting go.
    player.Wait(0.25f);
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::DartMyEx, Play);

}  // namespace
}  // namespace playtest
