#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/HideFlags.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Mesh;
using engine::MeshFilter;
using engine::SceneObject;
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

}  // namespace
