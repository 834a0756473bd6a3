#pragma once

#include <vector>

#include "engine/Math.h"

/// An outline for a `Painter`: pixels from the top left, y down, angles in degrees clockwise from three o'clock.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Vec2 to, control1, control2;
    };

    static Path RoundedRect(Rect rect, float radius);
    static Path Ellipse(Vec2 center, Vec2 radii);
    static Path Circle(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }
    static Path Polyline(const std::vector<Vec2>& points);
    static Path Polygon(const std::vector<Vec2>& points);
    /// One tip points up.
    static Path Star(Vec2 center, float outerRadius, float innerRadius, int tips = 5);
    static Path Heart(Rect bounds);
    /// A slice of a pie.
    static Path Sector(Vec2 center, float radius, float fromDegrees, float toDegrees);

    Path& MoveTo(Vec2 point);
    /// On an empty or closed path, the same as `MoveTo`.
    Path& LineTo(Vec2 point);
    Path& QuadTo(Vec2 control, Vec2 point);
    Path& CurveTo(Vec2 control1, Vec2 control2, Vec2 point);
    /// Joined by a line to what came before. Runs anticlockwise when `toDegrees` is the smaller.
    Path& Arc(Vec2 center, float radius, float fromDegrees, float toDegrees);
    Path& Close();
    Path& Append(const Path& other);

    const std::vector<Step>& Steps() const { return _steps; }

private:
    std::vector<Step> _steps;
};
