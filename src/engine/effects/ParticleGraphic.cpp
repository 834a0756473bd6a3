/*
 * Turns the particles a system reports into canvas quads, turned to face as the graphic does and
 * tinted by its colour.
 */
#include "engine/effects/ParticleGraphic.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/QuadSink.h"

ParticleGraphic& ParticleGraphic::Show(ParticleSystem& system) {
    system.DrawnByCameras = false;
    // The system's object must have a parent, since the graphic is made under it.
    auto& graphic = Make(*Ref(system.Object().Parent()), system.Object().Name + "Graphic").Untouchable();
    graphic._system = system;
    return graphic;
}

void ParticleGraphic::Paint(QuadSink& sink) const {
    if (!_system) return;
    _system->VisitParticles(Object().Rotation(), [&](const Mat4& pose, Color color, const TexturePtr& picture) {
        const auto corner = [&](Vec2 uv) {
            // The pose leads to world space, while the sink's corners are in the graphic's own.
            return QuadSink::Corner{Object().InverseTransformPoint(pose * Vec4(uv - 0.5f, 0, 1)), uv};
        };
        sink.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, color * DrawnColor(), picture);
    });
}
