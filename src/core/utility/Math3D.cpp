/*
 * Works out projections, intersections and nearest points from dot and cross products, with no
 * state kept between calls. The larger queries build on the smaller ones: the polyline and
 * triangle edge queries run the clamped segment projection on each segment and keep the least
 * squared distance, and a triangle's centroid comes from crossing two of its medians. The
 * intersection queries return false and leave zero in the point they were to fill, whereas
 * routines that go through Divide throw on a zero divisor. Several formulas hold only for unit
 * directions or normals, which the caller must supply.
 */
#include "core/utility/Math3D.h"

#include <limits>
#include <stdexcept>

using namespace engine;

namespace {

// Bounds a triple product, not a distance: the value tested also grows with the lengths of both
// direction vectors.
constexpr float CoplanarTolerance = 0.00001f;
constexpr float ParallelPlanesTolerance = 0.006f;
constexpr float ParameterLimit = 10;

/// The dot products from which the closest points of two lines follow.
struct LineTerms {
    // The order of declaration matters, because the structured bindings below take the members by
    // position. Swapping two of them would still compile and give wrong points.
    float a, b, e, d, f;

    LineTerms(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2)
        : a(Dot(lineVec1, lineVec1)), b(Dot(lineVec1, lineVec2)), e(Dot(lineVec2, lineVec2)),
          d(Dot(lineVec1, linePoint1 - linePoint2)), f(Dot(lineVec2, linePoint1 - linePoint2)) {}
};

// Only a divisor of exactly zero throws; a tiny one still gives a very large quotient. The name
// passed in ends up in the message.
float Divide(float dividend, float divisor, const char* where) {
    if (divisor == 0)
        throw std::domain_error(std::string("Math3D::") + where + " divides by zero");
    return dividend / divisor;
}

}

Vec3 Math3D::CubicInterpolate(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    // The four weights add up to 1 for any t; at 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Math3D::AddVectorLength(Vec3 vector, float size) {
    // A negative size shortens the vector, and one beyond its length turns it round: (3, 0, 0)
    // with -5 gives (-2, 0, 0).
    return Normalized(vector) * (Length(vector) + size);
}

float Math3D::NormaliseAngle(float angle) {
    // 450 gives 90; -450 leaves a remainder of 90 and gives 270.
    return angle >= 0 ? std::fmod(angle, 360.0f) : 360 - std::fmod(std::abs(angle), 360.0f);
}

Vec3 Math3D::NormaliseAngle(Vec3 eulerAngles) {
    return {NormaliseAngle(eulerAngles.x), NormaliseAngle(eulerAngles.y), NormaliseAngle(eulerAngles.z)};
}

float Math3D::DotProductAngle(Vec3 vec1, Vec3 vec2) {
    // Both vectors must be unit vectors, since nothing divides by their lengths. The clamp keeps
    // rounding from pushing the product beyond 1, where acos gives NaN.
    return static_cast<float>(std::acos(std::clamp(static_cast<double>(Dot(vec1, vec2)), -1.0, 1.0)));
}

// The angle is measured from the plane, not from the normal: a unit vector along the normal gives
// Pi / 2, one in the plane 0 and one against the normal -Pi / 2.
float Math3D::AngleVectorPlane(Vec3 vector, Vec3 normal) {
    // Clamped all the same, since a product of unit vectors may come out a hair beyond 1.
    return Pi / 2 - std::acos(Clamp(Dot(vector, normal), -1, 1));
}

float Math3D::SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    // The sign tells to which side of vectorA, seen around the normal, vectorB lies; swapping the
    // two vectors flips it.
    return Dot(Cross(normal, vectorA), vectorB);
}

float Math3D::DistanceXZ(Vec3 a, Vec3 b) {
    return MagnitudeXZ(a - b);
}

float Math3D::MagnitudeXZ(Vec3 a) {
    return std::sqrt(a.x * a.x + a.z * a.z);
}

float Math3D::SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    // The result is scaled by the normal's length, so it is a true distance only for a unit
    // normal. It is positive on the side that the normal points to.
    return Dot(planeNormal, point - planePoint);
}

Vec3 Math3D::ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    const float distance = SignedDistancePlanePoint(planeNormal, planePoint, point);
    return point + SetVectorLength(planeNormal, -distance);
}

Vec3 Math3D::ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    return vector - Dot(vector, planeNormal) * planeNormal;
}

