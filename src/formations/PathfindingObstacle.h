#pragma once

#include <optional>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/navigation/GraphModifier.h"

namespace orvessa {

// Keeps the graphs marked under its object's mesh collider. A static obstacle writes itself
// into the graphs once when it starts; a dynamic one checks every checkTime seconds of real
// time and writes itself again when its box moved or turned by more than updateError. Writing
// covers the merged box of the old and the new place when that is smaller than the two apart,
// else the old box and then the new one.
class PathfindingObstacle : public navigation::GraphModifier {
  ENGINE_COMPONENT(PathfindingObstacle)

 public:
  engine::Ref<engine::MeshCollider> coll;
  engine::Ref<engine::Transform> tr;
  float updateError = 1.0f;
  float checkTime = 0.2f;
  bool isDynamic = false;
  // The box last written into the graphs, and the rotation then.
  engine::Bounds prevBounds;
  engine::Quaternion prevRotation;
  // The graphs hold the collider's current box.
  bool prevEnabled = true;
  float lastCheckTime = -9999.0f;

  // The collider's world box while the collider is on, else none.
  std::optional<engine::Bounds> ObstacleBox() const override;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;
  void OnPostScan() override;

 private:
  // The collider's world box; the empty box (all zero) without collider.
  engine::Bounds CurrentBounds() const;
  void WriteIntoGraphs();
};

}  // namespace orvessa
