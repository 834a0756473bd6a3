/*
 * Checks particles and sound against the frame clock, with and without time scaling. The particle
 * tests share a nozzle whose spread is taken away, so the number and the path of its particles can
 * be worked out by hand. The sound test pulls samples from the mixer itself and lets frames decide
 * when a clip has ended.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace {

// Sits on the object that has the particle system and is told there which object each particle
// struck.
struct Splash : Component, ParticleCollisionListener {
    std::vector<std::string> hit;
    void OnParticleCollision(GameObject& other) override { hit.push_back(other.Name); }
};

// With no angle and no radius every particle flies along one line, and with a rate of 0 they come
// from bursts alone. A test sets its own rate or bursts before Play.
ParticleSystem& Thrower(GameObject& object) {
    auto& particles = object.Add<ParticleSystem>();
    particles.Looping = false;
    particles.Rate = 0;
    particles.Shape = ParticleSystem::Shapes::Cone;
    particles.ConeAngle = 0;
    particles.Radius = 0;
    particles.StartSpeed = 10;
    particles.StartLifetime = 2;
    return particles;
}

}  // namespace

TEST(Particles, BurstsCountExactlyAndCollisionsNameWhatWasHit) {
    GameObject& wall = GameObject::Create("Wall").SetPosition({0, 0, 3});
    wall.Add<BoxCollider>(Vec3(4, 4, 0.2f));
    wall.SetLayer(Layers::FirstFree);
    GameObject& nozzle = GameObject::Create("Nozzle");
    ParticleSystem& particles = Thrower(nozzle);
    particles.Bursts = {{0, 12}, {0.5f, 8}};
    // Matches the layer given to the wall above, without which the particles would pass through
    // it.
    particles.CollidesWith = Layers::Mask(Layers::FirstFree);
    Splash& splash = nozzle.Add<Splash>();
    particles.Play();
    Frame::Run();
    EXPECT_EQ(particles.ParticleCount(), 12);
    // At speed 10 the wall 3 away is reached in about 0.3 seconds, so even the burst at 0.5 lands
    // by about 0.8.
    Frame::RunFor(1);
    EXPECT_EQ(splash.hit.size(), 20u);
    EXPECT_THAT(splash.hit, testing::Each(std::string("Wall")));
    // The lifetime is 2 seconds and little more than one has passed, so the particles are gone
    // because they hit, not because they aged.
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST(Particles, UnscaledSystemsRunAtTimeScaleZero) {
    GameObject& nozzle = GameObject::Create("Nozzle");
    ParticleSystem& scaled = Thrower(nozzle.Child("Scaled"));
    ParticleSystem& unscaled = Thrower(nozzle.Child("Unscaled"));
    unscaled.UnscaledTime = true;
    for (ParticleSystem* system : {&scaled, &unscaled}) {
        system->Rate = 60;
        system->Looping = true;
        system->Play();
    }
    Time::SetScale(0);
    Frame::RunFor(0.5);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    // 60 a second for half a second is 30, with a margin of 2 for where the frames fall. None has
    // reached its lifetime of 2 seconds.
    EXPECT_NEAR(unscaled.ParticleCount(), 30, 2);
}

TEST(Audio, TheDeviceIsAskedForAtTheFirstSoundAndPlayingFollowsTheFrameClock) {
    int started = 0;
    Mixer::VoiceStarted.Add([&] { ++started; });
    auto& source = GameObject::Create("Radio").Add<AudioSource>();
    // A source that merely exists must start no voice.
    Frame::RunFor(0.2);
    EXPECT_EQ(started, 0);

    // Half of SampleRate in samples makes half a second of sound.
    source.Clip = AudioClip::FromSamples("beep", std::vector<float>(Mixer::SampleRate / 2, 0.5f));
    source.Play();
    // The count has risen before any frame has run, so the voice starts within Play itself.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(source.IsPlaying());
    std::vector<float> mixed(64);
    Mixer::Pull(mixed);
    EXPECT_GT(mixed[10], 0.f);
    // Half a second of sound ends after half a second of frames, also at time scale 0.
    Time::SetScale(0);
    // The two waits fall on either side of the clip's end: 0.4 seconds is short of 0.5, and 0.6 is
    // past it.
    Frame::RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    Frame::RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}
