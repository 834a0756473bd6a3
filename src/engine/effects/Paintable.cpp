/*
 * Paints soft dabs into a CPU copy of a picture and measures what they changed. The painters turn
 * a world point or a finger's ray into the surface's local units, then call Dab for a first touch
 * and Stroke for what follows. Dab is where brushes write texels, and it ends by raising Painted
 * with the area and the version from before. ChangeCounter uses both to recount just that area, as
 * long as the versions show that nothing else wrote in between; ChannelCounter goes by the version
 * alone and measures when asked.
 */
#include "engine/effects/Paintable.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace {

/// 1 inside the hard middle, easing to 0 at the rim.
float Falloff(float distance, float hardness) {
    if (distance >= 1) return 0;
    // With a hardness of 1 these two returns cover all distances, so the division below never
    // meets a zero.
    if (distance <= hardness) return 1;
    const float t = (distance - hardness) / (1 - hardness);
    // At hardness 0.4 and distance 0.7, t is 0.5 and the weight 1 - 0.25 * 2 = 0.5.
    return 1 - t * t * (3 - 2 * t);
}

// Blends over a texel whose colour is not multiplied by its alpha, hence the division by the new
// alpha. White at weight 0.5 on a clear texel gives alpha 128 and stays full white, as what lies
// below weighs nothing.
void Lay(Color32& texel, Color32 color, float weight) {
    const float source = weight * float(color.a) / 255, below = float(texel.a) / 255;
    const float alpha = source + below * (1 - source);
    if (alpha <= 0) return;
    const auto mix = [&](uint8_t top, uint8_t under) {
        return uint8_t(std::lround((float(top) * source + float(under) * below * (1 - source)) / alpha));
    };
    texel = {mix(color.r, texel.r), mix(color.g, texel.g), mix(color.b, texel.b), uint8_t(std::lround(alpha * 255))};
}

// An alpha of 3 at weight 0.1 gives 2.7 and so 2; rounded to the nearest it would stay at 3 for
// good. The colour is left as it is.
void Rub(Color32& texel, float weight) {
    // Rounding down, so that repeated light dabs take the last of it too.
    texel.a = uint8_t(std::floor(float(texel.a) * (1 - weight)));
}

}  // namespace

uint8_t ChannelOf(Color32 color, TextureChannel channel) {
    switch (channel) {
        case TextureChannel::Red:
            return color.r;
        case TextureChannel::Green:
            return color.g;
        case TextureChannel::Blue:
            return color.b;
        case TextureChannel::Alpha:
            break;
    }
    return color.a;
}

const TexturePtr& PaintableTexture::Texture() {
    if (!_texture) {
        _texture = Source ? ::Texture::Create(Source->Width(), Source->Height()) : ::Texture::Create(1, 1);
        _texture->Filter = Source ? Source->Filter : TextureFilter::Linear;
        // Must follow the assignment to _texture: Clear calls Texture() again, which would
        // otherwise recurse without end.
        Clear();
    }
    return _texture;
}

void PaintableTexture::Clear() {
    const auto pixels = Texture()->Edit();
    if (Source) {
        // Needs a Source with as many pixels as the working copy, whose size is set once, when it
        // is made.
        std::ranges::copy(Source->Pixels(), pixels.begin());
    } else {
        std::ranges::fill(pixels, Color32(Colors::Clear));
    }
}

void PaintableTexture::SetMask(TexturePtr mask, TextureChannel channel) {
    Mask = std::move(mask);
    MaskChannel = channel;
}

Vec3 PaintableTexture::LocalPoint(Vec3 world) const {
    return Object().InverseTransformPoint(world);
}

bool PaintableTexture::Touches(Vec2 local, float radius) const {
    return std::abs(local.x) < Size.x / 2 + radius && std::abs(local.y) < Size.y / 2 + radius;
}

