#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// In the world, positions are in world space; in the overlay, x and y are screen pixels from the bottom left.
struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

/// How loose triangles are drawn. They are always unlit, blended, seen from both sides and leave the depth alone.
struct DrawState {
    /// Null is plain white.
    TexturePtr texture;
    /// In screen pixels from the bottom left; for a camera with a target texture, in that texture's pixels.
    std::optional<Rect> scissor;
    /// In the world: hidden by solid things in front.
    bool depthTest = true;
    bool additive = false;

    bool operator==(const DrawState&) const = default;
};

/// What is to be drawn, in order, in terms that need no graphics library.
class DrawList {
public:
    /// A run of `Indices()` that share a state.
    struct Batch {
        DrawState state;
        uint32_t firstIndex = 0, indexCount = 0;
    };
    /// One slot of a mesh. The pointers are good while the frame is being drawn.
    struct MeshDraw {
        const Mesh* mesh;
        int slot;
        const Material* material;
        Mat4 world;
        Color tint;
        bool castsShadow;
        /// How many batches were added before it, which places a blended mesh among them.
        size_t batchesBefore = 0;

        bool IsBlended() const { return material->Transparent || tint.a * material->Tint.a < 1; }
    };

    /// Indices count from the first of these vertices. Neighbours with equal states become one batch.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, const DrawState& state);
    /// The corners in order around the quad.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d,
                 const DrawState& state);
    /// A rectangle at z = 0, moved by the matrix.
    void AddRect(Rect rect, Color color, const DrawState& state = {}, Rect uv = {0, 0, 1, 1},
                 const Mat4& matrix = Mat4(1));
    /// Only in the world.
    void AddMesh(MeshDraw draw);
    /// The other list's triangles.
    void Append(const DrawList& other);
    void Clear();

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<MeshDraw>& Meshes() const { return _meshes; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<MeshDraw> _meshes;
};
