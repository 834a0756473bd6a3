/*
 * Takes a hit arrow out of the moving strip and plays its exit.
 */
#include "minigames/bathroomselfie/DirectionArrow.h"

#include "engine/motion/Tween.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

void DirectionArrow::SetIsHit(bool hit) {
    _isHit = hit;
    if (hit) Disappear();
}

void DirectionArrow::Disappear() {
    // A hit may come before `OnStart` has fetched the image.
    if (!_image) _image = Object().Get<Image>();
    Tween::Fade(_image, 0, DisappearSeconds).IgnoreTimeScale();
    _image->SetColor(HitColor.WithAlpha(_image->GetColor().a));
    GameObject* strip = Object().Parent();
    // Done before the move, because `RiseTo` is a local height and the strip would go on carrying
    // the arrow sideways.
    if (strip && strip->Parent()) Object().SetParent(strip->Parent(), true);
    Tween::MoveLocal(this, Axis::Y, RiseTo, DisappearSeconds);
}

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
