#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "marches/UnitType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class MapBiology;
class MapBiologyOperation;

// The record of one creature's far-zoom symbol: the symbol object, its mover, the creature's
// path and the points left of it against server time. Here: what the creature base asks of it
// (showing and hiding the symbol object at a position, taking a new path). The symbol's own
// walk (its remaining points against server time, the mover restarted when it shows or takes
// a path, the route line drawn for it), its head part and its text form come with the
// symbols. Held through std::shared_ptr by the symbol manager and the creature. Main thread
// only.
class Tilod2item {
 public:
  // Shows the symbol object at the world position `currPosition`, or hides it; nothing when it
  // already is in that state. Without a symbol object the mover's object serves as one.
  void SetActive(bool bActive, const engine::Vector3& currPosition);
  // Takes the creature's new path; until the symbol walks against server time, the whole path
  // is also its remaining points.
  void UpdateMovePoints(MapBiology* mapBiology, const std::vector<engine::Vector3>& newPath,
                        const engine::Vector3& currPosition, const engine::Vector3& nextPoint);

  engine::SceneObject* Lod2Obj() const { return lod2Obj.Get(); }
  void SetLod2Obj(engine::SceneObject* obj) { lod2Obj = engine::Ref<engine::SceneObject>(obj); }

  std::string PID;
  engine::Ref<MapBiologyOperation> mboScript;
  std::vector<engine::Vector3> pathPoints;
  std::vector<engine::Vector3> movePoints;
  int64_t troopsID = 0;
  engine::Ref<engine::SceneObject> lod2Obj;
  float speed = 0.0f;
  UnitType unitType = UnitType::None;
  engine::Ref<engine::SceneObject> headObj;
};

}  // namespace orvessa
