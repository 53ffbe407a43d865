/*
 * Holds mesh data and checks it on the way in, so that later steps can index the vertices without
 * checks of their own. The setters for triangles and per-vertex lists compare against the current
 * vertices, so the vertices must be set first. SetVertices changes what those checks rest on, so
 * it checks the other lists again and drops what no longer fits. Normals are derived only on
 * request.
 */
#include "platform/engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"

namespace engine {

namespace {

// Empties `list` when its length is not `count` (an empty list always fits); says whether it did.
template <class T>
bool DropUnlessCount(std::vector<T>& list, size_t count) {
  if (list.empty() || list.size() == count) return false;
  list.clear();
  return true;
}

}  // namespace

Mesh* Mesh::Create(std::string name) {
  ObjectStore* store = ObjectStore::Current();
  return store ? store->Create<Mesh>(std::move(name)) : nullptr;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // Stored first because the bounds and both checks below read vertices_. Normals of an equal
  // count stay as they were until RecalculateNormals runs again.
  vertices_ = std::move(vertices);
  RecalculateBounds();
  DropListsThatDoNotFit();
  if (TrianglesFit(triangles_)) return;
  Debug::LogWarning("Mesh '" + GetName() +
                    "': the triangles lead past the new vertices and are dropped");
  // The whole list goes, not just the triangles that lead too far: with (0, 1, 2, 1, 2, 3) and
  // three new vertices, index 3 empties it.
  triangles_.clear();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  // An empty list passes both checks and clears the triangles; five indices leave a remainder of 2
  // and are refused.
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

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (ListFits(uv.size(), "uv")) uv_ = std::move(uv);
}

void Mesh::SetUV2(std::vector<Vector2> uv2) {
  if (ListFits(uv2.size(), "uv2")) uv2_ = std::move(uv2);
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (ListFits(colors.size(), "colors")) colors_ = std::move(colors);
}

std::vector<Color32> Mesh::GetColors32() const {
  return {colors_.begin(), colors_.end()};
}

void Mesh::SetColors32(const std::vector<Color32>& colors) {
  if (ListFits(colors.size(), "colors32")) colors_.assign(colors.begin(), colors.end());
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3());
  // The indices need no check here, since SetTriangles and SetVertices keep each of them inside
  // the vertices.
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const auto a = static_cast<size_t>(triangles_[i]);
    const auto b = static_cast<size_t>(triangles_[i + 1]);
    const auto c = static_cast<size_t>(triangles_[i + 2]);
    // Twice the area long: larger triangles weigh more, and one without area adds nothing.
    const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals_[a] += face;
    normals_[b] += face;
    normals_[c] += face;
  }
  for (Vector3& normal : normals_) {
    // Divided by its own length rather than Normalized(), which takes the short sums of tiny
    // triangles for zero.
    const float length = normal.Magnitude();
    // A zero length would divide by zero, and an overflowed or NaN sum has no usable direction;
    // both become the zero vector.
    normal = length > 0.0f && std::isfinite(length) ? normal / length : Vector3();
  }
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // The corners first, then the box once, so that a long list does not wander by rounding.
  Vector3 min = vertices_.front();
  Vector3 max = min;
  for (const Vector3& vertex : vertices_) {
    min = Vector3::Min(min, vertex);
    max = Vector3::Max(max, vertex);
  }
  bounds_.SetMinMax(min, max);
}

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  normals_.clear();
  bounds_ = Bounds();
}

bool Mesh::TrianglesFit(const std::vector<int>& triangles) const {
  const int count = static_cast<int>(vertices_.size());
  return std::all_of(triangles.begin(), triangles.end(),
                     [count](int index) { return index >= 0 && index < count; });
}

bool Mesh::ListFits(size_t size, const char* what) const {
  // Zero entries mean the mesh lacks the list, so an empty list is accepted and removes the one
  // there.
  if (size == 0 || size == vertices_.size()) return true;
  Debug::LogError("Mesh '" + GetName() + "': a " + what + " list of " + std::to_string(size) +
                  " entries does not match the " + std::to_string(vertices_.size()) + " vertices");
  return false;
}

void Mesh::DropListsThatDoNotFit() {
  const size_t count = vertices_.size();
  std::string dropped;
  // Collects the names, as in "uv, colors", so that several dropped lists share one warning.
  const auto drop = [&dropped](bool wasDropped, const char* what) {
    if (!wasDropped) return;
    dropped += dropped.empty() ? what : std::string(", ") + what;
  };
  drop(DropUnlessCount(uv_, count), "uv");
  drop(DropUnlessCount(uv2_, count), "uv2");
  drop(DropUnlessCount(colors_, count), "colors");
  drop(DropUnlessCount(normals_, count), "normals");
  if (dropped.empty()) return;
  Debug::LogWarning("Mesh '" + GetName() + "': the " + dropped +
                    " lists do not match the new vertices and are dropped");
}

}  // namespace engine
