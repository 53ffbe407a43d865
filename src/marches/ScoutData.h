#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "marches/MapBiologyData.h"
#include "platform/engine/math/Vector2.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

// A data record for one scout that the scripts can build: the creature record plus the scout's
// place in the player's list, its target and the name and level it shows. The march manager
// itself gives a scout a plain MapBiologyData. Main thread only.
class ScoutData : public MapBiologyData {
 public:
  // The creature's empty record with target position (0, 0) and an empty name.
  ScoutData();
  // From a scout table of the scripts, in this order: "info" (required: every field hangs on
  // it) with "id", "status", "pid", "name", "lvl"; then "headFrame", "head", "speed",
  // "direction" (whole degrees, into both facings), "startTime"; the points of "path"."postions"
  // in list order (a fresh, possibly empty path); last `targetId` = "info"."id". Absent keys
  // give 0 or none.
  explicit ScoutData(const lua::LuaTable& table);

  int32_t index = 0;
  int64_t targetId = 0;
  // Map coordinates of the target, whole numbers (the script setter truncates toward zero).
  engine::Vector2 targetPos;
  // None when a table left it out.
  std::optional<std::string> name = std::string();
  int32_t lvl = 0;
};

}  // namespace orvessa
