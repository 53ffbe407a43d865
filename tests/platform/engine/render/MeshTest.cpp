#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/HideFlags.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Mesh;
using engine::MeshFilter;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class MeshTest : public testing_support::PlayerFixture {
 protected:
  // A unit square of four vertices.
  Mesh* Square() {
    Mesh* mesh = Mesh::Create("Square");
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 3, 1, 2, 3});
    return mesh;
  }

  static void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
  }
};

// A triangle list must be whole triangles over the vertices there are; anything else is refused
// with an error line and the list there was stays.
TEST_F(MeshTest, TriangleListsThatAreNotWholeTrianglesOverTheVerticesAreRefused) {
  struct Case {
    std::vector<int> triangles;
    const char* error;  // nullptr: taken
  };
  const Case cases[] = {
      {{0, 1, 2}, nullptr},
      {{}, nullptr},
      {{0, 1, 3, 1}, "a triangle list of 4 indices is not whole triangles"},
      {{0, 1, 4}, "the triangles lead past the 4 vertices"},
      {{0, -1, 2}, "the triangles lead past the 4 vertices"},
  };
  for (const Case& c : cases) {
    Mesh* mesh = Square();
    log_.Clear();
    mesh->SetTriangles(c.triangles);
    if (c.error) {
      EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 1, 3, 1, 2, 3})) << c.error;
      EXPECT_TRUE(log_.Contains("Mesh 'Square': " + std::string(c.error))) << c.error;
    } else {
      EXPECT_EQ(mesh->GetTriangles(), c.triangles);
      EXPECT_TRUE(log_.Errors().empty());
    }
  }
}

// Fewer vertices than the triangles need drop the triangles (one warning); as many or more keep
// them.
TEST_F(MeshTest, NewVerticesDropTrianglesThatWouldLeadPastThem) {
  Mesh* mesh = Square();
  mesh->SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}, {5, 5, 5}});
  EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 1, 3, 1, 2, 3}));
  EXPECT_TRUE(log_.Warnings().empty());

  mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  EXPECT_TRUE(mesh->GetTriangles().empty());
  EXPECT_TRUE(log_.Contains("Mesh 'Square': the triangles lead past the new vertices"));
  EXPECT_EQ(mesh->GetVertices().size(), 3u);
}

// A filter names its template's mesh until code gives it a run-time mesh; then it names that
// mesh, and none once the mesh is none or destroyed.
TEST_F(MeshTest, AFilterNamesTheTemplatesMeshUntilARunTimeMeshIsGiven) {
  SceneObject* original = engine::TemplateAsset::Load("plane", "template 'plane'", R"({
      "format": 1, "root": {"name": "Plane", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "TerrainPlane"}}]}})",
                                                      {});
  ASSERT_NE(original, nullptr);
  auto* filter = engine::Instantiate(original)->GetComponent<MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->MeshName(), "TerrainPlane");
  EXPECT_EQ(filter->GetMesh(), nullptr);

  Mesh* square = Square();
  filter->SetMesh(square);
  EXPECT_EQ(filter->GetMesh(), square);
  EXPECT_EQ(filter->MeshName(), "Square");

  filter->SetMesh(nullptr);
  EXPECT_EQ(filter->GetMesh(), nullptr);
  EXPECT_EQ(filter->MeshName(), "") << "none given: no mesh, not the template's";

  filter->SetMesh(square);
  engine::DestroyImmediate(square);
  EXPECT_EQ(filter->GetMesh(), nullptr);
  EXPECT_EQ(filter->MeshName(), "");
}

