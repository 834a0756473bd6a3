#pragma once

#include "minigames/common/DragFollower.h"

namespace GameMechBehaviours::MiniGames::TattooErase {

/// The tattoo game's touch relay, the same as the shirt game's.
using InputManager = ::MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager;

/// The tattoo game's brush, which works over a body seen from the side: sideways drags move it in depth, and its
/// height and depth together set how far out it stands. It can be sent back to its start and held there.
class BrushController : public ::MiniGames::Common::DragFollower {
public:
    float _zMin = -1, _zMax = 1;
    bool _useCurve = false;
    /// Authored; nothing sets it while playing.
    bool _isGameFinished = false;

    /// Hears the relay from now on, and remembers where the brush starts.
    void Initialize(InputManager& inputManager);
    void Move(const PointerEvent& eventData) override;
    void OnObjectSelected() override;
    void OnObjectRelease() override { _moving = false; }
    /// Sends the target back to the start and holds it there until `Continue`.
    void Reset();
    void Continue() { _dontMove = false; }
    void Dispose() override;
    void ApplyRule();

    bool IsMoving() const { return _moving; }

protected:
    void OnUpdate() override;

private:
    Vec3 _startPos{0};
    bool _moving = false, _dontMove = false;
};

}  // namespace GameMechBehaviours::MiniGames::TattooErase
