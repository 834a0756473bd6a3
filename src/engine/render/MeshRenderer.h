#pragma once

#include "engine/render/Drawable.h"

/// Shows a mesh at its object's pose: `object.Add<MeshRenderer>(mesh)`.
class MeshRenderer : public Drawable, public Tintable {
public:
    MeshPtr Shape;
    /// By slot. A slot without one is plainly lit, in its vertex colours.
    std::vector<MaterialPtr> Materials;
    /// Switch it off for floors and walls: the shadow pass is cheaper, and a wall would keep the sun out of its room.
    bool CastsShadow = true;

    explicit MeshRenderer(MeshPtr shape = {}, MaterialPtr material = {});

    /// Null when the slot has none.
    MaterialPtr GetMaterial(int slot = 0) const;
    void SetMaterial(MaterialPtr material, int slot = 0);
    /// The slot's material, first copied if anyone else holds it, so that changes show here alone.
    Material& OwnMaterial(int slot = 0);

    /// Multiplies every slot's colour on this renderer alone.
    Color GetColor() const override { return _tint; }
    void SetColor(Color color) override { _tint = color; }

    Bounds WorldBounds() const;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    Color _tint;
};
