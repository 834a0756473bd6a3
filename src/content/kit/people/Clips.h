#pragma once

#include "engine/motion/Clip.h"

/// What any person can do. Each clip is made on first use and sets a face to go with it, unless noted. For a new
/// one, see `Perform`.
namespace kit::clips {

// Loops that leave the face alone.
ClipPtr Idle();
ClipPtr Walk();
ClipPtr Run();
/// On a seat 0.45 high, with the person's origin on the floor under it.
ClipPtr Sit();
/// Both forearms level in front, as if under a baby or a box.
ClipPtr Carry();
/// Looks at whatever is in the right hand.
ClipPtr Browse();

// Loops with a face.
ClipPtr Talk();
ClipPtr Sneak();
ClipPtr Cheer();
ClipPtr Clap();
ClipPtr Dance();
ClipPtr Laugh();
ClipPtr Wave();
ClipPtr Swoon();
ClipPtr Cry();
ClipPtr Nervous();
ClipPtr Panic();
ClipPtr Fume();
ClipPtr Think();
/// Flat on the back, the head towards -z.
ClipPtr Sleep();

// Played once, ending at ease.
ClipPtr Shrug();
/// With the right hand; it lands at `SlapImpact`.
ClipPtr Slap();
inline constexpr float SlapImpact = 0.5f;
ClipPtr Hit();

// Played once, holding the last pose.
ClipPtr Point();
ClipPtr Gasp();
ClipPtr Facepalm();
ClipPtr Flex();
/// A pose for the camera.
ClipPtr StrikePose();
/// Backwards, like a plank.
ClipPtr Fall();

}  // namespace kit::clips
