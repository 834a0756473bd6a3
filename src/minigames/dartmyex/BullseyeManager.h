#pragma once

#include "minigames/common/LateCameraFollower.h"
#include "minigames/common/ShirtCleaningInputManager.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

using ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager;

/// The follow camera of this game: by position alone, after every frame's updates.
using CameraFollower = Common::LateCameraFollower;

/// A throw released with the hand over the bull's eye freezes the game for a moment and shows it through the close
/// camera.
class BullseyeManager : public Component {
public:
    /// Where the hand must be, in world units, for a close-up.
    static constexpr float BullseyeY = 1.15f, ToleranceY = 0.25f, ToleranceX = 0.15f;
    /// After the release: the freeze (game time), the thaw (real time), and the cut back (real time after the thaw).
    static constexpr float FreezeDelay = 0.25f, ThawDelay = 0.75f, CutBackDelay = 0.75f;

    Ref<ShirtCleaningInputManager> _inputManager;
    Ref<GameObject> _dartMovingObject;
    Ref<GameObject> _closeCamera, _mainCamera;

    void OnObjectSelected() {}
    void OnObjectRelease();

    /// The close camera is showing, or about to.
    bool InCloseUp() const { return _closeUps > 0; }
    bool IsFrozen() const { return _frozen; }

protected:
    void OnStart() override;
    /// A game that stops while frozen gives the time back, and its pending steps die with it.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Freeze(bool frozen);

    int _closeUps = 0;
    bool _frozen = false;
};

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
