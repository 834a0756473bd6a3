#pragma once

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

/// The camera flash: pops up and fades at once.
class SelfieFlash : public Component {
public:
    static constexpr float GrowSeconds = 0.025f, FadeSeconds = 0.15f;

    std::vector<Ref<SpriteRenderer>> _sprites;

    void Flash();
};

/// The photos taken so far, fanned out in a pile.
class PhotoGalleryCollection : public Component {
public:
    static constexpr float PileX = 590, SlideSeconds = 0.25f, MinTilt = -15, MaxTilt = 7.5f;

    /// Hidden until taken, one per arrow at least.
    std::vector<Ref<Image>> _photos;
    /// One picture per pose, by direction.
    std::vector<SpritePtr> _sprites;

    void AddCollection(int index);
    int Count() const { return _index; }

private:
    int _index = 0;
};

/// The girl at the mirror, who strikes the pose of each correct swipe.
class BathroomGirlBehaviour : public Component {
public:
    static constexpr float FlashDelay = 0.3f, PhotoDelay = 0.4f;

    Ref<BathroomSelfie_Scripts::PhotoGalleryCollection> PhotoGalleryCollection;
    /// Takes the triggers "Pose_0" to "Pose_3".
    Ref<Animator> _animator;
    Ref<SelfieFlash> _selfieFlash;

    void Pose(int index);
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
