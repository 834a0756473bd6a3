/*
 * Finds the box around a mesh's vertices once, and carries such boxes into other spaces.
 */
#include "engine/render/Mesh.h"

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1), half = Size() / 2.f;
    // Absolute values add up to the farthest corner: half sizes of 1, turned 45 degrees about y,
    // reach 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<Indices> slots, std::shared_ptr<const Mesh> shadowCaster)
    : _vertices(std::move(vertices)), _slots(std::move(slots)), _shadowCaster(std::move(shadowCaster)) {
    // Starts at a vertex, since starting at zero would pull the origin into the box.
    if (!_vertices.empty()) _bounds = {_vertices[0].position, _vertices[0].position};
    for (const Vertex& vertex : _vertices)
        _bounds = {glm::min(_bounds.min, vertex.position), glm::max(_bounds.max, vertex.position)};
}

int Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const Indices& slot : _slots) indices += slot.size();
    return int(indices / 3);
}
