/*
 * Checks the geometry helpers on small literal inputs whose answers can be worked out by hand.
 * Nothing is built in the world, so the tests share no state. Helpers that can miss return a bool
 * and write their result through reference parameters, and the tests look at both.
 */
#include "core/utility/Math3D.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using Math3DTest = WorldTest;

TEST_F(Math3DTest, AnglesAndGroundDistances) {
    // A full turn backwards gives 360 while a full turn forwards gives 0, so callers cannot count
    // on a result below 360.
    const std::vector<std::pair<float, float>> angles = {{-90, 270}, {-360, 360}, {360, 0}, {720, 0}, {45, 45}};
    for (const auto& [angle, normalised] : angles)
        EXPECT_EQ(Math3D::NormaliseAngle(angle), normalised) << angle;

    // Heights 5 and -2 are ignored: the offsets 3 and 4 give 5.
    EXPECT_EQ(Math3D::DistanceXZ(Vec3(0, 5, 0), Vec3(3, -2, 4)), 5);
    // A tank heading along z has its speed in z, and its height is no speed.
    EXPECT_EQ(Math3D::DistanceXZ(Vec3(3, 12, 4)), 5);
    EXPECT_EQ(Math3D::MagnitudeXZ(Vec3(0, 7, 6)), 6);
    EXPECT_FLOAT_EQ(Math3D::DotProductAngle(Axis::Right, Axis::Up), Pi / 2);
    // The vector is slightly longer than a unit, so its dot product with the normal is above 1,
    // outside the domain of the inverse sine and cosine. The result must still be a right angle
    // and not NaN.
    EXPECT_FLOAT_EQ(Math3D::AngleVectorPlane(Axis::Up * 1.0001f, Axis::Up), Pi / 2);
    // Four evenly spaced points; halfway between the middle two, at 1 and 2, lies 1.5.
    EXPECT_THAT(Math3D::CubicInterpolate(Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), 0.5f),
                IsNear(Vec3(1.5f, 0, 0), 1e-6f));
    // A zero vector has no direction to stretch, so it stays zero.
    EXPECT_EQ(Math3D::SetVectorLength(Vec3(0), 3), Vec3(0));
}

