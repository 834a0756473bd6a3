#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/TextBlock.h"

/// Unlit text that stands in the world, in its object's xy plane, and reads from the -z side (as an unturned camera
/// sees it). Its style's lengths are world units: a size of 0.3 makes letters about 0.3 tall.
class TextLabel : public Drawable, public Tintable, public TextBlockOf<TextLabel> {
public:
    /// The box around the object's origin in which it is aligned, wrapped and fitted; a side of 0 sets no limit.
    Vec2 Box{0};

    static TextLabel& Create(GameObject& parent, std::string name, std::string text, float size = 0.3f,
                             Color color = Colors::White);
    TextLabel& At(Vec3 localPosition) { return Object().SetLocalPosition(localPosition), *this; }
    TextLabel& Sized(Vec2 box) { return Box = box, *this; }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    void Draw(DrawList& list, const Camera& camera) override;

private:
    Color _color;
};
