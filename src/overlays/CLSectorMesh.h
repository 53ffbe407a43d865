#pragma once

#include <cstdint>
#include <memory>

#include "overlays/SectorMeshCreator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"

namespace orvessa {

// A flat circular sector on its object, the shape of range and view cones: each frame its mesh
// filter gets the sector of the current parameters (rebuilt only when they moved beyond the
// precisions) and the two border markers, when both are set, follow the sector's edges. Main
// thread only.
class CLSectorMesh : public engine::Behaviour {
  ENGINE_COMPONENT(CLSectorMesh)

 public:
  float radius = 2.0f;
  float startAngleDegree = 0.0f;
  float angleDegree = 100.0f;
  int32_t segments = 10;
  int32_t angleDegreePrecision = 1000;
  int32_t radiusPrecision = 1000;
  engine::Ref<engine::Transform> BorderL;
  engine::Ref<engine::Transform> BorderR;

  // With both markers set: each takes the uniform local scale radius / 10, BorderL the turn
  // of +angle / 2 degrees about the vertical axis and BorderR of -angle / 2.
  void UpdateBorder();

  // The sector builder with the parameters of the mesh it keeps.
  std::shared_ptr<SectorMeshCreator> creator = std::make_shared<SectorMeshCreator>();

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  engine::Ref<engine::MeshFilter> meshFilter_;
};

}  // namespace orvessa
