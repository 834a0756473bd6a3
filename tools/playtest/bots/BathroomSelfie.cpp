#include <cmath>

#include "minigames/bathroomselfie/SwipeDetector.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts;

/// From seeing the arrow coming to the swipe's first movement: the reaction and a frame.
constexpr float LeadSeconds = Player::ReactionSeconds + 1.f / 60;
constexpr float SwipeSeconds = 0.1f, SwipeLength = 300;
const Vec2 SwipeFrom{540, 900};

Vec2 Way(SwipeDirections direction) {
    switch (direction) {
        case SwipeDirections::Up:
            return {0, 1};
        case SwipeDirections::Down:
            return {0, -1};
        case SwipeDirections::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

/// Flicks the arrow's way so that the flick lands while the arrow is in the zone, as a player who sees it coming does.
bool Play(Player& player) {
    const Ref<SelfieGameplayManager> gameplay = Scene::Find<SelfieGameplayManager>();
    if (!gameplay || gameplay->IsFinished() || !gameplay->_inputManagerImage->RaycastTarget) return false;

    if (!gameplay->Tutorial.IsTutoring) {
        const float x = gameplay->_arrowGroup->AnchoredPosition().x;
        const float at =
            std::fmod(std::abs(std::min(x, 0.f)) + LeadSeconds * gameplay->_flowSpeed, SelfieGameplayManager::Period);
        const bool zoneComing = at >= SelfieGameplayManager::ZoneStart + 10 && at <= SelfieGameplayManager::Period - 15;
        // The arrow still in the zone, or the one on its way to it.
        const bool lastOneDone = gameplay->InZone() && gameplay->CurrentArrow->IsHit();
        if (!zoneComing || lastOneDone) return false;
    }
    const Vec2 way = Way(gameplay->SwipeGenerationBehaviour->GetDirection());
    player.Swipe(SwipeFrom, SwipeFrom + way * SwipeLength, SwipeSeconds);
    return true;
}

const RegisterBot bot(MiniGameTypes::BathroomSelfie, Play);

}  // namespace
}  // namespace playtest
