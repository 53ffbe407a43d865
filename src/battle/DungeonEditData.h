#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// One unit of a dungeon idle scene: its configuration, set on the template by the designers or
// filled by the scripts through DungeonHangupHelper::InitData before the unit starts.
class DungeonEditData : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonEditData)

 public:
  int32_t chapterID = 0;
  // Designer flags carried for the scripts.
  bool isDynamic = false;
  bool isDynamicSoldier = false;
  // The unit's id within its layout; 0 makes the unit do nothing.
  int32_t uid = 0;
  // The uid of the unit this one goes for.
  int32_t pursuitUid = 0;
  int64_t id = 0;
  int32_t idIndex = 0;
  // Start and end point (world positions).
  engine::Vector3 sp;
  engine::Vector3 ep;
  // Units per second.
  float speed = 0.0f;
  // Length of a fight in seconds.
  float battleTime = 0.0f;
  // Stored and copied for the scripts; a finished unit restarts only through ReoladObj.
  float loopInterval = 0.0f;
  // Half-width of the patrol line around sp.x.
  float warningRrange = 0.0f;
  bool isPatrol = false;
  int32_t skillId = 0;
  int32_t skillIdIndex = 0;
  float scale = 1.0f;
  int32_t leftOrRight = 0;
  float layer = 0.0f;
  // Tint given to the unit's colour-replace helper.
  engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // Tilt about the x axis in radians.
  float inclination = 0.0f;
};

}  // namespace orvessa
