#pragma once

#include "engine/scene/GameObject.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

/// Keeps the two objects that hold the rope on the climber's hand and knee. The reference points sit inside the
/// climber's model, so they go wherever its clips and the landing take it.
class RopeDropRopeHolders : public Component {
public:
    /// Where the rope is tied to; free in the scene.
    Ref<GameObject> _hand, _knee;
    /// Inside the model.
    Ref<GameObject> _origHand, _origKnee;

    static constexpr Vec3 HandPoint{0.791f, -0.389f, 0.935f}, KneePoint{-0.117f, -0.389f, 1.404f};

    /// Puts the reference points in their place in the model.
    void Initialize();

protected:
    void OnPhysicsStep() override;
};

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
