#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "host/Window.h"

namespace {

constexpr int Red = Layers::FirstFree, Green = Layers::FirstFree + 1;

/// A flat, unlit square facing the cameras, which look along z from the origin.
GameObject& Square(const char* name, Color color, int layer, float z = 5) {
    GameObject& square = GameObject::Create(name).SetPosition({0, 0, z}).SetLayer(layer);
    square.Add<MeshRenderer>(MeshBuilder().Quad({}, Vec2(20), color).Build(), Material{.Unlit = true}.Share());
    return square;
}

bool Near(Color32 pixel, Color32 expected) {
    return std::abs(pixel.r - expected.r) + std::abs(pixel.g - expected.g) + std::abs(pixel.b - expected.b) < 24;
}

MATCHER_P(Shows, expected, "") {
    *result_listener << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b);
    return Near(arg, expected);
}

}  // namespace

TEST(Cameras, DrawByDepthThroughTheirMasksAndIntoTextures) {
    host::Window window({.offscreen = true});
    RenderSettings::Skybox = nullptr;
    Square("Red", Color::Hex(0xff0000), Red);
    Square("Green", Color::Hex(0x00ff00), Green);

    // Drawn last, over the right half: only the green square, over what the first drew.
    Camera& front = GameObject::Create("Front").Add<Camera>();
    front.Depth = 1;
    front.Viewport = {0.5f, 0, 0.5f, 1};
    front.CullingMask = Layers::Mask(Green);
    front.ClearFlags = CameraClearFlags::Depth;
    Camera& back = GameObject::Create("Back").Add<Camera>();
    back.CullingMask = Layers::Mask(Red);
    back.ClearFlags = CameraClearFlags::SolidColor;
    back.BackgroundColor = Color::Hex(0x0000ff);
    // One that draws into a texture and sees nothing: only its background.
    Camera& mirror = GameObject::Create("Mirror").Add<Camera>();
    mirror.Depth = 2;
    mirror.CullingMask = 0;
    mirror.BackgroundColor = Color::Hex(0xffff00);
    mirror.ClearFlags = CameraClearFlags::SolidColor;
    mirror.TargetTexture = RenderTexture::Create(64, 32);

    EXPECT_EQ(Camera::Main(), &back);
    Frame::Run();
    TexturePtr picture = window.Capture();
    EXPECT_THAT(picture->Pixel(100, 480), Shows(Color32(Color::Hex(0xff0000))));
    EXPECT_THAT(picture->Pixel(440, 480), Shows(Color32(Color::Hex(0x00ff00))));
    const TexturePtr mirrored = mirror.TargetTexture->ReadBack();
    ASSERT_EQ(mirrored->Size(), Vec2(64, 32));
    EXPECT_THAT(mirrored->Pixel(10, 10), Shows(Color32(Color::Hex(0xffff00))));

    // A snapshot from the back camera sees the red square alone, at the size asked for.
    const TexturePtr snapshot = back.Snapshot(30, 40);
    ASSERT_EQ(snapshot->Size(), Vec2(30, 40));
    EXPECT_THAT(snapshot->Pixel(15, 20), Shows(Color32(Color::Hex(0xff0000))));

    // The red square moved far into the fog shows the fog's colour.
    RenderSettings::Fog = true;
    RenderSettings::FogColor = Color::Hex(0xffffff);
    RenderSettings::FogStart = 1;
    RenderSettings::FogEnd = 50;
    front.Object().SetActive(false);
    Scene::FindObject("Red")->SetPosition({0, 0, 100});
    back.FarClip = 500;
    Frame::Run();
    picture = window.Capture();
    EXPECT_THAT(picture->Pixel(270, 480), Shows(Color32(Color::Hex(0xffffff))));
    RenderSettings::Fog = false;
    Frame::Run();
    EXPECT_THAT(window.Capture()->Pixel(270, 480), Shows(Color32(Color::Hex(0xff0000))));
}

