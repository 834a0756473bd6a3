#pragma once

#include "content/kit/Palette.h"
#include "engine/render/Mesh.h"

/// Hospital furniture, in metres, with its front towards +z, standing on its origin.
namespace kit::props {

/// A bed on wheels with rails and a raised back; its head is towards -z, the mattress 0.6 high.
MeshPtr HospitalBed(Color blanket = palette::Sky);
/// A pole on castors with a drip bag, 1.9 tall.
MeshPtr DripStand();
/// A two-shelf cart with boxes and bottles, 0.9 high.
MeshPtr Trolley(Color color = palette::White);
/// A folding screen of three panels, `width` across, 1.6 tall.
MeshPtr FoldingScreen(float width = 1.8f, Color color = palette::Mint);
/// A front desk, `width` across and 1.05 high, with a monitor and a bell.
MeshPtr ReceptionDesk(float width = 2.2f, Color color = palette::Blue);
/// A row of `seats` waiting-room chairs on one beam.
MeshPtr WaitingChairs(int seats = 3, Color color = palette::Pink);
/// A yellow wet-floor sign, 0.6 tall.
MeshPtr WetFloorSign();
/// A flat puddle about `radius` across, for the floor.
MeshPtr Puddle(float radius = 0.6f);

}  // namespace kit::props
