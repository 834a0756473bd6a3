#pragma once

#include "engine/scene/GameObject.h"

/// Moves its object along a smooth curve through `Points` (in the space of the object's parent) at `Speed` world
/// units a second of scaled time, turning it to face along the way when asked. At the last point it stops and raises
/// `Ended` once; a looping path closes on itself and never ends.
///
///     auto& walk = nurse.Add<SplineFollower>();
///     walk.Points = {{0, 0, 0}, {2, 0, 1}, {4, 0, 0}};
///     walk.Speed = 1.5f;
///     walk.Ended.Add(this, &Ward::OnRoundDone);
class SplineFollower : public Component {
public:
    std::vector<Vec3> Points;
    float Speed = 1;
    bool Loop = false;
    bool FaceAlong = true;
    /// Starts the object at this distance along the path.
    float StartDistance = 0;
    Event<> Ended;

    /// Along the path, in its own units: travelled so far, and in all.
    float Distance() const { return _distance; }
    float Length();
    bool HasEnded() const { return _ended; }
    /// Back to `StartDistance`, to run again.
    void Restart();
    /// The point at a distance along the path, in the parent's space.
    Vec3 PointAt(float distance);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Measure();
    Vec3 Curve(size_t segment, float t) const;
    void Place();

    std::vector<Vec3> _measuredPoints;
    /// Distances along the path at even steps of the curve's own parameter.
    std::vector<float> _lengths;
    float _distance = 0;
    bool _ended = false;
};
