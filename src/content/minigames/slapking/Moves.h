#pragma once

#include "engine/motion/Clip.h"

/// How the two fighters move. Each blow winds up, lands at its `Impact` and recovers by its length.
namespace content::slapking::moves {

/// Fists up, bouncing on the toes.
ClipPtr Guard();
/// Fuming at the door, with a glare back over the left shoulder.
ClipPtr GlareBack();
/// A hammer-fist on the door.
ClipPtr Pound();
inline constexpr float PoundImpact = 0.34f;
ClipPtr DoorKick();
inline constexpr float KickImpact = 0.46f;

/// A forehand slap with the right hand; mirrored, a backhand with the left.
ClipPtr Forehand();
ClipPtr Backhand();
inline constexpr float SlapImpact = 0.3f;
/// A full turn before the hand lands.
ClipPtr SpinSlap();
inline constexpr float SpinImpact = 0.5f;
/// The finishing blow: a flying kick.
ClipPtr FlyingKick();
inline constexpr float FlyingKickImpact = 0.55f;
/// A sneer between the cheater's blows.
ClipPtr Taunt();

}  // namespace content::slapking::moves
