/*
 * Builds and reads back an interface mesh as a vertex list plus a list of indices into it. The
 * adding methods append to both lists, and a mesh effect can take the result as a flat triangle
 * stream, change it, clear the mesh and add the stream again.
 */
#include "platform/ui/VertexHelper.h"

#include <string>

#include "platform/engine/app/Debug.h"

namespace engine::ui {

UIVertex VertexHelper::PopulateUIVertex(int i) const {
  if (i < 0 || i >= GetCurrentVertCount()) return {};
  return vertices_[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
  if (i < 0 || i >= GetCurrentVertCount()) return;
  vertices_[static_cast<size_t>(i)] = vertex;
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int count = GetCurrentVertCount();
  // All three indices are checked before the first is stored, so a refused triangle leaves no
  // partial entry behind.
  for (const int index : {a, b, c}) {
    if (index < 0 || index >= count) {
      Debug::LogError("VertexHelper: triangle (" + std::to_string(a) + ", " + std::to_string(b) +
                      ", " + std::to_string(c) + ") names a vertex outside the " +
                      std::to_string(count) + " there are");
      return;
    }
  }
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  const int start = GetCurrentVertCount();
  for (const UIVertex& vertex : quad) vertices_.push_back(vertex);
  indices_.push_back(start);
  indices_.push_back(start + 1);
  indices_.push_back(start + 2);
  indices_.push_back(start + 2);
  indices_.push_back(start + 3);
  indices_.push_back(start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  // A stream of 8 vertices gives 8 - 8 % 3 = 6, which is two triangles.
  const size_t whole = stream.size() - stream.size() % 3;
  const int start = GetCurrentVertCount();
  vertices_.insert(vertices_.end(), stream.begin(),
                   stream.begin() + static_cast<std::ptrdiff_t>(whole));
  for (size_t i = 0; i < whole; ++i) indices_.push_back(start + static_cast<int>(i));
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  // Needs no range check: the adding methods store only indices of present vertices, and Clear
  // empties both lists together.
  for (const int index : indices_) stream.push_back(vertices_[static_cast<size_t>(index)]);
}

}  // namespace engine::ui