std::optional<Vec2> PaintableTexture::LocalHit(const Ray& ray) const {
    // The difference of two transformed points drops the object's position but keeps its rotation
    // and scale, so `along` counts in lengths of the ray's direction. From z = 2 with a direction
    // z of -0.5 it is 4.
    const Vec3 origin = LocalPoint(ray.origin), direction = LocalPoint(ray.origin + ray.direction) - origin;
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;
    const float along = -origin.z / direction.z;
    if (along < 0) return std::nullopt;
    return Vec2(origin + direction * along);
}

float PaintableTexture::MaskAt(int x, int y) const {
    if (!Mask) return 1;
    const ::Texture& painted = *_texture;
    // Takes the nearest mask texel by proportion: x = 10 on a picture 64 wide reads column 40 of a
    // mask 256 wide. It reads _texture directly, so Texture() must have run first, as it has in
    // Dab.
    const int mx = x * Mask->Width() / painted.Width(), my = y * Mask->Height() / painted.Height();
    return float(ChannelOf(Mask->Pixel(mx, my), MaskChannel)) / 255;
}

void PaintableTexture::Dab(Vec2 local, const Brush& brush) {
    ::Texture& texture = *Texture();
    const Vec2 texels = texture.Size();
    // On a picture of 200 by 100 texels and Size 0.4 by 0.2, the local point (0.1, 0) is texel
    // (150, 50), and a radius of 0.05 is 25 texels. The radius is kept per axis, so a dab is round
    // in local units even where texels are not square.
    const Vec2 centre = (local / Size + 0.5f) * texels, radius = brush.Radius / Size * texels;
    if (radius.x <= 0 || radius.y <= 0 || brush.Strength <= 0) return;

    const int left = std::max(int(std::floor(centre.x - radius.x)), 0);
    const int bottom = std::max(int(std::floor(centre.y - radius.y)), 0);
    const int right = std::min(int(std::ceil(centre.x + radius.x)), texture.Width());
    const int top = std::min(int(std::ceil(centre.y + radius.y)), texture.Height());
    // A dab wholly off the picture leaves before Edit, and Painted is not raised.
    if (left >= right || bottom >= top) return;

    const PixelRect area{left, bottom, right - left, top - bottom};
    // Read before Edit, because listeners compare it with the last version they knew.
    const uint64_t versionBefore = texture.Version();
    const auto pixels = texture.Edit(area);
    const float strength = std::min(brush.Strength, 1.f);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // Measures from the texel's middle, in radii, so the rim lies at 1 on both axes.
            const Vec2 offset = (Vec2(x, y) + 0.5f - centre) / radius;
            const float weight = Falloff(glm::length(offset), brush.Hardness) * strength * MaskAt(x, y);
            if (weight <= 0) continue;
            Color32& texel = pixels[size_t(y) * size_t(texture.Width()) + size_t(x)];
            if (brush.Mode == Brush::Blend::Erase) {
                Rub(texel, weight);
            } else {
                Lay(texel, brush.Color, weight);
            }
        }
    }
    Painted(area, versionBefore);
}

void PaintableTexture::Stroke(Vec2 from, Vec2 to, const Brush& brush) {
    // Radius 0.05 and spacing 0.3 give a step of 0.015. A stroke of 0.1 then takes 7 dabs, drawn
    // slightly closer together so that the last lands on `to`. The lower limit keeps a zero radius
    // or spacing from dividing by zero.
    const float length = glm::distance(from, to), step = std::max(brush.Radius * brush.Spacing, 1e-4f);
    // A tool that rests in place adds no paint.
    if (length <= 0) return;
    const int dabs = int(std::ceil(length / step));
    for (int i = 1; i <= dabs; ++i) Dab(Math::Lerp(from, to, float(i) / float(dabs)), brush);
}

// Leaves the trails alone, so a stroke under way goes on from its own last point.
void HitNearbyPainter::PaintOnce() {
    const Vec3 tip = Object().TransformPoint(Tip);
    for (const Ref<PaintableTexture>& target : Targets) {
        if (!target || !target->Object().ActiveInHierarchy()) continue;
        const Vec3 local = target->LocalPoint(tip);
        if (std::abs(local.z) <= Reach && target->Touches(local, Brush.Radius)) target->Dab(local, Brush);
    }
}

