#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Geometry made at run time: a name, vertex positions, a triangle list (three vertex indices a
// triangle, 32-bit, so a mesh may have any number of vertices) and per-vertex lists: texture
// coordinates in two channels, colours and normals. Headless nothing is drawn; the data reads
// back as set.
//
// A per-vertex list holds one entry a vertex, or none at all (the mesh lacks it). A list of
// another length is refused with one error line and the list there was stays; new vertices of
// another count drop the lists that no longer fit (one warning), so every list that is there
// matches the vertices.
class Mesh : public Object {
 public:
  explicit Mesh(std::string name = {}) : Object(std::move(name)) {}

  // A new empty mesh in the current store; nullptr without a store.
  static Mesh* Create(std::string name = {});

  const std::vector<Vector3>& GetVertices() const { return vertices_; }
  // Replaces the vertices and recomputes the bounds. Triangles that lead past the new vertices
  // are dropped (one warning), so the triangle list never names a vertex that is not there;
  // per-vertex lists of another length are dropped likewise.
  void SetVertices(std::vector<Vector3> vertices);

  const std::vector<int>& GetTriangles() const { return triangles_; }
  // Replaces the triangle list. A list whose length is not a multiple of three, or with an
  // index outside the vertices, is refused with one error line and the old list stays.
  void SetTriangles(std::vector<int> triangles);

  // Texture coordinates of the first channel (0) and of the second (1).
  const std::vector<Vector2>& GetUV() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  const std::vector<Vector2>& GetUV2() const { return uv2_; }
  void SetUV2(std::vector<Vector2> uv2);

  // One colour list, read and written as float colours or as 8-bit ones: 8-bit colours read
  // back exactly as set, float colours read as 8-bit ones rounded to the nearest byte.
  const std::vector<Color>& GetColors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  std::vector<Color32> GetColors32() const;
  void SetColors32(const std::vector<Color32>& colors);

  // The normals RecalculateNormals made; none before.
  const std::vector<Vector3>& GetNormals() const { return normals_; }
  // Each vertex's normal from the triangles it belongs to: the sum of their normals, each
  // weighted by the triangle's area, at unit length. The front of a triangle is the side from
  // which its corners run clockwise. A vertex of no triangle with area gets the zero vector.
  void RecalculateNormals();

  // The box around the vertices in the mesh's own space; the empty box (all zero) without
  // vertices. Setting vertices recomputes it.
  const Bounds& GetBounds() const { return bounds_; }
  void RecalculateBounds();

  // Empties every list and the bounds; the name stays.
  void Clear();

  const char* TypeName() const override { return "Mesh"; }

 private:
  bool TrianglesFit(const std::vector<int>& triangles) const;
  // Whether a per-vertex list of `size` entries may replace the list `what`; else one error.
  bool ListFits(size_t size, const char* what) const;
  // Drops the per-vertex lists that no longer match the vertices, with one warning.
  void DropListsThatDoNotFit();

  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color> colors_;
  std::vector<Vector3> normals_;
  Bounds bounds_;
};

}  // namespace engine
