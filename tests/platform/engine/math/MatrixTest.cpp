/*
 * Tests Matrix4x4 as a placement, a projection and a plain 4x4 array. Matrices are built by the
 * factory functions, applied to points and vectors, and compared with values worked out
 * separately, so that a builder and a multiplication sharing one mistake do not confirm each
 * other. The conventions pinned here depend on one another: column vectors, column-major storage,
 * translation in the last column and positive z as forward for placements. Changing one of them
 * breaks tests throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "MathTestSupport.h"
#include "platform/engine/math/Matrix4x4.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using math_test::Near;
using math_test::SameRotation;

::testing::AssertionResult NearIdentity(const Matrix4x4& m, float tolerance) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const float expected = row == column ? 1.0f : 0.0f;
      // Written as a negated <= so that a NaN element, which fails every comparison, is reported
      // and not accepted.
      if (!(std::fabs(m(row, column) - expected) <= tolerance)) {
        return ::testing::AssertionFailure()
               << "element (" << row << ", " << column << ") is " << m(row, column);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(MathMatrixTest, TrsTransformsLikeScaleThenRotateThenTranslate) {
  const Vector3 position(10, -4, 7);
  // The axis has length 3, so AngleAxis has to normalize it for the expected values to hold.
  const Quaternion rotation = Quaternion::AngleAxis(70, Vector3(1, 2, 2));
  const Vector3 scale(2, 3, 0.5f);
  const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  const Vector3 point(0.5f, -1, 2);

  // Rodrigues rotation matrix in double of the scaled point, plus the translation.
  const Vector3 expected(12.6285405f, -5.1514828f, 5.3372125f);
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected, 1e-5f));
  // The bottom row of a TRS matrix is (0, 0, 0, 1), so w stays 1 and the full multiply with its
  // divide must agree with the 3x4 shortcut.
  EXPECT_TRUE(Near(m.MultiplyPoint(point), expected, 1e-5f));
  EXPECT_TRUE(
      Near(m.MultiplyPoint(point), position + rotation * Vector3::Scale(scale, point), 1e-5f));
  // Directions ignore the translation but still take the scale and rotation.
  EXPECT_TRUE(Near(m.MultiplyVector(point), rotation * Vector3::Scale(scale, point), 1e-5f));
  const Vector4 homogeneous = m * Vector4(point.x, point.y, point.z, 1);
  EXPECT_TRUE(Near(Vector3(homogeneous), expected, 1e-5f));
  EXPECT_FLOAT_EQ(homogeneous.w, 1.0f);

  EXPECT_NEAR(m.Determinant(), 3.0f, 1e-5f);  // 2 * 3 * 0.5
  EXPECT_TRUE(m.GetPosition().Equals(position));
  // The columns of the upper 3x3 carry the scale, so it has to be divided out before a rotation
  // can be read back.
  EXPECT_TRUE(SameRotation(m.Rotation(), rotation, 1e-3f));
  EXPECT_TRUE(Near(m.LossyScale(), scale, 1e-5f));
}

TEST(MathMatrixTest, ProductsApplyTheRightHandFactorFirst) {
  // With column vectors (A * B) * v equals A * (B * v). The three factors do not commute, so each
  // order leads to a different point.
  const Matrix4x4 translate = Matrix4x4::Translate(Vector3(5, 0, 0));
  const Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
  const Matrix4x4 scale = Matrix4x4::Scale(Vector3(2, 2, 2));
  // Forward scaled to (0, 0, 2), turned to (2, 0, 0), moved to (7, 0, 0).
  EXPECT_TRUE(Near((translate * rotate * scale).MultiplyPoint(Vector3::Forward()), Vector3(7, 0, 0),
                   1e-5f));
  // The other way round: moved to (5, 0, 1), turned to (1, 0, -5), scaled.
  EXPECT_TRUE(Near((scale * rotate * translate).MultiplyPoint(Vector3::Forward()),
                   Vector3(2, 0, -10), 1e-5f));
}

TEST(MathMatrixTest, InverseTimesMatrixIsIdentity) {
  // The second placement mirrors x, which makes its determinant negative (-3), and the projections
  // have a bottom row other than (0, 0, 0, 1). An inverse that assumes a rigid or affine matrix
  // fails on some of these.
  const Matrix4x4 placements[] = {
      Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 0.5f)),
      Matrix4x4::TRS(Vector3(-50, 0, 8), Quaternion::Euler(-80, 170, 5), Vector3(-1, 1, 3)),
      Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
      Matrix4x4({1, 2, 0, 1}, {0, 1, 3, 0}, {2, 0, 1, 1}, {1, 1, 0, 2}),  // no structure
  };
  for (const Matrix4x4& m : placements) {
    EXPECT_TRUE(NearIdentity(m.Inverse() * m, 1e-4f));
    EXPECT_TRUE(NearIdentity(m * m.Inverse(), 1e-4f));
  }
  // The unstructured one against exact rational arithmetic: det 16, inverse rows in 16ths.
  const Matrix4x4 general({1, 2, 0, 1}, {0, 1, 3, 0}, {2, 0, 1, 1}, {1, 1, 0, 2});
  EXPECT_NEAR(general.Determinant(), 16.0f, 1e-5f);
  // The constructor's four lists are columns, while this table is written in rows. Its first row
  // times the first column is 5 * 1 + 9 * 2 - 3 * 0 - 7 * 1 = 16, which is 1 after the division by
  // 16; times the second column it is 9 - 9 = 0.
  const float expectedInverse[4][4] = {
      {5, 9, -3, -7}, {-3, 1, 5, 1}, {9, -3, 1, -3}, {-7, -3, 1, 13}};
  const Matrix4x4 inverse = general.Inverse();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_NEAR(inverse(row, column), expectedInverse[row][column] / 16.0f, 1e-6f)
          << row << ", " << column;
    }
  }

  // A zeroed row makes the determinant exactly 0. The inverse is then the zero matrix, so a caller
  // can detect the failure without an exception or infinities.
  Matrix4x4 singular = Matrix4x4::Identity();
  singular.SetRow(2, Vector4(0, 0, 0, 0));
  EXPECT_EQ(singular.Determinant(), 0.0f);
  const Matrix4x4 noInverse = singular.Inverse();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(noInverse[i], 0.0f);
}

TEST(MathMatrixTest, PerspectiveMapsNearAndFarToMinusOneAndOne) {
  // 90 degrees, aspect 2, near 1, far 11. View space looks down -z.
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 11);
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(1, 1, -1)), Vector3(0.5f, 1, -1), 1e-5f));
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -11)), Vector3(0, 0, 1), 1e-5f));
  // The 90 degrees are vertical, so y has factor 1 and x has 1 / aspect = 0.5: x = 2 * 0.5 / 4 =
  // 0.25. Depth is (1.2 * 4 - 2.2) / 4 = 0.65, with 1.2 = (11 + 1) / (11 - 1) and 2.2 = 2 * 11 * 1
  // / (11 - 1).
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(2, -3, -4)), Vector3(0.25f, -0.75f, 0.65f), 1e-5f));
  const Vector4 clip = p * Vector4(2, -3, -4, 1);
  EXPECT_FLOAT_EQ(clip.w, 4.0f);  // w is the distance in front of the camera

  // A common camera: 60 degrees, 16:9, 0.3 .. 1000 (values from the projection formula in double).
  const Matrix4x4 camera = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  EXPECT_TRUE(Near(camera.MultiplyPoint(Vector3(1, 2, -10)),
                   Vector3(0.0974278579f, 0.346410162f, 0.940582175f), 1e-5f));
}

TEST(MathMatrixTest, OrthoMapsTheBoxToTheUnitCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.3f, 1000);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(2, 1, -0.3f)), Vector3(1, 1, -1), 1e-5f));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-2, -1, -1000)), Vector3(-1, -1, 1), 1e-5f));
  // Depth is linear here: 500.15 is midway between 0.3 and 1000 and maps to 0. x = 1 is half of
  // the half-width 2.
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(1, 0, -500.15f)), Vector3(0.5f, 0, 0), 1e-5f));
}

TEST(MathMatrixTest, LookAtPlacesTheZAxisTowardsTheTarget) {
  // The result places an object in the world and is not a view matrix: the local origin lands on
  // the first argument. Its +z faces the target, whereas Perspective looks down -z.
  const Matrix4x4 ahead = Matrix4x4::LookAt(Vector3(1, 2, 3), Vector3(1, 2, 10), Vector3::Up());
  EXPECT_TRUE(Near(ahead.MultiplyPoint3x4(Vector3::Zero()), Vector3(1, 2, 3), 1e-6f));
  EXPECT_TRUE(Near(ahead.MultiplyVector(Vector3::Right()), Vector3::Right(), 1e-6f));

  const Matrix4x4 side = Matrix4x4::LookAt(Vector3::Zero(), Vector3(5, 0, 0), Vector3::Up());
  EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Forward()), Vector3::Right(), 1e-6f));
  EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Up()), Vector3::Up(), 1e-6f));
  // With z turned to world right and y kept up, local right must point back; forward instead would
  // mean a mirrored basis.
  EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Right()), Vector3::Back(), 1e-6f));
}

TEST(MathMatrixTest, StorageIsColumnMajorAndNamedByRowAndColumn) {
  Matrix4x4 m = Matrix4x4::Translate(Vector3(4, 5, 6));
  EXPECT_EQ(m(0, 3), 4.0f);
  EXPECT_EQ(m.m13, 5.0f);
  EXPECT_EQ(m[14], 6.0f);  // row 2 + 4 * column 3
  EXPECT_TRUE(m.GetColumn(3) == Vector4(4, 5, 6, 1));
  EXPECT_TRUE(m.GetRow(0) == Vector4(1, 0, 0, 4));

  // Column 1 occupies flat indices 4 to 7, so its last entry is row 3 + 4 * 1 = 7. The SetRow
  // below then overwrites that same element with 0.
  m.SetColumn(1, Vector4(7, 8, 9, 10));
  EXPECT_EQ(m.m01, 7.0f);
  EXPECT_EQ(m.m31, 10.0f);
  EXPECT_EQ(m[7], 10.0f);
  m.SetRow(3, Vector4(0, 0, 0, 1));
  EXPECT_EQ(m(3, 1), 0.0f);

  const Matrix4x4 t = m.Transpose();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) EXPECT_EQ(t(row, column), m(column, row));
  }
  // Row and column need separate range checks: 4 + 4 * 0 is a valid flat index and would silently
  // return element (0, 1).
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m[16], std::out_of_range);
}

TEST(MathMatrixTest, IsIdentityIsExact) {
  EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
  // No tolerance is applied, so TRS must produce exact zeros and ones from neutral inputs.
  EXPECT_TRUE(Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), Vector3::One()).IsIdentity());
  Matrix4x4 m = Matrix4x4::Identity();
  m.m31 = 1e-7f;
  EXPECT_FALSE(m.IsIdentity());
  EXPECT_FALSE(Matrix4x4::Zero().IsIdentity());
}

}  // namespace
