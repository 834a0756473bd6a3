#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/suspiciouspartner/SuspiciousPartner_Gameplay.h"

namespace MiniGames::Suspicious_Partner_Minigame {

/// The magnifier search: find every piece of evidence in the partner's room, then hear the verdict. Nobody loses.
class SuspiciousPartner_MiniGame : public MiniGameManager {
public:
    static constexpr float FinishDelay = 2.5f;

    Ref<Camera> _miniGameCamera;
    Ref<Canvas> _miniGameCanvas;
    Ref<SuspiciousPartner_Gameplay> _gameplay;

    Ref<Camera> MiniGameCamera() const override { return _miniGameCamera; }
    Ref<Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }

    void FinishGame();

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    /// Shows the selected magnifier and hides the other.
    void HandleRewardedObject(bool rewardedWatched) override;
    void OnDestroy() override;
};

}  // namespace MiniGames::Suspicious_Partner_Minigame
