/*
 * Emits, moves and draws billboard particles. UpdateAll steps the live systems: a step first runs
 * the emitter, then moves the particles and drops the expired, and last tells the listener what
 * was hit. An emitting system that does not loop turns to fading after its duration, and to
 * stopped once it is empty. Particles are stored in the object's space or the world's as
 * LocalSpace says, and emission, movement and drawing must agree on which. Draw and outside
 * callers share VisitParticles, which works out the poses.
 */
#include "engine/effects/ParticleSystem.h"

#include <random>

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace {

float Roll(MinMax range) {
    // Shared by all systems and seeded alike on each run, so the same calls in the same order roll
    // the same numbers.
    static std::minstd_rand dice;
    return Math::Lerp(range.Min, range.Max, float(dice()) / float(dice.max()));
}

size_t RollIndex(size_t count) {
    // Roll can return its upper end, so an index equal to count is brought back by one. The count
    // must not be 0.
    return std::min(size_t(Roll({0, float(count)})), count - 1);
}

/// An even pick among the directions within that angle of z.
Vec3 RollDirection(float degrees) {
    // Equal slices of z cover equal areas of a sphere, so an even z gives even directions; an even
    // angle would crowd them around the axis. At 180 degrees z runs from -1 to 1, the whole
    // sphere.
    const float z = Roll({std::cos(degrees * Math::DegToRad), 1}), around = Roll({0, 2 * Math::Pi});
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.f)), z};
}

float FactorAt(const Keys<float>& keys, float life) {
    if (keys.empty()) return 1;
    const auto next = std::ranges::upper_bound(keys, life, {}, &Key<float>::time);
    // The keys must be in order of time. Before the first and after the last, the end values hold.
    if (next == keys.begin() || next == keys.end()) return next == keys.end() ? keys.back().value : next->value;
    const Key<float>& last = next[-1];
    return last.value +
           (next->value - last.value) * Evaluate(next->ease, Math::InverseLerp(last.time, next->time, life));
}

const SpritePtr& SoftDot() {
    static const SpritePtr dot =
        Painter(32, 32)
            .Background(
                Paint::Radial({16, 16}, 16, Colors::White, Colors::White.WithAlpha(0)).Through(0.5f, Colors::White))
            .ToSprite();
    return dot;
}

}  // namespace

