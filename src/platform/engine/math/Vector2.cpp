/*
 * Provides the 2D vector operations that need square roots, trigonometry, error handling or text.
 * Lengths are compared squared where possible, and divisions by a length are mostly guarded so
 * that very short vectors give a defined result. SmoothDamp is the one stateful operation: the
 * caller keeps currentVelocity and passes it back on each step.
 */
#include "platform/engine/math/Vector2.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/math/MathFormat.h"

namespace engine {

float& Vector2::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw std::out_of_range("Vector2 index out of range");
  }
}

float Vector2::operator[](int index) const {
  // The other overload only returns a reference, which is read here, so the const object is not
  // modified.
  return const_cast<Vector2&>(*this)[index];
}

float Vector2::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
  const float magnitude = Magnitude();
  if (magnitude > 1E-05f) return *this / magnitude;
  return Zero();
}

std::string Vector2::ToString() const {
  return "(" + math_detail::FormatFixed(x, 2) + ", " + math_detail::FormatFixed(y, 2) + ")";
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
  return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
  const Vector2 toTarget = target - current;
  const float sqrDistance = toTarget.SqrMagnitude();
  // Squaring would hide the sign of a negative delta, so it is tested first; a negative delta then
  // moves away from target.
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1E-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos returns NaN.
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // Positive when to lies counterclockwise of from with y up: (1, 0) to (0, 1) gives 1, so +90.
  const float cross = from.x * to.y - from.y * to.x;
  return Angle(from, to) * Mathf::Sign(cross);
}

Vector2 Vector2::Project(const Vector2& vector, const Vector2& onNormal) {
  const float sqrMagnitude = Dot(onNormal, onNormal);
  if (sqrMagnitude < Mathf::Epsilon) return Zero();
  return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector2 Vector2::ProjectOnPlane(const Vector2& vector, const Vector2& planeNormal) {
  return vector - Project(vector, planeNormal);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
  // Mirrors only for a unit inNormal: (1, -1) against (0, 1) has dot -1 and gives (1, 1).
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
  const float sqrMagnitude = vector.SqrMagnitude();
  if (sqrMagnitude > maxLength * maxLength) {
    return vector / std::sqrt(sqrMagnitude) * maxLength;
  }
  return vector;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // Same spring as Mathf::SmoothDamp, with the speed limit applied to the length of the change.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float step = omega * deltaTime;
  // A rational approximation of exp(-step), which stays between 0 and 1 for any non-negative step.
  const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
  // maxSpeed 10 with smoothTime 0.5 limits the change to 5 units; movedTarget is then the point
  // that far away.
  const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector2 movedTarget = current - change;
  const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  // temp was built from the old velocity, so it must be computed before this update.
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = movedTarget + (change + temp) * decay;
  // Never overshoot the real target.
  if (Dot(target - current, output - target) > 0.0f) {
    // The dot product is positive once output is past target as seen from current: from 0 to 10,
    // output 11 gives 10 * 1. Clearing the velocity keeps the next step from carrying on past it.
    output = target;
    currentVelocity = Zero();
  }
  return output;
}

}  // namespace engine
