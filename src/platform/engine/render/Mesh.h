#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Geometry made at run time: a name, vertex positions and a triangle list (three vertex indices
// a triangle). Headless nothing is drawn; the data reads back as set.
class Mesh : public Object {
 public:
  explicit Mesh(std::string name = {}) : Object(std::move(name)) {}

  // A new empty mesh in the current store; nullptr without a store.
  static Mesh* Create(std::string name = {});

  const std::vector<Vector3>& GetVertices() const { return vertices_; }
  // Replaces the vertices and recomputes the bounds. Triangles that lead past the new vertices
  // are dropped (one warning), so the triangle list never names a vertex that is not there.
  void SetVertices(std::vector<Vector3> vertices);

  const std::vector<int>& GetTriangles() const { return triangles_; }
  // Replaces the triangle list. A list whose length is not a multiple of three, or with an
  // index outside the vertices, is refused with one error line and the old list stays.
  void SetTriangles(std::vector<int> triangles);

  // The box around the vertices in the mesh's own space; the empty box (all zero) without
  // vertices.
  const Bounds& GetBounds() const { return bounds_; }
  void RecalculateBounds();

  const char* TypeName() const override { return "Mesh"; }

 private:
  bool TrianglesFit(const std::vector<int>& triangles) const;

  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  Bounds bounds_;
};

}  // namespace engine