/// The renderer leaves the colour unwiped under a sky, so the sky must replace all that the last picture left, also
/// where the overlay blended over it and at the multisampled edges of solid things.
TEST(Cameras, SkyPaintsEverySampleThatNothingSolidCovers) {
    host::Window window({.offscreen = true});
    const Color green = Color::Hex(0x00ff00), blue = Color::Hex(0x0000ff);
    GameObject::Create("Square").SetPosition({0, 0, 5}).Add<MeshRenderer>(
        MeshBuilder().Quad({}, Vec2(1), green).Build(), Material{.Unlit = true}.Share());
    Camera& camera = GameObject::Create("Camera").Add<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Color::Hex(0xff0000);
    auto& canvas = Canvas::Create(GameObject::Create("Interface"), "Canvas");
    Image::Create(canvas, "Veil", Color(1, 1, 1, 0.5f)).Spanning({0, 0}, {1, 0.1f});
    Frame::Run();
    EXPECT_THAT(window.Capture()->Pixel(10, 900), Shows(Color32(Color::Hex(0xff0000))));

    RenderSettings::Skybox = Material::Sky(blue, blue, blue);
    camera.ClearFlags = CameraClearFlags::Skybox;
    Frame::Run();
    const TexturePtr picture = window.Capture();
    EXPECT_THAT(picture->Pixel(10, 900), Shows(Color32(blue)));
    EXPECT_THAT(picture->Pixel(530, 480), Shows(Color32(blue)));
    EXPECT_THAT(picture->Pixel(270, 480), Shows(Color32(green)));
    // Along the square's edges, every pixel is green, blue or a blend of the two: none keeps a trace of red.
    int reddish = 0;
    for (int y = 300; y < 660; ++y) {
        for (int x = 100; x < 440; ++x) reddish += picture->Pixel(x, y).r > 24;
    }
    EXPECT_EQ(reddish, 0);
}

TEST(Cameras, PictureIsDrawnAtTheResolutionOrTheWindowWhicheverIsSmaller) {
    host::Window window({.width = 540, .height = 960, .offscreen = true});
    GameObject::Create("Camera").Add<Camera>();
    auto& canvas = Canvas::Create(GameObject::Create("Interface"), "Canvas");
    // A bar across the top tenth of the screen, whatever its size.
    Image::Create(canvas, "Bar", Color::Hex(0xff00ff)).Spanning({0, 0.9f}, {1, 1});
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    Frame::Run();
    EXPECT_EQ(window.Capture()->Size(), Vec2(540, 960));

    Screen::SetResolution(270, 480);
    EXPECT_EQ(Screen::Size(), Vec2(270, 480));
    Frame::Run();
    const TexturePtr picture = window.Capture();
    ASSERT_EQ(picture->Size(), Vec2(270, 480));
    EXPECT_THAT(picture->Pixel(135, 470), Shows(Color32(Color::Hex(0xff00ff))));
    EXPECT_THAT(picture->Pixel(135, 420), testing::Not(Shows(Color32(Color::Hex(0xff00ff)))));
}

TEST(Cameras, TextStandsInTheWorldAsALabel) {
    host::Window window({.offscreen = true});
    Camera& camera = GameObject::Create("Camera").Add<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Colors::White;
    GameObject& sign = GameObject::Create("Sign").SetPosition({0, 0, 4});
    TextLabel::Create(sign, "Label", "<s>LIAR</s>", 0.6f, Colors::Black);
    Frame::Run();
    const TexturePtr picture = window.Capture();
    window.Screenshot("label.png");

    // Dark ink around the middle of the picture and nowhere far from it.
    const Vec2 middle = Vec2(camera.WorldToScreenPoint(sign.Position())) / 2.f;
    int near = 0, far = 0;
    for (int y = 0; y < picture->Height(); y += 2) {
        for (int x = 0; x < picture->Width(); x += 2) {
            if (picture->Pixel(x, y).r > 100) continue;
            (glm::distance(Vec2(x, y), middle) < 200 ? near : far) += 1;
        }
    }
    EXPECT_GT(near, 300);
    EXPECT_EQ(far, 0);
    // The strike runs through the middle of the word, between the letters too.
    int struck = 0;
    for (int x = int(middle.x) - 100; x < int(middle.x) + 100; ++x) {
        for (int y = int(middle.y) - 16; y <= int(middle.y) + 16; ++y) {
            if (picture->Pixel(x, y).r < 100) {
                ++struck;
                break;
            }
        }
    }
    EXPECT_GE(struck, 196);
}
