/*
 * Checks the conventions for rotations, what degenerate inputs give, how floats are written and
 * read, and that the noise is glm's Perlin noise moved from -1..1 to 0..1.
 */
#include "engine/base/Text.h"
#include "support/WorldTest.h"

#include <glm/gtc/noise.hpp>

using namespace engine;

TEST(MathTest, YawTurnsRightAndPitchLowersTheNose) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up, 1e-5f));
    // Angles come back between 0 and 360, so -20 returns as 340 and -100 as 260.
    EXPECT_THAT(ToEuler(FromEuler({-20, -100, 30})), IsNear(Vec3(340, 260, 30), 1e-3f));
    // The direction runs √2 along the ground and √2 down, hence a pitch of 45, and equally far
    // along x and z, hence a yaw of 45.
    EXPECT_THAT(ToEuler(LookRotation({1, -std::sqrt(2.0f), 1})), IsNear(Vec3(45, 45, 0), 1e-3f));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90);
}

TEST(MathTest, DegenerateInputsGiveUsableResults) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up, 1e-5f));
    EXPECT_THAT(FromToRotation(Axis::Up, -Axis::Up) * Axis::Up, IsNear(-Axis::Up, 1e-5f));
    // A range of no width would otherwise divide 0 by 0.
    EXPECT_EQ(InverseLerp(2, 2, 2), 0);
    // A half goes to the even neighbour here, so not to 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
}

TEST(MathTest, FloatsAreWrittenWithSevenDigitsAndRubbishIsNotRead) {
    EXPECT_EQ(FormatFloat(1.0f / 3), "0.3333333");
    EXPECT_EQ(FormatFloat(12), "12");
    for (const char* text : {"", "nan", "inf", "1e99", "1.5x"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(MathTest, NoiseIsClassicGradientNoiseToTheLastBit) {
    for (float x = -1500; x < 1500; x += 7.31f)
        for (float y = -40; y < 40; y += 0.173f) {
            // Mixing y into x keeps the points from lining up in columns.
            const glm::vec2 point(x + y * 0.37f, y * 1.9f);
            ASSERT_EQ(Noise(point.x, point.y), Clamp01(0.5f + 0.5f * glm::perlin(point))) << point.x << " " << point.y;
        }
}
