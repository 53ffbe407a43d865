#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "platform/engine/math/Math.h"

// Readable failure output for the math types, and tolerance comparisons that say which
// component is off. Tolerances are explicit at each call: the types' own operator== is part of
// what is under test.

namespace engine {
inline void PrintTo(const Vector2& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace math_test {

inline ::testing::AssertionResult Near(const engine::Vector3& actual,
                                       const engine::Vector3& expected, float tolerance) {
  const float d[3] = {actual.x - expected.x, actual.y - expected.y, actual.z - expected.z};
  for (float component : d) {
    if (!(std::fabs(component) <= tolerance)) {
      return ::testing::AssertionFailure()
             << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
             << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z
             << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const engine::Vector2& actual,
                                       const engine::Vector2& expected, float tolerance) {
  return Near(engine::Vector3(actual), engine::Vector3(expected), tolerance);
}

// Same rotation (q or -q) within toleranceDegrees, measured independently of Quaternion::Angle:
// the angle of the relative rotation conj(a) * b, in double, via atan2 (acos of a dot product
// near 1 would be too coarse for small tolerances).
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& actual,
                                               const engine::Quaternion& expected,
                                               float toleranceDegrees) {
  const double ax = actual.x, ay = actual.y, az = actual.z, aw = actual.w;
  const double bx = expected.x, by = expected.y, bz = expected.z, bw = expected.w;
  const double rw = aw * bw + ax * bx + ay * by + az * bz;
  const double rx = aw * bx - ax * bw - (ay * bz - az * by);
  const double ry = aw * by - ay * bw - (az * bx - ax * bz);
  const double rz = aw * bz - az * bw - (ax * by - ay * bx);
  const double degrees = 2.0 * std::atan2(std::sqrt(rx * rx + ry * ry + rz * rz), std::fabs(rw)) *
                         180.0 / std::numbers::pi;
  if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ") is "
         << degrees << " degrees away from (" << expected.x << ", " << expected.y << ", "
         << expected.z << ", " << expected.w << ")";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult AnglesNear(const engine::Vector3& actual,
                                             const engine::Vector3& expected, float tolerance) {
  const float a[3] = {actual.x, actual.y, actual.z};
  const float e[3] = {expected.x, expected.y, expected.z};
  for (int i = 0; i < 3; ++i) {
    double d = std::fmod(std::fabs(double(a[i]) - e[i]), 360.0);
    d = std::fmin(d, 360.0 - d);
    if (!(d <= tolerance)) {
      return ::testing::AssertionFailure()
             << "angles (" << actual.x << ", " << actual.y << ", " << actual.z
             << ") are not within " << tolerance << " of (" << expected.x << ", " << expected.y
             << ", " << expected.z << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace math_test
