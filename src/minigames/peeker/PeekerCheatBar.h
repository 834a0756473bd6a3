#pragma once

#include "core/utilities/TweenWrapper.h"
#include "engine/ui/Image.h"

namespace MiniGames::Peeker_Minigame::Peeker_Scripts {

/// The bar of time peeked, as a fill from 0 to 1 that glides to each new value.
class PeekerCheatBar : public Component {
public:
    static constexpr float GlideSeconds = 0.1f;

    Ref<Image> _image;

    /// Shows that fill at once.
    void Initialize(float weight);
    /// Glides there from where the last glide was going.
    void SetWeight(float weight);

    float CurrentWeight() const { return _currentWeight; }

private:
    float _currentWeight = 0;
    Utilities::TweenWrapper _barTween;
};

}  // namespace MiniGames::Peeker_Minigame::Peeker_Scripts
