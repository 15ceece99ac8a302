/*
 * Checks the math helpers and the random generator by their results. Rotations are judged by the
 * vectors they turn, within a tolerance, so the quaternion's own components don't matter. Angles
 * are in degrees. The random draws come from shared static state, so the test seeds it before it
 * counts or compares.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Mathf, LeftHandedYUpConventions) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{0, 90, 0}, Vec::Forward, Vec::Right},  // positive yaw turns +z toward +x
        {{90, 0, 0}, Vec::Forward, Vec::Down},   // positive pitch noses down
        {{0, 0, 90}, Vec::Right, Vec::Up},       // positive roll turns +x toward +y
        {{0, -90, 0}, Vec::Forward, Vec::Left},
    };
    for (const Case& c : cases) ExpectNear(Quat::Euler(c.euler) * c.input, c.expected);
}

TEST(Mathf, LookRotationEulerRoundTripAndAngles) {
    ExpectNear(Quat::LookRotation(Vec::Right) * Vec::Forward, Vec::Right);
    ExpectNear(Quat::LookRotation(Vector3(0, 0, -1)) * Vec::Forward, Vector3(0, 0, -1));
    for (Vector3 e : {Vector3(10, 20, 30), Vector3(350, 100, 5), Vector3(0, 270, 0)}) {
        Quaternion q = Quat::Euler(e);
        // Several angle triples can describe one turn, so the check measures the angle between
        // both rotations instead of comparing the triples.
        Quaternion back = Quat::Euler(Quat::EulerAngles(q));
        EXPECT_NEAR(Quat::Angle(q, back), 0, 0.05f);
    }
    EXPECT_NEAR(Vec::Angle(Vec::Forward, Vec::Right), 90, 1e-3);
    EXPECT_NEAR(Vec::SignedAngle(Vec::Forward, Vec::Right, Vec::Up), 90, 1e-3);
    // The short way from 350 to 10 crosses 360, giving +20 rather than -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4);
    EXPECT_EQ(Mathf::PositiveModulo(-1, 14), 13);
    // In C++ -15 % 14 is -1, so the helper has to lift a negative remainder into 0..13.
    EXPECT_EQ(Mathf::PositiveModulo(-15, 14), 13);
}

TEST(Random, RangesAndDeterminism) {
    Random::InitState(42);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[v];
        float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    // 3000 draws over three values average 1000 each; 800 leaves room for chance.
    for (int c : counts) EXPECT_GT(c, 800);
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}
