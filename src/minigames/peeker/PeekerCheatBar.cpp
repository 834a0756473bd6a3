#include "minigames/peeker/PeekerCheatBar.h"

namespace MiniGames::Peeker_Minigame::Peeker_Scripts {

void PeekerCheatBar::Initialize(float weight) {
    _barTween.Cancel();
    _image->SetFill(weight);
    _currentWeight = weight;
}

void PeekerCheatBar::SetWeight(float weight) {
    // Finishing the last glide first makes its target the start of this one.
    _barTween.Cancel(true);
    _barTween = Tween::Value(_image, _currentWeight, weight, GlideSeconds, [image = _image](float fill) {
                    image->SetFill(fill);
                }).OnComplete([this, weight] { _currentWeight = weight; });
}

}  // namespace MiniGames::Peeker_Minigame::Peeker_Scripts
