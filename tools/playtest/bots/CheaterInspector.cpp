#include "engine/Application.h"
#include "minigames/cheaterinspector/CheaterInspector_Gameplay.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::CheaterInspector;

constexpr Vec2 Anywhere{540, 1000};
constexpr float GlideSeconds = 0.4f, Patience = 4;

/// Waits for a couple that is flirting, holds, steers the view onto it until its photo is taken or the moment has
/// passed, and lets go.
bool Play(Player& player) {
    const Ref<CheaterInspector_Gameplay> game = Scene::Find<CheaterInspector_Gameplay>();
    if (!game || !game->_player || game->_player->Mode() == PlayerMode::Disabled) return false;
    const Ref<CheaterInspector_CameraMovement> view = game->_player->_cameraMovement;
    if (!view) return false;

    Ref<CheaterInspector_Capturables> target;
    for (CheaterInspector_Capturables* suspect : Scene::FindAll<CheaterInspector_Capturables>()) {
        if (!suspect->IsCaptured() && suspect->_collider && suspect->_collider->Enabled()) {
            target = suspect;
            break;
        }
    }
    if (!target) {
        player.Wait(0.2f);
        return true;
    }

    // The view turns to the middle of its bounds plus the tilt times half their size.
    const Vec3 to = target->_collider->WorldCenter() - view->Object().Position();
    const float yaw = std::atan2(to.x, to.z) * Math::RadToDeg;
    const float pitch = -std::atan2(to.y, std::hypot(to.x, to.z)) * Math::RadToDeg;
    const float midX = (view->LeftBorderCamX + view->RightBorderCamX) / 2;
    const float midY = (view->LeftBorderCamY + view->RightBorderCamY) / 2;
    Vec2 tilt{(yaw - midX) / std::abs(view->RightBorderCamX - midX),
              (midY - pitch) / std::abs(view->RightBorderCamY - midY)};
    if (glm::length(tilt) > 0.98f) tilt *= 0.98f / glm::length(tilt);
    const float radius = float(Screen::Width()) / 5;

    player.Press(Anywhere);
    player.MoveTo(Anywhere + tilt * radius, GlideSeconds);
    player.WaitUntil([&] { return target->IsCaptured() || !target->_collider->Enabled(); }, Patience);
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::CheaterInspector, Play);

}  // namespace
}  // namespace playtest
