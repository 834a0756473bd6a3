#include "minigames/lifesim/LifeSim.h"
#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/motion/Tween.h"
#include "playtest/Stick.h"

namespace playtest {
namespace {

using namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts;

constexpr float ReadingSeconds = 1, StepSeconds = 0.15f, StaySeconds = 2.5f, Near = 0.35f;

/// Somewhere to go: walk to a point in front of it, then straight on until it answers.
struct Errand {
    enum class Kind { Area, Rope } kind;
    AreaType area = AreaType::HappinessArea;
    Vec2 from{0}, towards{0};
};

struct Day {
    Ref<TolvaneCharacterBehaviour> character;
    /// Found while it stands, and kept once it has opened.
    Ref<TolvaneBorderBehaviour> rope;
    Stick stick{{0, 0}, 0};
    size_t errand = 0;
    bool arrived = false;
};

Day& Today() {
    static Day day;
    return day;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

TolvaneInteractionArea* AreaOf(AreaType type) {
    for (auto* area : Scene::FindAll<TolvaneInteractionArea>()) {
        if (area->AreaType == type) return area;
    }
    return nullptr;
}

/// The stage first, then a stream, then the rope, then the snack bar behind it.
std::vector<Errand> Errands(const Ref<TolvaneBorderBehaviour>& rope) {
    std::vector<Errand> errands;
    const auto add = [&](AreaType type, Vec2 towards) {
        if (const auto* area = AreaOf(type)) {
            const Vec2 at = Flat(area->Object().Position());
            errands.push_back({Errand::Kind::Area, type, at - towards * 2.f, towards});
        }
    };
    add(AreaType::HappinessArea, {-1, 0});
    add(AreaType::SelfieArea, {1, 0});
    if (rope) {
        errands.push_back({Errand::Kind::Rope, {}, Flat(rope->Object().Position()) - Vec2(0, 1.1f), {0, 1}});
    }
    add(AreaType::FoodArea, {0, 1});
    return errands;
}

/// Taps the right answer of the question on screen once it has settled, as a reader would.
bool Answer(Player& player, const TolvaneStreamChatInteraction& chat) {
    const int index = chat.CurrentChatPart();
    if (index >= std::ssize(chat.ChatParts)) return false;
    const Ref<GameObject> part = chat.ChatParts[size_t(index)];
    if (!part || !part->ActiveInHierarchy() || part->LocalScale().x < 0.999f || Tween::IsTweening(*part)) return false;
    player.Wait(ReadingSeconds);
    return player.Tap(Ref(part->Find("Right")));
}

bool Play(Player& player) {
    Day& day = Today();
    auto* character = Scene::Find<TolvaneCharacterBehaviour>();
    if (!character) return false;
    if (day.character != character) {
        day = {character, Scene::Find<TolvaneBorderBehaviour>(),
               Stick(Vec2(Screen::Width() * 0.5f, Screen::Height() * 0.3f), Screen::Width() / 10.f)};
    }
    if (character->inputDisabled) {
        if (day.stick.IsDown()) {
            day.stick.Lift(player);
            return true;
        }
        const auto chat = character->ChatInteraction;
        return chat && chat->Object().ActiveInHierarchy() && Answer(player, *chat);
    }
    if (day.stick.IsDown() && !character->_inputManager->IsHeld()) {
        // The thumb landed on something else, a screen that was closing perhaps: try again.
        day.stick.Lift(player);
        return true;
    }
    const std::vector<Errand> errands = Errands(day.rope);
    if (day.errand >= errands.size()) {
        if (!day.stick.IsDown()) return false;
        day.stick.Lift(player);
        return true;
    }
    const Errand& errand = errands[day.errand];
    const Vec2 at = Flat(character->Object().Position());
    if (!day.arrived) {
        if (glm::distance(at, errand.from) > Near) {
            day.stick.Tilt(player, errand.from - at, StepSeconds);
            return true;
        }
        day.arrived = true;
    }
    const bool done = errand.kind == Errand::Kind::Rope
                          ? !day.rope->Object().ActiveInHierarchy()
                          : character->Mode() == PlayerMode::Enjoying || character->Mode() == PlayerMode::Eating;
    if (done) {
        // Stays a while for the bar to fill, then lets go.
        if (errand.kind == Errand::Kind::Area) player.Wait(StaySeconds);
        day.stick.Lift(player);
        ++day.errand;
        day.arrived = false;
        return true;
    }
    if (errand.kind == Errand::Kind::Area && errand.area == AreaType::SelfieArea &&
        character->ChatInteraction->IsOnCooldown) {
        ++day.errand;
        day.arrived = false;
        return true;
    }
    day.stick.Tilt(player, errand.towards, StepSeconds);
    player.Wait(StepSeconds);
    return true;
}

const RegisterSceneBot bot(std::string(content::LifeSimSceneName), Play);

}  // namespace
}  // namespace playtest