void Math3D::PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    // The order of the points decides which way the normal faces; swapping two of them turns it
    // round.
    planeNormal = Normalized(Cross(pointB - pointA, pointC - pointA));
    planePoint = Vec3(0);
    // Each median runs from the middle of a side to the opposite corner. They meet a third of the
    // way along, which lies inside the 0..1 that LineLineIntersection accepts for the first one.
    const Vec3 middleAB = pointA + (pointB - pointA) / 2.0f;
    const Vec3 middleAC = pointA + (pointC - pointA) / 2.0f;
    Vec3 centroid;
    if (LineLineIntersection(centroid, middleAB, pointC - middleAB, middleAC, pointB - middleAC))
        planePoint = centroid;
}

bool Math3D::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                   Vec3 planePoint) {
    intersection = Vec3(0);
    const float numerator = Dot(planePoint - linePoint, planeNormal);
    const float denominator = Dot(lineVec, planeNormal);
    if (denominator == 0)
        return false;
    // A negative quotient puts the crossing behind linePoint, and that counts as a hit too.
    intersection = linePoint + SetVectorLength(lineVec, numerator / denominator);
    return true;
}

bool Math3D::PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                    Vec3 plane2Normal, Vec3 plane2Position) {
    linePoint = Vec3(0);
    // Set even when the planes turn out to be parallel, and not normalised: for unit normals its
    // length is the sine of the angle between the planes.
    lineVec = Cross(plane1Normal, plane2Normal);
    // This direction lies in the second plane at a right angle to the shared line, so a walk along
    // it from plane2Position reaches the first plane.
    const Vec3 direction = Cross(plane2Normal, lineVec);
    // Equals the squared length of lineVec. For unit normals the tolerance therefore treats planes
    // less than about 4.4 degrees apart as parallel.
    const float denominator = Dot(plane1Normal, direction);
    if (std::abs(denominator) <= ParallelPlanesTolerance)
        return false;
    linePoint = plane2Position + direction * (Dot(plane1Normal, plane1Position - plane2Position) / denominator);
    return true;
}

bool Math3D::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    intersection = Vec3(0);
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 crossVectors = Cross(lineVec1, lineVec2);
    const Vec3 crossBetween = Cross(between, lineVec2);
    // The triple product is zero when both lines lie in one plane; skew lines never meet and are
    // turned away here.
    if (std::abs(Dot(between, crossVectors)) >= CoplanarTolerance)
        return false;
    const float squared = SquaredLength(crossVectors);
    if (squared == 0)
        return false;
    // The fraction of lineVec1 at which the lines cross; the second line has no bounds. From (0,
    // 0, 0) along (2, 0, 0), against (1, 1, 0) along (0, 1, 0), it is 2 / 4 = 0.5 and the crossing
    // is (1, 0, 0).
    const float s = Dot(crossBetween, crossVectors) / squared;
    if (s < 0 || s > 1)
        return false;
    intersection = linePoint1 + lineVec1 * s;
    return true;
}

bool Math3D::ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                                     Vec3 linePoint2, Vec3 lineVec2) {
    closestPointLine1 = Vec3(0);
    closestPointLine2 = Vec3(0);
    const auto [a, b, e, d, f] = LineTerms(linePoint1, lineVec1, linePoint2, lineVec2);
    // This is the squared length of the cross product of both directions, so it is zero for
    // parallel lines and also when either direction is zero.
    const float denominator = a * e - b * b;
    if (denominator == 0)
        return false;
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - e * d) / denominator);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - b * d) / denominator);
    return true;
}

bool Math3D::ClosestPointsOnTwoLines2(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                                      Vec3 linePoint2, Vec3 lineVec2, float length) {
    const float a = Dot(lineVec1, lineVec2);
    const Vec3 r = linePoint1 - linePoint2;
    const float d = Dot(lineVec1, r);
    const float f = Dot(lineVec2, r);
    const float denominator = 1 - a * a;
    // The distance along the second line to its closest point. Parallel unit directions make the
    // denominator zero and throw here, so this method never returns false.
    const float h = Divide(f - a * d, denominator, "ClosestPointsOnTwoLines2");
    if (0.5f < h && h < length) {
        closestPointLine1 = linePoint1 + lineVec1 * ((a * f - d) / denominator);
        closestPointLine2 = linePoint2 + lineVec2 * h;
    } else {
        closestPointLine2 = linePoint2 + lineVec2 * length;
        // Once the second point is fixed, the first is simply its foot on the unbounded first
        // line.
        closestPointLine1 = ProjectNormalOnLine(linePoint1, lineVec1, closestPointLine2);
    }
    return true;
}

