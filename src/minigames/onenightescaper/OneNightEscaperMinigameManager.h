#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"
#include "minigames/onenightescaper/OneNightEscaperLevelManager.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

/// Sneak out of her place in the night, one tap a step, without the noise waking her. Reaching the last point of
/// the path wins; a meter that tops out turns the camera on her as she wakes, then offers the second chance.
class OneNightEscaperMinigameManager : public MiniGameManager {
public:
    static constexpr float WinDelay = 1, CameraSeconds = 0.3f, PopupDelay = 2;
    static inline Ref<OneNightEscaperMinigameManager> Instance;

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    std::vector<Template<OneNightEscaperLevelManager>> _levels;
    Ref<OneNightEscaperInputManager> _inputManager;
    Ref<NoiseMeterBehaviour> _noiseMeterBehaviour;
    Ref<OneNightEscaperCameraFollower> _cameraFollower;
    /// Where the camera goes to watch her wake.
    Ref<GameObject> _cameraFailTransform;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    Ref<OneNightEscaperLevelManager> CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;

private:
    void OnFailComplete();
    void OnSuccessComplete();

    Ref<OneNightEscaperLevelManager> _currentLevel;
};

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
