#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/physics/Collider.h"

/// A coin on the floor: it can be picked up, and scores nothing.
class StealthCoinBehaviour : public Component {
public:
    Ref<Collider> _collider;
    /// The shrink as it is taken.
    Ease _curve = Ease::InBack;

    /// Shrinks the coin away, once.
    void Collect();
};

/// The outfits the thief can change into, each switched on by a pick-up of its tag.
class ThiefClothesController : public Component, public ContactListener {
public:
    /// Collision layer of a clothes pick-up.
    static constexpr int ClothesLayer = 25;

    struct Wearable {
        Ref<GameObject> _wear;
        /// Switched off when the wear goes on; may be empty.
        Ref<GameObject> _meshToBeClosed;
        std::string objectTag;
    };
    std::vector<Wearable> _wears;

    /// Puts on the first outfit of that tag.
    void GetDress(const std::string& wearName);

protected:
    void OnTriggerEnter(Collider& other) override;
};

/// Marks a thief that a bot drives; it does nothing.
class StealthBotBehaviour : public Component {};
