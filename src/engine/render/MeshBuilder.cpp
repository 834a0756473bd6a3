/*
 * Builds a mesh out of simple shapes. Each call describes its shape as a function of detail, and
 * the private `Add` runs that function for the fine part and, at about half the detail, for the
 * coarse one. `Part::Add` then moves the vertices into the mesh's space, colours them and winds
 * the triangles. Detail, slot and the stack of groups are state that affects only the shapes added
 * after they change. `Build` copies the parts into a mesh, so the builder can go on being used.
 */
#include "engine/render/MeshBuilder.h"

#include <numeric>

/// A shape in its own space. Triangles may be listed in either order: each is wound to agree with its normals.
struct MeshBuilder::Shape {
    std::vector<Vertex> vertices;
    Mesh::Indices indices;

    /// Adds rows of vertices and the quads between them.
    template <class At>
    void Grid(int rows, int columns, At at) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // `below` is the same column one row earlier. In a grid of 2 by 2 the last vertex
                // has i = 3 and below = 1, which gives the triangles 3, 2, 0 and 3, 0, 1. In the
                // first row `below` wraps round, but it is not used there.
                const auto i = uint32_t(vertices.size()), below = i - columns;
                vertices.push_back(at(row, column));
                if (row > 0 && column > 0) indices.insert(indices.end(), {i, i - 1, below - 1, i, below - 1, below});
            }
        }
    }

    /// Turns (radius, y) points with their normals about y.
    void Revolve(const std::vector<Vec4>& profile, int segments, float degrees = 360) {
        // One column more than there are segments: the seam has two vertices at one place, so that
        // u can be 0 on one and 1 on the other.
        Grid(int(profile.size()), segments + 1, [&](int row, int column) {
            // The last column of a whole turn uses angle 0 and not 360 degrees, whose sine is not
            // quite 0 in floats, so the seam closes exactly.
            const float u = float(column) / segments,
                        angle = degrees == 360 && column == segments ? 0 : u * degrees * Math::DegToRad;
            const float c = std::cos(angle), s = std::sin(angle);
            const Vec4 p = profile[row];
            return Vertex{
                {p.x * c, p.y, p.x * s}, {p.z * c, p.w, p.z * s}, {u, float(row) / float(profile.size() - 1)}};
        });
    }
};

