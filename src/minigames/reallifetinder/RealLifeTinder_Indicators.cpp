/*
 * Turns a swipe's strength into an icon's alpha and scale, always working from the colour first
 * read.
 */
#include "minigames/reallifetinder/RealLifeTinder_Indicators.h"

namespace MiniGames::RealLifeTinder {

void SwipeIndicatorBehaviour::OnStart() {
    if (_colorRead) return;
    _currentColor = _objectToColor->GetColor();
    _colorRead = true;
}

void SwipeIndicatorBehaviour::UpdateObject(float value) {
    // An update may come before the component's own start; the authored colour has to be read
    // before its alpha is overwritten.
    OnStart();
    _currentValue = value;
    _objectToColor->SetColor(_currentColor.WithAlpha(value));
    _objectToScale->SetLocalScale(Vec3(Math::Lerp(1.f, 1.2f, value)));
}

}  // namespace MiniGames::RealLifeTinder
