/*
 * Generates a fan-shaped sector mesh and decides whether the kept one is still close enough to
 * serve again. CreateMesh compares the request with the parameters of the last build and calls
 * Create when one of them moved too far. The kept mesh belongs to this object, so a returned
 * pointer is good until a later call replaces the mesh or the destructor runs.
 */
#include "overlays/SectorMeshCreator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// The whole part of a difference of parameters, as the reuse test reads it.
bool WholePartIsZero(double difference) {
  // Truncation goes towards zero, so 0.9 and -0.9 both pass while 1.0 does not. A NaN difference
  // fails the comparison and leads to a rebuild.
  return std::trunc(difference) == 0.0;
}

}  // namespace

SectorMeshCreator::~SectorMeshCreator() {
  if (engine::Mesh* mesh = mesh_.Get()) engine::Destroy(mesh);
}

engine::Mesh* SectorMeshCreator::CreateMesh(float radiusNow, float startNow, float angleNow,
                                            int32_t segmentsNow, int32_t angleDegreePrecision,
                                            int32_t radiusPrecision) {
  engine::Mesh* kept = mesh_.Get();
  // The stored parameters change on a rebuild and not on reuse, so small steps add up: from a
  // start of 10, a request for 10.6 reuses the mesh and a following 11 rebuilds it. With a
  // precision of 10, an angle change of 0.05 scales to 0.5 and passes, one of 0.2 scales to 2 and
  // does not.
  const bool same =
      kept && segmentsNow == segments &&
      WholePartIsZero(static_cast<double>(startNow) - startAngleDegree) &&
      WholePartIsZero((static_cast<double>(angleNow) - angleDegree) * angleDegreePrecision) &&
      WholePartIsZero((static_cast<double>(radiusNow) - radius) * radiusPrecision);
  if (same) return kept;
  engine::Mesh* made = Create(radiusNow, startNow, angleNow, segmentsNow);
  // The old mesh goes even when Create returned nullptr; the empty reference then makes the next
  // call build again.
  if (kept) engine::Destroy(kept);
  mesh_ = engine::Ref<engine::Mesh>(made);
  radius = radiusNow;
  startAngleDegree = startNow;
  angleDegree = angleNow;
  segments = segmentsNow;
  return made;
}

engine::Mesh* SectorMeshCreator::Create(float radius, float startAngleDegree, float angleDegree,
                                        int32_t segments) {
  engine::Mesh* mesh = engine::Mesh::Create("SectorMesh");
  if (!mesh) return nullptr;
  const int32_t steps = std::max(segments, 0);
  const int32_t n = steps == 0 ? 1 : steps;
  const size_t count = static_cast<size_t>(n) + 2;
  const float span = angleDegree * kDegreesToRadians;
  const float start = startAngleDegree * kDegreesToRadians;
  const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, angleDegree * 0.5f - 90.0f, 0.0f);

  std::vector<engine::Vector3> vertices(count);
  std::vector<engine::Vector2> uv(count);
  vertices[0] = engine::Vector3(0.0f, 0.0f, 0.0f);
  uv[0] = engine::Vector2(0.5f, 0.5f);
  for (size_t i = 1; i < count; ++i) {
    // The rim runs backwards: start 0, a span of 90 degrees and n = 2 give 90, 45 and 0 degrees.
    const float a = start + span - static_cast<float>(i - 1) * span / static_cast<float>(n);
    vertices[i] = turn * engine::Vector3(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
    // Centres the arc on the texture's vertical axis when start is 0: the middle of the rim gets
    // 90 degrees, so uv (0.5, 1). Another start turns the uv along with it.
    const float b = a - span * 0.5f + std::numbers::pi_v<float> * 0.5f;
    uv[i] = engine::Vector2(std::cos(b) * 0.5f + 0.5f, std::sin(b) * 0.5f + 0.5f);
  }
  std::vector<int> triangles;
  triangles.reserve(static_cast<size_t>(n) * 3);
  // The last triangle ends at vertex n + 1, the final entry of the count = n + 2 vertices.
  for (int k = 1; k <= n; ++k) {
    triangles.push_back(0);
    triangles.push_back(k);
    triangles.push_back(k + 1);
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetUV(std::move(uv));
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace orvessa