namespace {

/// Exact at the right angles, so that poles close.
Vec2 OnCircle(int step, int stepsPerQuarter) {
    const float angle = float(step) / stepsPerQuarter * Math::Pi / 2;
    const Vec2 point{std::cos(angle), std::sin(angle)};
    // The cosine of a right angle comes out as a tiny number, not 0. Rounding makes a pole's
    // radius exactly 0, so its vertices coincide and `Part::Add` can drop the triangles that have
    // no area.
    return step % stepsPerQuarter == 0 ? glm::round(point) : point;
}

// Two quarter arcs, from the bottom pole at y = -bottomRadius to the top pole at y = length +
// topRadius. Each has detail + 1 points, so the widest ring is there once for each cap, and the
// quads between those two rings form the straight side.
std::vector<Vec4> CapsuleProfile(float length, float bottomRadius, float topRadius, int detail) {
    std::vector<Vec4> profile;
    for (int i = -detail; i <= 0; ++i) profile.emplace_back(OnCircle(i, detail) * bottomRadius, OnCircle(i, detail));
    for (int i = 0; i <= detail; ++i)
        profile.emplace_back(OnCircle(i, detail) * topRadius + Vec2(0, length), OnCircle(i, detail));
    return profile;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Clips the ears of an anticlockwise polygon.
Mesh::Indices Triangulate(const std::vector<Vec2>& outline) {
    Mesh::Indices left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Each ear cut off resets `misses`. A whole round without an ear ends the loop, so an outline
    // that cannot be clipped further gives fewer triangles and does not hang. A square 0, 1, 2, 3
    // gives 3, 0, 1 and then 1, 2, 3.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses <= left.size(); i = (i + 1) % left.size()) {
        const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto side = [&](uint32_t from, uint32_t to, uint32_t p) {
            return Cross(outline[to] - outline[from], outline[p] - outline[from]);
        };
        const auto inside = [&](uint32_t p) {
            // A point on the cut from c to a also blocks the ear, hence the >= there, while points
            // on the two outline edges do not.
            return p != a && p != b && p != c && side(a, b, p) > 0 && side(b, c, p) > 0 && side(c, a, p) >= 0;
        };
        // A negative side means that the corner at b bends inwards. A straight corner passes as an
        // ear without area.
        if (side(a, b, c) < 0 || std::ranges::any_of(left, inside)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + long(i));
        misses = 0;
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Detail(int segmentsPerQuarter) {
    // At least 1, because `OnCircle` divides by it.
    return _detail = std::max(segmentsPerQuarter, 1), *this;
}
MeshBuilder& MeshBuilder::Slot(int slot) {
    return _slot = slot, *this;
}
MeshBuilder& MeshBuilder::Pop() {
    // Needs an earlier `Push` that is still open: popping an empty vector is undefined.
    return _groups.pop_back(), *this;
}

MeshBuilder& MeshBuilder::Push(const Placement& group) {
    // Each entry already includes the groups around it, so only the last one is ever applied.
    _groups.push_back(_groups.empty() ? group.Matrix() : _groups.back() * group.Matrix());
    return *this;
}

void MeshBuilder::Part::Add(const Mat4& matrix, const Shape& shape, Color color, int slot) {
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale: doubling
    // x turns (1, 1, 0) into (0.5, 1, 0) before it is normalized.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const auto first = uint32_t(vertices.size());
    for (const Vertex& v : shape.vertices) {
        vertices.push_back(
            {matrix * Vec4(v.position, 1), Math::Normalized(forNormals * v.normal), v.uv, v.color.ToColor() * color});
    }
    // Makes every slot up to this one, so skipped slots exist and are empty. The slot must not be
    // negative.
    slots.resize(std::max(slots.size(), size_t(slot + 1)));
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const uint32_t a = first + shape.indices[i], b = first + shape.indices[i + 1], c = first + shape.indices[i + 2];
        const Vertex &va = vertices[a], &vb = vertices[b], &vc = vertices[c];
        // Compares the triangle's own normal with the sum of its vertices' normals and swaps b and
        // c where they disagree. This is what lets shapes list triangles in either order, and what
        // mends the winding that a mirroring scale turns over.
        const float facing = glm::dot(glm::cross(vb.position - va.position, vc.position - va.position),
                                      va.normal + vb.normal + vc.normal);
        // Exactly 0 means no area, as at poles, or no agreement either way; such a triangle is
        // left out.
        if (facing != 0) slots[slot].insert(slots[slot].end(), {a, facing > 0 ? b : c, facing > 0 ? c : b});
    }
}

MeshBuilder& MeshBuilder::Add(const Mat4& placement, const Shape& shape, Color color) {
    // A fixed shape ignores the detail, so both parts get the same triangles.
    return Add(
        placement, [&](int) { return shape; }, color);
}

MeshBuilder& MeshBuilder::Add(const Mat4& placement, const std::function<Shape(int)>& make, Color color) {
    const Mat4 matrix = _groups.empty() ? placement : _groups.back() * placement;
    const Shape shape = make(_detail);
    _fine.Add(matrix, shape, color, _slot);
    // Rounds up: 3 becomes 2, 2 becomes 1, and 1 stays 1, where the shape already made is used
    // again.
    const int coarse = (_detail + 1) / 2;
    _coarse.Add(matrix, coarse == _detail ? shape : make(coarse), color, _slot);
    return *this;
}

MeshBuilder& MeshBuilder::Box(const Placement& at, Vec3 size, Color color, float radius) {
    const Vec3 half = glm::abs(size) / 2.f;
    if (radius <= 0) {
        Shape shape;
        for (const Vec3 normal : {Math::Right, -Math::Right, Math::Up, -Math::Up, Math::Forward, -Math::Forward}) {
            // The faces that look up or down need another axis for `up`, since the cross product
            // of parallel vectors is zero.
            const Vec3 up = normal.y == 0 ? Math::Up : Math::Forward, right = glm::cross(normal, up);
            shape.Grid(2, 2, [&](int v, int u) {
                return Vertex{(normal + right * (2.f * u - 1) + up * (2.f * v - 1)) * half, normal, {u, v}};
            });
        }
        return Add(at.Matrix(), shape, color);
    }
    // A sphere cut into eighths and pulled apart; an extra row at each pole closes the top and the bottom.
    const Vec3 radii = glm::min(Vec3(radius), half), inner = half - radii;
    return Add(
        at.Matrix(),
        [&](int detail) {
            Shape shape;
            const int arc = detail + 1;
            shape.Grid(2 * arc + 2, 4 * arc + 1, [&](int row, int column) {
                const bool upper = row > arc, lid = row == 0 || row == 2 * arc + 1;
                // Every quarter has detail + 1 columns, and its last direction is also the first
                // of the next quarter. At detail 3, columns 3 and 4 both take step 3 but lie at
                // corners x = 1 and x = -1, so the quads between them make the flat side. The last
                // column is quarter 0 again and closes the ring.
                const int quarter = column / arc % 4;
                const Vec2 around = OnCircle(quarter * detail + column % arc, detail);
                // Subtracting `upper` gives both halves the middle step 0, which makes the upright
                // sides in the same way. The clamp gives the two lid rows the direction of the
                // pole beside them.
                const Vec2 rise = OnCircle(std::clamp(row - arc - upper, -detail, detail), detail);
                const Vec3 normal{around.x * rise.x, rise.y, around.y * rise.x};
                // Lid rows have no corner in x and z, so all their vertices meet in the middle of
                // the top or bottom face.
                const Vec3 corner{lid                            ? 0
                                  : quarter == 0 || quarter == 3 ? 1
                                                                 : -1,
                                  upper ? 1 : -1,
                                  lid           ? 0
                                  : quarter < 2 ? 1
                                                : -1};
                const Vec3 position = corner * inner + normal * radii;
                // The floor of 1e-6 avoids dividing by zero when the box has no width or height.
                return Vertex{position, normal, Vec2(position) / glm::max(Vec2(half) * 2.f, 1e-6f) + 0.5f};
            });
            return shape;
        },
        color);
}

MeshBuilder& MeshBuilder::Sphere(const Placement& at, float radius, Color color) {
    return Ellipsoid(at, Vec3(2 * radius), color);
}

MeshBuilder& MeshBuilder::Ellipsoid(const Placement& at, Vec3 size, Color color) {
    // A sphere of diameter 1, scaled to the size; the normals come out right through the inverse
    // transpose in `Part::Add`.
    return Add(
        at.Matrix() * Math::Compose({}, {}, size),
        [](int detail) {
            std::vector<Vec4> profile = CapsuleProfile(0, 0.5f, 0.5f, detail);
            // With no length between the caps their widest rings coincide, so one goes. At detail
            // 3 this leaves 7 rings of the 8.
            profile.erase(profile.begin() + detail);
            Shape shape;
            shape.Revolve(profile, 4 * detail);
            return shape;
        },
        color);
}

MeshBuilder& MeshBuilder::Capsule(const Placement& at, float radius, float height, Color color) {
    // Radius 0.3 and height 1 put the caps' centres at y = -0.2 and 0.2. The lower bound of 0
    // keeps them from crossing when the height is less than both caps.
    const Vec3 end = Math::Up * std::max(height / 2 - radius, 0.f);
    return Push(at).Limb(-end, end, radius, radius, color).Pop();
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color) {
    // The shape starts at the origin and rises along y, so turning y towards `to` and moving to
    // `from` puts both caps in place.
    return Add(
        Math::Compose(from, Math::FromToRotation(Math::Up, to - from), Vec3(1)),
        [&](int detail) {
            Shape shape;
            shape.Revolve(CapsuleProfile(glm::distance(from, to), fromRadius, toRadius, detail), 4 * detail);
            return shape;
        },
        color);
}

MeshBuilder& MeshBuilder::Cylinder(const Placement& at, float radius, float height, Color color) {
    return Cone(at, radius, radius, height, color);
}

MeshBuilder& MeshBuilder::Cone(const Placement& at, float bottomRadius, float topRadius, float height, Color color) {
    // The points at radius 0 add the two end discs. Their edges stay sharp when they bend by more
    // than `Lathe` smooths.
    return Lathe(at, {{0, -height / 2}, {bottomRadius, -height / 2}, {topRadius, height / 2}, {0, height / 2}}, color);
}

MeshBuilder& MeshBuilder::Lathe(const Placement& at, const std::vector<Vec2>& profile, Color color) {
    constexpr float cosineOfSharpBend = 0.643f;
    std::vector<Vec4> rings;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 along = profile[i] - profile[i - 1];
        // A repeated point has no direction, and normalizing it would give NaN.
        if (along == Vec2(0)) continue;
        // Points outwards when the profile rises: along (0, 1) gives (1, 0).
        const Vec2 normal = glm::normalize(Vec2(along.y, -along.x));
        // The first segment has nothing before it, so an opposite normal stands in and forces a
        // new ring.
        const Vec2 before = rings.empty() ? -normal : Vec2(rings.back().z, rings.back().w);
        // On a gentle bend the two segments share one ring with the mean normal and are shaded
        // smoothly. On a sharp one the point gets a second ring with its own normal. A cylinder's
        // three segments meet at right angles, with a dot product of 0, and so make 6 rings.
        if (glm::dot(before, normal) > cosineOfSharpBend) {
            rings.back() = {profile[i - 1], glm::normalize(before + normal)};
        } else {
            rings.emplace_back(profile[i - 1], normal);
        }
        rings.emplace_back(profile[i], normal);
    }
    return Add(
        at.Matrix(),
        [&](int detail) {
            Shape shape;
            shape.Revolve(rings, 4 * detail);
            return shape;
        },
        color);
}

MeshBuilder& MeshBuilder::Torus(const Placement& at, float radius, float tubeRadius, Color color, float degrees) {
    return Add(
        at.Matrix(),
        [&](int detail) {
            const int tubeDetail = (detail + 1) / 2;
            std::vector<Vec4> profile;
            for (int i = 0; i <= 4 * tubeDetail; ++i)
                profile.emplace_back(OnCircle(i, tubeDetail) * tubeRadius + Vec2(radius, 0), OnCircle(i, tubeDetail));
            Shape shape;
            // A whole turn at detail 3 has 18 segments and a quarter turn has 4.5, rounded up to
            // 5. The sign of the angle sets only the direction. A partial turn leaves the tube's
            // ends open.
            shape.Revolve(profile, std::max(int(std::ceil(6 * detail * std::abs(degrees) / 360)), 3), degrees);
            return shape;
        },
        color);
}

MeshBuilder& MeshBuilder::Quad(const Placement& at, Vec2 size, Color color, Rect uv) {
    Shape shape;
    shape.Grid(2, 2, [&](int v, int u) {
        return Vertex{{(Vec2(u, v) - 0.5f) * size, 0}, -Math::Forward, uv.Min() + uv.Size() * Vec2(u, v)};
    });
    return Add(at.Matrix(), shape, color);
}

MeshBuilder& MeshBuilder::Extrude(const Placement& at, std::vector<Vec2> outline, float depth, Color color) {
    const auto after = [&](size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], after(i));
    // Twice the signed area is negative for a clockwise outline. `Triangulate` needs the other
    // direction, and so do the side normals below, which would otherwise point inwards.
    if (area < 0) std::ranges::reverse(outline);
    Shape shape;
    const Mesh::Indices face = Triangulate(outline);
    for (const float side : {-1.f, 1.f}) {
        // The indices go in before this face's vertices, so the current count is their offset: 0
        // for the first face and the outline's length for the second.
        for (const uint32_t index : face) shape.indices.push_back(uint32_t(shape.vertices.size()) + index);
        for (const Vec2 point : outline) shape.vertices.push_back({{point, side * depth / 2}, {0, 0, side}});
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = after(i) - outline[i];
        // The sides have their own vertices, because each edge needs a flat normal that its
        // neighbours and the two faces do not share.
        shape.Grid(2, 2, [&](int back, int end) {
            return Vertex{{end ? after(i) : outline[i], (back - 0.5f) * depth},
                          Math::Normalized({along.y, -along.x, 0})};
        });
    }
    return Add(at.Matrix(), shape, color);
}

