#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "minigames/hospitalescape/HospitalEscapeLevelManager.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

/// The hospital escape: draw the patient's way through each room, past the nurses, to the key and out of the door.
/// Unlocking the last door wins; being caught offers the second chance.
class HospitalEscapeMinigameManager : public MiniGameManager {
public:
    static constexpr float WinDelay = 0.7f;

    /// The one activated last; the level's components reach the game through it.
    static inline Ref<HospitalEscapeMinigameManager> Instance;

    /// Plays the intro, whose last event hands the camera to the rules.
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    /// Its image takes touches only once the intro is over.
    Ref<HospitalEscapeInputManager> _inputManager;
    std::vector<Template<HospitalEscapeLevelManager>> _levels;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void DisableCameraAnimator();
    void OnCaught();
    void OnFinish();

    Ref<HospitalEscapeLevelManager> CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    Ref<AnimatorEventTriggerController> CameraRelay() const;

    Ref<HospitalEscapeLevelManager> _currentLevel;
};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
