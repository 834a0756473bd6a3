/*
 * Moves an object along a smooth curve by turning a distance into a position. `Measure` samples
 * the curve into a table of running lengths, and `PointAt` searches that table for the segment and
 * parameter at a distance, which keeps the speed even however the points are spaced. `OnUpdate`
 * advances `_distance` and hands over to `Place`, which sets the position and, if asked, the
 * rotation.
 */
#include "engine/motion/SplineFollower.h"

#include "engine/Time.h"

namespace {

/// Curve pieces between two points; enough that speed along the path is even to a few per cent.
constexpr int Samples = 64;

}  // namespace

/// A Catmull-Rom piece from point `segment` to the next, through all the points.
Vec3 SplineFollower::Curve(size_t segment, float t) const {
    const auto& p = _measuredPoints;
    const size_t count = p.size();
    // Gives the end points their neighbours: with 4 points, index -1 becomes 3 on a loop and 0 on
    // an open path.
    const auto at = [&](long index) {
        if (Loop) return p[size_t((index % long(count) + long(count)) % long(count))];
        return p[size_t(std::clamp(index, 0L, long(count) - 1))];
    };
    const auto i = long(segment);
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * b + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (3.f * b - a - 3.f * c + d) * t3);
}

void SplineFollower::Measure() {
    if (_measuredPoints == Points) return;
    _measuredPoints = Points;
    _lengths.assign(1, 0);
    if (Points.size() < 2) return;
    const size_t segments = Loop ? Points.size() : Points.size() - 1;
    Vec3 last = Curve(0, 0);
    for (size_t segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= Samples; ++step) {
            const Vec3 next = Curve(segment, float(step) / Samples);
            _lengths.push_back(_lengths.back() + glm::distance(last, next));
            last = next;
        }
    }
}

float SplineFollower::Length() {
    Measure();
    return _lengths.back();
}

Vec3 SplineFollower::PointAt(float distance) {
    Measure();
    if (Points.empty()) return Object().LocalPosition();
    if (Points.size() == 1) return Points[0];
    const float length = _lengths.back();
    distance = Loop && length > 0 ? Math::Repeat(distance, length) : std::clamp(distance, 0.f, length);
    // The search leaves out the first and last entries, so `sample` stays between 1 and the last
    // index, even at full length. Sample 65 gives segment 1 at t = 0, as a segment has 64 pieces.
    const size_t sample =
        size_t(std::upper_bound(_lengths.begin() + 1, _lengths.end() - 1, distance) - _lengths.begin());
    const float span = _lengths[sample] - _lengths[sample - 1];
    const float within = span > 0 ? (distance - _lengths[sample - 1]) / span : 0;
    const float t = (float((sample - 1) % Samples) + within) / Samples;
    return Curve((sample - 1) / Samples, t);
}

void SplineFollower::Restart() {
    _distance = StartDistance;
    _ended = false;
    Place();
}

void SplineFollower::OnStart() {
    Restart();
}

void SplineFollower::OnUpdate() {
    if (_ended || Points.size() < 2) return;
    _distance += Speed * Time::Delta();
    const bool atEnd = !Loop && (Speed >= 0 ? _distance >= Length() : _distance <= 0);
    if (!Loop) _distance = std::clamp(_distance, 0.f, Length());
    Place();
    if (atEnd) {
        // Set before the event, so that a handler calling `Restart` is not overruled afterwards.
        _ended = true;
        Ended();
    }
}

void SplineFollower::Place() {
    if (Points.empty()) return;
    const Vec3 here = PointAt(_distance);
    Object().SetLocalPosition(here);
    if (!FaceAlong || Points.size() < 2) return;
    const float ahead = Speed >= 0 ? 0.05f : -0.05f;
    Vec3 along = PointAt(_distance + ahead) - here;
    // At the end of an open path the point ahead is clamped to this same place, so the direction
    // comes from the point behind.
    if (glm::length(along) < 1e-6f) along = here - PointAt(_distance - ahead);
    if (glm::length(along) < 1e-6f) return;
    const GameObject* parent = Object().Parent();
    // The zero w keeps the parent's position out of the direction.
    const Vec3 world = parent ? Vec3(parent->WorldMatrix() * Vec4(along, 0)) : along;
    Object().SetRotation(Math::LookRotation(world));
}
