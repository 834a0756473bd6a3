#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/cheaterinspector/CheaterInspector_Gameplay.h"

namespace MiniGames::CheaterInspector {

/// The photo inspector: look round a busy place through the phone and photograph the cheaters. Nobody loses.
class CheaterInspector_Manager : public MiniGameManager {
public:
    static constexpr float FinishDelay = 3, EndAnimationDelay = 0.75f;

    Ref<Camera> _miniGameCamera;
    Ref<Canvas> _miniGameCanvas;
    Ref<Animator> _animator;
    Ref<CheaterInspector_Gameplay> _gameplay;

    Ref<Camera> MiniGameCamera() const override { return _miniGameCamera; }
    Ref<Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }

    void FinishGame();

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnDestroy() override;
};

}  // namespace MiniGames::CheaterInspector
