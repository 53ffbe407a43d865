/*
 * Four-component counterpart of the Vector3 functions, with w treated like the other components in
 * lengths, distances and projections. Magnitude feeds Normalized and Distance, while MoveTowards
 * and Project work from squared lengths and test them before dividing.
 */
#include "platform/engine/math/Vector4.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/math/MathFormat.h"

namespace engine {

float& Vector4::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw std::out_of_range("Vector4 index out of range");
  }
}

float Vector4::operator[](int index) const {
  // Shares the range check of the non-const overload and returns a copy of the component.
  return const_cast<Vector4&>(*this)[index];
}

float Vector4::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
  const float magnitude = Magnitude();
  if (magnitude > 1E-05f) return *this / magnitude;
  return Zero();
}

std::string Vector4::ToString() const {
  return "(" + math_detail::FormatFixed(x, 2) + ", " + math_detail::FormatFixed(y, 2) + ", " +
         math_detail::FormatFixed(z, 2) + ", " + math_detail::FormatFixed(w, 2) + ")";
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
  return (a - b).Magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
  const Vector4 toTarget = target - current;
  const float sqrDistance = toTarget.SqrMagnitude();
  // Comparing squares puts off the square root until a partial step is needed. A negative
  // maxDistanceDelta skips the second test and moves away from target.
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
  const float sqrMagnitude = Dot(b, b);
  if (sqrMagnitude < Mathf::Epsilon) return Zero();
  // b may have any length: (1, 2, 3, 4) on (0, 0, 0, 2) gives 8 / 4 = 2, hence (0, 0, 0, 4).
  return b * (Dot(a, b) / sqrMagnitude);
}

}  // namespace engine
