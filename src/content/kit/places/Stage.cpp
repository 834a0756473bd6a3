#include "content/kit/places/Stage.h"

namespace kit {

Stage::Stage(GameObject& parent, const Shot& shot)
    : camera(parent.Child("Camera", shot.from).SetLocalRotation(Math::LookRotation(shot.at - shot.from)).Add<Camera>()),
      sun(parent.Child("Sun").SetLocalEuler({34, -24, 0}).Add<Light>()) {
    camera.Object().Tag = Camera::MainTag;
    camera.FieldOfView = shot.fieldOfView;
    // Faces are painted in layers two millimetres apart, which a nearer plane would let flicker.
    camera.NearClip = 0.4f;
    camera.FarClip = 80;
}

}  // namespace kit
