#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Mesh.h"

namespace orvessa {

// Builds flat circular-sector meshes (fans around the origin in the ground plane) and keeps the
// last one with its parameters, so that a sector whose parameters moved less than the given
// precisions reuses it. The meshes live in the current object store; a replaced one is
// destroyed. Main thread only.
class SectorMeshCreator {
 public:
  SectorMeshCreator() = default;
  ~SectorMeshCreator();
  SectorMeshCreator(const SectorMeshCreator&) = delete;
  SectorMeshCreator& operator=(const SectorMeshCreator&) = delete;

  // The kept mesh when `segments` is the kept count and the start moved by less than a whole
  // degree, the angle by less than 1 / angleDegreePrecision of a degree and the radius by less
  // than 1 / radiusPrecision; else a new mesh (Create), which is then kept.
  engine::Mesh* CreateMesh(float radius, float startAngleDegree, float angleDegree,
                           int32_t segments, int32_t angleDegreePrecision, int32_t radiusPrecision);
  // A new sector mesh: the centre, then segments + 1 rim vertices from start + angle back to
  // start (2 for 0 segments, which make one triangle), the fan's triangles around the centre.
  // The sector is turned by (angle / 2 - 90) degrees about the vertical axis. A negative count
  // of segments counts as 0. Nullptr without an object store.
  static engine::Mesh* Create(float radius, float startAngleDegree, float angleDegree,
                              int32_t segments);

  float radius = 0.0f;
  float startAngleDegree = 0.0f;
  float angleDegree = 0.0f;
  int32_t segments = 0;

 private:
  engine::Ref<engine::Mesh> mesh_;
};

}  // namespace orvessa
