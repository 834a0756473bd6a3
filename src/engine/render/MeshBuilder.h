#pragma once

#include <functional>

#include "engine/render/Mesh.h"

/// Where a shape goes: `{{0, 1, 0}}`, or `{{0, 1, 0}, {0, 45, 0}}` with Euler angles, or with a scale as well.
struct Placement {
    Vec3 position{0};
    Vec3 euler{0};
    Vec3 scale{1};

    Mat4 Matrix() const { return Math::Compose(position, Math::Euler(euler), scale); }
};

/// Merges coloured shapes into one mesh, which is then one draw. Shapes are centred on their placement, sizes are
/// whole extents, and round things stand along y.
///
///     static const MeshPtr stool = MeshBuilder()
///         .Cylinder({{0, 0.2f, 0}}, 0.05f, 0.4f, wood)
///         .Box({{0, 0.45f, 0}}, {0.4f, 0.1f, 0.4f}, pink, 0.05f)
///         .Build();
///
/// Each round shape is also built at about half its detail into a coarser copy, which the shadow pass draws instead:
/// a shadow shows only an outline, and the renderer pays for every triangle.
class MeshBuilder {
public:
    /// Segments in a quarter turn of the shapes that follow; 3 at first. A sphere has about 16 x detail^2 triangles
    /// (144 at 3), a rounded box 44 at detail 1 and 188 at 3, and a sharp box 12.
    MeshBuilder& Detail(int segmentsPerQuarter);
    /// The material slot of the shapes that follow; 0 at first.
    MeshBuilder& Slot(int slot);
    /// Until the matching `Pop`, shapes are placed within this placement. A negative scale mirrors them properly.
    MeshBuilder& Push(const Placement& group);
    MeshBuilder& Pop();

    /// Edges are rounded by `radius`, at most half the size along each axis. The texture lies flat across x and y on a
    /// rounded box, and whole on each face of a sharp one.
    MeshBuilder& Box(const Placement& at, Vec3 size, Color color, float radius = 0);
    MeshBuilder& Sphere(const Placement& at, float radius, Color color);
    MeshBuilder& Ellipsoid(const Placement& at, Vec3 size, Color color);
    /// The height includes both caps.
    MeshBuilder& Capsule(const Placement& at, float radius, float height, Color color);
    /// A capsule from one cap's centre to the other's, which may taper.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color);
    MeshBuilder& Cylinder(const Placement& at, float radius, float height, Color color);
    MeshBuilder& Cone(const Placement& at, float bottomRadius, float topRadius, float height, Color color);
    /// Turns a profile of (radius, y) points about y, listed from the bottom up the outside. Start and end at radius 0
    /// to close it. Bends of more than 50 degrees stay sharp.
    MeshBuilder& Lathe(const Placement& at, const std::vector<Vec2>& profile, Color color);
    /// Lies flat. Less than a whole turn starts at +x and runs towards +z.
    MeshBuilder& Torus(const Placement& at, float radius, float tubeRadius, Color color, float degrees = 360);
    /// Upright and seen from -z, as by a camera that is not turned. Turn it 90 degrees about x for a floor.
    MeshBuilder& Quad(const Placement& at, Vec2 size, Color color, Rect uv = {0, 0, 1, 1});
    /// A polygon in x and y that does not cross itself, in either winding, given a thickness along z.
    MeshBuilder& Extrude(const Placement& at, std::vector<Vec2> outline, float depth, Color color);
    /// Another mesh, its colours multiplied by the tint; its slots count on from the current one.
    MeshBuilder& Append(const Placement& at, const Mesh& mesh, Color tint = Colors::White);

    bool Empty() const { return _fine.vertices.empty(); }
    MeshPtr Build() const;

private:
    struct Shape;
    struct Part {
        std::vector<Vertex> vertices;
        std::vector<Mesh::Indices> slots;

        void Add(const Mat4& matrix, const Shape& shape, Color color, int slot);
    };
    /// Makes the shape at the current detail and, where that differs, at the coarse copy's.
    MeshBuilder& Add(const Mat4& placement, const std::function<Shape(int detail)>& make, Color color);
    MeshBuilder& Add(const Mat4& placement, const Shape& shape, Color color);

    Part _fine, _coarse;
    std::vector<Mat4> _groups;
    int _detail = 3, _slot = 0;
};