void HitNearbyPainter::OnLateUpdate() {
    if (!PaintWhileEnabled) return;
    const Vec3 tip = Object().TransformPoint(Tip);
    for (const Ref<PaintableTexture>& target : Targets) {
        auto trail = std::ranges::find(_trails, target, &Trail::target);
        const bool live = target && target->Object().ActiveInHierarchy();
        const Vec3 local = live ? target->LocalPoint(tip) : Vec3(0);
        if (!live || std::abs(local.z) > Reach || !target->Touches(local, Brush.Radius)) {
            // Forgetting the trail makes the next contact start with a fresh dab, not a line
            // across the gap.
            if (trail != _trails.end()) _trails.erase(trail);
            continue;
        }
        if (trail == _trails.end()) {
            target->Dab(local, Brush);
            _trails.push_back({target, local});
        } else {
            target->Stroke(trail->last, local, Brush);
            trail->last = local;
        }
    }
}

void PointerPainter::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the brush until it lifts; other presses are ignored meanwhile.
    if (_painting) return;
    _painting = true;
    _finger = event.pointerId;
    _last.reset();
    Began();
    // Lays the first dab through the drag path, which needs _painting and _finger set, and _last
    // empty so that no line is drawn from the previous press.
    OnDrag(event);
}

void PointerPainter::OnDrag(const PointerEvent& event) {
    if (!_painting || event.pointerId != _finger || !Target) return;
    const auto point = Under(event.position);
    // A ray that misses the plane keeps _last, so the stroke resumes from there once the finger is
    // back.
    if (!point) return;
    if (_last) {
        Target->Stroke(*_last, *point, Brush);
    } else {
        Target->Dab(*point, Brush);
    }
    _last = point;
    MoveTool(*point);
}

void PointerPainter::OnPointerUp(const PointerEvent& event) {
    if (!_painting || event.pointerId != _finger) return;
    _painting = false;
    _last.reset();
    Ended();
}

void PointerPainter::OnDisable() {
    // Raises Ended only if a press was under way, so it stays paired with Began.
    if (!std::exchange(_painting, false)) return;
    _last.reset();
    Ended();
}

std::optional<Vec2> PointerPainter::Under(Vec2 screen) const {
    const ::Camera* camera = Camera ? Camera.Get() : ::Camera::Main();
    if (!camera || !Target) return std::nullopt;
    return Target->LocalHit(camera->ScreenPointToRay(screen));
}

void PointerPainter::MoveTool(Vec2 local) {
    if (Tool) Tool->SetPosition(Target->Object().TransformPoint({local, -ToolLift}));
}

bool ChangeCounter::Differs(int x, int y) const {
    const ::Texture& texture = *Target->Texture();
    const ::Texture* reference = Reference ? Reference.get() : Target->Source.get();
    const Color32 now = texture.Pixels()[size_t(y) * size_t(texture.Width()) + size_t(x)];
    const Color32 was = reference ? reference->Pixel(x, y) : Color32(Colors::Clear);
    // As they look: clear is clear whatever colour it is of.
    const auto strays = [&](uint8_t a, uint8_t b, bool byAlpha) {
        // Colours are scaled by alpha first. With a tolerance of 8, white at alpha 5 over a clear
        // reference counts as unchanged (5 against 0), and at alpha 10 as changed.
        const int seen = byAlpha ? a * now.a / 255 : a, seenWas = byAlpha ? b * was.a / 255 : b;
        return std::abs(seen - seenWas) > Tolerance;
    };
    return strays(now.r, was.r, true) || strays(now.g, was.g, true) || strays(now.b, was.b, true) ||
           strays(now.a, was.a, false);
}

