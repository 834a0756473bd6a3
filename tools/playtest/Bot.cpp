/*
 * Turns a bot's wishes into finger input spread over game frames, and keeps the registries of
 * which bot plays what. Taps, holds and swipes come down to pressing finger 0, running frames
 * through the player's callback and releasing at the last position, kept in `_finger`. Since
 * frames run inside these calls, objects can vanish or move in the middle of one, so targets are
 * held by `Ref` and located again after a wait.
 */
#include "playtest/Bot.h"

#include <map>

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace playtest {
namespace {

constexpr int Finger = 0;
constexpr float FrameSeconds = 1.f / 60, TapSeconds = 0.05f;

template <class Key>
std::map<Key, Bot>& Bots() {
    // A static inside the function is built on first use, so a bot registered by a global in
    // another file finds its map whatever the initialisation order.
    static std::map<Key, Bot> bots;
    return bots;
}

void CollectNamed(const std::vector<GameObject*>& objects, std::string_view name, std::vector<Ref<GameObject>>& found) {
    for (GameObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (object->Name == name) found.emplace_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

}  // namespace

std::optional<Vec2> TouchPoint(GameObject& target) {
    const auto* button = target.Get<Selectable>();
    if (!target.ActiveInHierarchy() || (button && !button->IsUsable())) return std::nullopt;

    std::vector<Vec2> candidates;
    if (const auto* collider = target.GetInChildren<Collider>()) {
        for (const Camera* camera : Camera::All()) {
            if (camera->TakesTouches) candidates.push_back(camera->WorldToScreenPoint(collider->WorldCenter()));
        }
    }
    if (const auto* rectangle = target.Get<RectTransform>()) candidates.push_back(rectangle->ScreenCenter());
    for (const Vec2 point : candidates) {
        if (Screen::SafeArea().Contains(point) && Input::Probe(point).Reaches(target)) return point;
    }
    return std::nullopt;
}

void Player::Wait(float seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) _runFrame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, float patience) {
    // The condition is asked before patience is checked, so it gets a last look after the final
    // frame, and one that already holds costs no frame.
    for (; !condition(); patience -= FrameSeconds) {
        if (patience <= 0) return false;
        _runFrame();
    }
    return true;
}

void Player::Tap(Vec2 position) {
    Press(position);
    Release();
}

bool Player::Tap(Ref<GameObject> target) {
    if (!target || !TouchPoint(*target)) return false;
    Wait(ReactionSeconds);
    // The reaction ran 12 frames, in which the target may have gone, moved or been covered, so the
    // earlier point is not reused.
    const auto point = target ? TouchPoint(*target) : std::nullopt;
    if (!point) return false;
    PutDown(*point);
    Release();
    return true;
}

bool Player::TapNamed(std::string_view name) {
    std::vector<Ref<GameObject>> found;
    // Collected up front, because a tap runs frames that may change the lists of children being
    // walked.
    CollectNamed(Scene::Roots(), name, found);
    return std::ranges::any_of(found, [&](const Ref<GameObject>& object) { return Tap(object); });
}

void Player::PutDown(Vec2 position) {
    Input::Press(Finger, _finger = position);
    Wait(TapSeconds);
}

void Player::Press(Vec2 position) {
    Wait(ReactionSeconds);
    PutDown(position);
}

void Player::MoveTo(Vec2 position, float seconds) {
    const Vec2 from = _finger;
    // At least one step, so a glide of 0 seconds still arrives; 0.25 seconds makes 15, and the
    // last has a fraction of exactly 1.
    const long frames = std::max(std::lround(seconds / FrameSeconds), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        Input::Move(Finger, _finger = Math::Lerp(from, position, float(frame) / float(frames)));
        _runFrame();
    }
}

void Player::Release() {
    Input::Release(Finger, _finger);
    _runFrame();
}

void Player::Swipe(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

RegisterBot::RegisterBot(MiniGameTypes kind, Bot bot) {
    Bots<MiniGameTypes>()[kind] = std::move(bot);
}
RegisterBot::RegisterBot(std::string name, Bot bot) {
    Bots<std::string>()[name] = std::move(bot);
}

RegisterSceneBot::RegisterSceneBot(std::string scene, Bot bot) {
    // The bool carries no choice: it makes the key type differ from the screen bots' string, so
    // the two kinds do not share a map.
    Bots<std::pair<std::string, bool>>()[{std::move(scene), true}] = std::move(bot);
}

bool PlaySceneBot(const std::string& scene, Player& player) {
    const auto bot = Bots<std::pair<std::string, bool>>().find({scene, true});
    if (bot == Bots<std::pair<std::string, bool>>().end()) throw std::runtime_error("no bot plays " + scene);
    return bot->second(player);
}

bool PlayScreens(Player& player) {
    return std::ranges::any_of(Bots<std::string>(), [&](const auto& named) { return named.second(player); });
}

bool PlayMiniGame(MiniGameTypes kind, Player& player) {
    const auto bot = Bots<MiniGameTypes>().find(kind);
    if (bot == Bots<MiniGameTypes>().end()) throw std::runtime_error("no bot plays " + EnumName(kind));
    return bot->second(player);
}

}  // namespace playtest
