#pragma once

#include "engine/render/Path.h"
#include "engine/render/Sprite.h"

/// What a shape is filled with: a colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        float at;
        Color color;
    };

    Paint(Color color) : stops{{0, color}} {}
    static Paint Linear(Vec2 from, Vec2 to, Color start, Color end);
    static Paint Vertical(float top, float bottom, Color start, Color end);
    static Paint Radial(Vec2 center, float radius, Color inner, Color outer);
    /// Adds a colour between the gradient's ends (0 and 1).
    Paint Through(float at, Color color) const;

    Kind kind = Kind::Solid;
    Vec2 from, to;  ///< For a radial gradient, its centre and a point on its rim.
    std::vector<Stop> stops;
};

/// Draws sprites in code, anti-aliased, on a clear sheet. Pixels count from the top left, y down.
///
///     static const SpritePtr button = Painter(96, 96)
///         .RoundedRect({0, 10, 96, 86}, 32, lip)
///         .RoundedRect({0, 0, 96, 84}, 32, Paint::Vertical(0, 84, light, face))
///         .ToSprite(SpriteBorder::All(44));
class Painter {
public:
    Painter(int width, int height);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    Vec2 Size() const;

    Painter& Background(const Paint& paint);
    Painter& Fill(const Path& path, const Paint& paint);
    /// Centred on the path, with round ends and corners.
    Painter& Stroke(const Path& path, float width, const Paint& paint);
    /// A fill with an outline of that width around the outside.
    Painter& Outlined(const Path& path, const Paint& fill, float width, const Paint& outline);
    /// Makes the inside of the path clear again.
    Painter& Erase(const Path& path);
    /// Draws a picture stretched over the rectangle.
    Painter& Stamp(const Texture& picture, Rect rect);
    /// Blurs all that is drawn so far: draw a shadow or a glow first, blur it, then draw the rest.
    Painter& Blur(int radius);

    Painter& Rectangle(Rect rect, const Paint& paint) { return RoundedRect(rect, 0, paint); }
    Painter& RoundedRect(Rect rect, float radius, const Paint& paint);
    Painter& Circle(Vec2 center, float radius, const Paint& paint);
    Painter& Ellipse(Vec2 center, Vec2 radii, const Paint& paint);
    Painter& Polygon(const std::vector<Vec2>& points, const Paint& paint);
    Painter& Line(Vec2 from, Vec2 to, float width, const Paint& paint);

    /// `Restore` undoes every move, turn, scale and clip since the matching `Save`.
    Painter& Save();
    Painter& Restore();
    Painter& Translate(Vec2 offset);
    Painter& Rotate(float degreesClockwise);
    Painter& Scale(Vec2 factor);
    Painter& Clip(const Path& path);

    /// A mipmapped copy of the sheet.
    TexturePtr ToTexture(TextureWrap wrap = TextureWrap::Clamp) const;
    SpritePtr ToSprite(SpriteBorder border = {}) const;

private:
    struct Sheet;
    std::unique_ptr<Sheet> _sheet;
};
