#pragma once

#include "engine/ui/Graphic.h"

namespace MiniGames::RealLifeTinder {

/// An icon that fades in and grows as a swipe its way gets stronger.
class SwipeIndicatorBehaviour : public Component {
public:
    Ref<GameObject> _objectToScale;
    /// Authored fully transparent, so that it shows only as a swipe leans its way.
    Ref<Graphic> _objectToColor;

    /// From 0, at rest and unseen, to 1, chosen: the colour's alpha becomes `value` and the scale 1 to 1.2.
    void UpdateObject(float value);

protected:
    /// Keeps the authored colour, whose alpha the value then replaces.
    void OnStart() override;

private:
    Color _currentColor;
    float _currentValue = 0;
    bool _colorRead = false;
};

}  // namespace MiniGames::RealLifeTinder

/// Left: into the trash.
class RealLifeTinder_TrashBehaviour : public MiniGames::RealLifeTinder::SwipeIndicatorBehaviour {};
/// Right: for fun.
class RealLifeTinder_FunBehaviour : public MiniGames::RealLifeTinder::SwipeIndicatorBehaviour {};
/// Up: to marry.
class RealLifeTinder_MarryBehaviour : public MiniGames::RealLifeTinder::SwipeIndicatorBehaviour {};
