#include "platform/engine/math/Quaternion.h"

#include <cmath>

#include "platform/engine/math/MathFormat.h"

namespace engine {

namespace {

// Below this cosine of the x angle the y and z axes are treated as one (gimbal pole). Reading
// y and z apart there would divide float noise by cos(x); treating the pole as exact costs an
// error of about cos(x) radians instead, here at most 1e-4 degrees.
constexpr double kPoleCosine = 1E-06;

// Wraps an angle in degrees into [0, 360). -1e-6 + 360 rounds to 360 in float, hence the
// second test.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped = 0.0f;
  return wrapped;
}

// The rotation of an orthonormal basis given by its three axes (the matrix columns).
Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
  // Matrix element m<row><column>: column 0 is right, 1 up, 2 forward.
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Take the square root of the largest of the four candidates to stay away from dividing by
  // a small number.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;  // 4w
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;  // 4x
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;  // 4y
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;  // 4z
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // The product AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward) written out.
  const float halfX = xDegrees * Mathf::Deg2Rad * 0.5f;
  const float halfY = yDegrees * Mathf::Deg2Rad * 0.5f;
  const float halfZ = zDegrees * Mathf::Deg2Rad * 0.5f;
  const float sx = std::sin(halfX), cx = std::cos(halfX);
  const float sy = std::sin(halfY), cy = std::cos(halfY);
  const float sz = std::sin(halfZ), cz = std::cos(halfZ);
  return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
          cx * cy * cz + sx * sy * sz};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const Vector3 unitAxis = axis.Normalized();
  if (unitAxis.SqrMagnitude() == 0.0f) return Identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const Vector3 zAxis = forward.Normalized();
  if (zAxis.SqrMagnitude() == 0.0f) return Identity();
  // Left-handed: right = up x forward.
  const Vector3 xAxis = Vector3::Cross(upwards, zAxis).Normalized();
  if (xAxis.SqrMagnitude() == 0.0f) {
    // upwards is zero or parallel to forward: no roll is defined, take the shortest turn.
    return FromToRotation(Vector3::Forward(), zAxis);
  }
  const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
  return FromAxes(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
  const Vector3 from = fromDirection.Normalized();
  const Vector3 to = toDirection.Normalized();
  if (from.SqrMagnitude() == 0.0f || to.SqrMagnitude() == 0.0f) return Identity();
  const float cosine = Vector3::Dot(from, to);
  if (cosine < -0.999999f) {
    // Opposite directions: half a turn about any axis perpendicular to from. Up is tried first
    // so that horizontal directions turn about the vertical.
    Vector3 normal = from;
    Vector3 axis = Vector3::Up();
    Vector3::OrthoNormalize(normal, axis);
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // (from x to, 1 + cos) is (sin(a/2) n, cos(a/2)) scaled by 2 cos(a/2): normalizing gives the
  // rotation by angle a about n without any trigonometry.
  const Vector3 axis = Vector3::Cross(from, to);
  return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  if (dot > 0.999999f) return 0.0f;
  return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  // q and -q are the same rotation; flipping b takes the shorter of the two arcs.
  Quaternion target = b;
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    target = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  if (cosine > 0.9995f) return LerpUnclamped(a, target, t);  // sin(angle) ~ 0: blend linearly
  const float angle = std::acos(cosine);
  const float sine = std::sin(angle);
  const float weightA = std::sin((1.0f - t) * angle) / sine;
  const float weightB = std::sin(t * angle) / sine;
  return Normalize({a.x * weightA + target.x * weightB, a.y * weightA + target.y * weightB,
                    a.z * weightA + target.z * weightB, a.w * weightA + target.w * weightB});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  // Blend towards whichever of b and -b is nearer, else the blend passes through zero.
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float weightA = 1.0f - t;
  const float weightB = t * sign;
  return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                    a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float magnitude = std::sqrt(Dot(q, q));
  if (magnitude < Mathf::Epsilon) return Identity();
  return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
}

Vector3 Quaternion::EulerAngles() const {
  // Elements of the rotation matrix R = Ry * Rx * Rz that the angles are read from:
  //   m12 = -sin(x)
  //   m02 = sin(y) cos(x),  m22 = cos(y) cos(x)
  //   m10 = cos(x) sin(z),  m11 = cos(x) cos(z)
  // In the homogeneous form (scaled by the squared length), which stays a rotation when the
  // quaternion is a little off unit length, as float quaternions always are. The arithmetic is
  // done in double: near the poles the angles come from small differences of products, where
  // float cancellation would cost several hundredths of a degree; the result is float again.
  const double qx = x, qy = y, qz = z, qw = w;
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m22 = qw * qw - qx * qx - qy * qy + qz * qz;
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = qw * qw - qx * qx + qy * qy - qz * qz;
  // cos(x) from two elements rather than asin(-m12): asin loses its precision near the poles,
  // atan2 does not.
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  const double angleX = std::atan2(-m12, cosX);
  double angleY;
  double angleZ;
  if (cosX > kPoleCosine * (qx * qx + qy * qy + qz * qz + qw * qw)) {
    angleY = std::atan2(m02, m22);
    angleZ = std::atan2(m10, m11);
  } else {
    // Gimbal pole: y and z turn about the same world axis and only their difference (x = +90)
    // or sum (x = -90) is defined. Report z = 0 and put the whole turn into y, read from
    //   m00 = cos(y -+ z),  m20 = -sin(y -+ z)
    const double m00 = qw * qw + qx * qx - qy * qy - qz * qz;
    const double m20 = 2.0 * (qx * qz - qw * qy);
    angleY = std::atan2(-m20, m00);
    angleZ = 0.0;
  }
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(static_cast<float>(angleX * kDegrees)),
          WrapDegrees(static_cast<float>(angleY * kDegrees)),
          WrapDegrees(static_cast<float>(angleZ * kDegrees))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = Normalize(*this);
  const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
  const float sine = std::sqrt(1.0f - cosHalf * cosHalf);
  if (sine < 1E-06f) {
    axis = Vector3::Right();  // no rotation: any axis, report a fixed one
  } else {
    axis = Vector3(q.x / sine, q.y / sine, q.z / sine);
  }
}

std::string Quaternion::ToString() const {
  return "(" + math_detail::FormatFixed(x, 5) + ", " + math_detail::FormatFixed(y, 5) + ", " +
         math_detail::FormatFixed(z, 5) + ", " + math_detail::FormatFixed(w, 5) + ")";
}

Vector3 operator*(const Quaternion& rotation, const Vector3& v) {
  // q v q* expanded: v + 2w (u x v) + 2 u x (u x v), with u the vector part.
  const Vector3 u(rotation.x, rotation.y, rotation.z);
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + rotation.w * t + Vector3::Cross(u, t);
}

bool operator==(const Quaternion& a, const Quaternion& b) {
  return Mathf::Abs(Quaternion::Dot(a, b)) > 0.999999f;
}

}  // namespace engine
