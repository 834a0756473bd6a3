/*
 * Draws 2D pictures with Cairo into a pixel buffer in memory and turns them into textures. A
 * `Paint` describes a colour or gradient, and `Sheet` owns the buffer with the Cairo objects that
 * write to it. Drawing calls trace a path, set the paint as source and then fill or stroke, under
 * the transform and clip in force at that moment. `Blur` and `ToTexture` go to the pixels
 * directly, so they flush Cairo's work first.
 */
#include "engine/render/Painter.h"

#include <cairo.h>

Paint Paint::Linear(Vec2 from, Vec2 to, Color start, Color end) {
    Paint paint = Paint(start).Through(1, end);
    paint.kind = Kind::Linear;
    paint.from = from;
    paint.to = to;
    return paint;
}

Paint Paint::Vertical(float top, float bottom, Color start, Color end) {
    return Linear({0, top}, {0, bottom}, start, end);
}

Paint Paint::Radial(Vec2 center, float radius, Color inner, Color outer) {
    // Keeps the radius as the distance between `from` and `to`, which is how `Dip` gets it back.
    Paint paint = Linear(center, center + Vec2(radius, 0), inner, outer);
    paint.kind = Kind::Radial;
    return paint;
}

Paint Paint::Through(float at, Color color) const {
    // Works on a copy, so a paint can be the base of several others.
    Paint paint = *this;
    paint.stops.push_back({at, color});
    return paint;
}

struct Painter::Sheet {
    int width, height;
    /// Premultiplied, top row first, as Cairo keeps them.
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(width) * size_t(height));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(Bytes(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* pen = cairo_create(surface);

    // At least one pixel each way, so `Size` may be larger than what was asked for.
    Sheet(int w, int h) : width(std::max(w, 1)), height(std::max(h, 1)) {}
    // Runs before the members go, so the surface is released while its buffer still exists.
    ~Sheet() {
        cairo_destroy(pen);
        cairo_surface_destroy(surface);
    }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }

    void Trace(const Path& path) {
        cairo_new_path(pen);
        for (const auto& [verb, to, a, b] : path.Steps()) {
            if (verb == Path::Verb::Move) cairo_move_to(pen, to.x, to.y);
            if (verb == Path::Verb::Line) cairo_line_to(pen, to.x, to.y);
            if (verb == Path::Verb::Curve) cairo_curve_to(pen, a.x, a.y, b.x, b.y, to.x, to.y);
            if (verb == Path::Verb::Close) cairo_close_path(pen);
        }
    }

    void Dip(const Paint& paint) {
        const Color first = paint.stops[0].color;
        if (paint.kind == Paint::Kind::Solid) return cairo_set_source_rgba(pen, first.r, first.g, first.b, first.a);
        const Vec2 from = paint.from, to = paint.to;
        cairo_pattern_t* gradient =
            paint.kind == Paint::Kind::Linear
                ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, glm::distance(from, to));
        for (const auto& [at, c] : paint.stops) cairo_pattern_add_color_stop_rgba(gradient, at, c.r, c.g, c.b, c.a);
        cairo_set_source(pen, gradient);
        // The pen holds its own reference, so this gives up only ours.
        cairo_pattern_destroy(gradient);
    }

    /// One pass of a box blur along every row, or every column.
    void Smear(int radius, bool columns) {
        const int lines = columns ? width : height, length = columns ? height : width;
        const int stride = 4 * (columns ? width : 1), lineStride = 4 * (columns ? 1 : width);
        std::vector<int> sums(length + 1);
        for (int channel = 0; channel < 4 * lines; ++channel) {
            uint8_t* line = Bytes() + channel / 4 * lineStride + channel % 4;
            int* sum = sums.data();
            // sum[i] is the total of the first i values, so any window costs one subtraction. The
            // totals are complete before the line is overwritten in place.
            for (int i = 0; i < length; ++i) sum[i + 1] = sum[i] + line[i * stride];
            for (int i = 0; i < length; ++i) {
                line[i * stride] =
                    uint8_t((sum[i + radius < length ? i + radius + 1 : length] - sum[i > radius ? i - radius : 0]) /
                            (2 * radius + 1));
            }
        }
    }
};

Painter::Painter(int width, int height) : _sheet(std::make_unique<Sheet>(width, height)) {
    cairo_set_line_cap(_sheet->pen, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_sheet->pen, CAIRO_LINE_JOIN_ROUND);
}

Painter::~Painter() = default;

Vec2 Painter::Size() const {
    return {_sheet->width, _sheet->height};
}

Painter& Painter::Background(const Paint& paint) {
    _sheet->Dip(paint);
    cairo_paint(_sheet->pen);
    return *this;
}

Painter& Painter::Fill(const Path& path, const Paint& paint) {
    _sheet->Trace(path);
    _sheet->Dip(paint);
    cairo_fill(_sheet->pen);
    return *this;
}

Painter& Painter::Stroke(const Path& path, float width, const Paint& paint) {
    _sheet->Trace(path);
    _sheet->Dip(paint);
    // The width is in the units of the current transform, so `Scale` thickens lines too.
    cairo_set_line_width(_sheet->pen, width);
    cairo_stroke(_sheet->pen);
    return *this;
}

