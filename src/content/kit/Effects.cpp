/*
 * Builds the stock particle effects as layers of settings on one `ParticleSystem`. `Burst` creates
 * the child object and a one-shot system, `Fountain` and `Paper` adjust it and return it so that
 * calls nest, and each effect then writes its own values over theirs, so the later assignment
 * wins. `Automatic`, `Continuous` and `OnCanvas` work the same way on a finished effect, changing
 * when it plays or how it is drawn.
 */
#include "content/kit/Effects.h"

#include "content/kit/WidgetSprites.h"
#include "engine/effects/ParticleGraphic.h"
#include "engine/render/Painter.h"

namespace kit {

namespace {

/// One burst all round, of particles that swell as they appear.
ParticleSystem& Burst(GameObject& parent, std::string name, Vec3 position, int count, SpritePtr sprite) {
    // Particles leave along z, so point that up.
    GameObject& object = parent.Child(std::move(name), position).SetLocalEuler({-90, 0, 0}).SetActive(false);
    // The system is added and set up while its object is off, so that `PlayOnEnable` is already
    // false when the object is switched on and nothing plays before `Play` is called.
    auto& effect = object.Add<ParticleSystem>();
    effect.PlayOnEnable = false;
    effect.Looping = false;
    effect.Duration = 0.2f;
    effect.Rate = 0;
    effect.Bursts = {{0, count}};
    effect.Sprites = {std::move(sprite)};
    // Times are shares of a particle's life. The size holds at 1 after 0.12, so a star that lives
    // 0.5 seconds is full-sized after 0.06.
    effect.SizeOverLife = {{0, 0.3f}, {0.12f, 1.f, Ease::OutQuad}};
    object.SetActive(true);
    return effect;
}

// Turns the all-round burst into an upward cone. A positive `gravity` pulls particles back down; a
// negative one, as for hearts and snores, lets them rise.
ParticleSystem& Fountain(ParticleSystem& effect, float angle, MinMax speed, float gravity) {
    effect.Shape = ParticleSystem::Shapes::Cone;
    effect.ConeAngle = angle;
    effect.StartSpeed = speed;
    effect.Gravity = gravity;
    return effect;
}

/// Makes the particles tumble and hang in the air as paper does.
ParticleSystem& Paper(ParticleSystem& effect) {
    // The strong drag soon uses up the launch speed, and the long life leaves time to see the
    // paper drift.
    effect.StartLifetime = {1.5f, 2.1f};
    effect.StartRotation = {0, 360};
    effect.Spin = {-240, 240};
    effect.Flutter = {0.6f, 2};
    effect.Drag = 2.2f;
    return effect;
}

/// A letter z with an ink rim.
SpritePtr Zee() {
    // Painted on the first call and shared from then on. The white stroke lies over a wider ink
    // one, which leaves a rim of (34 - 18) / 2 = 8 pixels on each side.
    static const SpritePtr sprite = [] {
        const Path z = Path::Polyline({{24, 26}, {104, 26}, {24, 102}, {104, 102}});
        return Painter(128, 128).Stroke(z, 34, palette::Ink).Stroke(z, 18, palette::White).ToSprite();
    }();
    return sprite;
}

}  // namespace

ParticleSystem& Confetti(GameObject& parent, Vec3 position) {
    auto& effect = Paper(Fountain(Burst(parent, "Confetti", position, 80, sprites::Slip()), 35, {3, 10}, 4));
    // Replaces the single sprite given to `Burst`. The slip is listed twice, so it takes two of
    // the four entries.
    effect.Sprites = {sprites::Slip(), sprites::Slip(), sprites::Streamer(), sprites::Star()};
    effect.Palette = {palette::Pink, palette::Gold, palette::Blue, palette::Green, palette::Violet, palette::White};
    effect.StartSize = {0.09f, 0.17f};
    return effect;
}

ParticleSystem& Sparkles(GameObject& parent, Vec3 position, Color color) {
    auto& effect = Burst(parent, "Sparkles", position, 18, sprites::Sparkle());
    effect.Palette = {color, palette::Lighten(color, 0.7f)};
    effect.Radius = 0.4f;
    effect.StartSpeed = {0.6f, 2.2f};
    effect.StartSize = {0.12f, 0.3f};
    effect.StartLifetime = {0.5f, 0.9f};
    effect.Drag = 2.5f;
    // Replaces the curve from `Burst`: a sparkle grows from nothing and shrinks back to nothing,
    // so it twinkles out instead of vanishing at full size.
    effect.SizeOverLife = {{0, 0.f}, {0.3f, 1.f}, {1, 0.f}};
    return effect;
}

ParticleSystem& Stars(GameObject& parent, Vec3 position) {
    auto& effect = Burst(parent, "Stars", position, 12, sprites::Star());
    effect.Palette = {palette::Gold, palette::Lighten(palette::Gold, 0.5f)};
    effect.StartSpeed = {2.5f, 4.5f};
    effect.StartSize = {0.14f, 0.28f};
    effect.StartLifetime = {0.5f, 0.8f};
    effect.Spin = {-300, 300};
    effect.Drag = 3.5f;
    effect.Gravity = 2;
    return effect;
}

ParticleSystem& Puff(GameObject& parent, Vec3 position, Color color) {
    auto& effect = Burst(parent, "Puff", position, 12, sprites::Cloud());
    effect.Palette = {color, palette::Shade(color, 0.1f)};
    effect.Radius = 0.2f;
    effect.StartSpeed = {1, 2.2f};
    effect.StartSize = {0.3f, 0.55f};
    effect.StartLifetime = {0.45f, 0.75f};
    effect.StartRotation = {0, 360};
    effect.Spin = {-70, 70};
    effect.Drag = 4;
    // Negative, so the cloud lifts as it thins out.
    effect.Gravity = -1;
    effect.SizeOverLife = {{0, 0.4f}, {0.3f, 1.f, Ease::OutQuad}, {1, 0.2f}};
    return effect;
}

ParticleSystem& Hearts(GameObject& parent, Vec3 position) {
    auto& effect = Fountain(Burst(parent, "Hearts", position, 10, sprites::Heart()), 50, {0.7f, 2}, -0.6f);
    effect.Palette = {palette::Pink, palette::Red, palette::Lighten(palette::Pink, 0.4f)};
    effect.Radius = 0.25f;
    effect.StartSize = {0.16f, 0.32f};
    effect.StartLifetime = {1, 1.5f};
    effect.StartRotation = {-20, 20};
    effect.Drag = 1.5f;
    return effect;
}

ParticleSystem& Splash(GameObject& parent, Vec3 position, Color color) {
    auto& effect = Fountain(Burst(parent, "Splash", position, 26, sprites::Drop()), 45, {2, 4.5f}, 10);
    effect.Palette = {color, palette::Lighten(color, 0.5f)};
    effect.StartSize = {0.08f, 0.2f};
    effect.StartLifetime = {0.5f, 0.85f};
    return effect;
}

ParticleSystem& Banknotes(GameObject& parent, Vec3 position) {
    auto& effect = Paper(Fountain(Burst(parent, "Banknotes", position, 22, sprites::Banknote()), 40, {3, 7}, 4));
    effect.StartSize = {0.28f, 0.38f};
    return effect;
}

ParticleSystem& Automatic(ParticleSystem& effect) {
    effect.PlayOnEnable = true;
    // An object that is already on has had its enabling, so setting the flag alone would not start
    // the effect until it was switched off and on again.
    if (effect.IsLive()) effect.Play();
    return effect;
}

ParticleSystem& Continuous(ParticleSystem& effect, float rate) {
    // Without this the opening burst would stay and come on top of the steady rate. With a rate of
    // 3, hearts that live 1 to 1.5 seconds number about 3 to 5 at a time.
    effect.Bursts.clear();
    effect.Looping = true;
    effect.Duration = 1;
    effect.Rate = rate;
    // Comes last, as it may start playing at once and should do so with the new settings.
    return Automatic(effect);
}

ParticleSystem& OnCanvas(ParticleSystem& effect, float unit) {
    effect.UnscaledTime = true;
    effect.LocalSpace = true;
    // Replaces any scale set before. At 300, confetti of 0.09 to 0.17 units becomes 27 to 51
    // canvas units.
    effect.Object().SetLocalScale(unit);
    ParticleGraphic::Show(effect);
    return effect;
}

ParticleSystem& Snores(GameObject& parent, Vec3 position, Color color) {
    // A burst of one, so each `Play` lets go a single letter.
    auto& effect = Fountain(Burst(parent, "Snores", position, 1, Zee()), 25, {0.35f, 0.6f}, -0.05f);
    effect.Palette = {color};
    effect.StartSize = {0.28f, 0.42f};
    effect.StartLifetime = {1.6f, 2.2f};
    // Letters sway but never flutter, which would show them mirrored half the time.
    effect.StartRotation = {-25, 5};
    effect.Spin = {-12, 12};
    effect.SizeOverLife = {{0, 0.2f}, {0.3f, 1.f, Ease::OutQuad}, {0.8f, 1.f}, {1, 0.f}};
    return effect;
}

}  // namespace kit
