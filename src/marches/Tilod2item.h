#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "marches/UnitType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class MapBiology;
class MapBiologyData;
class MapBiologyOperation;

// The record of one creature's far-zoom symbol: the symbol object and its head part, the mover
// on it, the creature's path and the points left of it against server time. The symbol walks
// those points with its own mover while the creature moves; showing it again or giving it a new
// path restarts that walk and redraws the creature's route line. Held through std::shared_ptr by
// the symbol manager and the creature. Main thread only.
class Tilod2item : public std::enable_shared_from_this<Tilod2item> {
 public:
  // Shows or hides the head part when there is one and it is not in that state already.
  void SetHeadActive(bool active);
  // Shows the symbol object at the world position `currPosition` and, while the creature moves,
  // walks it on from there along the creature's remaining points; or hides it. Nothing when it
  // already is in that state. Without a symbol object the mover's object serves as one.
  void SetActive(bool bActive, const engine::Vector3& currPosition);
  // Moves the symbol object, when there is one, to the world position `currPosition`.
  void UpdatePosition(const engine::Vector3& currPosition);
  // Takes the creature's new path: the remaining points against server time (or the new path
  // when there are none) go to the walking mover, or start a new walk when it stands.
  void UpdateMovePoints(MapBiology* mapBiology, const std::vector<engine::Vector3>& newPath,
                        const engine::Vector3& currPosition, const engine::Vector3& nextPoint);
  // Draws the route line and, while the creature moves, walks the mover along the move points
  // from the march's current position.
  void NewPath();

  // "PID:..,mboScript:..,pathPointsC:..,movePointsC:..,troopsID:..,lod2Obj:..,speed:..,
  // unitType:..,headObj:.." with the two point lists written out in full.
  std::string ToString() const;
  // Clears every field but unitType and PID.
  void Reset();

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

 private:
  friend class TroopsItemLod2;

  // What ends a symbol's walk.
  enum class WalkEnd {
    RemoveRouteLine,            // the creature's route line goes
    RemoveRouteLineWhileShown,  // the line goes while the record still has its object
  };
  // Clears the mover and walks it along `movePoints` from `from` with the data's server path,
  // the record's speed and `utype`; each step stores the march's world position.
  void StartWalk(const MapBiologyData& data, const engine::Vector3& from, int32_t utype,
                 WalkEnd end);
  // Draws the creature's route line through `pathPoints` for a unit type that has one.
  void DrawRouteLine() const;
};

}  // namespace orvessa