Painter& Painter::Outlined(const Path& path, const Paint& fill, float width, const Paint& outline) {
    // A stroke lies half on each side of its path. Doubling it and filling over the inner half
    // leaves `width` outside; a fill that is not opaque lets the inner half show through.
    return Stroke(path, 2 * width, outline).Fill(path, fill);
}

Painter& Painter::Erase(const Path& path) {
    // This operator clears whatever the path covers, so the white passed below has no effect.
    // `Restore` brings back the old operator.
    cairo_set_operator(Save()._sheet->pen, CAIRO_OPERATOR_CLEAR);
    return Fill(path, Colors::White).Restore();
}

Painter& Painter::Stamp(const Texture& picture, Rect rect) {
    // A scale of 0 cannot be inverted and would put the pen into an error state.
    if (rect.width == 0 || rect.height == 0) return *this;
    Sheet source(picture.Width(), picture.Height());
    std::ranges::transform(picture.Pixels(), source.pixels.begin(), [](Color32 c) {
        // Cairo wants colour multiplied by alpha: 200 at alpha 128 becomes 200 * 128 / 255 = 100.
        return uint32_t(c.a) << 24 | (c.r * c.a / 255) << 16 | (c.g * c.a / 255) << 8 | c.b * c.a / 255;
    });
    cairo_surface_mark_dirty(source.surface);
    // Textures start with the bottom row, so the picture is hung from the rectangle's lower edge
    // and flipped upwards.
    Save().Translate({rect.x, rect.y + rect.height}).Scale(rect.Size() / picture.Size() * Vec2(1, -1));
    cairo_set_source_surface(_sheet->pen, source.surface, 0, 0);
    cairo_paint(_sheet->pen);
    // Also makes the pen let go of `source`, whose pixels end with this function.
    return Restore();
}

Painter& Painter::Blur(int radius) {
    cairo_surface_flush(_sheet->surface);
    // Two passes each way look smoother than one box. Radius 4 uses boxes of radius 2, which
    // together reach 4 pixels. This works on the whole sheet, whatever the clip or transform.
    for (const bool columns : {false, true, false, true}) _sheet->Smear((radius + 1) / 2, columns);
    cairo_surface_mark_dirty(_sheet->surface);
    return *this;
}

Painter& Painter::RoundedRect(Rect rect, float radius, const Paint& paint) {
    return Fill(Path::RoundedRect(rect, radius), paint);
}
Painter& Painter::Circle(Vec2 center, float radius, const Paint& paint) {
    return Fill(Path::Circle(center, radius), paint);
}
Painter& Painter::Ellipse(Vec2 center, Vec2 radii, const Paint& paint) {
    return Fill(Path::Ellipse(center, radii), paint);
}
Painter& Painter::Polygon(const std::vector<Vec2>& points, const Paint& paint) {
    return Fill(Path::Polygon(points), paint);
}
Painter& Painter::Line(Vec2 from, Vec2 to, float width, const Paint& paint) {
    return Stroke(Path::Polyline({from, to}), width, paint);
}

Painter& Painter::Save() {
    return cairo_save(_sheet->pen), *this;
}
Painter& Painter::Restore() {
    return cairo_restore(_sheet->pen), *this;
}
Painter& Painter::Translate(Vec2 offset) {
    // Transforms apply to later drawing, the newest first: after `Translate` and then `Rotate`,
    // shapes turn about the translated origin.
    return cairo_translate(_sheet->pen, offset.x, offset.y), *this;
}
Painter& Painter::Rotate(float degreesClockwise) {
    return cairo_rotate(_sheet->pen, degreesClockwise * Math::DegToRad), *this;
}
Painter& Painter::Scale(Vec2 factor) {
    return cairo_scale(_sheet->pen, factor.x, factor.y), *this;
}

Painter& Painter::Clip(const Path& path) {
    _sheet->Trace(path);
    // Narrows the clip already in force; going back to a wider one takes a `Save` before and a
    // `Restore` after.
    cairo_clip(_sheet->pen);
    return *this;
}

TexturePtr Painter::ToTexture(TextureWrap wrap) const {
    cairo_surface_flush(_sheet->surface);
    const TexturePtr texture = Texture::Create(_sheet->width, _sheet->height);
    texture->Filter = TextureFilter::Mipmapped;
    texture->Wrap = wrap;
    Color32* out = texture->Edit().data();
    // From the last row to the first, since the sheet starts at the top and the texture at the
    // bottom.
    for (int y = _sheet->height - 1; y >= 0; --y) {
        const uint32_t* row = _sheet->pixels.data() + y * _sheet->width;
        for (const uint32_t* in = row, *end = row + _sheet->width; in != end; ++in, ++out) {
            const uint32_t alpha = *in >> 24;
            // Avoids dividing by zero and leaves the pixel as the new texture had it.
            if (alpha == 0) continue;
            // Undoes the premultiplying, with some loss: 100 at alpha 128 gives 199, where `Stamp`
            // started from 200.
            const auto straight = [&](int shift) { return uint8_t((*in >> shift & 255) * 255 / alpha); };
            *out = {straight(16), straight(8), straight(0), uint8_t(alpha)};
        }
    }
    return texture;
}

SpritePtr Painter::ToSprite(SpriteBorder border) const {
    return Sprite::Create(ToTexture(), border);
}
