#pragma once

#include <string>

#include "platform/engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z imaginary, w real), Hamilton product.
//
// Conventions (shared with Matrix4x4 and the transforms): left-handed axes, x right, y up,
// z forward. A positive angle about an axis turns clockwise when looking along the axis, so
// AngleAxis(90, Up) turns Forward into Right and AngleAxis(90, Right) turns Forward into Down.
// Angles are degrees. Euler angles are applied z first, then x, then y:
//   Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward)
// and read back by EulerAngles() each in [0, 360).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  // All zeros, like every other plain math struct; use Identity() for "no rotation".
  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Rotation of angle degrees about axis (normalized here); identity for a zero axis.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // The rotation whose forward (+z) is `forward` and whose up is as close to `upwards` as
  // possible. A zero forward gives identity; when upwards is parallel to forward the result is
  // the shortest rotation from Forward to forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
  // The shortest rotation that turns the direction fromDirection into toDirection.
  static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
  // The opposite rotation (the conjugate: rotations are unit quaternions).
  static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees of the rotation between a and b, in [0, 180]; 0 when they are equal
  // under operator==.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalized linear blend along the shorter arc: cheaper than Slerp, not constant speed.
  // t is clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (a negative value turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
  // q scaled to unit length; identity when its length is zero.
  static Quaternion Normalize(const Quaternion& q);

  Quaternion Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) == *this.
  // At the poles (x = 90 or 270) y and z turn about the same axis; then z is reported as 0.
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }
  void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::Up()) {
    *this = LookRotation(view, up);
  }
  void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
  }
  // The rotation as an angle in degrees [0, 360] and a unit axis ((1, 0, 0) for no rotation).
  void ToAngleAxis(float& angle, Vector3& axis) const;

  // "(0.00000, 0.70711, 0.00000, 0.70711)": five decimals, as components are at most 1 in
  // size and two decimals would hide most rotations; invariant culture.
  std::string ToString() const;

  // a * b rotates by b first, then by a.
  friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates the point (or direction) v.
  friend Vector3 operator*(const Quaternion& rotation, const Vector3& v);

  // Approximate, and q equals -q: both stand for the same rotation, and rotations computed by
  // different paths (Euler angles, look rotations, interpolation) land on either sign and
  // differ in the last float bits. Equal when |Dot| > 0.999999.
  friend bool operator==(const Quaternion& a, const Quaternion& b);
  friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

}  // namespace engine
