#pragma once

/// Names of a person's joints, for `GameObject::Find` and for clips. A person looks along their own +z.
namespace kit::joint {

inline constexpr const char* Rig = "Rig";  ///< At the feet; carries everything else.
inline constexpr const char *Hips = "Hips", *Chest = "Chest", *Head = "Head", *Face = "Face", *Mouth = "Mouth";

struct Side {
    float sign;  ///< Of x.
    const char *arm, *forearm, *hand, *grip, *leg, *shin, *foot;
};
inline constexpr Side Left{-1, "ArmL", "ForearmL", "HandL", "GripL", "LegL", "ShinL", "FootL"};
inline constexpr Side Right{1, "ArmR", "ForearmR", "HandR", "GripR", "LegR", "ShinR", "FootR"};

}  // namespace kit::joint
