/*
 * Builds curved sheets and flat outlines for meshes. `AddSheet` samples a surface on a grid, joins
 * the samples into triangles turned away from `inside`, and smooths the normals over neighbouring
 * triangles before appending the result. The outlines are plain point lists, both running
 * clockwise from the top middle.
 */
#include "content/kit/Sculpt.h"

namespace kit {

void AddSheet(MeshBuilder& mesh, int columns, int rows, Vec3 inside, Color color,
              const std::function<Vec3(float, float)>& point) {
    std::vector<Vertex> vertices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{float(column) / columns, float(row) / rows};
            const Vec3 position = point(uv.x, uv.y);
            // A trace of the outward direction gives poles and seams a normal too.
            vertices.push_back({position, Math::Normalized(position - inside) * 0.5f, uv, color});
        }
    }

    Mesh::Indices indices;
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 corner = vertices[a].position;
        Vec3 normal = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
        // Where a whole row meets in one point, as at a pole, triangles collapse to no area; their
        // normal could not be normalised.
        if (glm::length(normal) < 1e-8f) return;
        // Turns the triangle round if it faces `inside`, so `point` may run in either direction.
        if (glm::dot(normal, corner - inside) < 0) {
            std::swap(b, c);
            normal = -normal;
        }
        for (const uint32_t index : {a, b, c}) {
            indices.push_back(index);
            // Normalised first, so each triangle counts the same whatever its size.
            vertices[index].normal += glm::normalize(normal) * 0.25f;
        }
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Rows are stored one after another with columns + 1 vertices each. With 4 columns,
            // row 1 and column 2 give 7, and 12 in the row above.
            const uint32_t low = row * (columns + 1) + column, high = low + columns + 1;
            addTriangle(low, high, high + 1);
            addTriangle(low, high + 1, low + 1);
        }
    }
    for (Vertex& vertex : vertices) vertex.normal = Math::Normalized(vertex.normal);
    mesh.Append({}, Mesh(std::move(vertices), {std::move(indices)}));
}

std::vector<Vec2> HeartOutline() {
    constexpr int Points = 24;
    std::vector<Vec2> outline;
    for (int i = 0; i < Points; ++i) {
        const float t = 2 * Math::Pi * i / Points, s = std::sin(t);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The cube of the sine spans -1 to 1, so halving it makes the heart exactly 1 wide. The
        // notch at the top lies at (5 + 2) / 32, about 0.22, and the tip at (-17 + 2) / 32, about
        // -0.47.
        outline.emplace_back(s * s * s / 2, (y + 2) / 32);
    }
    return outline;
}

std::vector<Vec2> StarOutline() {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float t = Math::Pi * i / 5;
        // Even points are the five tips, odd ones the notches between them.
        outline.push_back(Vec2(std::sin(t), std::cos(t)) * (i % 2 ? 0.24f : 0.5f));
    }
    return outline;
}

}  // namespace kit
