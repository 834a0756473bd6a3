/*
 * Every outline here grows by appending steps to `_steps`, and each call returns the path so that
 * calls can be chained. The ready-made shapes are built from the same few calls, and round parts
 * and quadratic curves all become cubic curves, so a reader of the steps meets only moves, lines,
 * cubics and closes. Order matters, since a line or arc starts from the step before it.
 */
#include "engine/render/Path.h"

namespace {

// With y pointing down, growing angles turn clockwise: 0 is right, 90 is down.
Vec2 Heading(float degrees) {
    return {std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad)};
}

}  // namespace

Path Path::RoundedRect(Rect rect, float radius) {
    // Capped at half the shorter side so that corners never overlap: a 96 by 84 rectangle asked
    // for 60 gets 42. A negative radius becomes 0.
    radius = std::max(std::min({radius, rect.width / 2, rect.height / 2}), 0.f);
    const Vec2 min = rect.Min() + radius, max = rect.Max() - radius;
    // Only the corners are given; the straight sides are the lines with which `Arc` joins itself
    // to the previous corner.
    return Path()
        .Arc(min, radius, 180, 270)
        .Arc({max.x, min.y}, radius, 270, 360)
        .Arc(max, radius, 0, 90)
        .Arc({min.x, max.y}, radius, 90, 180)
        .Close();
}

Path Path::Ellipse(Vec2 center, Vec2 radii) {
    // A unit circle about the origin, whose end points and handles are then stretched by the radii
    // and moved to the centre.
    Path path = Path().Arc({}, 1, 0, 360).Close();
    for (Step& step : path._steps) {
        for (Vec2* point : {&step.to, &step.control1, &step.control2}) *point = center + *point * radii;
    }
    return path;
}

Path Path::Polyline(const std::vector<Vec2>& points) {
    Path path;
    for (const Vec2 point : points) path.LineTo(point);
    return path;
}

Path Path::Polygon(const std::vector<Vec2>& points) {
    return Polyline(points).Close();
}

Path Path::Star(Vec2 center, float outerRadius, float innerRadius, int tips) {
    Path path;
    for (int i = 0; i < 2 * tips; ++i)
        path.LineTo(center + Heading(180.f * i / tips - 90) * (i % 2 ? innerRadius : outerRadius));
    return path.Close();
}

Path Path::Heart(Rect bounds) {
    const auto at = [&](float x, float y) { return bounds.Min() + bounds.Size() * Vec2(x, y); };
    return Path()
        .MoveTo(at(0.5f, 0.22f))
        .CurveTo(at(0.36f, -0.12f), at(0, -0.02f), at(0, 0.32f))
        .CurveTo(at(0, 0.6f), at(0.3f, 0.8f), at(0.5f, 1))
        .CurveTo(at(0.7f, 0.8f), at(1, 0.6f), at(1, 0.32f))
        .CurveTo(at(1, -0.02f), at(0.64f, -0.12f), at(0.5f, 0.22f))
        .Close();
}

Path Path::Sector(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    return Path().MoveTo(center).Arc(center, radius, fromDegrees, toDegrees).Close();
}

Path& Path::MoveTo(Vec2 point) {
    _steps.push_back({Verb::Move, point});
    return *this;
}

Path& Path::LineTo(Vec2 point) {
    // Starting a new outline after a close lets shapes be chained or appended without a stray line
    // between them.
    _steps.push_back({_steps.empty() || _steps.back().verb == Verb::Close ? Verb::Move : Verb::Line, point});
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 point) {
    const Vec2 from = _steps.empty() ? control : _steps.back().to;
    // A cubic matches the quadratic exactly when each handle lies two thirds of the way from its
    // end to the single control point.
    return CurveTo(Math::Lerp(from, control, 2.f / 3), Math::Lerp(point, control, 2.f / 3), point);
}

Path& Path::CurveTo(Vec2 control1, Vec2 control2, Vec2 point) {
    _steps.push_back({Verb::Curve, point, control1, control2});
    return *this;
}

Path& Path::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    // One cubic follows at most a quarter turn closely. Equal angles still give one piece, which
    // avoids dividing by zero.
    const int pieces = std::max(int(std::ceil(std::abs(toDegrees - fromDegrees) / 90)), 1);
    // For a quarter turn the handle is about 0.552 of the radius. A backward sweep makes it
    // negative, which turns the handles round as well.
    const float turn = (toDegrees - fromDegrees) / pieces,
                handle = radius * 4 / 3 * std::tan(turn * Math::DegToRad / 4);
    LineTo(center + Heading(fromDegrees) * radius);
    for (int i = 0; i < pieces; ++i) {
        const float from = fromDegrees + turn * i, to = from + turn;
        const Vec2 end = center + Heading(to) * radius;
        CurveTo(_steps.back().to + Heading(from + 90) * handle, end - Heading(to + 90) * handle, end);
    }
    return *this;
}

Path& Path::Close() {
    _steps.push_back({Verb::Close});
    return *this;
}

Path& Path::Append(const Path& other) {
    _steps.insert(_steps.end(), other._steps.begin(), other._steps.end());
    return *this;
}
