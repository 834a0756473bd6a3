#pragma once

#include "engine/render/Texture.h"

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    /// The box that holds this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Triangles that never change, grouped by material slot. A triangle faces the side from which it runs clockwise.
class Mesh final : public Tracked {
public:
    using Indices = std::vector<uint32_t>;

    /// Throws when an index names no vertex. The shadow caster, if given, is a coarser copy with the same slots that
    /// stands in for this mesh where only its outline counts.
    Mesh(std::vector<Vertex> vertices, std::vector<Indices> slots, std::shared_ptr<const Mesh> shadowCaster = nullptr);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// Three indices for each triangle, slot by slot.
    const std::vector<Indices>& Slots() const { return _slots; }
    const Bounds& LocalBounds() const { return _bounds; }
    int TriangleCount() const;
    const Mesh& ShadowCaster() const { return _shadowCaster ? *_shadowCaster : *this; }

private:
    std::vector<Vertex> _vertices;
    std::vector<Indices> _slots;
    Bounds _bounds;
    std::shared_ptr<const Mesh> _shadowCaster;
};

using MeshPtr = std::shared_ptr<const Mesh>;
