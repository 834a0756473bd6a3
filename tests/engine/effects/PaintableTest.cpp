/*
 * Checks painting on textures, from single dabs up to painters driven by a tool or a finger, and
 * the counters that measure the result. The tests share one small square surface and one brush, so
 * world positions turn into texels by simple sums: a position p lies at texel (p + 0.5) * 100, and
 * -0.4 is texel 10. Painters and counters do their work in a frame, so those tests run one after
 * each change, whereas dabs and strokes made directly show at once.
 */
#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/effects/Paintable.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

namespace {

/// A 100 by 100 texel picture over a square of 1 by 1 at the origin, clear unless given a colour.
PaintableTexture& Surface(Color32 fill = Colors::Clear) {
    GameObject& object = GameObject::Create("Surface");
    return object.Add<PaintableTexture>(Texture::Create(100, 100, fill), Vec2(1));
}

// On the test surface the radius is 5 texels, and a hardness of 0.5 leaves the inner half at full
// strength.
const Brush Pen{.Color = Colors::White, .Radius = 0.05f, .Hardness = 0.5f, .Strength = 1};

// The limit of 10 equals the tolerance given to the change counter below, so the two counts can be
// compared.
int TexelsNotClear(PaintableTexture& surface) {
    return int(std::ranges::count_if(surface.Texture()->Pixels(), [](Color32 texel) { return texel.a > 10; }));
}

uint8_t AlphaAt(PaintableTexture& surface, int x, int y) {
    return surface.Texture()->Pixel(x, y).a;
}

TEST(Paintable, StrokeIsContinuousSoftEdgedAndLeavesTheSourceAlone) {
    PaintableTexture& surface = Surface();
    surface.Dab({-0.4f, 0}, Pen);
    surface.Stroke({-0.4f, 0}, {0.4f, 0}, Pen);

    // Along the line, without gaps: x from 10 to 90 on row 50.
    for (int x = 10; x <= 90; ++x) EXPECT_EQ(AlphaAt(surface, x, 50), 255) << x;
    // Its edge fades: full in the middle, partial towards the rim, nothing past it.
    EXPECT_EQ(AlphaAt(surface, 50, 51), 255);
    // Row 53 is 3 texels from the line, between the solid inner 2.5 and the rim at 5, so it is
    // partly covered. Row 56 lies outside.
    const uint8_t rim = AlphaAt(surface, 50, 53);
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 255);
    EXPECT_EQ(AlphaAt(surface, 50, 56), 0);
    EXPECT_EQ(AlphaAt(surface, 95, 50), 0);
    // The paint goes into the surface's own texture. The source stays clear, and Clear below
    // brings the surface back to it.
    EXPECT_EQ(surface.Source->Pixel(50, 50).a, 0);

    surface.Clear();
    EXPECT_EQ(AlphaAt(surface, 50, 50), 0);
}

TEST(Paintable, PaintOverClearTakesTheBrushColourAndEraseTakesAlphaAway) {
    PaintableTexture& surface = Surface();
    surface.Dab({0, 0}, {.Color = Color32(255, 0, 0, 255), .Radius = 0.1f, .Strength = 0.5f});
    const Color32 half = surface.Texture()->Pixel(50, 50);
    // Half strength gives 0.5 * 255, rounded to 128, in alpha alone. The red stays full and is not
    // darkened by the clear texel beneath.
    EXPECT_EQ(half, Color32(255, 0, 0, 128));

    PaintableTexture& cover = Surface(Colors::White);
    const Brush rub{.Mode = Brush::Blend::Erase, .Radius = 0.1f, .Strength = 0.5f};
    cover.Dab({0, 0}, rub);
    EXPECT_EQ(AlphaAt(cover, 50, 50), 127);
    // Each pass takes away half of what is left, so twelve more bring 127 below 1, and it must
    // come to rest at exactly 0.
    for (int i = 0; i < 12; ++i) cover.Dab({0, 0}, rub);
    EXPECT_EQ(AlphaAt(cover, 50, 50), 0);
    // Erasing touches alpha alone: the colour is still there under a fully clear texel.
    EXPECT_EQ(cover.Texture()->Pixel(50, 50).r, 255);
}

