#include "engine/physics/Collider.h"
#include "minigames/sugardaddy/MoneyGunMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts;

/// Where a note thrown from the gun at that aim crosses the depth of the target, as the eye judges an arc.
Vec3 Landing(const MoneyGunController& gun, Vec2 aim, float depth) {
    const ParticleSystem& spray = *gun.ParticleSystem;
    const Quat turn =
        Math::Euler({MoneyGunController::PitchPerUnit * aim.y, MoneyGunController::YawPerUnit * aim.x, 0});
    const Vec3 muzzle = spray.Object().LocalPosition();
    Vec3 at = Vec3(aim, gun.CharacterModel->Position().z) + turn * muzzle;
    Vec3 velocity = turn * Math::Forward * ((spray.StartSpeed.Min + spray.StartSpeed.Max) / 2);
    for (int step = 0; step < 200 && at.z < depth; ++step) {
        at += velocity / 60.f;
        velocity.y -= spray.Gravity / 60.f;
    }
    return at;
}

/// The aim that lands notes on the point, found by correcting a guess a few times.
Vec2 AimAt(const MoneyGunController& gun, Vec3 point) {
    Vec2 aim(point.x, point.y);
    for (int round = 0; round < 8; ++round) {
        const Vec3 landing = Landing(gun, aim, point.z);
        aim = glm::clamp(aim + Vec2(point - landing) * 0.8f, Vec2(gun._xMin, gun._yMin), Vec2(gun._xMax, gun._yMax));
    }
    return aim;
}

/// Aims at the first thing not yet bought with one drag and keeps the finger down until it is bought.
bool Play(Player& player) {
    const Ref<MoneyGunMinigameManager> game = Scene::Find<MoneyGunMinigameManager>();
    if (!game || game->IsFinished() || !game->_upgradableObjectManager) return false;
    const Ref<MoneyGunController> gun = game->controller();
    if (!gun || !gun->IsInitialized() || !gun->ParticleSystem) return false;
    Ref<UpgradableObject> target;
    for (const Ref<UpgradableObject>& thing : game->_upgradableObjectManager->Objects()) {
        if (thing && !thing->IsUpgraded()) {
            target = thing;
            break;
        }
    }
    if (!target) return false;
    const Collider* box = target->Object().Get<Collider>();
    if (!box) return false;

    const Vec2 aim = AimAt(*gun, box->WorldCenter());
    const Vec2 start{540, 1000};
    player.Press(start);
    Vec2 finger = start;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Vec2 off = aim - Vec2(gun->_targetPosWithoutLerp->Position());
        if (glm::length(off) < 0.02f) break;
        finger += off / gun->_stepSize;
        player.MoveTo(finger, attempt == 0 ? 0.4f : 0.15f);
    }
    player.WaitUntil([&] { return !target || target->IsUpgraded(); }, 5);
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::SugarDaddy, Play);

}  // namespace
}  // namespace playtest
