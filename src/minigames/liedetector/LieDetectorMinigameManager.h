#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/liedetector/InterrogationBehaviour.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {

/// The polygraph game: believe the suspect's answers or not; catch him out to win.
class LieDetectorMinigameManager : public MiniGameManager {
public:
    /// The one that was activated last.
    static inline Ref<LieDetectorMinigameManager> Instance;

    bool _hasOwnKeyCollectionImplementation = false, _hasOwnRestartSystem = false;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    /// Authored inactive. The first is questioned unless the second rewarded item is selected.
    std::vector<Ref<Victim>> _victims;
    Ref<InterrogationBehaviour> _interrogationBehaviour;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

    /// `isWin` is the suspect's: true when he got away with it, which offers the second chance; false wins the level.
    void Finish(bool isWin);

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
};

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
