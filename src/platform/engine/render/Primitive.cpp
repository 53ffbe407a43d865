/*
 * Builds a scene object for a built-in shape, with its mesh made at run time and attached through
 * a mesh filter.
 */
#include "platform/engine/render/Primitive.h"

#include <string>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace engine {

namespace {

Mesh* MakeQuadMesh() {
  Mesh* mesh = Mesh::Create("Quad");
  if (!mesh) return nullptr;
  // Vertices come first: the triangle and uv setters check against them and would refuse their
  // lists on an empty mesh.
  mesh->SetVertices(
      {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}});
  // Clockwise seen from -z: for (0, 3, 1) the edges (1, 1, 0) and (1, 0, 0) cross to (0, 0, -1).
  mesh->SetTriangles({0, 3, 1, 3, 0, 2});
  mesh->SetUV({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

SceneObject* CreatePrimitive(PrimitiveType type) {
  if (type != PrimitiveType::Quad) {
    Debug::LogError("CreatePrimitive: no built-in shape of type " +
                    std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  SceneObject* object = SceneObject::Create("Quad");
  object->AddComponent<MeshFilter>()->SetMesh(MakeQuadMesh());
  object->AddComponent<MeshRenderer>();
  return object;
}

}  // namespace engine
