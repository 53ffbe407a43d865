#include "platform/engine/render/Mesh.h"

#include <algorithm>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"

namespace engine {

Mesh* Mesh::Create(std::string name) {
  ObjectStore* store = ObjectStore::Current();
  return store ? store->Create<Mesh>(std::move(name)) : nullptr;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  if (TrianglesFit(triangles_)) return;
  Debug::LogWarning("Mesh '" + GetName() +
                    "': the triangles lead past the new vertices and are dropped");
  triangles_.clear();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh '" + GetName() + "': a triangle list of " +
                    std::to_string(triangles.size()) + " indices is not whole triangles");
    return;
  }
  if (!TrianglesFit(triangles)) {
    Debug::LogError("Mesh '" + GetName() + "': the triangles lead past the " +
                    std::to_string(vertices_.size()) + " vertices");
    return;
  }
  triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  bounds_ = Bounds(vertices_.front(), Vector3());
  for (const Vector3& vertex : vertices_) bounds_.Encapsulate(vertex);
}

bool Mesh::TrianglesFit(const std::vector<int>& triangles) const {
  const int count = static_cast<int>(vertices_.size());
  return std::all_of(triangles.begin(), triangles.end(),
                     [count](int index) { return index >= 0 && index < count; });
}

}  // namespace engine
