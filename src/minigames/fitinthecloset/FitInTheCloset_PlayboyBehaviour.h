#pragma once

#include "minigames/fitinthecloset/FitInTheClosetBodyPartBehaviour.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// The hiding lover's body. Switched on, it shows its parts; it says `OnFit` once every part is in its zones.
/// Its animator gets "Smile" at each part put right, and "Success" once all are.
class FitInTheCloset_PlayboyBehaviour : public Component {
public:
    Ref<::Animator> Animator;
    Event<> OnFit;

    void Initialize();
    /// Hides every part and takes no more drags.
    void Dispose();

    const std::vector<Ref<FitInTheClosetBodyPartBehaviour>>& Parts() const { return _bodyPartBehaviours; }

protected:
    void OnEnable() override;

private:
    void OnSafeReachedCheck();

    std::vector<Ref<FitInTheCloset_SafetyChecker>> _safetyCheckers;
    std::vector<Ref<FitInTheClosetBodyPartBehaviour>> _bodyPartBehaviours;
    bool _initialized = false;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
