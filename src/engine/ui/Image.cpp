/*
 * Draws tinted sprites, plain rectangles and raw textures into a sink. `Image::Paint` first
 * settles the rectangle, then takes one of three ways: a fan of triangles for turning fills, nine
 * strips crossed with a window for other sprites, or a single rectangle without a texture. A bar
 * fill narrows the window and not the picture, so the sprite is cut off and not squashed.
 * `RawImage` skips all this and draws its chosen texture part directly.
 */
#include "engine/ui/Image.h"

#include "engine/ui/QuadSink.h"

namespace {

using FillMethod = Image::FillMethod;

// The largest size of the same shape that fits, with the pivot dividing the room left over: a 50
// by 50 picture in 200 by 100 becomes 100 by 100, and a pivot of 0.5 moves it 50 to the right.
// Neither side of `size` may be 0.
Rect FitAspect(Rect rect, Vec2 size, Vec2 pivot) {
    const Vec2 fitted = size * std::min(rect.width / size.x, rect.height / size.y);
    const Vec2 min = rect.Min() + (rect.Size() - fitted) * pivot;
    return {min.x, min.y, fitted.x, fitted.y};
}

Rect BarWindow(Rect rect, FillMethod method, float fill) {
    // At a fill of 0.25, a bar 200 wide from the left hides the 150 on its right.
    const Vec2 hidden = rect.Size() * (1 - fill);
    switch (method) {
        case FillMethod::FromLeft:
            return Insets(0, 0, hidden.x, 0).Shrink(rect);
        case FillMethod::FromRight:
            return Insets(hidden.x, 0, 0, 0).Shrink(rect);
        case FillMethod::FromBottom:
            return Insets(0, hidden.y, 0, 0).Shrink(rect);
        case FillMethod::FromTop:
            return Insets(0, 0, 0, hidden.y).Shrink(rect);
        default:
            return rect;
    }
}

/// One of the three strips along an axis of a nine-sliced sprite.
struct Strip {
    float start, size, uvStart, uvSize;

    // Cuts the texture part in proportion: a strip of 100 cut to its first 25 keeps a quarter of
    // its `uvSize`. An empty strip returns before the division by `size`.
    Strip Within(float from, float to) const {
        from = std::max(from, start);
        to = std::min(to, start + size);
        if (to <= from) return {};
        return {from, to - from, uvStart + uvSize * (from - start) / size, uvSize * (to - from) / size};
    }
};

// The outer strips keep their scaled border and the middle takes the rest. Borders of 10 on a
// sprite of 40 pixels, drawn 100 wide at scale 1, give sizes 10, 80, 10 and texture shares 0.25,
// 0.5, 0.25.
std::array<Strip, 3> Slice(float start, float size, float before, float after, float pixels, float scale) {
    const float first = before * scale, last = after * scale;
    return {{{start, first, 0, before / pixels},
             {start + first, size - first - last, before / pixels, 1 - (before + after) / pixels},
             {start + size - last, last, 1 - after / pixels, after / pixels}}};
}

void PaintSliced(QuadSink& sink, const Sprite& sprite, Rect rect, Rect window, float scale, Color color) {
    const auto& [left, bottom, right, top] = sprite.Border;
    // Both axes shrink together when the borders do not fit, which keeps round corners round.
    if (left + right > 0) scale = std::min(scale, rect.width / (left + right));
    // Without borders on an axis there is nothing to fit, and the test avoids dividing by 0.
    if (bottom + top > 0) scale = std::min(scale, rect.height / (bottom + top));
    for (const Strip& row : Slice(rect.y, rect.height, bottom, top, sprite.Size().y, scale)) {
        const Strip y = row.Within(window.y, window.Max().y);
        for (const Strip& column : Slice(rect.x, rect.width, left, right, sprite.Size().x, scale)) {
            const Strip x = column.Within(window.x, window.Max().x);
            sink.AddRect({x.start, y.start, x.size, y.size}, color, sprite.Picture,
                         {x.uvStart, y.uvStart, x.uvSize, y.uvSize});
        }
    }
}

/// A fan from the centre to the rectangle's rim, an eighth of a turn at a time so that no triangle cuts a corner.
void PaintRing(QuadSink& sink, const TexturePtr& texture, Rect rect, float turns, Color color) {
    const auto corner = [&](Vec2 uv) { return QuadSink::Corner{rect.Min() + rect.Size() * uv, uv}; };
    const auto rim = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * Math::Pi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer side pushes the direction out to the square's edge: no turn gives
        // the middle of the top, an eighth gives the corner (1, 1).
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A fill of 0.3 takes three steps, the last ending at 0.3 and not 0.375. Repeating `end` turns
    // each quad into a triangle.
    for (int eighth = 0; eighth / 8.f < std::abs(turns); ++eighth) {
        const auto end = rim(std::min((eighth + 1) / 8.f, std::abs(turns)));
        sink.AddQuad({corner(Anchors::Center), rim(eighth / 8.f), end, end}, color, texture);
    }
}

}  // namespace

Image& Image::Create(GameObject& parent, std::string name, SpritePtr sprite, Color color) {
    // The sprite has to be set before `SetNativeSize`, which reads its size and leaves the
    // rectangle alone without one.
    return Make(parent, std::move(name)).SetSprite(std::move(sprite)).SetNativeSize().Tinted(color);
}

Image& Image::Create(GameObject& parent, std::string name, Color color) {
    return Create(parent, std::move(name), nullptr, color);
}

Image& Image::TouchArea(GameObject& parent, std::string name) {
    return Create(parent, std::move(name), Colors::Clear).Stretched();
}

Image& Image::SetNativeSize() {
    return _sprite ? Sized(_sprite->Size()) : *this;
}

void Image::Paint(QuadSink& sink) const {
    Rect rect = Rectangle().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const TexturePtr texture = _sprite ? _sprite->Picture : nullptr;
    // Fitting comes before filling, so that the fill is a share of the visible picture and not of
    // the empty room around it.
    if (texture && PreserveAspect) rect = FitAspect(rect, texture->Size(), Rectangle().Pivot());

    if (Method == FillMethod::Clockwise || Method == FillMethod::Anticlockwise) {
        PaintRing(sink, texture, rect, Method == FillMethod::Clockwise ? _fill : -_fill, DrawnColor());
    } else if (texture) {
        PaintSliced(sink, *_sprite, rect, BarWindow(rect, Method, _fill), BorderScale, DrawnColor());
    } else {
        sink.AddRect(BarWindow(rect, Method, _fill), DrawnColor());
    }
}

LayoutSize Image::Measure(int axis) const {
    if (!_sprite) return {};
    const SpriteBorder& border = _sprite->Border;
    const Vec2 borders = Vec2(border.left + border.right, border.bottom + border.top) * BorderScale;
    // A sliced sprite asks only for its borders, as its middle can shrink to nothing: borders of
    // 12 and 12 at scale 2 ask for 48.
    return {.preferred = (_sprite->IsSliced() ? borders : _sprite->Size())[axis]};
}

RawImage& RawImage::Create(GameObject& parent, std::string name, TexturePtr texture) {
    return Make(parent, std::move(name)).SetTexture(std::move(texture));
}

void RawImage::Paint(QuadSink& sink) const {
    sink.AddRect(Rectangle().LocalRect(), DrawnColor(), _texture, UvRect);
}