// A material made at run time on a shader found by name keeps integer properties (read back as
// integers and as floats) and hide flags; a copy starts without flags.
TEST_F(MeshTest, ARunTimeMaterialOnAShaderFoundByNameKeepsIntegersAndHideFlags) {
  engine::Shader* shader = engine::Shader::Find("Hidden/Internal-Colored");
  ASSERT_NE(shader, nullptr);
  engine::Material* material = engine::Material::Create(shader);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetHideFlags(), engine::HideFlags::None);
  material->SetHideFlags(engine::HideFlags::HiddenAndNeverSaved);
  material->SetInt("_ZTest", 8);
  material->SetInt("_Cull", 0);

  EXPECT_EQ(material->GetShader(), shader);
  EXPECT_EQ(static_cast<int>(material->GetHideFlags()), 61);
  EXPECT_EQ(material->GetInt("_ZTest"), 8);
  EXPECT_FLOAT_EQ(material->GetFloat("_ZTest"), 8.0f);
  EXPECT_TRUE(material->HasProperty("_Cull"));
  EXPECT_EQ(material->GetInt("_Cull"), 0);

  engine::Material* copy = engine::Material::CreateCopy(*material);
  EXPECT_EQ(copy->GetHideFlags(), engine::HideFlags::None);
  EXPECT_EQ(copy->GetInt("_ZTest"), 8);
}

// Indices are 32-bit: a strip of 70,000 vertices keeps triangles naming vertices past 65,535,
// and they are the ones normals, bounds and ray casts use.
TEST_F(MeshTest, IndicesPastSixteenBitsReadBackAndServe) {
  constexpr int kVertices = 70000;
  std::vector<Vector3> vertices;
  vertices.reserve(kVertices);
  // Vertex 2k at (k, 0, 0), 2k + 1 at (k, 0, 1): a strip of up-facing squares along x.
  for (int i = 0; i < kVertices; ++i) {
    const int column = i / 2;
    vertices.emplace_back(static_cast<float>(column), 0.0f, static_cast<float>(i % 2));
  }
  std::vector<int> triangles;
  for (int k = 0; 2 * k + 3 < kVertices; ++k) {
    triangles.insert(triangles.end(),
                     {2 * k, 2 * k + 1, 2 * k + 2, 2 * k + 1, 2 * k + 3, 2 * k + 2});
  }
  Mesh* mesh = Mesh::Create("strip");
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetUV(std::vector<Vector2>(kVertices, Vector2(0.5f, 0.5f)));
  mesh->RecalculateNormals();

  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_EQ(mesh->GetVertices().size(), static_cast<size_t>(kVertices));
  EXPECT_EQ(mesh->GetTriangles(), triangles);
  EXPECT_EQ(mesh->GetTriangles().back(), kVertices - 2);
  EXPECT_EQ(mesh->GetUV().size(), static_cast<size_t>(kVertices));
  EXPECT_EQ(mesh->GetNormals().size(), static_cast<size_t>(kVertices));
  ExpectNear(mesh->GetNormals()[kVertices - 1], {0, 1, 0}, "the last vertex");
  ExpectNear(mesh->GetBounds().Max(), {34999, 0, 1}, "bounds");

  // A ray onto a square whose corners are numbered past 65,535 hits it.
  auto* collider = SceneObject::Create("strip")->AddComponent<engine::MeshCollider>();
  collider->SetSharedMesh(mesh);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({34000.5f, 3, 0.5f}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
}

// A per-vertex list must hold one entry a vertex, or none; any other length is refused with
// one error line naming the list, and the list there was stays.
TEST_F(MeshTest, PerVertexListsOfAnotherLengthAreRefused) {
  struct List {
    const char* name;
    std::function<void(Mesh&, size_t)> set;  // a list of that many entries
    std::function<size_t(const Mesh&)> size;
  };
  const List lists[] = {
      {"uv", [](Mesh& m, size_t n) { m.SetUV(std::vector<Vector2>(n)); },
       [](const Mesh& m) { return m.GetUV().size(); }},
      {"uv2", [](Mesh& m, size_t n) { m.SetUV2(std::vector<Vector2>(n)); },
       [](const Mesh& m) { return m.GetUV2().size(); }},
      {"colors", [](Mesh& m, size_t n) { m.SetColors(std::vector<Color>(n)); },
       [](const Mesh& m) { return m.GetColors().size(); }},
      {"colors32", [](Mesh& m, size_t n) { m.SetColors32(std::vector<Color32>(n)); },
       [](const Mesh& m) { return m.GetColors32().size(); }},
  };
  struct Case {
    size_t length;
    bool taken;
  };
  const Case cases[] = {{4, true}, {3, false}, {5, false}, {0, true}};
  for (const List& list : lists) {
    for (const Case& c : cases) {
      Mesh* mesh = Square();
      list.set(*mesh, 4);
      log_.Clear();
      list.set(*mesh, c.length);
      const std::string what = std::string(list.name) + " of " + std::to_string(c.length);
      EXPECT_EQ(list.size(*mesh), c.taken ? c.length : 4u) << what;
      EXPECT_EQ(log_.Contains("Mesh 'Square': a " + std::string(list.name) + " list of " +
                              std::to_string(c.length) + " entries does not match the 4 vertices"),
                !c.taken)
          << what;
      EXPECT_EQ(log_.Errors().size(), c.taken ? 0u : 1u) << what;
    }
  }
}

// New vertices of another count drop the per-vertex lists (one warning naming them) as they
// drop triangles that no longer fit; as many vertices keep them.
TEST_F(MeshTest, NewVerticesOfAnotherCountDropThePerVertexLists) {
  Mesh* mesh = Square();
  mesh->SetUV(std::vector<Vector2>(4));
  mesh->SetColors32(std::vector<Color32>(4));
  mesh->RecalculateNormals();

  mesh->SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}});
  EXPECT_EQ(mesh->GetUV().size(), 4u);
  EXPECT_EQ(mesh->GetColors().size(), 4u);
  EXPECT_EQ(mesh->GetNormals().size(), 4u);
  EXPECT_TRUE(log_.Warnings().empty());

  mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_TRUE(mesh->GetUV().empty());
  EXPECT_TRUE(mesh->GetColors().empty());
  EXPECT_TRUE(mesh->GetNormals().empty());
  EXPECT_EQ(mesh->GetTriangles().size(), 6u) << "the triangles still fit";
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_TRUE(log_.Contains(
      "Mesh 'Square': the uv, colors, normals lists do not match the new vertices and are "
      "dropped"));
}