TEST(Paintable, MaskChannelDecidesWherePaintTakes) {
    PaintableTexture& surface = Surface();
    // Red on the left half, green on the right.
    const TexturePtr mask = Texture::Create(10, 10, Color32(0, 255, 0, 255));
    // The mask is coarser than the surface: each of its texels covers 10 by 10 of the surface's,
    // so five red columns cover x from 0 to 49.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 5; ++x) mask->SetPixel(x, y, Color32(255, 0, 0, 255));
    }
    surface.SetMask(mask, TextureChannel::Red);
    surface.Stroke({-0.45f, 0}, {0.45f, 0}, Pen);
    EXPECT_EQ(AlphaAt(surface, 20, 50), 255);
    EXPECT_EQ(AlphaAt(surface, 80, 50), 0);

    // The first stroke's paint has to go, or the left half would still be opaque when the green
    // channel is tested.
    surface.Clear();
    surface.SetMask(mask, TextureChannel::Green);
    surface.Stroke({-0.45f, 0}, {0.45f, 0}, Pen);
    EXPECT_EQ(AlphaAt(surface, 20, 50), 0);
    EXPECT_EQ(AlphaAt(surface, 80, 50), 255);
}

TEST(Paintable, CountersMeasureWhatWasPainted) {
    PaintableTexture& surface = Surface(Colors::White);
    auto& changes = surface.Object().Add<ChangeCounter>();
    changes.Target = surface;
    changes.Tolerance = 10;
    auto& channels = surface.Object().Add<ChannelCounter>();
    channels.Target = surface;
    std::vector<int> heard;
    changes.Updated.Add([&](int count) { heard.push_back(count); });

    Frame::Run();
    // Nothing differs from the start yet. Updated stays silent about this zero, as the list of
    // heard counts further down shows.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FLOAT_EQ(channels.RatioA(), 1);

    // Ten texels rubbed out entirely, and one only a little, below the tolerance.
    for (int x = 0; x < 10; ++x) surface.Texture()->SetPixel(x, 0, Color32(255, 255, 255, 0));
    surface.Texture()->SetPixel(20, 20, Color32(255, 255, 255, 250));
    Frame::Run();
    EXPECT_EQ(changes.count(), 10);
    // The alpha lost is 10 * 255 from the cleared texels and 5 from the last one, 2555 out of 255
    // * 10000.
    EXPECT_NEAR(channels.RatioA(), 1 - (10 * 255 + 5) / (255.f * 10000), 1e-6f);

    // Disabled, the change counter keeps its count until asked.
    changes.SetEnabled(false);
    // Alpha is unchanged here, but white has become black, and a change of colour counts too.
    surface.Texture()->SetPixel(50, 50, Color32(0, 0, 0, 255));
    Frame::Run();
    EXPECT_EQ(changes.count(), 10);
    changes.Recount();
    EXPECT_EQ(changes.count(), 11);
    // Counts are announced when they change, by a frame or by Recount. The frame run while
    // disabled adds nothing.
    EXPECT_EQ(heard, (std::vector<int>{10, 11}));
    changes.SetEnabled(true);

    // Brushed on, only the dabs' texels are counted again, and to the same count as all of them.
    const Brush rub{.Mode = Brush::Blend::Erase, .Radius = 0.08f, .Strength = 0.3f};
    for (int i = 0; i < 5; ++i) {
        // The strokes tilt differently and cross near the middle, so many texels are brushed more
        // than once. A partial count that added such a texel twice would drift from the full one.
        surface.Stroke({-0.4f, -0.3f + 0.1f * float(i)}, {0.4f, 0.2f - 0.1f * float(i)}, rub);
        Frame::Run();
    }
    const int brushed = changes.count();
    EXPECT_GT(brushed, 11);
    // Counts the whole picture afresh, as a check on the sum of the partial counts.
    changes.Recount();
    EXPECT_EQ(changes.count(), brushed);
    changes.SetEnabled(true);

    // Against a reference of its own: everything that is not clear has changed.
    changes.Reference = Texture::Create(100, 100, Colors::Clear);
    changes.Recount();
    EXPECT_EQ(changes.count(), TexelsNotClear(surface));
}

