#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

struct StampMaterial {
    MaterialPtr Red, Green;
};

/// The rubber stamp.
class StampController : public Component {
public:
    static constexpr int InkSlot = 1;

    /// Takes the trigger "Stamp".
    Ref<Animator> _animator;
    Ref<MeshRenderer> _meshRenderer;
    Ref<ParticleSystem> _splashParticle;
    StampMaterial _stampMaterial;

    /// Inks it green or red and brings it down.
    void Use(bool yes);
    void ChangeSplashColor(Color color);
    /// For the clip to call as the stamp lands.
    void Vibration();
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
