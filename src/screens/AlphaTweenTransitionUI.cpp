/*
 * Fades the image in on opening and raises `ImageShown` at full strength; `CloseYourself` fades it
 * out and only then closes the screen.
 */
#include "screens/AlphaTweenTransitionUI.h"

#include "engine/ui/Image.h"

namespace {

constexpr float FullAlpha = 230.f / 255;
constexpr float FadeSeconds = 0.3f;

}  // namespace

void AlphaTweenTransitionUI::OnAfterOpen(const Value&) {
    FadeImage(0, FullAlpha, [this] { ImageShown(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
    FadeImage(FullAlpha, 0, [this] { Close(); });
}

void AlphaTweenTransitionUI::FadeImage(float from, float to, Action then) {
    const auto setAlpha = [this](float alpha) { _image->SetColor(_image->GetColor().WithAlpha(alpha)); };
    _alphaTween.Cancel();
    // Ignoring the time scale lets the curtain move even while the game is paused.
    _alphaTween = Tween::Value(this, from, to, FadeSeconds, setAlpha).IgnoreTimeScale().OnComplete(std::move(then));
}
