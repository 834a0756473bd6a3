#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/GameObject.h"

/// Stock motion for widgets. Each clip moves the animator's own object, which should rest at scale 1.
namespace kit::ui_clips {

/// From nothing with an overshoot, and back to nothing.
ClipPtr PopIn();
ClipPtr PopOut();
/// A swell that ends where it began, and a head-shake for "no".
ClipPtr Bump();
ClipPtr Shake();
/// These four loop.
ClipPtr Pulse();
ClipPtr Bob();
ClipPtr Wiggle();
ClipPtr Spin();

}  // namespace kit::ui_clips

namespace kit {

/// A new animator on the object that runs whatever the time scale.
Animator& UnscaledAnimator(GameObject& object);
/// Makes the object pop up whenever it is switched on.
Animator& PopsIn(GameObject& object);
/// Keeps the object playing a clip: `kit::Loops(button, kit::ui_clips::Pulse())`.
Animator& Loops(GameObject& object, ClipPtr clip, float speed = 1);

}  // namespace kit
