#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rope.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "host/Window.h"
#include "host/gl/GpuCache.h"

namespace {

int Brightness(Color32 pixel) {
    return pixel.r + pixel.g + pixel.b;
}

}  // namespace

/// A red crate on a grey floor under the sun, a rope, a line of text and a button, drawn with no display through the
/// window's own code path. The picture is kept in the build folder as lit-scene.png.
TEST(Picture, LitShadowedSceneWithTextAndButtonDrawsWithoutADisplay) {
    host::Window window({.offscreen = true});

    Camera& camera = GameObject::Create("Camera").SetPosition({0, 4, -7}).Add<Camera>();
    camera.Object().LookAt({0, 0.5f, 0});
    RenderSettings::Skybox = Material::Sky(Color::Hex(0x3a7bd5), Color::Hex(0xdff4ff), Color::Hex(0xffe3d1));
    Light& sun = GameObject::Create("Sun").SetEuler({50, 60, 0}).Add<Light>();
    RenderSettings::Sun = &sun;
    GameObject::Create("Floor").Add<MeshRenderer>(
        MeshBuilder().Box({{0, -0.05f, 0}}, {12, 0.1f, 12}, Color::Hex(0xb0b0b0)).Build());
    GameObject::Create("Crate").Add<MeshRenderer>(
        MeshBuilder().Box({{0, 0.75f, 0}}, Vec3(1.5f), Color::Hex(0xd03030)).Build());

    GameObject& beam = GameObject::Create("Beam").SetPosition({-1.3f, 3.2f, -2});
    Rope& rope = GameObject::Create("Rope").Add<Rope>();
    rope.Thickness = 0.08f;
    rope.Tint = Color::Hex(0x8a5a2b);
    rope.Object().Child("Knot").Add<RopeAttachment>().Target = &beam;

    GameObject& canvas = Canvas::Create(GameObject::Create("Interface"), "Canvas").Object();
    Text& title = Text::Create(canvas, "Title", "Who is the father?", 90, Color::Hex(0x201030))
                      .At(Anchors::Top, {0, -200})
                      .Sized({1000, 160});
    bool clicked = false;
    Button& button = Button::Create(canvas, "Go", nullptr, Color::Hex(0x20c040))
                         .At(Anchors::Bottom, {0, 300})
                         .Sized({500, 180})
                         .OnClick([&] { clicked = true; });
    Frame::RunFor(0.2);
    window.Screenshot("lit-scene.png");
    const TexturePtr picture = window.Capture();
    ASSERT_EQ(picture->Size(), Vec2(540, 960));
    // Screen pixels are twice the picture's; both count from the bottom left.
    const auto at = [&](Vec2 screen) { return picture->Pixel(int(screen.x / 2), int(screen.y / 2)); };
    const auto seen = [&](Vec3 world) { return at(Vec2(camera.WorldToScreenPoint(world))); };

    // The sky above the horizon, and the crate's lit top.
    EXPECT_GT(at({540, 1850}).b, at({540, 1850}).r);
    const Color32 top = seen({0, 1.5f, 0});
    EXPECT_GT(top.r, 150);
    EXPECT_LT(top.g, top.r / 2);

    // Where the sun's ray past the middle of the crate's top meets the floor lies in shadow; its mirror image does not.
    const Vec3 toward = sun.Object().Forward();
    const Vec3 corner{0, 1.5f, 0}, shade = corner - toward * (corner.y / toward.y);
    const Vec3 lit{-shade.x, 0, shade.z};
    EXPECT_LT(Brightness(seen(shade)), Brightness(seen(lit)) * 3 / 4)
        << Brightness(seen(shade)) << " in the shadow, " << Brightness(seen(lit)) << " in the sun";
    EXPECT_GT(Brightness(seen(lit)), 450);

    // The rope hangs straight down from the beam, in its own brown.
    const Color32 hemp = seen({-1.3f, 2.2f, -2});
    EXPECT_GT(hemp.r, hemp.g);
    EXPECT_GT(hemp.g, hemp.b);
    EXPECT_GT(hemp.r, hemp.b + 50);

    // The title is dark ink on the scene, inside its own rectangle.
    const Rect box = title.ScreenRect();
    int ink = 0, outside = 0;
    for (float y = box.y - 40; y < box.y + box.height + 40; y += 2) {
        for (float x = 0; x < 1080; x += 2) {
            if (Brightness(at({x, y})) >= 150) continue;
            (box.Contains({x, y}) ? ink : outside) += 1;
        }
    }
    EXPECT_GT(ink, 1500);
    EXPECT_EQ(outside, 0);

    // The button shows its green, and takes a tap.
    const Vec2 middle = button.ScreenCenter();
    const Color32 face = at(middle);
    EXPECT_GT(face.g, 150);
    EXPECT_LT(face.r, 80);
    Input::Press(0, middle);
    Input::Release(0, middle);
    Frame::RunFor(0.1);
    EXPECT_TRUE(clicked);
}

