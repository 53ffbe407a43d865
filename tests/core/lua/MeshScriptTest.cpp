#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"

namespace {

class MeshScriptTest : public orvessa_testing::ScriptFixture {};

// A script fills a mesh in the order an icon set does (clear, positions, triangles, both
// texture channels, 8-bit colours, bounds), reads every list back, hands the mesh to a filter
// and to a collider, and casts a ray onto it.
TEST_F(MeshScriptTest, ScriptsFillAMeshAndUseItInAFilterAndACollider) {
  const auto results = Run(R"(
    local mesh = Mesh.New('icons')
    mesh:Clear()
    mesh.Vertices = {Vector3.New(0, 0, 0), Vector3.New(0, 0, 2), Vector3.New(2, 0, 2),
                     Vector3.New(2, 0, 0)}
    mesh.Triangles = {0, 1, 3, 1, 2, 3}
    mesh.UV = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}
    mesh.UV2 = {{6, 12}, {6, 12}, {6, 12}, {6, 12}}
    mesh.Colors32 = {{255, 0, 0}, {r = 1, g = 2, b = 3, a = 4}, {0, 0, 0, 0}, {9, 9, 9, 9}}
    mesh:RecalculateBounds()
    mesh:RecalculateNormals()

    local object = SceneObject.New('icon set')
    object.Transform.Position = Vector3.New(10, 1, 0)
    local filter = object:AddComponent('MeshFilter')
    filter.Mesh = mesh
    local collider = object:AddComponent('MeshCollider')
    collider.SharedMesh = mesh
    local found, hit = Physics.Raycast(Ray.New(Vector3.New(11, 5, 1), Vector3.New(0, -1, 0)))

    local triangles, colors32 = mesh.Triangles, mesh.Colors32
    return mesh.Name, #mesh.Vertices, mesh.Vertices[3].x, #triangles, triangles[6],
           mesh.UV[2].y, mesh.UV2[4].y, colors32[1].a, colors32[2].a, mesh.Colors[1].r,
           mesh.Normals[4].y, mesh.Bounds.extents.x, filter.Mesh == mesh, filter.MeshName,
           collider.SharedMesh == mesh, collider.Bounds.center.x, found and hit.collider == collider,
           hit and hit.distance, collider.Enabled
  )");
  ASSERT_EQ(results.size(), 19u);
  EXPECT_EQ(results[0].AsString(), "icons");
  EXPECT_EQ(results[1].AsNumber(), 4.0);
  EXPECT_EQ(results[2].AsNumber(), 2.0);
  EXPECT_EQ(results[3].AsNumber(), 6.0);
  EXPECT_EQ(results[4].AsNumber(), 3.0) << "indices count from 0";
  EXPECT_EQ(results[5].AsNumber(), 1.0);
  EXPECT_EQ(results[6].AsNumber(), 12.0);
  EXPECT_EQ(results[7].AsNumber(), 255.0) << "an alpha left out is opaque";
  EXPECT_EQ(results[8].AsNumber(), 4.0);
  EXPECT_EQ(results[9].AsNumber(), 1.0);
  EXPECT_NEAR(results[10].AsNumber(), 1.0, 1e-6);
  EXPECT_EQ(results[11].AsNumber(), 1.0);
  EXPECT_TRUE(results[12].AsBool());
  EXPECT_EQ(results[13].AsString(), "icons");
  EXPECT_TRUE(results[14].AsBool());
  EXPECT_EQ(results[15].AsNumber(), 11.0);
  EXPECT_TRUE(results[16].AsBool());
  EXPECT_NEAR(results[17].AsNumber(), 4.0, 1e-5);
  EXPECT_TRUE(results[18].AsBool());
  EXPECT_TRUE(log_.Errors().empty());
}

