/*
 * Gathers the body's parts, shows them when the object is enabled and checks after each part put
 * right whether all are. Initialize must come first, as it fills the lists and subscribes to the
 * parts; the last safe part triggers Dispose and then OnFit.
 */
#include "minigames/fitinthecloset/FitInTheCloset_PlayboyBehaviour.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {
namespace {

constexpr float DisposeSeconds = 0.2f;

template <class T>
std::vector<Ref<T>> Below(const GameObject& object) {
    std::vector<Ref<T>> found;
    for (T* each : object.GetAllInChildren<T>(true)) found.emplace_back(each);
    return found;
}

}  // namespace

void FitInTheCloset_PlayboyBehaviour::Initialize() {
    _safetyCheckers = Below<FitInTheCloset_SafetyChecker>(Object());
    _bodyPartBehaviours = Below<FitInTheClosetBodyPartBehaviour>(Object());
    for (const auto& part : _bodyPartBehaviours) {
        part->Initialize();
        part->OnSafeReached.Add(this, &FitInTheCloset_PlayboyBehaviour::OnSafeReachedCheck);
    }
    _initialized = true;
}

void FitInTheCloset_PlayboyBehaviour::OnEnable() {
    // Enabling can come before Initialize, when no part has been set up to be shown.
    if (!_initialized) return;
    for (const auto& part : _bodyPartBehaviours) part->Activate();
}

void FitInTheCloset_PlayboyBehaviour::OnSafeReachedCheck() {
    if (Animator) Animator->SetTrigger("Smile");
    if (!std::ranges::all_of(_bodyPartBehaviours, [](const auto& part) { return part->IsSafe; })) return;
    if (Animator) Animator->SetTrigger("Success");
    // Drags are off before listeners of OnFit hear of the win.
    Dispose();
    OnFit();
}

void FitInTheCloset_PlayboyBehaviour::Dispose() {
    for (const auto& part : _bodyPartBehaviours) part->Deactivate(DisposeSeconds);
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
