/*
 * Builds creature records from plain values or from a script table, and applies later changes to
 * path, start time and speed. The filling constructors first delegate to the empty one, so a field
 * they don't set keeps its default. A path change installs a new list instead of editing the old
 * one, so another holder of the former pointer keeps its points.
 */
#include "marches/MapBiologyData.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "core/helper/TextFormat.h"
#include "marches/CreatureTableReads.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace reads = creature_tables;

// The names start as present but empty texts, not as none, and the two compare as different.
MapBiologyData::MapBiologyData()
    : pid(std::string()),
      head(std::string()),
      headFrame(std::string()),
      headBattle(std::string()),
      headFrameBattle(std::string()),
      luaPath(std::make_shared<Path>()) {}

MapBiologyData::MapBiologyData(int64_t id, float speed, float direction, int64_t startTime,
                               int32_t status, std::optional<std::string> pid,
                               std::shared_ptr<Path> path, std::optional<std::string> head,
                               float wantDirection, int32_t relation)
    : MapBiologyData() {
  this->id = id;
  this->speed = speed;
  this->direction = direction;
  this->startTime = startTime;
  this->status = status;
  this->pid = std::move(pid);
  // A null `path` replaces the empty list made by the delegated constructor, leaving the record
  // with no path at all.
  luaPath = std::move(path);
  this->head = std::move(head);
  // A facing of exactly 0 means "no turn pending": the creature faces where it points.
  this->wantDirection = wantDirection == 0.0f ? direction : wantDirection;
  this->relation = relation;
}

MapBiologyData::MapBiologyData(const lua::LuaTable& table) : MapBiologyData() {
  // Read first, so a table without "info" fails before any other field is read.
  const lua::LuaTable info = reads::RequiredTable(table, "info");
  id = reads::Int64Or(info, "id", 0);
  status = reads::Int32Or(info, "status", 0);
  pid = reads::TextOrNone(info, "pid");
  headFrame = reads::TextOrNone(table, "headFrame");
  head = reads::TextOrNone(table, "head");
  headFrameBattle = reads::TextOrNone(table, "headFrameBattle");
  headBattle = reads::TextOrNone(table, "headBattle");
  speed = reads::FloatOr(table, "speed", 0.0f);
  direction = static_cast<float>(reads::Int32Or(table, "direction", 0));
  // Both facings get the same value, so a record read from a table starts with no turn pending.
  wantDirection = direction;
  startTime = reads::Int64Or(table, "startTime", 0);
  battleTarget = reads::Int64Or(table, "battleTarget", 0);
  relation = reads::Int32Or(table, "relation", 0);
  const lua::LuaTable path = reads::TableOrNone(table, "path");
  // The list's key here differs from the "positions" that UpdataLuaPath reads, so the two table
  // shapes are not interchangeable.
  luaPath = reads::PathInTraversalOrder(reads::TableOrNone(path, "postions"), "postions");
}

void MapBiologyData::UpdataLuaPath(const lua::LuaTable& table) {
  luaPath = reads::PathInTraversalOrder(reads::TableOrNone(table, "positions"), "positions");
}

void MapBiologyData::ClearLuaPath() {
  // A fresh list, not a clear() of the old one, which the caller that passed it in may still
  // share.
  luaPath = std::make_shared<Path>();
  startTime = 0;
  speed = 0.0f;
}

void MapBiologyData::UpdataPathStartTime(int64_t newStartTime) {
  // Checked before the assignment: 2147483647 is accepted, while 2147483648 throws and leaves the
  // old start time.
  if (newStartTime < std::numeric_limits<int32_t>::min() ||
      newStartTime > std::numeric_limits<int32_t>::max()) {
    throw std::out_of_range(
        Format("UpdataPathStartTime: {0} does not fit 32 bits; the start time stays {1}",
               newStartTime, startTime));
  }
  startTime = newStartTime;
}

void MapBiologyData::UpdataSpeed(float newSpeed) {
  speed = newSpeed;
}

std::string MapBiologyData::ToString() const {
  return Format(
      "MapBiologyData id:{0}, speed:{1}, direction:{2}, wantDirection:{3}, startTime:{4}, "
      "status:{5}, pid:{6}, head:{7}",
      id, speed, direction, wantDirection, startTime, status, pid.value_or(std::string()),
      head.value_or(std::string()));
}

}  // namespace orvessa
