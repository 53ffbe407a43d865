/*
 * Builds, indexes, multiplies and inverts 4x4 matrices for column vectors. Indexed access goes
 * through one table of member pointers in column-major order, while the arithmetic names the
 * fields directly. The placement builders Rotate and LookAt go through TRS, which leaves the
 * bottom row at 0, 0, 0, 1; Perspective does not, so its results need the divide by w in
 * MultiplyPoint. Determinant and Inverse share the same set of 2x2 minors, so the order of those
 * minors must match in both.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// The fields in storage order, so indexing needs no pointer arithmetic across members.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Throws with the given text as the exception message, before the caller touches kElements, which
// has no bounds check of its own.
void CheckIndex(int index, int size, const char* what) {
  if (index < 0 || index >= size) throw std::out_of_range(what);
}

// The 2x2 minors of the top two rows (top) and of the bottom two rows (bottom). The
// determinant and every cofactor of the inverse are sums of their products (Laplace expansion
// by complementary minors): 12 minors instead of 16 separate 3x3 determinants.
struct Minors {
  // Both arrays list the column pairs in the order 01, 02, 03, 12, 13, 23. Entries i and 5 - i
  // therefore cover complementary columns, which is what Determinant pairs up; reordering one
  // array breaks it and Inverse.
  std::array<float, 6> top;
  std::array<float, 6> bottom;

  float Determinant() const {
    return top[0] * bottom[5] - top[1] * bottom[4] + top[2] * bottom[3] + top[3] * bottom[2] -
           top[4] * bottom[1] + top[5] * bottom[0];
  }
};

Minors MinorsOf(const Matrix4x4& m) {
  return {
      {m.m00 * m.m11 - m.m10 * m.m01, m.m00 * m.m12 - m.m10 * m.m02, m.m00 * m.m13 - m.m10 * m.m03,
       m.m01 * m.m12 - m.m11 * m.m02, m.m01 * m.m13 - m.m11 * m.m03, m.m02 * m.m13 - m.m12 * m.m03},
      {m.m20 * m.m31 - m.m30 * m.m21, m.m20 * m.m32 - m.m30 * m.m22, m.m20 * m.m33 - m.m30 * m.m23,
       m.m21 * m.m32 - m.m31 * m.m22, m.m21 * m.m33 - m.m31 * m.m23,
       m.m22 * m.m33 - m.m32 * m.m23}};
}

}  // namespace

float& Matrix4x4::operator()(int row, int column) {
  // Row and column are checked separately because a bad pair can still give a valid combined
  // index: (4, 0) would land on element 4, which is m01.
  CheckIndex(row, 4, "Matrix4x4 row out of range");
  CheckIndex(column, 4, "Matrix4x4 column out of range");
  return this->*kElements[row + 4 * column];
}

float Matrix4x4::operator()(int row, int column) const {
  // The cast selects the non-const overload, since a plain call would recurse into this one. That
  // overload only reads here, and the element is returned by value, so the matrix stays unchanged.
  return const_cast<Matrix4x4&>(*this)(row, column);
}

float& Matrix4x4::operator[](int index) {
  CheckIndex(index, 16, "Matrix4x4 index out of range");
  return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const {
  return const_cast<Matrix4x4&>(*this)[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index, 4, "Matrix4x4 column out of range");
  const int first = 4 * index;
  return {this->*kElements[first], this->*kElements[first + 1], this->*kElements[first + 2],
          this->*kElements[first + 3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  Matrix4x4& m = *this;
  // A bad index throws in this first write, so the matrix is never left half changed.
  m(0, index) = column.x;
  m(1, index) = column.y;
  m(2, index) = column.z;
  m(3, index) = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index, 4, "Matrix4x4 row out of range");
  // Neighbours in a row lie four elements apart in column-major storage: row 1 is elements 1, 5, 9
  // and 13.
  return {this->*kElements[index], this->*kElements[index + 4], this->*kElements[index + 8],
          this->*kElements[index + 12]};
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  Matrix4x4& m = *this;
  m(index, 0) = row.x;
  m(index, 1) = row.y;
  m(index, 2) = row.z;
  m(index, 3) = row.w;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  // Columns are the rotated unit axes scaled per axis; the last column is the position.
  const Vector3 xAxis = rotation * Vector3::Right() * scale.x;
  const Vector3 yAxis = rotation * Vector3::Up() * scale.y;
  const Vector3 zAxis = rotation * Vector3::Forward() * scale.z;
  // With no rotation, scale 2 and position (10, 0, 0), the point (1, 0, 0) goes to (12, 0, 0): the
  // position itself is not scaled.
  return {{xAxis.x, xAxis.y, xAxis.z, 0.0f},
          {yAxis.x, yAxis.y, yAxis.z, 0.0f},
          {zAxis.x, zAxis.y, zAxis.z, 0.0f},
          {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
  Matrix4x4 m = Identity();
  m.m03 = vector.x;
  m.m13 = vector.y;
  m.m23 = vector.z;
  return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
  return TRS(Vector3::Zero(), rotation, Vector3::One());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
  Matrix4x4 m;
  m.m00 = vector.x;
  m.m11 = vector.y;
  m.m22 = vector.z;
  // The matrix starts as all zeros, so this entry must be set; otherwise w would be 0 and points
  // would lose their translation in later products.
  m.m33 = 1.0f;
  return m;
}

// Requires zNear and zFar to differ and aspect to be nonzero, as both end up in divisors. With
// near 1 and far 3, m22 is -2 and m23 is -3: view z -1 gives clip z -1 over w 1, and view z -3
// gives 3 over 3, so depth runs from -1 to 1.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  const float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 m;
  m.m00 = focal / aspect;
  m.m11 = focal;
  m.m22 = (zFar + zNear) / depth;
  m.m23 = 2.0f * zFar * zNear / depth;
  m.m32 = -1.0f;  // clip w = distance in front of the camera = -view z
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 m;
  // Each axis is scaled to a length of 2 and then shifted to centre on 0. With left 0 and right 4,
  // m00 is 0.5 and m03 is -1, so x = 0 maps to -1 and x = 4 to 1. Opposite bounds must differ.
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  // LookRotation already settles the degenerate cases (from == to, up parallel to the view).
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
  const Vector4 result = *this * Vector4(point.x, point.y, point.z, 1.0f);
  // After Perspective, w is 0 for points in the camera's own plane (view z = 0), and the result is
  // then infinite or NaN.
  const float inverseW = 1.0f / result.w;
  return {result.x * inverseW, result.y * inverseW, result.z * inverseW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
  return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
          m10 * point.x + m11 * point.y + m12 * point.z + m13,
          m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

// Leaves out the last column, as if w were 0, so translation has no effect. The length is not
// normalized.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
  return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
          m10 * vector.x + m11 * vector.y + m12 * vector.z,
          m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  const Minors minors = MinorsOf(*this);
  const float determinant = minors.Determinant();
  // The test against zero is exact, so a nearly singular matrix is still inverted and gives very
  // large entries. NaN or infinite input that reaches the determinant also ends here.
  if (determinant == 0.0f || !std::isfinite(determinant)) return Zero();
  const auto& [s0, s1, s2, s3, s4, s5] = minors.top;
  const auto& [c0, c1, c2, c3, c4, c5] = minors.bottom;
  const float k = 1.0f / determinant;
  Matrix4x4 r;
  // Each entry is a cofactor of the transposed position divided by the determinant. Result columns
  // 0 and 1 use the bottom minors, columns 2 and 3 the top ones, because the cofactor's omitted
  // row lies in the other half. For Scale(2, 4, 5) the determinant is 40 and c5 is 5, so m00 is 4
  // * 5 / 40 = 0.5.
  r.m00 = (m11 * c5 - m12 * c4 + m13 * c3) * k;
  r.m01 = (-m01 * c5 + m02 * c4 - m03 * c3) * k;
  r.m02 = (m31 * s5 - m32 * s4 + m33 * s3) * k;
  r.m03 = (-m21 * s5 + m22 * s4 - m23 * s3) * k;
  r.m10 = (-m10 * c5 + m12 * c2 - m13 * c1) * k;
  r.m11 = (m00 * c5 - m02 * c2 + m03 * c1) * k;
  r.m12 = (-m30 * s5 + m32 * s2 - m33 * s1) * k;
  r.m13 = (m20 * s5 - m22 * s2 + m23 * s1) * k;
  r.m20 = (m10 * c4 - m11 * c2 + m13 * c0) * k;
  r.m21 = (-m00 * c4 + m01 * c2 - m03 * c0) * k;
  r.m22 = (m30 * s4 - m31 * s2 + m33 * s0) * k;
  r.m23 = (-m20 * s4 + m21 * s2 - m23 * s0) * k;
  r.m30 = (-m10 * c3 + m11 * c1 - m12 * c0) * k;
  r.m31 = (m00 * c3 - m01 * c1 + m02 * c0) * k;
  r.m32 = (-m30 * s3 + m31 * s1 - m32 * s0) * k;
  r.m33 = (m20 * s3 - m21 * s1 + m22 * s0) * k;
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  // The constructor takes columns, so passing the rows in order swaps the two.
  return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

float Matrix4x4::Determinant() const {
  return MinorsOf(*this).Determinant();
}

Quaternion Matrix4x4::Rotation() const {
  const Vector4 forward = GetColumn(2);
  const Vector4 up = GetColumn(1);
  // The x axis is not read, so mirroring or scaling column 0 does not change the result.
  return Quaternion::LookRotation(Vector3(forward), Vector3(up));
}

Vector3 Matrix4x4::LossyScale() const {
  return {Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(),
          Vector3(GetColumn(2)).Magnitude()};
}

bool Matrix4x4::IsIdentity() const {
  const Matrix4x4 identity = Identity();
  for (int i = 0; i < 16; ++i) {
    // A NaN element compares unequal and gives false, while -0 counts as 0.
    if ((*this)[i] != identity[i]) return false;
  }
  return true;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // Written out over the fields (the camera's rays multiply several matrices each): every entry
  // sums its four products from 0 in k order, as the plain row-by-column loop does.
  const auto entry = [](float a0, float a1, float a2, float a3, float b0, float b1, float b2,
                        float b3) { return 0.0f + a0 * b0 + a1 * b1 + a2 * b2 + a3 * b3; };
  // The product is built in a separate matrix because every entry reads a full row and column of
  // the inputs; writing into an operand would corrupt later entries.
  Matrix4x4 r;
  r.m00 = entry(a.m00, a.m01, a.m02, a.m03, b.m00, b.m10, b.m20, b.m30);
  r.m01 = entry(a.m00, a.m01, a.m02, a.m03, b.m01, b.m11, b.m21, b.m31);
  r.m02 = entry(a.m00, a.m01, a.m02, a.m03, b.m02, b.m12, b.m22, b.m32);
  r.m03 = entry(a.m00, a.m01, a.m02, a.m03, b.m03, b.m13, b.m23, b.m33);
  r.m10 = entry(a.m10, a.m11, a.m12, a.m13, b.m00, b.m10, b.m20, b.m30);
  r.m11 = entry(a.m10, a.m11, a.m12, a.m13, b.m01, b.m11, b.m21, b.m31);
  r.m12 = entry(a.m10, a.m11, a.m12, a.m13, b.m02, b.m12, b.m22, b.m32);
  r.m13 = entry(a.m10, a.m11, a.m12, a.m13, b.m03, b.m13, b.m23, b.m33);
  r.m20 = entry(a.m20, a.m21, a.m22, a.m23, b.m00, b.m10, b.m20, b.m30);
  r.m21 = entry(a.m20, a.m21, a.m22, a.m23, b.m01, b.m11, b.m21, b.m31);
  r.m22 = entry(a.m20, a.m21, a.m22, a.m23, b.m02, b.m12, b.m22, b.m32);
  r.m23 = entry(a.m20, a.m21, a.m22, a.m23, b.m03, b.m13, b.m23, b.m33);
  r.m30 = entry(a.m30, a.m31, a.m32, a.m33, b.m00, b.m10, b.m20, b.m30);
  r.m31 = entry(a.m30, a.m31, a.m32, a.m33, b.m01, b.m11, b.m21, b.m31);
  r.m32 = entry(a.m30, a.m31, a.m32, a.m33, b.m02, b.m12, b.m22, b.m32);
  r.m33 = entry(a.m30, a.m31, a.m32, a.m33, b.m03, b.m13, b.m23, b.m33);
  return r;
}

// Keeps the resulting w and does no divide; MultiplyPoint relies on this to divide afterwards.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

}  // namespace engine
