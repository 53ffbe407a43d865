#pragma once

#include <string>

#include "platform/engine/math/Mathf.h"

namespace engine {

// A 2D vector or point (x right, y up). Plain value type with public fields.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector2 NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  // Index 0 is x, 1 is y; any other index throws std::out_of_range.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const;
  // Unit vector in the same direction; the zero vector when the magnitude is <= 1e-5,
  // so a near-zero vector never turns into a huge or NaN direction.
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }

  // Exact component comparison (operator== is approximate).
  constexpr bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

  // "(1.00, 2.00)": two decimals, invariant culture.
  std::string ToString() const;

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  // t is clamped to [0, 1].
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Moves current towards target by at most maxDistanceDelta; never overshoots.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // Unsigned angle in degrees in [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Angle in degrees, positive when the shortest turn from `from` to `to` is counter-clockwise.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  // Component-wise product.
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
  }
  // The part of vector along onNormal; zero when onNormal is zero.
  static Vector2 Project(const Vector2& vector, const Vector2& onNormal);
  // The part of vector perpendicular to planeNormal.
  static Vector2 ProjectOnPlane(const Vector2& vector, const Vector2& planeNormal);
  // Mirrors inDirection on the line whose normal is inNormal (expected to be unit length).
  static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
  // vector shortened to maxLength when it is longer.
  static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // The vector form of Mathf::SmoothDamp; maxSpeed caps the length of the velocity.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(const Vector2& v, float d) { return {v.x * d, v.y * d}; }
  friend constexpr Vector2 operator*(float d, const Vector2& v) { return {v.x * d, v.y * d}; }
  friend constexpr Vector2 operator/(const Vector2& v, float d) { return {v.x / d, v.y / d}; }
  constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
  constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float d) { return *this = *this * d; }
  constexpr Vector2& operator/=(float d) { return *this = *this / d; }

  // Approximate: true when the squared distance is below 1e-10 (distance below 1e-5). Positions
  // computed along different paths (a transform chain, a tween) differ in the last float bits,
  // and the scripts compare them with == expecting "same place".
  friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).SqrMagnitude() < 9.99999944E-11f;
  }
  friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

}  // namespace engine
