#pragma once

#include "content/kit/people/Look.h"
#include "engine/render/Mesh.h"

namespace kit {

inline constexpr float SkullRadius = 0.215f;

/// The point of the skull, or `lift` above it, that is seen at (x, y) from the front. The origin is its centre.
Vec3 OnSkull(Vec2 point, float lift = 0);

/// All of a head that does not act: skull, ears, nose, hair, whiskers, glasses and hat. Shared between equal looks.
MeshPtr HeadMesh(const Look& look);

}  // namespace kit
