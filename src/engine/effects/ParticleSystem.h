#pragma once

#include <vector>

#include "engine/motion/Clip.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

/// A value drawn anew for each particle. One number stands for a constant.
struct MinMax {
    float Min = 0, Max = 0;

    MinMax(float constant = 0) : Min(constant), Max(constant) {}
    MinMax(float min, float max) : Min(min), Max(max) {}
};

/// Components that derive from this hear each particle of the system on their object that hits a collider.
class ParticleCollisionListener {
public:
    virtual void OnParticleCollision(GameObject& other) = 0;

protected:
    ~ParticleCollisionListener() = default;
};

/// Sprites that face the camera, thrown from the object along its z axis. The object's scale scales sizes, speeds and
/// the shape. Effects draw from a random stream of their own, so adding one never changes how a game plays.
///
///     auto& sparks = root.Add<ParticleSystem>();
///     sparks.Looping = false;
///     sparks.Rate = 0;
///     sparks.Bursts = {{0, 40}};
///     sparks.StartSpeed = {2, 5};
class ParticleSystem : public Drawable {
public:
    enum class Shapes {
        Sphere,  ///< From within `Radius`, outwards.
        Cone,    ///< From a disc of `Radius`, along z and up to `ConeAngle` off it.
        Circle,  ///< From the rim of a circle of `Radius` in the xy plane, outwards.
        Box,     ///< From within `BoxSize`, along z.
    };
    struct Burst {
        float Time;
        int Count;
    };

    // Emission

    /// The length of one cycle, in seconds; bursts are timed within it.
    float Duration = 1;
    bool Looping = true;
    /// Plays whenever the system is enabled. Disabling always clears it.
    bool PlayOnEnable = true;
    /// Gates the rate and the bursts, but not `Emit`.
    bool EmissionEnabled = true;
    /// Particles a second.
    float Rate = 10;
    std::vector<Burst> Bursts;
    int MaxParticles = 1000;
    bool UnscaledTime = false;

    Shapes Shape = Shapes::Sphere;
    float Radius = 0.1f;
    float ConeAngle = 25;
    Vec3 BoxSize{1};

    // Each particle

    MinMax StartLifetime = 1;
    MinMax StartSpeed = 1;
    /// The longer side, in world units.
    MinMax StartSize = 0.2f;
    /// In degrees, and degrees a second, on the screen.
    MinMax StartRotation = 0, Spin = 0;
    /// Turns a second about its own axis, as a slip of paper flutters.
    MinMax Flutter = 0;
    Color StartColor;
    /// When not empty, `StartColor` is multiplied by one of these.
    std::vector<Color> Palette;
    /// Each particle shows one of these; a soft dot when there are none.
    std::vector<SpritePtr> Sprites;
    /// Off when something else shows the particles, such as a `ParticleGraphic`.
    bool DrawnByCameras = true;
    /// Adds light instead of covering.
    bool Additive = false;

    /// In world units a second squared, downwards.
    float Gravity = 0;
    /// The rate, per second, at which speed dies away.
    float Drag = 0;
    /// Particles that are out move with the object, instead of staying where they were thrown.
    bool LocalSpace = false;
    /// Factors keyed over a life from 0 to 1; none is a constant 1.
    Keys<float> SizeOverLife;
    Keys<float> AlphaOverLife{{0.7f, 1.f}, {1, 0.f}};

    /// A particle that reaches a collider on these layers ends there and is reported.
    uint32_t CollidesWith = 0;

    /// Starts a cycle from its beginning, unless one is running. The systems below this one follow all three.
    void Play();
    /// Ends the emission; particles that are out live on.
    void Stop();
    void Clear();
    /// Throws particles now, playing or not.
    void Emit(int count);

    /// A cycle is running or, unless `Stop` ended it, its last particles are still out.
    bool IsPlaying() const { return _state != State::Stopped; }
    int ParticleCount() const { return int(_particles.size()); }

    /// Gives each particle as a viewer turned by `facing` sees it: the world pose of a centred unit square.
    using Visitor = std::function<void(const Mat4& pose, Color color, const TexturePtr& picture)>;
    void VisitParticles(Quat facing, const Visitor& visit) const;

    void Draw(DrawList& list, const Camera& camera) override;
    bool IsSeenBy(const Camera& camera) const override { return DrawnByCameras && Drawable::IsSeenBy(camera); }

    /// For the frame loop.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Emitting, Fading };
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation, spin, flutter;
        Color color;
        size_t sprite;
    };

    void Begin();
    void RunEmitter(float seconds);
    /// Returns the objects that were hit.
    std::vector<Ref<GameObject>> MoveParticles(float seconds);
    void Step();

    std::vector<Particle> _particles;
    State _state = State::Stopped;
    float _time = 0, _owed = 0;
};
