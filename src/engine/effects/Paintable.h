#pragma once

#include <array>
#include <optional>

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

/// Painting on pictures, done on the CPU so that what the counters report is exact with or without a renderer.
///
/// A `PaintableTexture` lies flat in its object's x-y plane, centred on it, and keeps a working copy of its picture
/// for something to show (a sprite renderer, say). Brushes lay soft round dabs on it, close enough along a stroke
/// to read as one line. `HitNearbyPainter` paints where its object is, `PointerPainter` under a finger;
/// `ChangeCounter` and `ChannelCounter` measure the result.
///
///     auto& cover = card.Add<PaintableTexture>(coverPicture, Vec2{0.4f, 0.2f});
///     card.Add<SpriteRenderer>(Sprite::Create(cover.Texture()), Vec2{0.4f, 0.2f});
///     auto& left = card.Add<ChannelCounter>();
///     left.Target = cover;  // left.RatioA() falls from 1 as the cover is rubbed off

enum class TextureChannel { Red, Green, Blue, Alpha };

/// One channel of a colour, 0 to 255.
uint8_t ChannelOf(Color32 color, TextureChannel channel);

struct Brush {
    enum class Blend {
        /// Lays `Color` over what is there.
        Paint,
        /// Takes the alpha away.
        Erase,
    };

    Blend Mode = Blend::Paint;
    Color32 Color = Colors::White;
    /// In the surface's local units.
    float Radius = 0.05f;
    /// The share of the radius that gets the full strength; beyond it the dab fades out smoothly.
    float Hardness = 0.4f;
    /// What one dab gives at its full-strength middle, 0 to 1.
    float Strength = 0.6f;
    /// Between the dabs of a stroke, as a share of the radius.
    float Spacing = 0.3f;
};

class PaintableTexture : public Component {
public:
    /// The picture it starts from, which is never painted itself.
    TexturePtr Source;
    /// In local units.
    Vec2 Size{1, 1};
    /// Where paint takes, by one channel of this picture laid over the same area: 255 fully, 0 not at all. None
    /// lets it take everywhere.
    TexturePtr Mask;
    TextureChannel MaskChannel = TextureChannel::Alpha;

    PaintableTexture() = default;
    PaintableTexture(TexturePtr source, Vec2 size) : Source(std::move(source)), Size(size) {}

    /// The working copy that brushes paint on, made from `Source` when first asked for. Show this one.
    const TexturePtr& Texture();
    /// Back to `Source`.
    void Clear();
    void SetMask(TexturePtr mask, TextureChannel channel);

    /// A world point in local units, with z its distance from the plane along the object's forward axis.
    Vec3 LocalPoint(Vec3 world) const;
    /// Whether a dab of that radius at the local point would touch the picture.
    bool Touches(Vec2 local, float radius) const;
    /// Where the ray meets the plane, in local units; none when it runs along the plane or away from it.
    std::optional<Vec2> LocalHit(const Ray& ray) const;

    void Dab(Vec2 local, const Brush& brush);
    /// Dabs from one point to the other, the first point excluded: it was dabbed when the stroke got there.
    void Stroke(Vec2 from, Vec2 to, const Brush& brush);

    /// After each dab: the texels it touched, and the texture's version before it, so that a listener can tell
    /// whether anything else changed the picture in between.
    Event<PixelRect, uint64_t> Painted;

private:
    float MaskAt(int x, int y) const;

    TexturePtr _texture;
};

/// Paints the surfaces near its object while it is enabled, stroking from where it was in the last frame, and once at
/// once on request. It paints after the frame's updates, so a tool moved in an update paints where it has got to.
class HitNearbyPainter : public Component {
public:
    ::Brush Brush;
    std::vector<Ref<PaintableTexture>> Targets;
    /// How far from a surface's plane, either side, it still paints.
    float Reach = 0.25f;
    /// Off: enabling it only arms it, and it paints when asked to.
    bool PaintWhileEnabled = true;
    /// The point that paints, in local units of its object.
    Vec3 Tip{0};

    /// One dab on every target within reach, enabled or not.
    void PaintOnce();

protected:
    void OnLateUpdate() override;
    void OnDisable() override { _trails.clear(); }

private:
    struct Trail {
        Ref<PaintableTexture> target;
        Vec2 last;
    };

    std::vector<Trail> _trails;
};

/// Paints its target under a finger pressed on its object's collider or graphic, and moves a tool there to show who
/// is doing it. Drags follow the press, so a finger that slips off the collider keeps painting.
class PointerPainter : public Component, public PointerHandler, public DragHandler {
public:
    ::Brush Brush;
    Ref<PaintableTexture> Target;
    /// Casts the rays; none takes the main camera.
    Ref<::Camera> Camera;
    /// Put where the finger paints, that far in front of the surface (along its -z); may be null.
    Ref<GameObject> Tool;
    float ToolLift = 0.02f;
    /// Raised on a press and a release of the painting finger.
    Event<> Began, Ended;

    bool IsPainting() const { return _painting; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    std::optional<Vec2> Under(Vec2 screen) const;
    void MoveTool(Vec2 local);

    bool _painting = false;
    int _finger = -1;
    std::optional<Vec2> _last;
};

/// Counts the texels of its target that differ from a reference, whenever the target has changed and the counter is
/// enabled. Disabled, it keeps its last count.
class ChangeCounter : public Component {
public:
    Ref<PaintableTexture> Target;
    /// What unchanged looks like, of the target's size; none compares with the target's `Source`.
    TexturePtr Reference;
    /// How far any channel may stray, in bytes and as seen (colour times alpha), before a texel counts as changed.
    /// Set these two before the first count, or `Recount` after changing them.
    int Tolerance = 8;
    /// With the new count, when it has changed.
    Event<int> Updated;

    /// 0 until the first count.
    int count() const { return _count; }
    /// Counts every texel now, enabled or not.
    void Recount();

protected:
    void OnLateUpdate() override;

private:
    bool Differs(int x, int y) const;
    void Listen();
    void Heard(PixelRect area, uint64_t versionBefore);
    void Publish(int count);

    int _count = 0;
    bool _counted = false;
    /// One per texel: whether it was counted as changed. Only the texels that dabs touched are counted again.
    std::vector<uint8_t> _changed;
    uint64_t _countedVersion = 0, _knownVersion = 0;
    PixelRect _dirty;
    bool _lostTrack = true;
    Ref<PaintableTexture> _heard;
};

/// The mean of each channel of its target, from 0 to 1, as of now.
class ChannelCounter : public Component {
public:
    Ref<PaintableTexture> Target;

    float RatioR() const { return Ratio(TextureChannel::Red); }
    float RatioG() const { return Ratio(TextureChannel::Green); }
    float RatioB() const { return Ratio(TextureChannel::Blue); }
    /// Falls as paint is erased.
    float RatioA() const { return Ratio(TextureChannel::Alpha); }
    float Ratio(TextureChannel channel) const;

private:
    void Refresh() const;

    mutable std::array<float, 4> _ratios{};
    mutable uint64_t _version = 0;
    mutable const ::Texture* _measured = nullptr;
};