void ChangeCounter::Recount() {
    if (!Target) return;
    // Comes first because moving to a new target sets _lostTrack, which the full count below
    // settles.
    Listen();
    const ::Texture& texture = *Target->Texture();
    _changed.assign(texture.Pixels().size(), 0);
    int changed = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const bool differs = Differs(x, y);
            _changed[size_t(y) * size_t(texture.Width()) + size_t(x)] = differs;
            changed += differs;
        }
    }
    _counted = true;
    _lostTrack = false;
    _dirty = {};
    _countedVersion = _knownVersion = texture.Version();
    Publish(changed);
}

void ChangeCounter::Listen() {
    if (_heard == Target) return;
    if (_heard) _heard->Painted.Remove(this, &ChangeCounter::Heard);
    Target->Painted.Add(this, &ChangeCounter::Heard);
    _heard = Target;
    // Changes made to the new target before this went unheard, so the next count has to be a full
    // one.
    _lostTrack = true;
}

void ChangeCounter::Heard(PixelRect area, uint64_t versionBefore) {
    // If a dab left the version at 6 and the next reports 7 as the one before it, something else
    // wrote in between and _dirty no longer covers all changes.
    if (versionBefore != _knownVersion) _lostTrack = true;
    _knownVersion = Target->Texture()->Version();
    if (_dirty.Empty()) {
        _dirty = area;
        return;
    }
    // Grows _dirty to the rectangle around both areas: x 10 to 15 and x 30 to 35 become x 10 to
    // 35. Unchanged texels inside cost time but do not upset the count.
    const int left = std::min(_dirty.x, area.x), bottom = std::min(_dirty.y, area.y);
    const int right = std::max(_dirty.x + _dirty.width, area.x + area.width);
    const int top = std::max(_dirty.y + _dirty.height, area.y + area.height);
    _dirty = {left, bottom, right - left, top - bottom};
}

void ChangeCounter::OnLateUpdate() {
    if (!Target) return;
    Listen();
    const ::Texture& texture = *Target->Texture();
    if (_counted && texture.Version() == _countedVersion) return;
    // Adjusting the old count is right only if dabs alone account for the new version.
    if (!_counted || _lostTrack || texture.Version() != _knownVersion) return Recount();

    // Only what the dabs since the last count touched.
    int changed = _count;
    for (int y = _dirty.y; y < _dirty.y + _dirty.height; ++y) {
        for (int x = _dirty.x; x < _dirty.x + _dirty.width; ++x) {
            uint8_t& was = _changed[size_t(y) * size_t(texture.Width()) + size_t(x)];
            const uint8_t differs = Differs(x, y);
            // Adds 1 for a texel that now differs, takes 1 for one that no longer does, and adds 0
            // otherwise, however many dabs overlapped there.
            changed += int(differs) - int(was);
            was = differs;
        }
    }
    _dirty = {};
    _countedVersion = texture.Version();
    Publish(changed);
}

void ChangeCounter::Publish(int count) {
    // The new count is stored before Updated is raised, so a listener that reads count() gets it.
    if (std::exchange(_count, count) != count) Updated(count);
}

float ChannelCounter::Ratio(TextureChannel channel) const {
    Refresh();
    return _ratios[size_t(channel)];
}

// Sums the whole picture again only when the texture or its version has changed. Two texels of
// alpha 255 and 0 give 255 / 510 = 0.5. Without a target the last ratios stand, 0 at first.
void ChannelCounter::Refresh() const {
    if (!Target) return;
    const ::Texture& texture = *Target->Texture();
    if (_measured == &texture && _version == texture.Version()) return;
    std::array<uint64_t, 4> sums{};
    for (const Color32 texel : texture.Pixels()) {
        sums[0] += texel.r;
        sums[1] += texel.g;
        sums[2] += texel.b;
        sums[3] += texel.a;
    }
    const double full = 255.0 * double(texture.Pixels().size());
    for (size_t i = 0; i < 4; ++i) _ratios[i] = float(double(sums[i]) / full);
    _measured = &texture;
    _version = texture.Version();
}
