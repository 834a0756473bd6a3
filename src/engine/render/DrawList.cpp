/*
 * Gathers triangles into shared vertex and index arrays, cut into batches by state, and keeps
 * meshes in a list of their own. Each mesh records how many batches came before it, which
 * preserves the order between the two.
 */
#include "engine/render/DrawList.h"

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                            const DrawState& state) {
    if (indices.empty()) return;
    // A mesh added since the last batch forces a new one, even for an equal state; otherwise these
    // triangles would be drawn before that mesh.
    const bool meshInBetween = !_meshes.empty() && _meshes.back().batchesBefore == _batches.size();
    if (_batches.empty() || meshInBetween || _batches.back().state != state)
        _batches.push_back({state, uint32_t(_indices.size())});
    _batches.back().indexCount += uint32_t(indices.size());
    // Must run before the vertices are added, as the old count is the offset: with 4 vertices
    // present, index 2 becomes 6.
    for (const uint32_t index : indices) _indices.push_back(uint32_t(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d,
                       const DrawState& state) {
    static constexpr uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    const DrawVertex corners[] = {a, b, c, d};
    AddTriangles(corners, indices, state);
}

void DrawList::AddRect(Rect rect, Color color, const DrawState& state, Rect uv, const Mat4& matrix) {
    const auto corner = [&](Vec2 at) {
        return DrawVertex{matrix * Vec4(rect.Min() + rect.Size() * at, 0, 1), uv.Min() + uv.Size() * at, color};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}), state);
}

void DrawList::AddMesh(MeshDraw draw) {
    draw.batchesBefore = _batches.size();
    _meshes.push_back(draw);
}

void DrawList::Append(const DrawList& other) {
    // Batches go first, while the index count is still the offset for `firstIndex`. The other
    // list's meshes are not taken over, and it must not be this list, which grows during the
    // loops.
    for (const Batch& batch : other._batches)
        _batches.push_back({batch.state, uint32_t(_indices.size()) + batch.firstIndex, batch.indexCount});
    for (const uint32_t index : other._indices) _indices.push_back(uint32_t(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

void DrawList::Clear() {
    // Clearing vectors keeps their capacity, so refilling the list can reuse the memory.
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _meshes.clear();
}
