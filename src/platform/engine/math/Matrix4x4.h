#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), so a translation lives in the last column and
// A * B applies B first. Fields are named m<row><column> and stored column by column (m00 m10
// m20 m30 m01 ...), the layout graphics interfaces expect.
//
// Spaces: the world is left-handed (x right, y up, z forward). Camera view space is right-handed
// with the camera looking down -z, the common convention of clip-space projections; the camera's
// world-to-camera matrix therefore ends with a z flip (Scale(1, 1, -1) * inverse placement).
// Perspective and Ortho map that view space to clip space with z in [-1, 1] (-1 at near).
struct Matrix4x4 {
  float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;  // column 0
  float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;  // column 1
  float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;  // column 2
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;  // column 3

  constexpr Matrix4x4() = default;
  // From four columns.
  constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                      const Vector4& column3)
      : m00(column0.x),
        m10(column0.y),
        m20(column0.z),
        m30(column0.w),
        m01(column1.x),
        m11(column1.y),
        m21(column1.z),
        m31(column1.w),
        m02(column2.x),
        m12(column2.y),
        m22(column2.z),
        m32(column2.w),
        m03(column3.x),
        m13(column3.y),
        m23(column3.z),
        m33(column3.w) {}

  static constexpr Matrix4x4 Zero() { return {}; }
  static constexpr Matrix4x4 Identity() {
    return {{1.0f, 0.0f, 0.0f, 0.0f},
            {0.0f, 1.0f, 0.0f, 0.0f},
            {0.0f, 0.0f, 1.0f, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
  }

  // Element at (row, column), both 0..3; other indices throw std::out_of_range.
  float& operator()(int row, int column);
  float operator()(int row, int column) const;
  // Element by column-major index 0..15 (index = row + 4 * column).
  float& operator[](int index);
  float operator[](int index) const;

  Vector4 GetColumn(int index) const;
  void SetColumn(int index, const Vector4& column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, const Vector4& row);

  // Translation, then rotation, then scale as a placement: M * p == pos + rot * Scale(scale, p).
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& vector);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& vector);
  // Perspective projection of right-handed view space (camera looking down -z): view z = -near
  // maps to clip z/w = -1 and view z = -far to +1. fieldOfView is the vertical angle in degrees.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  // Orthographic projection of the same view space; near and far are distances along -z.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // A placement (not a view matrix): origin at `from`, its z axis pointing at `to`, its y axis
  // as close to `up` as possible.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

  // Full transform with the perspective divide by the resulting w.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Affine transform (rotation, scale, translation), ignoring the bottom row: faster, and the
  // right one for placement matrices.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Rotation and scale only, for directions.
  Vector3 MultiplyVector(const Vector3& vector) const;

  // General inverse; all zeros when the matrix is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;
  // Translation part (last column).
  Vector3 GetPosition() const { return {m03, m13, m23}; }
  // The rotation of the upper 3x3 part, independent of scale (from its z and y axes).
  Quaternion Rotation() const;
  // Lengths of the x, y and z axes; loses the sign of a mirrored axis and any shear.
  Vector3 LossyScale() const;
  // Exact comparison with Identity().
  bool IsIdentity() const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
};

}  // namespace engine
