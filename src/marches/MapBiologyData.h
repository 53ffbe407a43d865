#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

// The data record of one moving creature of the world map (march, cart, scout, arena or dungeon
// march, monster), filled by the scripts: who it is, where its server path runs, how fast it
// walks, when it started, what it is doing and whom it fights. The creature code computes
// positions from it. Marches extend it with their soldiers (TroopsData). Main thread only.
class MapBiologyData {
 public:
  // A server path in map coordinates, first point first; the points hold whole numbers.
  using Path = std::vector<engine::Vector2>;

  // The empty record: relation -1, empty names, an empty path, every number 0.
  MapBiologyData();
  // From values: the empty record taking each value; `path` becomes the record's path (shared,
  // not copied); a `wantDirection` of exactly 0 takes `direction`.
  MapBiologyData(int64_t id, float speed, float direction, int64_t startTime, int32_t status,
                 std::optional<std::string> pid, std::shared_ptr<Path> path,
                 std::optional<std::string> head, float wantDirection, int32_t relation);
  // From a creature table of the scripts: the empty record, then "info"."id", "info"."status",
  // "info"."pid", the portrait names, "speed", "direction" (whole degrees, into both facings),
  // "startTime", "battleTarget", "relation" (0 when absent) and the points of
  // "path"."postions" (a fresh, possibly empty path). Fails (std::invalid_argument, a script
  // error for a script caller) when the table has no "info" table: every field hangs on it.
  explicit MapBiologyData(const lua::LuaTable& table);
  virtual ~MapBiologyData() = default;
  MapBiologyData(const MapBiologyData&) = default;
  MapBiologyData& operator=(const MapBiologyData&) = default;

  // Replaces the path with a fresh list of the points of the table's own "positions" list
  // (empty without it).
  void UpdataLuaPath(const lua::LuaTable& table);
  // Empties the path and sets the start time and speed to 0.
  void ClearLuaPath();
  // Sets the start time from a 32-bit value; a value outside 32 bits fails
  // (std::out_of_range, a script error for a script caller) and changes nothing, rather than
  // wrapping into a wrong start. Full server-millisecond times come through the table readers.
  void UpdataPathStartTime(int64_t startTime);
  void UpdataSpeed(float newSpeed);

  // "MapBiologyData id:{0}, speed:{1}, direction:{2}, wantDirection:{3}, startTime:{4},
  // status:{5}, pid:{6}, head:{7}"; a name that is none prints as the empty text.
  virtual std::string ToString() const;

  int64_t id = 0;
  float speed = 0.0f;
  float direction = 0.0f;
  float wantDirection = 0.0f;
  int64_t startTime = 0;
  int32_t status = 0;
  // The owner's player id and portrait names; none when a table left them out, which is not
  // the same as an empty text when the player's id is compared.
  std::optional<std::string> pid;
  std::optional<std::string> head;
  std::optional<std::string> headFrame;
  std::optional<std::string> headBattle;
  std::optional<std::string> headFrameBattle;
  int32_t relation = -1;
  int64_t battleTarget = 0;
  // Replaced, never edited, when the path changes; none means no path.
  std::shared_ptr<Path> luaPath;
};

}  // namespace orvessa
