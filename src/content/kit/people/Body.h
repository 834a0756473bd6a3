#pragma once

#include "content/kit/people/Look.h"
#include "engine/render/Mesh.h"

namespace kit {

/// Metres between joints, the same for every build so that one clip fits all.
namespace bone {
inline constexpr float HipHeight = 0.82f, Waist = 0.08f, Shoulder = 0.36f, Neck = 0.45f, SkullCentre = 0.21f;
inline constexpr float UpperArm = 0.25f, Forearm = 0.22f, HipDrop = 0.04f, Thigh = 0.36f, Shin = 0.34f;
}  // namespace bone

/// The dressed meshes of a person below the head, each about its own joint.
struct Body {
    MeshPtr hips, chest, arm, forearm, leftHand, rightHand, thigh, shin, foot;
    float shoulderSpread, legSpread;  ///< From the middle to the joint.
    float scale;

    /// Shared between equal looks.
    static Body Of(const Look& look);
};

}  // namespace kit
