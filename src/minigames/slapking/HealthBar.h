#pragma once

#include "core/utilities/TweenWrapper.h"
#include "engine/ui/Image.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

/// A fighter's health, from 100 down, and the bar that follows it.
class HealthBar : public Component {
public:
    static constexpr float Full = 100, DrainSeconds = 0.25f;

    Ref<Image> _image;
    Ref<Image> _headPortrait;

    /// A portrait, when given, replaces the authored one.
    void Initialize(SpritePtr headshot);
    /// True when it knocks the fighter out.
    bool TakeDamage(float damage);
    /// Whether the fighter would still stand after it.
    bool CanTakeDamage(float damage) const { return _newHealth - damage > 0; }
    void Dispose();

    float Health() const { return _newHealth; }

private:
    float _health = Full, _newHealth = Full;
    Utilities::TweenWrapper _tween;
};

}  // namespace GameMechBehaviours::MiniGames::MoneySlap