void ParticleSystem::Begin() {
    // Does nothing while already emitting. From fading or stopped it restarts the clock, and
    // particles still in flight stay.
    if (std::exchange(_state, State::Emitting) != State::Emitting) _time = _owed = 0;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    // Ends emission alone; Step goes on moving what is in flight.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->_state = State::Stopped;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // World-space particles take the object's place and scale now, once, and do not follow it
    // later. Local ones are stored untransformed, and the matrix is applied when they are drawn.
    const Mat4 toWorld = LocalSpace ? Mat4(1) : Object().WorldMatrix();
    const float scale = glm::length(toWorld[0]);
    for (; count > 0 && ParticleCount() < MaxParticles; --count) {
        Vec3 direction = RollDirection(Shape == Shapes::Cone ? ConeAngle : 180), position;
        const Vec3 outwards = Math::Normalized({direction.x, direction.y, 0});
        switch (Shape) {
            case Shapes::Sphere:
                position = direction * Roll({0, Radius});
                break;
            case Shapes::Cone:
                // The offset leans the same way as the direction, so particles spread from the
                // axis and do not cross it.
                position = outwards * Roll({0, Radius});
                break;
            case Shapes::Circle:
                position = (direction = outwards) * Radius;
                break;
            case Shapes::Box:
                position = BoxSize * (Vec3{Roll({0, 1}), Roll({0, 1}), Roll({0, 1})} - 0.5f);
                direction = Math::Forward;
        }
        // The 1 lets the object's position count for the point, and the 0 keeps it out of the
        // velocity.
        _particles.push_back({toWorld * Vec4(position, 1), toWorld * Vec4(direction * Roll(StartSpeed), 0), 0,
                              Roll(StartLifetime), Roll(StartSize) * scale, Roll(StartRotation), Roll(Spin),
                              Roll(Flutter),
                              Palette.empty() ? StartColor : StartColor * Palette[RollIndex(Palette.size())],
                              Sprites.empty() ? 0 : RollIndex(Sprites.size())});
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    const float from = std::exchange(_time, _time + seconds);
    if (EmissionEnabled) {
        // Carries the fraction over: a rate of 10 at 0.016 seconds owes 0.16 a step, so the
        // seventh step reaches 1.12, emits one and keeps 0.12. Particles refused at MaxParticles
        // are not owed again.
        _owed += Rate * seconds;
        Emit(int(_owed));
        _owed -= std::floor(_owed);
        for (const Burst& burst : Bursts) {
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once, and one at 0 fires in the first.
            if (burst.Time >= from && burst.Time < _time) Emit(burst.Count);
        }
    }
    if (_time < Duration) return;
    // Drops the overshoot, so the next lap starts at exactly 0 and does not skip a burst set
    // there.
    _time = 0;
    if (!Looping) _state = State::Fading;
}

std::vector<Ref<GameObject>> ParticleSystem::MoveParticles(float seconds) {
    const Mat4 toWorld = LocalSpace ? Object().WorldMatrix() : Mat4(1);
    // Gravity has to act in the space of the stored velocities: turned back by the object's
    // rotation for local ones, multiplied by its scale for world ones.
    const Vec3 down =
        LocalSpace ? Math::Inverse(Object().Rotation()) * -Math::Up : -Math::Up * std::abs(Object().WorldScale().x);
    std::vector<Ref<GameObject>> hits;
    for (Particle& particle : _particles) {
        // The exponential makes drag independent of the frame rate: two half steps slow a particle
        // by the same factor as one whole step.
        particle.velocity = (particle.velocity + down * Gravity * seconds) * std::exp(-Drag * seconds);
        particle.age += seconds;
        if (CollidesWith) {
            const Vec3 step = toWorld * Vec4(particle.velocity * seconds, 0);
            // Casts along this step before the position moves, so a fast particle cannot jump
            // through a thin collider.
            if (const auto hit = Physics::Raycast({toWorld * Vec4(particle.position, 1), Math::Normalized(step)},
                                                  glm::length(step), CollidesWith)) {
                hits.emplace_back(hit->Target->Object());
                // Lets the erase below remove it in this same step.
                particle.age = particle.lifetime;
            }
        }
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return hits;
}

void ParticleSystem::Step() {
    const float seconds = UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (_state == State::Emitting) RunEmitter(seconds);
    if (_state == State::Fading && _particles.empty()) _state = State::Stopped;
    if (_particles.empty()) return;
    // Listeners are told after the particle loop is done, so one that emits or clears does not
    // disturb the loop.
    for (const Ref<GameObject>& other : MoveParticles(seconds)) {
        if (auto* listener = Object().Get<ParticleCollisionListener>()) listener->OnParticleCollision(*other);
    }
}

void ParticleSystem::UpdateAll() {
    // Walks a copy, because a step may enable or disable systems and so change the roster.
    for (ParticleSystem* system : std::vector(Roster<ParticleSystem>::Members)) {
        if (system->IsLive()) Log::Guard([&] { system->Step(); });
    }
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
    VisitParticles(camera.Object().Rotation(), [&](const Mat4& pose, Color color, const TexturePtr& picture) {
        list.AddRect({-0.5f, -0.5f, 1, 1}, color, {.texture = picture, .additive = Additive}, {0, 0, 1, 1}, pose);
    });
}

void ParticleSystem::VisitParticles(Quat facing, const Visitor& visit) const {
    const Mat4 toWorld = LocalSpace ? Object().WorldMatrix() : Mat4(1);
    // Sprite by sprite, which makes one batch of each.
    for (size_t index = 0; !_particles.empty() && index < std::max<size_t>(Sprites.size(), 1); ++index) {
        const Sprite& sprite = *(Sprites.empty() ? SoftDot() : Sprites[index]);
        // Makes the longer side 1, so a sprite of 64 by 32 is 1 by 0.5 times the particle's size.
        // The object's scale comes in here for local particles only; Emit has already put it into
        // the size of the others.
        const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) * glm::length(toWorld[0]);
        for (const Particle& p : _particles) {
            if (p.sprite != index) continue;
            // Flutter counts turns per second, shown by squeezing the width. At 1, a particle is
            // edge-on at 0.25 seconds and mirrored at 0.5.
            const float life = p.age / p.lifetime, flip = std::cos(p.flutter * p.age * 2 * Math::Pi);
            const Mat4 pose =
                Math::Compose(toWorld * Vec4(p.position, 1), facing * Math::Euler({0, 0, p.rotation + p.spin * p.age}),
                              {shape * Vec2(flip, 1) * p.size * FactorAt(SizeOverLife, life), 1});
            visit(pose, p.color.WithAlpha(p.color.a * FactorAt(AlphaOverLife, life)), sprite.Picture);
        }
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Roster<ParticleSystem>::Join(this);
    if (PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Roster<ParticleSystem>::Leave(this);
    // Enabling it again starts with no old particles, and the stopped state makes Begin reset the
    // clock.
    _particles.clear();
    _state = State::Stopped;
}
