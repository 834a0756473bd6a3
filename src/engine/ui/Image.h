#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

/// A tinted sprite, or a plain rectangle without one. A sprite with a border is nine-sliced.
class Image : public GraphicOf<Image>, public Fillable {
public:
    enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    /// How `Fill` reveals it. Rings start at the top.
    FillMethod Method = FillMethod::None;
    bool PreserveAspect = false;
    /// Canvas units per sprite pixel in the border of a nine-sliced sprite.
    float BorderScale = 1;

    /// As large as the sprite, if there is one.
    static Image& Create(GameObject& parent, std::string name, SpritePtr sprite = nullptr, Color color = Colors::White);
    static Image& Create(GameObject& parent, std::string name, Color color);
    /// An invisible sheet over the whole parent that takes touches.
    static Image& TouchArea(GameObject& parent, std::string name);
    Image& Filled(FillMethod method, float fill = 1) { return Method = method, SetFill(fill), *this; }
    Image& KeepingAspect() { return PreserveAspect = true, *this; }

    const SpritePtr& GetSprite() const { return _sprite; }
    Image& SetSprite(SpritePtr sprite) { return _sprite = std::move(sprite), *this; }
    Image& SetNativeSize();
    float Fill() const override { return _fill; }
    void SetFill(float fill) override { _fill = Math::Clamp01(fill); }

    void Paint(QuadSink& sink) const override;
    LayoutSize Measure(int axis) const override;

private:
    SpritePtr _sprite;
    float _fill = 1;
};

/// A texture, such as a camera's picture, stretched over the rectangle.
class RawImage : public GraphicOf<RawImage> {
public:
    /// The part shown, as fractions of the texture.
    Rect UvRect{0, 0, 1, 1};

    static RawImage& Create(GameObject& parent, std::string name, TexturePtr texture = nullptr);
    const TexturePtr& GetTexture() const { return _texture; }
    RawImage& SetTexture(TexturePtr texture) { return _texture = std::move(texture), *this; }

    void Paint(QuadSink& sink) const override;
    LayoutSize Measure(int) const override { return {}; }

private:
    TexturePtr _texture;
};
