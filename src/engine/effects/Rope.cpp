/*
 * Simulates a rope as a chain of points and builds the triangle band that shows it. The physics
 * step moves the points, using Pins to find which are held and Lay to set them out whenever their
 * number does not match the link count; Draw and SortingPoint read the result. No speed is stored:
 * it is the gap between _points and _previous, so code that places points at rest must set both.
 */
#include "engine/effects/Rope.h"

#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

/// Where each attachment with a target holds the rope, by point.
std::vector<std::pair<size_t, Vec3>> Rope::Pins() const {
    std::vector<std::pair<size_t, Vec3>> pins;
    const int links = std::max(Links, 1);
    for (const GameObject* child : Object().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        for (const auto& component : child->Components()) {
            const auto* attachment = ComponentCast<const RopeAttachment>(component.get());
            if (!attachment || !attachment->IsLive() || !attachment->Target) continue;
            // The index runs from 0 to links, which fits the links + 1 points. With 24 links, At
            // 0.3 gives 7.2 and so point 7. If two attachments round to the same point, the later
            // one decides where it goes.
            const auto point = size_t(std::lround(Math::Clamp01(attachment->At) * float(links)));
            pins.emplace_back(point, attachment->Target->Position());
        }
    }
    return pins;
}

void Rope::Lay() {
    const int links = std::max(Links, 1);
    const auto pins = Pins();
    const Vec3 start = pins.empty() ? Object().Position() : pins.front().second;
    // Down is kept when there is a single pin or the ends nearly coincide, as a zero vector cannot
    // be normalized.
    Vec3 direction = -Math::Up;
    if (pins.size() > 1 && glm::distance(pins.back().second, start) > 1e-4f)
        direction = glm::normalize(pins.back().second - start);
    _points.resize(size_t(links) + 1);
    for (size_t i = 0; i < _points.size(); ++i) _points[i] = start + direction * (Length * float(i) / float(links));
    // Equal positions mean no speed, so a rope just laid out starts at rest.
    _previous = _points;
}

/// Verlet steps, each followed by pulling the links back to their length with pinned points held still. A physics
/// step is cut in four, as the stretch left over falls with the square of the step.
void Rope::OnPhysicsStep() {
    constexpr int parts = 4;
    // Must come before the pins are used: their indices follow the current Links and could run
    // past an array of the old size.
    if (_points.size() != size_t(std::max(Links, 1)) + 1) Lay();
    const auto pins = Pins();
    std::vector<bool> pinned(_points.size(), false);
    for (const auto& [point, at] : pins) pinned[point] = true;
    // The clamp makes a very large Drag stop the points instead of throwing them backwards.
    const float step = Time::PhysicsStep / parts, kept = Math::Clamp01(1 - Drag * step);
    const float link = Length / float(_points.size() - 1);
    // Pins were read once, so a holder's whole move is spread over the parts: shares of 1/4, 1/3,
    // 1/2 and 1 of what remains. A holder 4 units away pulls its point 1 unit in each part.
    for (int part = 1; part <= parts; ++part) {
        for (size_t i = 0; i < _points.size(); ++i) {
            const Vec3 now = _points[i];
            _points[i] += (now - _previous[i]) * kept + Physics::Gravity * step * step;
            _previous[i] = now;
        }
        // Held points move to their holders by even shares of the step.
        for (const auto& [point, at] : pins)
            _points[point] = Math::Lerp(_previous[point], at, 1.f / float(parts - part + 1));
        // Correcting one link disturbs its neighbours, so repeated passes bring the whole chain
        // closer to its length.
        for (int round = 0; round < std::max(Stiffness, 1); ++round) {
            for (size_t i = 0; i + 1 < _points.size(); ++i) {
                Vec3& a = _points[i];
                Vec3& b = _points[i + 1];
                const Vec3 apart = b - a;
                const float distance = glm::length(apart);
                if (distance < 1e-6f || (pinned[i] && pinned[i + 1])) continue;
                // With a link of 0.1 and a distance of 0.15 this is 0.05 long, and two free ends
                // move 0.025 each. Links that are too short give a negative factor and are pushed
                // apart.
                const Vec3 correction = apart * ((distance - link) / distance);
                if (pinned[i]) {
                    b -= correction;
                } else if (pinned[i + 1]) {
                    a += correction;
                } else {
                    a += correction * 0.5f;
                    b -= correction * 0.5f;
                }
            }
        }
    }
}

Vec3 Rope::SortingPoint() const {
    return _points.empty() ? Object().Position() : _points[_points.size() / 2];
}

/// Three vertices across each point: dark edges and a light middle, so that the band reads as round.
void Rope::Draw(DrawList& list, const Camera& camera) {
    if (_points.size() < 2) return;
    const Vec3 eye = camera.Object().Position();
    const Color32 edge(Tint * Color{0.62f, 0.62f, 0.62f, 1}), middle(Math::Lerp(Tint, Colors::White, 0.25f));
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec3 along = _points[std::min(i + 1, _points.size() - 1)] - _points[i ? i - 1 : 0];
        Vec3 side = glm::cross(along, eye - _points[i]);
        // Seen end-on the cross product vanishes; the band then gets no width there instead of
        // invalid coordinates.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) * (Thickness / 2) : Vec3(0);
        const float v = float(i) / float(_points.size() - 1);
        vertices.push_back({_points[i] - side, {0, v}, edge});
        vertices.push_back({_points[i], {0.5f, v}, middle});
        vertices.push_back({_points[i] + side, {1, v}, edge});
        if (i == 0) continue;
        // Each point adds three vertices, so this is the previous point's first. For i = 2 it is
        // 3, and the first strip joins 3, 4, 7 and 3, 7, 6.
        const auto first = uint32_t(3 * (i - 1));
        for (const uint32_t strip : {0u, 1u}) {
            const uint32_t a = first + strip, b = a + 1, c = a + 3, d = a + 4;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    }
    list.AddTriangles(vertices, indices, {});
}