MeshBuilder& MeshBuilder::Append(const Placement& at, const Mesh& mesh, Color tint) {
    // Applies the group here, since this goes straight to the parts and not through the builder's
    // own `Add`.
    const Mat4 matrix = _groups.empty() ? at.Matrix() : _groups.back() * at.Matrix();
    const Mesh& caster = mesh.ShadowCaster();
    for (size_t slot = 0; slot < mesh.Slots().size(); ++slot) {
        // With the current slot at 2, the mesh's slots 0 and 1 become 2 and 3. The coarse part
        // takes the mesh's own shadow caster, or the mesh itself when it has none.
        _fine.Add(matrix, {mesh.Vertices(), mesh.Slots()[slot]}, tint, _slot + int(slot));
        if (slot < caster.Slots().size())
            _coarse.Add(matrix, {caster.Vertices(), caster.Slots()[slot]}, tint, _slot + int(slot));
    }
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    // A copy that saves little is not worth its memory.
    const auto triangles = [](const Part& part) {
        size_t indices = 0;
        for (const Mesh::Indices& slot : part.slots) indices += slot.size();
        return indices / 3;
    };
    std::shared_ptr<const Mesh> caster;
    // Kept only below three quarters of the triangles. A sharp box has 12 in both parts, and 48 is
    // not less than 36, so the mesh casts its own shadow.
    if (triangles(_coarse) * 4 < triangles(_fine) * 3) caster = std::make_shared<Mesh>(_coarse.vertices, _coarse.slots);
    return std::make_shared<Mesh>(_fine.vertices, _fine.slots, std::move(caster));
}
