/*
 * Plays out one pose on three timers' worth of steps: the trigger goes at once, the flash starts
 * at 0.3 s and the photo joins the pile at 0.4 s. The flash is at full size at 0.325 s and faded
 * by 0.475 s, so the photo begins to slide in while it fades.
 */
#include "minigames/bathroomselfie/BathroomGirlBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Random.h"
#include "engine/motion/Tween.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

void SelfieFlash::Flash() {
    Object().SetLocalScale(0);
    Tween::Scale(this, Vec3(1), GrowSeconds).OnComplete([this] {
        Managers::VibrationManager::TransientVibration(1, 0.75f);
        for (const Ref<SpriteRenderer>& sprite : _sprites) {
            sprite->SetColor(sprite->GetColor().WithAlpha(1));
            Tween::Fade(sprite, 0, FadeSeconds);
        }
    });
}

void PhotoGalleryCollection::AddCollection(int index) {
    // The slot follows the number of photos taken and the picture follows the pose: a third photo,
    // of pose 0, puts `_sprites[0]` into `_photos[2]`. `at` throws when the slots run out.
    const Ref<Image> photo = _photos.at(_index);
    photo->SetSprite(_sprites.at(index));
    photo->Object().SetActive(true).SetLocalEuler({0, 0, Random::Range(MinTilt, MaxTilt)});
    const Vec2 at = photo->Rectangle().AnchoredPosition();
    // Only x slides, going a little past 590 before it settles; y keeps the value read above.
    Tween::Value(photo, at.x, PileX, SlideSeconds, [photo, y = at.y](float x) {
        photo->Rectangle().SetAnchoredPosition({x, y});
    }).SetEase(Ease::OutBack);
    ++_index;
}

void BathroomGirlBehaviour::Pose(int index) {
    _animator->SetTrigger("Pose_" + std::to_string(index));
    Tween::Delay(this, FlashDelay, [this] { _selfieFlash->Flash(); });
    Tween::Delay(this, PhotoDelay, [this, index] { PhotoGalleryCollection->AddCollection(index); });
}

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