// One colour list read two ways: 8-bit colours read back exactly, as bytes and as their float
// values; float colours read as bytes rounded to the nearest one.
TEST_F(MeshTest, ColoursReadBackAsFloatAndAsEightBit) {
  Mesh* mesh = Square();
  const std::vector<Color32> bytes = {
      {255, 0, 128, 255}, {1, 2, 3, 4}, {0, 0, 0, 0}, {9, 99, 199, 254}};
  mesh->SetColors32(bytes);
  std::vector<Color32> readBytes = mesh->GetColors32();
  ASSERT_EQ(readBytes.size(), bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    EXPECT_EQ(readBytes[i].r, bytes[i].r) << i;
    EXPECT_EQ(readBytes[i].g, bytes[i].g) << i;
    EXPECT_EQ(readBytes[i].b, bytes[i].b) << i;
    EXPECT_EQ(readBytes[i].a, bytes[i].a) << i;
  }
  EXPECT_FLOAT_EQ(mesh->GetColors()[0].b, 128.0f / 255.0f);

  mesh->SetColors({{0.5f, 0.25f, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0.1f, 0.2f, 0.3f, 0.4f}});
  EXPECT_FLOAT_EQ(mesh->GetColors()[0].g, 0.25f);
  readBytes = mesh->GetColors32();
  EXPECT_EQ(readBytes[0].r, 128);
  EXPECT_EQ(readBytes[0].g, 64);
  EXPECT_EQ(readBytes[3].a, 102);
}