bool Math3D::ClosestPointsOnTwoLines3(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                                      Vec3 linePoint2, Vec3 lineVec2) {
    closestPointLine1 = Vec3(0);
    closestPointLine2 = Vec3(0);
    const auto [a, b, e, d, f] = LineTerms(linePoint1, lineVec1, linePoint2, lineVec2);
    const float denominator = a * e - b * b;
    const float v = d + Divide(b * f - e * d, denominator, "ClosestPointsOnTwoLines3");
    closestPointLine1 = linePoint1 + lineVec1 * (Clamp(v, -ParameterLimit, ParameterLimit) - e * d);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - b * d) / denominator);
    return true;
}

Vec3 Math3D::ProjectNormalOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

Vec3 Math3D::ProjectPointOnLine(Vec3 lineA, Vec3 lineB, Vec3 point) {
    const Vec3 direction = Normalized(lineB - lineA);
    return lineA + direction * Dot(direction, point - lineA);
}

Vec3 Math3D::ProjectPointOnLineClamp(Vec3 lineA, Vec3 lineB, Vec3 point) {
    const Vec3 direction = Normalized(lineB - lineA);
    // The direction has unit length, so the clamp works in real distance. When both ends coincide
    // the direction is zero and lineA comes back.
    return lineA + direction * Clamp(Dot(direction, point - lineA), 0, Length(lineB - lineA));
}

Math3D::LineInfo Math3D::ProjectPointOnLines(Vec3 point, std::span<const Vec3> list) {
    LineInfo info;
    float best = std::numeric_limits<float>::max();
    // Written as index + 1 because size() - 1 would wrap to a huge number for an empty list.
    for (size_t index = 0; index + 1 < list.size(); ++index) {
        const Vec3 projected = ProjectPointOnLineClamp(list[index], list[index + 1], point);
        if (const float squared = SquaredLength(projected - point); squared < best) {
            info.collision = projected;
            info.lineNumber = static_cast<int>(index);
            info.lineNormal = Normalized(list[index + 1] - list[index]);
            best = squared;
        }
    }
    return info;
}

bool Math3D::PointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    // The normal follows the triangle's own winding, so both windings work. Corners on one line
    // give a zero normal, and then no point is inside.
    const Vec3 normal = Cross(a - b, a - c);
    return Dot(Cross(b - a, point - a), normal) > 0 && Dot(Cross(a - c, point - c), normal) > 0 &&
           Dot(Cross(c - b, point - b), normal) > 0;
}

Vec3 Math3D::ProjectPointOnTriangleEdge(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 nearest = ProjectPointOnLineClamp(a, b, point);
    float best = SquaredLength(nearest - point);
    for (const auto& [from, to] : {std::pair(b, c), std::pair(c, a)}) {
        const Vec3 projected = ProjectPointOnLineClamp(from, to, point);
        if (const float squared = SquaredLength(projected - point); squared < best) {
            nearest = projected;
            best = squared;
        }
    }
    return nearest;
}

// Tests the corners, then the edges, then the inside, and returns at the first region that holds
// p. The order matters, since later tests rely on earlier ones having failed.
Vec3 Math3D::ClosestPtPointTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    constexpr const char* where = "ClosestPtPointTriangle";
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d1 = Dot(ab, ap);
    const float d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;

    const Vec3 bp = p - b;
    const float d3 = Dot(ab, bp);
    const float d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;

    // A weight of zero or less for c means that p lies beyond edge ab. With a at the origin, b (4,
    // 0, 0), c (0, 4, 0) and p (1, -2, 0), vc is -128 and the fraction 4 / 16, which gives (1, 0,
    // 0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * Divide(d1, d1 - d3, where);

    const Vec3 cp = p - c;
    const float d5 = Dot(ab, cp);
    const float d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;

    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * Divide(d2, d2 - d6, where);

    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * Divide(d4 - d3, (d4 - d3) + (d5 - d6), where);

    // The three weights add up to the squared length of the cross product of ab and ac. Dividing
    // by it makes them shares of 1, of which a takes what b and c leave.
    const float k = Divide(1, va + vb + vc, where);
    return a + ab * (vb * k) + ac * (vc * k);
}
