/*
 * Builds a scout record from a script table, reading identity and status from the nested "info"
 * and the movement fields from the outer table.
 */
#include "marches/ScoutData.h"

#include "marches/CreatureTableReads.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace scout_data_reads = creature_tables;

ScoutData::ScoutData() = default;

// Delegating to the default constructor first leaves index and targetPos, which no key here fills,
// at their empty values.
ScoutData::ScoutData(const lua::LuaTable& table) : ScoutData() {
  using namespace scout_data_reads;
  const lua::LuaTable info = RequiredTable(table, "info");
  id = Int64Or(info, "id", 0);
  status = Int32Or(info, "status", 0);
  pid = TextOrNone(info, "pid");
  name = TextOrNone(info, "name");
  lvl = Int32Or(info, "lvl", 0);
  headFrame = TextOrNone(table, "headFrame");
  head = TextOrNone(table, "head");
  speed = FloatOr(table, "speed", 0.0f);
  direction = static_cast<float>(Int32Or(table, "direction", 0));
  wantDirection = direction;
  startTime = Int64Or(table, "startTime", 0);
  const lua::LuaTable path = TableOrNone(table, "path");
  luaPath = PathInListOrder(TableOrNone(path, "postions"), "postions");
  // Reads the same key as id, so both start out equal.
  targetId = Int64Or(info, "id", 0);
}

}  // namespace orvessa
