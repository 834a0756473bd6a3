#pragma once

#include "engine/physics/Collider.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

class HospitalEscape_EscaperCharacterBehaviour;

enum class Collectable { Key = 0, ThiefOutfit = 1, NurseOutfit = 2, Stealable = 3, Door = 4 };
enum class Outfit { Prisoner = 0, Nurse = 1, Thief = 2 };

/// Something on the floor that the escaper takes or uses: the key, an outfit, a thing worth stealing, or the door.
class HospitalEscapeCollectableObject : public Component {
public:
    /// Seconds of the slow fade of a pick-up with its own animation, and of the flight of one without.
    static constexpr float FadeSeconds = 5, FlySeconds = 0.2f;
    /// From the touch of a door with the key to the escaper's unlock, and from one without it to the hints.
    static constexpr float UnlockDelay = 0.6f, HintDelay = 0.2f;

    HospitalEscape_Scripts::Collectable Collectable = HospitalEscape_Scripts::Collectable::Key;
    /// It fades out where it lies instead of flying to the escaper.
    bool IsHavingAnimator = false;
    /// Its trigger; found on the object when first needed.
    Ref<::Collider> Collider;
    bool IsCollected = false;

    void OnCollected(HospitalEscape_EscaperCharacterBehaviour& escaper);
    /// Whether the escaper already wears the outfit that this kind of pick-up gives.
    static bool IsOutfitsEqual(HospitalEscape_Scripts::Collectable kind,
                               const HospitalEscape_EscaperCharacterBehaviour& escaper);
};

/// Marks a node of the floor's path grid; the node itself is a trigger tagged "Target".
class HospitalEscapePathNodeBehaviour : public Component {};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