TEST_F(Math3DTest, LinesCrossOnlyWithinTheFirstSegment) {
    // Starting at 9 shows that a miss overwrites the output with zero.
    Vec3 crossing(9);
    // The direction's length is the segment's length. The second line stands at x = 2, out of
    // reach of a direction of 1 but within one of 4.
    EXPECT_FALSE(Math3D::LineLineIntersection(crossing, Vec3(0), {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    EXPECT_EQ(crossing, Vec3(0));
    EXPECT_TRUE(Math3D::LineLineIntersection(crossing, Vec3(0), {4, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    EXPECT_THAT(crossing, IsNear(Vec3(2, 0, 0), 1e-6f));
    EXPECT_FALSE(Math3D::LineLineIntersection(crossing, Vec3(0), {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));

    Vec3 first(9), second(9);
    EXPECT_FALSE(Math3D::ClosestPointsOnTwoLines(first, second, Vec3(0), {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    EXPECT_EQ(first, Vec3(0));
    EXPECT_EQ(second, Vec3(0));
    // Here both lines are endless: the first is followed to x = 3, past its direction's length,
    // and the second back from z = 5 to 0.
    EXPECT_TRUE(Math3D::ClosestPointsOnTwoLines(first, second, Vec3(0), {1, 0, 0}, {3, 1, 5}, {0, 0, 1}));
    EXPECT_THAT(first, IsNear(Vec3(3, 0, 0), 1e-5f));
    EXPECT_THAT(second, IsNear(Vec3(3, 1, 0), 1e-5f));

    // Parallel lines leave nothing to divide by.
    EXPECT_THROW(Math3D::ClosestPointsOnTwoLines3(first, second, Vec3(0), {1, 0, 0}, {0, 1, 0}, {1, 0, 0}),
                 std::domain_error);
}

TEST_F(Math3DTest, PlanesFromPointsAndProjections) {
    Vec3 normal, point;
    // The point is the mean of the three corners, (3/3, 3/3, 0), and the normal follows the order
    // in which they are given.
    Math3D::PlaneFrom3Points(normal, point, Vec3(0), {3, 0, 0}, {0, 3, 0});
    EXPECT_THAT(normal, IsNear(Vec3(0, 0, 1), 1e-6f));
    EXPECT_THAT(point, IsNear(Vec3(1, 1, 0), 1e-5f));

    EXPECT_THAT(Math3D::ProjectPointOnPlane(Axis::Up, Vec3(0, 2, 0), {4, 7, 1}), IsNear(Vec3(4, 2, 1), 1e-6f));
    Vec3 hit;
    EXPECT_TRUE(Math3D::LinePlaneIntersection(hit, {1, 5, 1}, {0, -1, 0}, Axis::Up, Vec3(0)));
    EXPECT_THAT(hit, IsNear(Vec3(1, 0, 1), 1e-6f));
    EXPECT_FALSE(Math3D::LinePlaneIntersection(hit, {1, 5, 1}, {1, 0, 0}, Axis::Up, Vec3(0)));

    // The clamped version stops at the segment's end, x = 2, while the other carries on to x = 5.
    EXPECT_THAT(Math3D::ProjectPointOnLineClamp(Vec3(0), {2, 0, 0}, {5, 1, 0}), IsNear(Vec3(2, 0, 0), 1e-6f));
    EXPECT_THAT(Math3D::ProjectPointOnLine(Vec3(0), {2, 0, 0}, {5, 1, 0}), IsNear(Vec3(5, 0, 0), 1e-6f));
}

TEST_F(Math3DTest, PolylinesAndTriangles) {
    const std::vector<Vec3> path = {Vec3(0), {10, 0, 0}, {10, 0, 10}};
    // The second segment is 2 away, the first over 6, measured to its end at (10, 0, 0). Segments
    // count from 0.
    const Math3D::LineInfo onSecond = Math3D::ProjectPointOnLines({12, 0, 6}, path);
    EXPECT_EQ(onSecond.lineNumber, 1);
    EXPECT_THAT(onSecond.collision, IsNear(Vec3(10, 0, 6), 1e-5f));
    EXPECT_THAT(onSecond.lineNormal, IsNear(Vec3(0, 0, 1), 1e-6f));
    // A single point makes no segment. The line number 0 is also that of a real first segment, so
    // it does not tell the two cases apart.
    const Math3D::LineInfo alone = Math3D::ProjectPointOnLines({1, 2, 3}, std::vector<Vec3>{{4, 5, 6}});
    EXPECT_EQ(alone.collision, Vec3(0));
    EXPECT_EQ(alone.lineNumber, 0);

    const Vec3 a(0), b(4, 0, 0), c(0, 0, 4);
    EXPECT_THAT(Math3D::ClosestPtPointTriangle({1, 5, 1}, a, b, c), IsNear(Vec3(1, 0, 1), 1e-6f));
    EXPECT_EQ(Math3D::ClosestPtPointTriangle({9, 0, -1}, a, b, c), b);
    EXPECT_THAT(Math3D::ClosestPtPointTriangle({3, 0, 3}, a, b, c), IsNear(Vec3(2, 0, 2), 1e-6f));
    EXPECT_TRUE(Math3D::PointInTriangle({1, 3, 1}, a, b, c));
    // A point on an edge counts as outside.
    EXPECT_FALSE(Math3D::PointInTriangle({2, 0, 0}, a, b, c));
    // The edges a-b and a-c are both 1 away; the tie goes to a-b.
    EXPECT_THAT(Math3D::ProjectPointOnTriangleEdge({1, 0, 1}, a, b, c), IsNear(Vec3(1, 0, 0), 1e-6f));
    // A triangle with no area still gives a point on it.
    EXPECT_EQ(Math3D::ClosestPtPointTriangle({1, 1, 1}, a, a, a), a);
    // Three corners in one row have no normal, yet the nearest point on the row is found.
    EXPECT_THAT(Math3D::ClosestPtPointTriangle({1, 1, 0}, a, {2, 0, 0}, b), IsNear(Vec3(1, 0, 0), 1e-6f));
}

}
