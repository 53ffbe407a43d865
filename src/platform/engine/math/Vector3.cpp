/*
 * Holds the parts of 3D vector arithmetic that need square roots, trigonometry, range checks or
 * text. The functions build on each other: Project underlies ProjectOnPlane and OrthoNormalize,
 * and OrthoNormalize gives Slerp the second axis of its arc. Length tests ahead of the divisions
 * deal with vectors too short to have a direction. SmoothDamp carries state from call to call in
 * the velocity its caller keeps and passes back.
 */
#include "platform/engine/math/Vector3.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/math/MathFormat.h"

namespace engine {

float& Vector3::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      throw std::out_of_range("Vector3 index out of range");
  }
}

float Vector3::operator[](int index) const {
  // Reuses the non-const overload so both share one range check; nothing is written through the
  // cast.
  return const_cast<Vector3&>(*this)[index];
}

float Vector3::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
  const float magnitude = Magnitude();
  // A NaN magnitude fails this test too and gives Zero.
  if (magnitude > 1E-05f) return *this / magnitude;
  return Zero();
}

std::string Vector3::ToString() const {
  return "(" + math_detail::FormatFixed(x, 2) + ", " + math_detail::FormatFixed(y, 2) + ", " +
         math_detail::FormatFixed(z, 2) + ")";
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
  return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  // Without two directions there is no arc to follow.
  if (lengthA < 1E-06f || lengthB < 1E-06f) return LerpUnclamped(a, b, t);
  const Vector3 directionA = a / lengthA;
  const Vector3 directionB = b / lengthB;
  const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
  // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN,
  // hence the clamp.
  const float angle = std::acos(Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f));
  if (angle < 1E-06f) return LerpUnclamped(directionA, directionB, t).Normalized() * length;

  // Unit vector perpendicular to directionA in the plane of the arc, on directionB's side.
  Vector3 normal = directionA;
  Vector3 towardsB = directionB;
  OrthoNormalize(normal, towardsB);  // picks some perpendicular when a and b are opposite
  const float turned = angle * t;
  // For a = (0, 0, 1), b = (0, 0, -1) and t = 0.5, OrthoNormalize picks Right, so the result is
  // about (1, 0, 0).
  return (directionA * std::cos(turned) + towardsB * std::sin(turned)) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float sqrDistance = toTarget.SqrMagnitude();
  // The zero test also guards the division below when maxDistanceDelta is negative, which moves
  // current away from target. From the origin to (3, 4, 0) with a delta of 2, 25 > 4, so the
  // result is (1.2, 1.6, 0).
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1E-15f) return 0.0f;
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
  const float sqrMagnitude = Dot(onNormal, onNormal);
  if (sqrMagnitude < Mathf::Epsilon) return Zero();
  // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) on (2, 0, 0)
  // gives 6 / 4 = 1.5, hence (3, 0, 0).
  return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
  return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
  // Needs a unit normal: (1, -1, 0) on (0, 1, 0) has dot -1 and becomes (1, 1, 0).
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
  const float sqrMagnitude = vector.SqrMagnitude();
  if (sqrMagnitude > maxLength * maxLength) {
    return vector / std::sqrt(sqrMagnitude) * maxLength;
  }
  return vector;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // Same spring as Mathf::SmoothDamp, with the speed limit applied to the length of the change.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float step = omega * deltaTime;
  // Approximates exp(-step) without calling it: step 1 gives 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // Measured from the limited change, so a distant target pulls no harder than one maxSpeed *
  // smoothTime away.
  const Vector3 movedTarget = current - change;
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = movedTarget + (change + temp) * decay;
  // Never overshoot the real target.
  if (Dot(target - current, output - target) > 0.0f) {
    // A positive dot means output lies beyond target as seen from current; clearing the velocity
    // keeps the next call from carrying on past it.
    output = target;
    currentVelocity = Zero();
  }
  return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  // Must come first, as the tangent is made perpendicular to the already normalized normal.
  normal.Normalize();
  tangent = (tangent - Project(tangent, normal)).Normalized();
  if (tangent.SqrMagnitude() == 0.0f && normal.SqrMagnitude() != 0.0f) {
    // tangent was zero or parallel to normal: any perpendicular will do, take one from the
    // axis least aligned with normal.
    const Vector3 candidate = Mathf::Abs(normal.x) < 0.9f ? Right() : Up();
    tangent = (candidate - Project(candidate, normal)).Normalized();
  }
}

}  // namespace engine
