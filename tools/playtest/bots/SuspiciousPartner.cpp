#include "engine/Application.h"
#include "minigames/suspiciouspartner/SuspiciousPartner_Gameplay.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::Suspicious_Partner_Minigame;

/// Where the finger goes down: the middle of the room, clear of the panel and of the evidence strip.
constexpr Vec2 Anywhere{540, 1000};
constexpr float GlideSeconds = 0.6f, Patience = 3;

/// Presses, steers the stick so that the magnifier's ray rests on the first piece not yet found, holds until it counts
/// and lets go. A piece it misses is tried again on the next move.
bool Play(Player& player) {
    const Ref<SuspiciousPartner_Gameplay> game = Scene::Find<SuspiciousPartner_Gameplay>();
    if (!game || game->IsFinished() || !game->_currentLevel || !game->_mercek) return false;
    const Ref<Mercek_Detector> detector = game->_mercek;
    if (!detector->EnableDevice()) {
        player.Wait(0.1f);
        return true;
    }
    Ref<SuspiciousPartner_Object> target;
    for (const auto& piece : game->_currentLevel->_evidenceList) {
        if (piece && !piece->IsFound()) {
            target = piece;
            break;
        }
    }
    if (!target) return false;

    // The stick puts the magnifier at the middle of its bounds plus the tilt times half their size.
    const Ref<Mercek_Movement> movement = detector->_movement;
    const Vec3 aim = target->Object().Get<Collider>()->WorldCenter();
    const float midX = (movement->_leftClamp + movement->_rightClamp) / 2;
    const float midY = (movement->_downClamp + movement->_upClamp) / 2;
    Vec2 tilt{(aim.x - midX) / std::abs(movement->_rightClamp - midX),
              (aim.y - midY) / std::abs(movement->_upClamp - midY)};
    if (glm::length(tilt) > 0.98f) tilt *= 0.98f / glm::length(tilt);
    const float radius = float(Screen::Width()) / 5;

    player.Press(Anywhere);
    player.MoveTo(Anywhere + tilt * radius, GlideSeconds);
    player.WaitUntil([&] { return target->IsFound() || game->IsFinished(); }, Patience);
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::SuspiciousPartner, Play);

}  // namespace
}  // namespace playtest
