// The strip and block meshes of territory borders: vertices, joints, texture coordinates and
// indices for lines of known shape, the mesh forms, and the same operations from a real Lua
// state.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/PolygonUtil.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Mesh.h"

// A named namespace: a unity batch merges this file with other tests of the folder.
namespace polygon_util_test {

using engine::Vector2;
using engine::Vector3;
using orvessa::PolygonUtil;

std::string Text(const std::vector<Vector3>& points) {
  std::ostringstream out;
  for (const Vector3& p : points) out << "(" << p.x << ", " << p.y << ", " << p.z << ") ";
  return out.str();
}

// Each point within `tolerance` of the expected one, as many as expected.
::testing::AssertionResult Near(const std::vector<Vector3>& actual,
                                const std::vector<Vector3>& expected, float tolerance = 1e-4f) {
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i) {
    same = (actual[i] - expected[i]).Magnitude() <= tolerance;
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << Text(actual) << "\nwanted " << Text(expected);
}

// The strip of each line: its vertices (line point, offset point per point) and the u of each
// point (both of its vertices). Corners mitre on the offset side, straight joints and reversals
// take the midpoints, the texture repeat starts where the first point lies in it.
TEST(PolygonUtilStrip, VerticesAndTextureCoordinatesFollowTheLine) {
  const struct {
    const char* name;
    std::vector<Vector2> points;
    float width;
    float step;
    std::vector<Vector3> vertices;
    std::vector<float> u;
  } cases[] = {
      {"straight, no step",
       {{0, 0}, {10, 0}},
       1,
       0,
       {{0, 0, 0}, {0, 0, 2}, {10, 0, 0}, {10, 0, 2}},
       {0.1f, 0.1f}},
      {"left turn: the offset side is mitred inside",
       {{0, 0}, {10, 0}, {10, 10}},
       1,
       4,
       {{0, 0, 0}, {0, 0, 2}, {10, 0, 0}, {8, 0, 2}, {10, 0, 10}, {8, 0, 10}},
       {0, 2.5f, 5}},
      {"right turn: the mitre reaches outside",
       {{0, 0}, {10, 0}, {10, -10}},
       1,
       0,
       {{0, 0, 0}, {0, 0, 2}, {10, 0, 0}, {12, 0, 2}, {10, 0, -10}, {12, 0, -10}},
       {0.1f, 0.1f, 0.1f}},
      {"going along z: the repeat starts from z, the offset is toward -x",
       {{3, 5}, {3, 9}},
       0.5f,
       4,
       {{3, 0, 5}, {2, 0, 5}, {3, 0, 9}, {2, 0, 9}},
       {0.25f, 1.25f}},
      {"a negative start lies in the repeat from below",
       {{-3, 0}, {1, 0}},
       0.25f,
       2,
       {{-3, 0, 0}, {-3, 0, 0.5f}, {1, 0, 0}, {1, 0, 0.5f}},
       {0.5f, 2.5f}},
      {"u grows by |dx| + |dz| along a diagonal",
       {{0, 0}, {3, 4}},
       0.5f,
       7,
       {{0, 0, 0}, {-0.8f, 0, 0.6f}, {3, 0, 4}, {2.2f, 0, 4.6f}},
       {0, 1}},
      {"collinear: the straight joint takes the midpoints",
       {{0, 0}, {5, 0}, {10, 0}},
       1,
       0,
       {{0, 0, 0}, {0, 0, 2}, {5, 0, 0}, {5, 0, 2}, {10, 0, 0}, {10, 0, 2}},
       {0.1f, 0.1f, 0.1f}},
      {"a reversal takes the midpoints rather than a spike",
       {{0, 0}, {10, 0}, {0, 0}},
       1,
       0,
       {{0, 0, 0}, {0, 0, 2}, {10, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0, -2}},
       {0.1f, 0.1f, 0.1f}},
      {"one point: nothing", {{4, 4}}, 1, 2, {}, {}},
      {"no points: nothing", {}, 1, 2, {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<Vector2> uvs{{9, 9}};
    const std::vector<Vector3> vertices =
        PolygonUtil::CreateLineVerticies(c.points, c.width, c.step, uvs);
    EXPECT_TRUE(Near(vertices, c.vertices)) << c.name;
    ASSERT_EQ(uvs.size(), 2 * c.u.size()) << c.name;
    for (size_t i = 0; i < c.u.size(); ++i) {
      EXPECT_NEAR(uvs[2 * i].x, c.u[i], 1e-5f) << c.name << " point " << i;
      EXPECT_EQ(uvs[2 * i + 1].x, uvs[2 * i].x) << c.name << " point " << i;
      EXPECT_EQ(uvs[2 * i].y, 0.0f) << c.name;
      EXPECT_EQ(uvs[2 * i + 1].y, 1.0f) << c.name;
    }
  }
}

// A joint a hair off straight: the exact intersection of the two nearly parallel offset sides
// is swamped by rounding and lands far along the line (9 units here with the mitre formula in
// single precision); it takes the midpoints, a hair from the true mitre, instead. Far from the
// origin too, and on the line side as well.
TEST(PolygonUtilStrip, ANearlyStraightJointStaysOnTheStrip) {
  const struct {
    const char* name;
    std::vector<Vector2> points;
    Vector3 joint;
    Vector3 offset;
  } cases[] = {
      {"far from the origin",
       {{513, 2429}, {531, 2429}, {549, 2429.0002f}},
       {531, 0, 2429},
       {531, 0, 2429.4f}},
      {"a tenth of a degree", {{0, 0}, {10, 0}, {20, 0.0175f}}, {10, 0, 0}, {10, 0, 0.4f}},
  };
  for (const auto& c : cases) {
    std::vector<Vector2> uvs;
    const std::vector<Vector3> vertices = PolygonUtil::CreateLineVerticies(c.points, 0.2f, 0, uvs);
    ASSERT_EQ(vertices.size(), 6u) << c.name;
    EXPECT_TRUE(Near({vertices[2], vertices[3]}, {c.joint, c.offset}, 0.01f)) << c.name;
  }
  // A real corner far from the origin keeps its exact mitre: on the bisector of a 45-degree left
  // turn, 0.4 / cos(22.5 degrees) from the joint.
  std::vector<Vector2> uvs;
  const std::vector<Vector3> bent =
      PolygonUtil::CreateLineVerticies({{4000, 4000}, {4010, 4000}, {4020, 4010}}, 0.2f, 0, uvs);
  const double half = std::atan(1.0) / 2;
  const double reach = 0.4 / std::cos(half);
  EXPECT_TRUE(Near({bent[3]},
                   {{static_cast<float>(4010 - reach * std::sin(half)), 0,
                     static_cast<float>(4000 + reach * std::cos(half))}},
                   1e-3f));
}

TEST(PolygonUtilIndices, TwoTrianglesPerSegmentAndPerFullBlock) {
  const struct {
    const char* name;
    std::vector<int> actual;
    std::vector<int> expected;
  } cases[] = {
      {"strip of 2 points", PolygonUtil::CreateTriangles(2), {0, 1, 2, 2, 1, 3}},
      {"strip of 3 points", PolygonUtil::CreateTriangles(3), {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}},
      {"strip of 1 point", PolygonUtil::CreateTriangles(1), {}},
      {"strip of -3 points", PolygonUtil::CreateTriangles(-3), {}},
      {"8 block vertices",
       PolygonUtil::CreateQuadTriangles(8),
       {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
      {"7 block vertices: one full block", PolygonUtil::CreateQuadTriangles(7), {0, 1, 2, 0, 2, 3}},
      {"3 block vertices", PolygonUtil::CreateQuadTriangles(3), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Corner pairs become rectangles with texture coordinates in border cells (18 units); an odd
// last point is ignored.
TEST(PolygonUtilBlocks, EachCornerPairIsARectangleMeasuredInCells) {
  std::vector<Vector2> uvs{{7, 7}};
  const std::vector<Vector3> vertices =
      PolygonUtil::CreateQuadVerticies({{0, 0}, {18, 36}, {36, 9}, {45, 27}, {99, 99}}, uvs);
  EXPECT_TRUE(Near(vertices, {{0, 0, 0},
                              {0, 0, 36},
                              {18, 0, 36},
                              {18, 0, 0},
                              {36, 0, 9},
                              {36, 0, 27},
                              {45, 0, 27},
                              {45, 0, 9}}));
  const std::vector<Vector2> expected{{0, 0}, {0, 2}, {1, 2},    {1, 0},
                                      {0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}};
  ASSERT_EQ(uvs.size(), expected.size());
  for (size_t i = 0; i < uvs.size(); ++i) {
    EXPECT_NEAR(uvs[i].x, expected[i].x, 1e-6f) << i;
    EXPECT_NEAR(uvs[i].y, expected[i].y, 1e-6f) << i;
  }
  uvs = {{7, 7}};
  EXPECT_TRUE(PolygonUtil::CreateQuadVerticies({{3, 3}}, uvs).empty());
  EXPECT_TRUE(uvs.empty());
  EXPECT_TRUE(
      Near(PolygonUtil::ConvertVector2ToVector3({{1, 2}, {-3, 4.5f}}), {{1, 0, 2}, {-3, 0, 4.5f}}));
}

// The mesh forms replace whatever the mesh held, colour every vertex and recompute bounds and
// normals; the strip's normals face up.
TEST(PolygonUtilMesh, FillingAMeshReplacesItsContent) {
  engine::Mesh mesh;
  mesh.SetVertices({{5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9}});
  mesh.SetUV2(std::vector<Vector2>(5, Vector2(1, 1)));
  const engine::Color red(1, 0, 0, 1);
  PolygonUtil::CreateMesh(mesh, {{0, 0}, {10, 0}, {10, 10}}, 1, red, 4);
  EXPECT_EQ(mesh.GetVertices().size(), 6u);
  EXPECT_EQ(mesh.GetTriangles(), PolygonUtil::CreateTriangles(3));
  EXPECT_EQ(mesh.GetUV().size(), 6u);
  EXPECT_TRUE(mesh.GetUV2().empty());
  EXPECT_EQ(mesh.GetColors(), std::vector<engine::Color>(6, red));
  EXPECT_TRUE(Near({mesh.GetBounds().Min(), mesh.GetBounds().Max()}, {{0, 0, 0}, {10, 0, 10}}));
  ASSERT_EQ(mesh.GetNormals().size(), 6u);
  for (const Vector3& normal : mesh.GetNormals()) EXPECT_NEAR(std::fabs(normal.y), 1.0f, 1e-5f);

  const engine::Color blue(0, 0, 1, 0.5f);
  PolygonUtil::CreateQuadMesh(mesh, {{0, 0}, {18, 18}}, blue);
  EXPECT_TRUE(Near(mesh.GetVertices(), {{0, 0, 0}, {0, 0, 18}, {18, 0, 18}, {18, 0, 0}}));
  EXPECT_EQ(mesh.GetTriangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(mesh.GetColors(), std::vector<engine::Color>(4, blue));
  EXPECT_TRUE(Near({mesh.GetBounds().Max()}, {{18, 0, 18}}));

  PolygonUtil::CreateMesh(mesh, {{1, 1}}, 1, red, 0);
  EXPECT_TRUE(mesh.GetVertices().empty());
  EXPECT_TRUE(mesh.GetTriangles().empty());
  EXPECT_TRUE(mesh.GetColors().empty());
}

class PolygonUtilScriptTest : public orvessa_testing::ScriptFixture {};

// The scripts' form: statics on the class table, points as arrays of {x, y}, the caller's
// texture-coordinate array refilled, two results for the point pairs, a new mesh from the
// first CreateMesh form.
TEST_F(PolygonUtilScriptTest, ScriptsBuildTheSameMeshes) {
  Run(R"(
    local line = {{x = 0, y = 0}, {x = 10, y = 0}, {x = 10, y = 10}}
    uvs = {{x = 5, y = 5}, {x = 5, y = 5}, {x = 5, y = 5}, {x = 5, y = 5}, {x = 5, y = 5},
           {x = 5, y = 5}, {x = 5, y = 5}, {x = 5, y = 5}}
    local vertices = PolygonUtil.CreateLineVerticies(line, 1, 4, uvs)
    joint = vertices[4]
    uvCount, lastU, lastV = #uvs, uvs[6].x, uvs[6].y
    local up, down = PolygonUtil.CalculateUpDownPoints({x = 10, y = 0}, 1, 0, 1)
    downX, downZ = down.x, down.z
    local a, b = PolygonUtil.CalculateMidiumPoint({x = 10, y = 0, z = 0}, {x = 10, y = 0, z = 2},
      {x = 10, y = 0, z = 0}, {x = 8, y = 0, z = 0}, 0, 1, 1, 0)
    mitreX, mitreZ = b.x, b.z
    triangles = PolygonUtil.CreateTriangles(2)
    blockTriangles = #PolygonUtil.CreateQuadTriangles(8)
    local blockUvs = {}
    blockCorner = PolygonUtil.CreateQuadVerticies({{x = 0, y = 0}, {x = 18, y = 9}}, blockUvs)[3]
    blockU, blockV = blockUvs[3].x, blockUvs[3].y
    flat = PolygonUtil.ConvertVector2ToVector3({{x = 1, y = 2}})[1]
    local mesh = PolygonUtil.CreateMesh({{x = 0, y = 0}, {x = 10, y = 0}}, 1, 0)
    newVertices, newU = #mesh.Vertices, mesh.UV[1].x
    PolygonUtil.CreateMesh(mesh, line, 1, {r = 0, g = 1, b = 0, a = 1}, 0)
    filledVertices, filledGreen = #mesh.Vertices, mesh.Colors[6].g
    PolygonUtil.CreateQuadMesh(mesh, {{x = 0, y = 0}, {x = 18, y = 18}}, {r = 1, g = 1, b = 1})
    quadVertices = #mesh.Vertices
  )");
  const lua::LuaTable joint = Global("joint").AsTable();
  EXPECT_NEAR(joint.TryGet<float>("x", -1), 8.0f, 1e-5f);
  EXPECT_NEAR(joint.TryGet<float>("z", -1), 2.0f, 1e-5f);
  EXPECT_EQ(Global("uvCount").AsInteger(), 6);
  EXPECT_NEAR(Global("lastU").AsNumber(), 5.0, 1e-5);
  EXPECT_EQ(Global("lastV").AsNumber(), 1.0);
  EXPECT_NEAR(Global("downX").AsNumber(), 8.0, 1e-5);
  EXPECT_NEAR(Global("downZ").AsNumber(), 0.0, 1e-5);
  EXPECT_NEAR(Global("mitreX").AsNumber(), 8.0, 1e-5);
  EXPECT_NEAR(Global("mitreZ").AsNumber(), 2.0, 1e-5);
  const lua::LuaTable triangles = Global("triangles").AsTable();
  std::vector<int64_t> indices;
  for (int64_t i = 1; i <= triangles.Length(); ++i) indices.push_back(triangles.Get(i).AsInteger());
  EXPECT_EQ(indices, (std::vector<int64_t>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(Global("blockTriangles").AsInteger(), 12);
  EXPECT_EQ(Global("blockCorner").AsTable().TryGet<float>("x", -1), 18.0f);
  EXPECT_EQ(Global("blockCorner").AsTable().TryGet<float>("z", -1), 9.0f);
  EXPECT_NEAR(Global("blockU").AsNumber(), 1.0, 1e-6);
  EXPECT_NEAR(Global("blockV").AsNumber(), 0.5, 1e-6);
  EXPECT_EQ(Global("flat").AsTable().TryGet<float>("z", -1), 2.0f);
  EXPECT_EQ(Global("newVertices").AsInteger(), 4);
  EXPECT_NEAR(Global("newU").AsNumber(), 0.1, 1e-6);
  EXPECT_EQ(Global("filledVertices").AsInteger(), 6);
  EXPECT_EQ(Global("filledGreen").AsNumber(), 1.0);
  EXPECT_EQ(Global("quadVertices").AsInteger(), 4);
  EXPECT_NE(ErrorOf("PolygonUtil.CreateLineVerticies({1, 2}, 1, 0, {})"), "");
}

}  // namespace polygon_util_test
