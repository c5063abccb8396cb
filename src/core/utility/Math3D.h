#pragma once

#include "engine/math/Rotation.h"

#include <span>

/// Geometry on points, lines, planes and triangles in single precision. A "line" is a point and a direction; out
/// values are set to zero first unless said otherwise. A division by zero throws std::domain_error rather than give
/// a number that is none.
class Math3D {
public:
    /// The point of a polyline nearest to another, and the segment that it lies on.
    struct LineInfo {
        engine::Vec3 collision{0};
        engine::Vec3 lineNormal{0};
        int lineNumber = 0;
    };

    Math3D() = delete;

    /// The cubic Bezier point at t, which is not clamped.
    static engine::Vec3 CubicInterpolate(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);

    /// The rotation that leads from a to b.
    static engine::Quat SubtractRotation(engine::Quat b, engine::Quat a) { return engine::Inverse(a) * b; }

    /// The zero vector stays zero.
    static engine::Vec3 SetVectorLength(engine::Vec3 vector, float size) { return engine::Normalized(vector) * size; }
    static engine::Vec3 AddVectorLength(engine::Vec3 vector, float size);

    /// Into 0..360 for positive angles; a negative multiple of 360 gives 360.
    static float NormaliseAngle(float angle);
    static engine::Vec3 NormaliseAngle(engine::Vec3 eulerAngles);

    /// In radians.
    static float DotProductAngle(engine::Vec3 vec1, engine::Vec3 vec2);
    static float AngleVectorPlane(engine::Vec3 vector, engine::Vec3 normal);
    static float SignedDotProduct(engine::Vec3 vectorA, engine::Vec3 vectorB, engine::Vec3 normal);

    /// Distances and lengths in the ground plane, over x and z.
    static float DistanceXZ(engine::Vec3 a, engine::Vec3 b);
    static float DistanceXZ(engine::Vec3 vect) { return MagnitudeXZ(vect); }
    static float MagnitudeXZ(engine::Vec3 a);

    // Planes, by a normal and a point on them

    static float SignedDistancePlanePoint(engine::Vec3 planeNormal, engine::Vec3 planePoint, engine::Vec3 point);
    static engine::Vec3 ProjectPointOnPlane(engine::Vec3 planeNormal, engine::Vec3 planePoint, engine::Vec3 point);

    /// For a unit normal.
    static engine::Vec3 ProjectVectorOnPlane(engine::Vec3 planeNormal, engine::Vec3 vector);

    /// The normal and the centroid of the triangle.
    static void PlaneFrom3Points(engine::Vec3& planeNormal, engine::Vec3& planePoint, engine::Vec3 pointA,
                                 engine::Vec3 pointB, engine::Vec3 pointC);

    // Lines and segments

    /// False for a line along the plane. The point is the true crossing only for a unit direction.
    static bool LinePlaneIntersection(engine::Vec3& intersection, engine::Vec3 linePoint, engine::Vec3 lineVec,
                                      engine::Vec3 planeNormal, engine::Vec3 planePoint);
    static bool PlanePlaneIntersection(engine::Vec3& linePoint, engine::Vec3& lineVec, engine::Vec3 plane1Normal,
                                       engine::Vec3 plane1Position, engine::Vec3 plane2Normal,
                                       engine::Vec3 plane2Position);

    /// True only when the lines cross within the first one's segment, from its point to its point plus its vector.
    static bool LineLineIntersection(engine::Vec3& intersection, engine::Vec3 linePoint1, engine::Vec3 lineVec1,
                                     engine::Vec3 linePoint2, engine::Vec3 lineVec2);

    /// False for parallel lines.
    static bool ClosestPointsOnTwoLines(engine::Vec3& closestPointLine1, engine::Vec3& closestPointLine2,
                                        engine::Vec3 linePoint1, engine::Vec3 lineVec1, engine::Vec3 linePoint2,
                                        engine::Vec3 lineVec2);

    /// For unit directions, with the second line's point kept within 0.5..length of its start.
    static bool ClosestPointsOnTwoLines2(engine::Vec3& closestPointLine1, engine::Vec3& closestPointLine2,
                                         engine::Vec3 linePoint1, engine::Vec3 lineVec1, engine::Vec3 linePoint2,
                                         engine::Vec3 lineVec2, float length);

    /// With the first line's parameter kept within -10..10.
    static bool ClosestPointsOnTwoLines3(engine::Vec3& closestPointLine1, engine::Vec3& closestPointLine2,
                                         engine::Vec3 linePoint1, engine::Vec3 lineVec1, engine::Vec3 linePoint2,
                                         engine::Vec3 lineVec2);

    /// For a unit direction.
    static engine::Vec3 ProjectNormalOnLine(engine::Vec3 linePoint, engine::Vec3 lineVec, engine::Vec3 point);

    /// On the unbounded line through both points.
    static engine::Vec3 ProjectPointOnLine(engine::Vec3 lineA, engine::Vec3 lineB, engine::Vec3 point);

    /// On the segment between them.
    static engine::Vec3 ProjectPointOnLineClamp(engine::Vec3 lineA, engine::Vec3 lineB, engine::Vec3 point);

    /// The nearest point of the polyline; zeros with fewer than two points. On a tie the earlier segment stays.
    static LineInfo ProjectPointOnLines(engine::Vec3 point, std::span<const engine::Vec3> list);

    // Triangles

    /// Strictly inside across all three edges, whatever the point's distance from the plane.
    static bool PointInTriangle(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
    static engine::Vec3 ProjectPointOnTriangleEdge(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
    static engine::Vec3 ClosestPtPointTriangle(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
};
