#pragma once

#include "core/minigame/MiniGameManager.h"
#include "core/tutorial/EasyTutorialHandler.h"
#include "minigames/slapking/CharactersController.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

/// The slap fight: break the door down, then slap the cheater out cold before he does the same to you.
class MoneySlapMinigame : public MiniGameManager {
public:
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    Ref<Tutorial::EasyTutorialHandler> _easyTutorialHandler;
    Ref<CharactersController> _charController;
    Ref<MoneySlap::InputField> _inputField;
    /// Whether the template places and collects its own keys.
    bool _hasOwnKeyCollectionImplementation = false;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }

    /// Hides the tutorial hand.
    void Finish();

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void ShowDoorTutorial() { _easyTutorialHandler->ShowTutorial(0, 0); }
    void ShowFightTutorial() { _easyTutorialHandler->ShowTutorial(1, 0); }
};

}  // namespace GameMechBehaviours::MiniGames::MoneySlap
