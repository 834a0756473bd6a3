/*
 * Damage lands on _newHealth at once, which decides the knock-out, while a tween lets _health and
 * the bar's fill catch up.
 */
#include "minigames/slapking/HealthBar.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

void HealthBar::Initialize(SpritePtr headshot) {
    if (headshot) _headPortrait->SetSprite(std::move(headshot));
    _image->SetFill(_health / Full);
}

bool HealthBar::TakeDamage(float damage) {
    _newHealth -= damage;
    // A second hit mid-drain restarts from the shown value: 100 to 70, hit at 85, then drains from
    // 85.
    _tween.Cancel();
    _tween = Tween::Value(this, _health, _newHealth, DrainSeconds, [this](float health) {
                 _health = health;
                 _image->SetFill(_health / Full);
             }).OnComplete([this] { _health = _newHealth; });
    return _newHealth <= 0;
}

void HealthBar::Dispose() {
    _tween.Cancel();
}

}  // namespace GameMechBehaviours::MiniGames::MoneySlap
