#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine::ui {

// One vertex of an interface mesh: where it is in its graphic's local space, its colour, its
// texture coordinate and the normal and tangent some shaders read. A default vertex is all zero.
struct UIVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
  Vector3 normal;
  Vector4 tangent;

  // A vertex at `position` with `color` and `uv`, normal and tangent zero.
  static UIVertex Make(const Vector3& position, const Color32& color, const Vector2& uv) {
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv;
    return vertex;
  }
};

// The mesh an interface graphic is drawn with, while it is being built: a vertex list and a
// triangle list (three indices into the vertex list a triangle). A graphic's rebuild clears it,
// fills it and hands it to the mesh effects on its object, which read and replace it.
// Clearing keeps the room the lists have grown to, so a mesh rebuilt every frame at the same
// size allocates nothing after its first build.
class VertexHelper {
 public:
  // Empties both lists (their room stays).
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }

  int GetCurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int GetCurrentIndexCount() const { return static_cast<int>(indices_.size()); }
  const std::vector<UIVertex>& GetVertices() const { return vertices_; }
  const std::vector<int>& GetIndices() const { return indices_; }

  // Vertex `i` (0 <= i < vertex count); a vertex outside the list reads as the zero vertex and
  // is not written.
  UIVertex PopulateUIVertex(int i) const;
  void SetUIVertex(const UIVertex& vertex, int i);

  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv) {
    vertices_.push_back(UIVertex::Make(position, color, uv));
  }
  // One triangle of three vertex indices; a triangle naming a vertex that is not (yet) there is
  // refused with a log line.
  void AddTriangle(int a, int b, int c);
  // Four vertices in order (bottom-left, top-left, top-right, bottom-right for an upright
  // quad) and the triangles (0, 1, 2) and (2, 3, 0) over them.
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  // The list as a triangle stream: every three vertices make one triangle. A stream whose length
  // is no multiple of three drops its last one or two vertices.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  // The mesh as a triangle stream into `stream` (replacing what it held): the three vertices of
  // each triangle in order, a vertex repeated for every triangle it belongs to.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  // Room for this many vertices and indices without growing.
  void Reserve(size_t vertices, size_t indices) {
    vertices_.reserve(vertices);
    indices_.reserve(indices);
  }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::ui