/// A particle and a sprite show a picture the way it was painted, as a camera that is not turned sees them: red at
/// the top left, blue everywhere else.
TEST(Picture, ParticlesAndSpritesShowTheirPicturesTheRightWayRound) {
    host::Window window({.offscreen = true});
    Camera& camera = GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Colors::Black;
    const SpritePtr picture = Painter(64, 64)
                                  .Rectangle({0, 0, 64, 64}, Color::Hex(0x0000ff))
                                  .Rectangle({0, 0, 32, 32}, Color::Hex(0xff0000))
                                  .ToSprite();

    ParticleSystem& particles = GameObject::Create("Particles").SetPosition({-1, 0, 0}).Add<ParticleSystem>();
    particles.Sprites = {picture};
    particles.Rate = 0;
    particles.StartSpeed = 0;
    particles.StartSize = 1.5f;
    particles.StartLifetime = 100;
    particles.Radius = 0;
    particles.Emit(1);
    GameObject::Create("Sprite").SetPosition({1, 0, 0}).Add<SpriteRenderer>(picture, Vec2(1.5f));
    Frame::RunFor(0.1);

    const TexturePtr shot = window.Capture();
    const auto at = [&](float x, float y) {
        const Vec2 screen(camera.WorldToScreenPoint({x, y, 0}));
        return shot->Pixel(int(screen.x * float(shot->Width()) / Screen::Size().x),
                           int(screen.y * float(shot->Height()) / Screen::Size().y));
    };
    for (const float middle : {-1.f, 1.f}) {
        const Color32 topLeft = at(middle - 0.4f, 0.4f), topRight = at(middle + 0.4f, 0.4f);
        const Color32 bottomLeft = at(middle - 0.4f, -0.4f);
        EXPECT_GT(topLeft.r, 150) << "at " << middle;
        EXPECT_LT(topLeft.b, 80) << "at " << middle;
        for (const Color32 blue : {topRight, bottomLeft}) {
            EXPECT_GT(blue.b, 150) << "at " << middle;
            EXPECT_LT(blue.r, 80) << "at " << middle;
        }
    }
}

// Painted pictures are mipmapped; drawn small, they take their colours from the smaller levels.
TEST(Picture, PaintedPicturesKeepTheirColoursWhenDrawnSmall) {
    host::Window window({.offscreen = true});
    Camera& camera = GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Colors::Black;
    const SpritePtr picture = Painter(300, 300)
                                  .Rectangle({0, 0, 150, 150}, Color::Hex(0xff0000))
                                  .Rectangle({150, 0, 150, 150}, Color::Hex(0x0000ff))
                                  .Rectangle({0, 150, 150, 150}, Color::Hex(0x0000ff))
                                  .Rectangle({150, 150, 150, 150}, Color::Hex(0x00ff00, 0.5f))
                                  .ToSprite();
    const float size = 0.15f;
    GameObject::Create("Sprite").Add<SpriteRenderer>(picture, Vec2(size));
    Frame::RunFor(0.1);

    const TexturePtr shot = window.Capture();
    const auto at = [&](float x, float y) {
        const Vec2 screen(camera.WorldToScreenPoint({x * size, y * size, 0}));
        return shot->Pixel(int(screen.x * float(shot->Width()) / Screen::Size().x),
                           int(screen.y * float(shot->Height()) / Screen::Size().y));
    };
    const float drawn = (camera.WorldToScreenPoint({0, size, 0}).y - camera.WorldToScreenPoint({0, 0, 0}).y) *
                        float(shot->Height()) / Screen::Size().y;
    ASSERT_LT(drawn, 75.f) << "the picture must be drawn at under a quarter of its size";
    const Color32 topLeft = at(-0.25f, 0.25f), topRight = at(0.25f, 0.25f), bottomRight = at(0.25f, -0.25f);
    EXPECT_GT(topLeft.r, 200);
    EXPECT_LT(topLeft.b, 50);
    EXPECT_GT(topRight.b, 200);
    EXPECT_LT(topRight.r, 50);
    // Half green over black, not over white or a dark fringe.
    EXPECT_NEAR(bottomRight.g, 128, 30);
    EXPECT_LT(bottomRight.r + bottomRight.b, 40);
}

// A level's pictures live on in function statics; the renderer lets its copies go once they are not drawn, and makes
// them again when they come back.
TEST(Picture, CopiesOfWhatIsNoLongerDrawnAreFreedAndMadeAgainWhenNeeded) {
    host::Window window({.offscreen = true});
    host::GpuCache cache;
    const TexturePtr kept = Texture::Create(4, 4), idle = Texture::Create(4, 4);
    cache.Bind(*kept);
    cache.Bind(*idle);
    for (int64_t frame = 0; frame <= host::GpuCache::IdleFrames; ++frame) {
        Frame::Run();
        cache.Bind(*kept);
        cache.DropDead();
    }
    EXPECT_EQ(cache.TextureCount(), 1u);
    cache.Bind(*idle);
    EXPECT_EQ(cache.TextureCount(), 2u);

    // Through the window's own renderer: a sprite hidden for longer than that shows its picture when it is back.
    Camera& camera = GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Colors::Black;
    const SpritePtr red = Painter(8, 8).Rectangle({0, 0, 8, 8}, Color::Hex(0xff0000)).ToSprite();
    GameObject& sprite = GameObject::Create("Sprite");
    sprite.Add<SpriteRenderer>(red, Vec2(1));
    const auto middle = [&] {
        const TexturePtr shot = window.Capture();
        return shot->Pixel(shot->Width() / 2, shot->Height() / 2);
    };
    EXPECT_GT(middle().r, 200);
    sprite.SetActive(false);
    for (int64_t frame = 0; frame <= host::GpuCache::IdleFrames; ++frame) Frame::Run();
    EXPECT_LT(middle().r, 50);
    sprite.SetActive(true);
    Frame::Run();
    EXPECT_GT(middle().r, 200);
}