// Wrong kinds of entries are Lua's argument errors naming the entry; a list of the wrong
// length is the mesh's own refusal (an error line, the list kept); a collider without a mesh
// reads the empty box.
TEST_F(MeshScriptTest, BadListsAreRefused) {
  Run(R"(
    mesh = Mesh.New('m')
    mesh.Vertices = {Vector3.New(0, 0, 0), Vector3.New(1, 0, 0), Vector3.New(0, 0, 1)}
  )");
  struct Case {
    const char* assignment;
    const char* error;
  };
  const Case cases[] = {
      {"mesh.Vertices = {Vector3.New(0, 0, 0), 5}", "entry 2 is not a Vector3"},
      {"mesh.Triangles = {0, 1, 'two'}", "entry 3 is not a number"},
      {"mesh.UV = {{0, 0}, true, {1, 1}}", "entry 2 is not a Vector2"},
      {"mesh.Colors32 = {{0, 0, 0}, {256, 0, 0}, {0, 0, 0}}", "entry 2 is not a Color32"},
      {"mesh.Colors32 = {{0, 0, 0}, {0.5, 0, 0}, {0, 0, 0}}", "entry 2 is not a Color32"},
      {"mesh.Colors = 3", "table expected, got number"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ErrorOf(c.assignment).find(c.error), std::string::npos) << c.assignment;
  }

  const auto results = Run(R"(
    mesh.UV = {{0, 0}, {1, 1}}
    local collider = SceneObject.New('bare'):AddComponent('MeshCollider')
    local bounds = collider.Bounds
    return #mesh.Vertices, #mesh.UV, collider.SharedMesh == nil, bounds.center.x,
           bounds.extents.y
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsNumber(), 3.0);
  EXPECT_EQ(results[1].AsNumber(), 0.0);
  EXPECT_TRUE(log_.Contains("Mesh 'm': a uv list of 2 entries does not match the 3 vertices"));
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsNumber(), 0.0);
  EXPECT_EQ(results[4].AsNumber(), 0.0);
}

// A script sets any number of points on a line and reads them back, and reads and writes the
// main colour "_Color" of the line's material, its own instance leaving the shared one alone.
TEST_F(MeshScriptTest, ScriptsSetALinesPointsAndItsMaterialColour) {
  const auto results = Run(R"(
    local line = SceneObject.New('route'):AddComponent('LineRenderer')
    local points = {}
    for i = 1, 300 do points[i] = Vector3.New(i, 0, -i) end
    line:SetPositions(points)
    local count, last = line.PositionCount, line:GetPositions()[300]
    line:SetPosition(0, Vector3.New(7, 7, 7))
    line.PositionCount = 1

    local shared = Material.New(Shader.Find('Sprites/Default'))
    shared:SetColor('_Color', Color.New(1, 0, 0, 1))
    line.SharedMaterial = shared
    local before = line.SharedMaterial:GetColor('_Color').r
    line.Material:SetColor('_Color', Color.New(0, 0, 1, 1))
    line.StartColor = Color.New(0, 1, 0, 1)
    return count, last.x, last.z, #line:GetPositions(), line:GetPosition(0).y, before,
           line.Material:GetColor('_Color').b, shared:GetColor('_Color').r, line.StartColor.g,
           line.EndColor.r
  )");
  ASSERT_EQ(results.size(), 10u);
  EXPECT_EQ(results[0].AsNumber(), 300.0);
  EXPECT_EQ(results[1].AsNumber(), 300.0);
  EXPECT_EQ(results[2].AsNumber(), -300.0);
  EXPECT_EQ(results[3].AsNumber(), 1.0);
  EXPECT_EQ(results[4].AsNumber(), 7.0);
  EXPECT_EQ(results[5].AsNumber(), 1.0);
  EXPECT_EQ(results[6].AsNumber(), 1.0);
  EXPECT_EQ(results[7].AsNumber(), 1.0) << "the shared material keeps its colour";
  EXPECT_EQ(results[8].AsNumber(), 1.0);
  EXPECT_EQ(results[9].AsNumber(), 1.0) << "white by default";
}

}  // namespace
