#pragma once

#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// A 3D vector or point. Left-handed: x right, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue = 0.0f)
      : x(xValue), y(yValue), z(zValue) {}
  // Implicit both ways, as 2D positions are used where 3D ones are expected and back
  // (z becomes 0 / z is dropped).
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 PositiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  }
  static constexpr Vector3 NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  // Index 0 is x, 1 is y, 2 is z; any other index throws std::out_of_range.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const;
  // Unit vector in the same direction; the zero vector when the magnitude is <= 1e-5,
  // so a near-zero vector never turns into a huge or NaN direction.
  Vector3 Normalized() const;
  void Normalize() { *this = Normalized(); }

  // Exact component comparison (operator== is approximate).
  constexpr bool Equals(const Vector3& other) const {
    return x == other.x && y == other.y && z == other.z;
  }

  // "(1.00, 2.00, 3.00)": two decimals, invariant culture.
  std::string ToString() const;

  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // The usual component formula. In these left-handed axes Cross(Right, Up) == Forward, and a
  // positive rotation about the result turns a towards b.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b);
  // t is clamped to [0, 1].
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Interpolates direction along the arc and length linearly; t is clamped to [0, 1].
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  // Moves current towards target by at most maxDistanceDelta; never overshoots.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  // Unsigned angle in degrees in [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle in degrees, positive when turning from `from` to `to` is a positive rotation
  // about axis (only the side of axis matters, not its length).
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  // Component-wise product.
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  // The part of vector along onNormal; zero when onNormal is zero.
  static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
  // The part of vector perpendicular to planeNormal.
  static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
  // Mirrors inDirection on the plane whose normal is inNormal (expected to be unit length).
  static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
  // vector shortened to maxLength when it is longer.
  static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // The vector form of Mathf::SmoothDamp; maxSpeed caps the length of the velocity.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
  // Makes normal unit length and tangent unit length and perpendicular to it (Gram-Schmidt).
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);

  friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator*(const Vector3& v, float d) {
    return {v.x * d, v.y * d, v.z * d};
  }
  friend constexpr Vector3 operator*(float d, const Vector3& v) {
    return {v.x * d, v.y * d, v.z * d};
  }
  friend constexpr Vector3 operator/(const Vector3& v, float d) {
    return {v.x / d, v.y / d, v.z / d};
  }
  constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float d) { return *this = *this * d; }
  constexpr Vector3& operator/=(float d) { return *this = *this / d; }

  // Approximate: true when the squared distance is below 1e-10 (distance below 1e-5). Positions
  // computed along different paths (a transform chain, a tween) differ in the last float bits,
  // and the scripts compare them with == expecting "same place".
  friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).SqrMagnitude() < 9.99999944E-11f;
  }
  friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};

}  // namespace engine
