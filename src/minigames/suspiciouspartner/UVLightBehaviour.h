#pragma once

#include "core/input/PlayerInputBase.h"

namespace MiniGames::Suspicious_Partner_Minigame {

/// A UV lamp, the other tool a room may hand out: held down it turns its head and shines its purple cone; let go it
/// drifts back to where it started.
class UVLightBehaviour : public PlayerInputBase {
public:
    static constexpr float TurnOnSeconds = 0.5f, TurnOffSeconds = 0.2f;

    static inline Event<> Clicked;

    float _smoothDampTime = 0.1f;
    Ref<GameObject> _meshContainer, _purplePlane;
    Vec3 _targetMovementPosition{0}, _releaseTargetPosition{0};
    Vec3 _selectedRotation{60, 80, 60};
    Vec3 _initialRotation{0};

    bool IsShining() const { return _purplePlane && _purplePlane->ActiveSelf(); }

protected:
    void OnUpdate() override;
    void OnObjectSelected(const PointerEvent& data) override;
    void OnObjectReleased(const PointerEvent& data) override;

private:
    Vec3 _velocity{0};
    bool _started = false;
};

}  // namespace MiniGames::Suspicious_Partner_Minigame
