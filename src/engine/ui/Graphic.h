#pragma once

#include "engine/ui/Layout.h"

class QuadSink;

/// Something a canvas draws in its object's rectangle.
class Graphic : public RectComponent, public Tintable, public LayoutSource {
public:
    /// Whether it takes touches, however transparent. Images do by default, texts do not.
    bool RaycastTarget = true;

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    /// A second tint, kept for the button that owns the graphic so that it never fights over the colour.
    void SetStateTint(Color tint) { _stateTint = tint; }
    Color DrawnColor() const { return _color * _stateTint; }

    /// Emits its shapes in the object's own space.
    virtual void Paint(QuadSink& sink) const = 0;

private:
    Color _color, _stateTint;
};

/// The chainable setters that all graphics share.
template <class Self>
class GraphicOf : public Placeable<Self, Graphic> {
public:
    Self& Tinted(Color color) { return this->SetColor(color), this->Me(); }
    Self& Touchable(bool takesTouches = true) { return this->RaycastTarget = takesTouches, this->Me(); }
    Self& Untouchable() { return Touchable(false); }
};
