#pragma once

#include "engine/ui/Image.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

/// One arrow of the strip. Once hit it leaves the strip, turns green, rises and fades.
class DirectionArrow : public Component {
public:
    static constexpr float DisappearSeconds = 0.5f, RiseTo = 150;
    static constexpr Color HitColor{0.15f, 1, 0.16f, 1};

    bool IsHit() const { return _isHit; }
    void SetIsHit(bool hit);
    void Disappear();

protected:
    void OnStart() override { _image = Object().Get<Image>(); }

private:
    Ref<Image> _image;
    bool _isHit = false;
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