TEST(Paintable, HitNearbyPainterStrokesWithinReachWhileEnabledAndOnceOnRequest) {
    PaintableTexture& surface = Surface();
    GameObject& tool = GameObject::Create("Tool");
    auto& painter = tool.Add<HitNearbyPainter>();
    painter.Brush = Pen;
    painter.Targets = {surface};
    painter.Reach = 0.1f;

    // 0.05 in front of the surface is within the reach of 0.1. The first frame begins the stroke
    // and the second draws it on to the new position.
    tool.SetPosition({-0.3f, 0, 0.05f});
    Frame::Run();
    tool.SetPosition({0.3f, 0, 0.05f});
    Frame::Run();
    for (int x = 20; x <= 80; ++x) EXPECT_EQ(AlphaAt(surface, x, 50), 255) << x;

    // Beyond reach it paints nothing, and coming back starts a new stroke.
    tool.SetPosition({0.3f, 0.3f, 0.5f});
    Frame::Run();
    tool.SetPosition({-0.3f, 0.3f, 0});
    Frame::Run();
    // Halfway along row 80 there is no paint, so the return was not joined to the place where the
    // tool went out of reach.
    EXPECT_EQ(AlphaAt(surface, 50, 80), 0);
    EXPECT_EQ(AlphaAt(surface, 20, 80), 255);

    painter.SetEnabled(false);
    tool.SetPosition({0.3f, -0.3f, 0});
    Frame::Run();
    EXPECT_EQ(AlphaAt(surface, 80, 20), 0);
    // Works while the painter is disabled, and paints at the tool's present place, texel (80, 20).
    painter.PaintOnce();
    EXPECT_EQ(AlphaAt(surface, 80, 20), 255);
}

TEST(Paintable, PointerPainterPaintsUnderTheFingerAndBringsTheTool) {
    GameObject& eye = GameObject::Create("Camera").SetPosition({0, 0, -2});
    auto& camera = eye.Add<Camera>();
    camera.TakesTouches = true;
    PaintableTexture& surface = Surface();
    // Gives the finger something to land on, matching the square and almost flat.
    surface.Object().Add<BoxCollider>(Vec3(1, 1, 0.01f));
    auto& painter = surface.Object().Add<PointerPainter>();
    painter.Target = surface;
    painter.Brush = Pen;
    painter.Tool = GameObject::Create("Tool");
    int began = 0, ended = 0;
    painter.Began.Add([&] { ++began; });
    painter.Ended.Add([&] { ++ended; });

    // Positions are chosen on the surface and turned into screen points by the camera, so the test
    // does not depend on the screen's size.
    const auto screen = [&](Vec3 world) { return Vec2(camera.WorldToScreenPoint(world)); };
    Input::Press(0, screen({-0.3f, 0, 0}));
    Frame::Run();
    EXPECT_TRUE(painter.IsPainting());
    for (const float x : {-0.1f, 0.1f, 0.3f}) {
        Input::Move(0, screen({x, 0, 0}));
        Frame::Run();
    }
    // The tool ends above the last point painted, lifted by ToolLift along -z, which is towards
    // the camera.
    EXPECT_NEAR(glm::distance(painter.Tool->Position(), Vec3(0.3f, 0, -painter.ToolLift)), 0, 1e-3f);
    Input::Release(0, screen({0.3f, 0, 0}));
    Frame::Run();

    // The finger was seen at four places only, and the texels between them must be filled in too.
    for (int x = 20; x <= 80; ++x) EXPECT_EQ(AlphaAt(surface, x, 50), 255) << x;
    EXPECT_EQ(AlphaAt(surface, 50, 80), 0);
    // The moves in between belong to the one stroke and raise neither event again.
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(painter.IsPainting());
}

}  // namespace
