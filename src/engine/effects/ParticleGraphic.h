#pragma once

#include "engine/ui/Graphic.h"

class ParticleSystem;

/// Draws the particles of a system below a canvas among its widgets, where no camera would put them.
class ParticleGraphic : public GraphicOf<ParticleGraphic> {
public:
    /// Adds the graphic beside the system's object, and takes the system out of the cameras' sight.
    static ParticleGraphic& Show(ParticleSystem& system);

    void Paint(QuadSink& sink) const override;
    LayoutSize Measure(int) const override { return {}; }

private:
    Ref<ParticleSystem> _system;
};