// Clear empties every list and the bounds and keeps the name; a mesh refilled after it, in the
// order an icon set fills one, takes every list without a complaint.
TEST_F(MeshTest, ClearEmptiesEverythingButTheName) {
  Mesh* mesh = Square();
  mesh->SetUV(std::vector<Vector2>(4));
  mesh->SetUV2(std::vector<Vector2>(4));
  mesh->SetColors(std::vector<Color>(4));
  mesh->RecalculateNormals();

  mesh->Clear();
  EXPECT_EQ(mesh->GetName(), "Square");
  EXPECT_TRUE(mesh->GetVertices().empty());
  EXPECT_TRUE(mesh->GetTriangles().empty());
  EXPECT_TRUE(mesh->GetUV().empty());
  EXPECT_TRUE(mesh->GetUV2().empty());
  EXPECT_TRUE(mesh->GetColors().empty());
  EXPECT_TRUE(mesh->GetNormals().empty());
  EXPECT_EQ(mesh->GetBounds().center, Vector3::Zero());
  EXPECT_EQ(mesh->GetBounds().extents, Vector3::Zero());

  log_.Clear();
  mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  mesh->SetTriangles({0, 1, 2});
  mesh->SetUV(std::vector<Vector2>(3));
  mesh->SetUV2(std::vector<Vector2>(3, Vector2(6, 12)));
  mesh->SetColors32(std::vector<Color32>(3));
  mesh->RecalculateBounds();
  EXPECT_EQ(log_.Count(), 0u);
  EXPECT_EQ(mesh->GetUV2()[2], Vector2(6, 12));
}

// Bounds and normals of small known meshes: normals are per vertex, at unit length, pointing
// to the side the triangles face; triangles without area add nothing and never give a vertex
// a broken normal; tiny triangles still give unit normals.
TEST_F(MeshTest, BoundsAndNormalsOfKnownMeshes) {
  const float d = 0.70710677f;
  struct Case {
    const char* what;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Vector3 min;
    Vector3 max;
    std::vector<Vector3> normals;
  };
  const Case cases[] = {
      {"unit square",
       {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
       {0, 1, 3, 1, 2, 3},
       {0, 0, 0},
       {1, 0, 1},
       {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
      {"unit square and a triangle without area on its corners",
       {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
       {0, 1, 3, 1, 2, 3, 0, 0, 2},
       {0, 0, 0},
       {1, 0, 1},
       {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
      {"a triangle without area",
       {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
       {0, 1, 2},
       {0, 0, 0},
       {2, 2, 2},
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"a roof: the ridge between its slopes",
       {{0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {-1, 0, 0}},
       {0, 1, 2, 0, 3, 1},
       {-1, 0, 0},
       {1, 1, 1},
       {{0, 1, 0}, {0, 1, 0}, {d, d, 0}, {-d, d, 0}}},
      {"a tiny square and a vertex of no triangle",
       {{0, 0, 0}, {0, 0, 1e-3f}, {1e-3f, 0, 1e-3f}, {1e-3f, 0, 0}, {0, -5, 0}},
       {0, 1, 3, 1, 2, 3},
       {0, -5, 0},
       {1e-3f, 0, 1e-3f},
       {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
      {"no vertices", {}, {}, {0, 0, 0}, {0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    Mesh* mesh = Mesh::Create(c.what);
    mesh->SetVertices(c.vertices);
    mesh->SetTriangles(c.triangles);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    ExpectNear(mesh->GetBounds().Min(), c.min, c.what);
    ExpectNear(mesh->GetBounds().Max(), c.max, c.what);
    ASSERT_EQ(mesh->GetNormals().size(), c.normals.size()) << c.what;
    for (size_t i = 0; i < c.normals.size(); ++i) {
      const Vector3& normal = mesh->GetNormals()[i];
      EXPECT_FALSE(std::isnan(normal.x) || std::isnan(normal.y) || std::isnan(normal.z)) << c.what;
      ExpectNear(normal, c.normals[i], std::string(c.what) + ", vertex " + std::to_string(i));
    }
  }
}

}  // namespace
