#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

/// An unlit sprite in the world, centred on its object in the plane of x and y.
class SpriteRenderer : public Drawable, public Tintable {
public:
    SpritePtr Picture;
    /// In local units; zero takes the sprite's size at 100 pixels to the unit.
    Vec2 Size;
    bool FlipX = false;
    /// Faces each camera, whatever the object's rotation.
    bool Billboard = false;

    explicit SpriteRenderer(SpritePtr picture = {}, Vec2 size = {}) : Picture(std::move(picture)), Size(size) {}

    Color GetColor() const override { return _tint; }
    void SetColor(Color color) override { _tint = color; }

    void Draw(DrawList& list, const Camera& camera) override;

private:
    Color _tint;
};
