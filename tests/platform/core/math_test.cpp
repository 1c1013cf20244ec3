/*
 * Checks rotations built from Euler angles in degrees or from a direction, and rounding to whole
 * numbers.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Math, TurningRightAboutUpFacesForwardToRight) {
    ExpectNear(Math::Forward(Math::Euler({0, 90, 0})), {1, 0, 0});
    ExpectNear(Math::Forward(Math::Euler({90, 0, 0})), {0, -1, 0});
}

TEST(Math, EulerRoundTrips) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 45, 5), Vec3(0, 270, 180)}) {
        Quat q = Math::Euler(e);
        Quat back = Math::Euler(Math::ToEuler(q));
        // Compares rotations and not angles, since different angles can describe one rotation; the
        // absolute value is needed because q and -q also turn alike.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
}

TEST(Math, RoundsHalvesToEven) {
    // A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::RoundToInt(-0.5f), 0);
}

TEST(Math, LookRotationFacesItsDirection) {
    ExpectNear(Math::Forward(Math::LookRotation({1, 0, 1})), glm::normalize(Vec3(1, 0, 1)));
}

}  // namespace
