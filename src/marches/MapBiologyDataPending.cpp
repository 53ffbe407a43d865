// Placeholder definitions until the creature data lands (helper "data" replaces this file).
#include "marches/MapBiologyData.h"

#include <utility>

#include "platform/lua/LuaTable.h"

namespace orvessa {

// The path is an allocated empty list, so a default record's `luaPath` can be dereferenced.
MapBiologyData::MapBiologyData()
    : pid(std::string()),
      head(std::string()),
      headFrame(std::string()),
      headBattle(std::string()),
      headFrameBattle(std::string()),
      luaPath(std::make_shared<Path>()) {}

// Delegating first gives the fields without a parameter, such as `headFrame` and `battleTarget`,
// their empty values.
MapBiologyData::MapBiologyData(int64_t id, float speed, float direction, int64_t startTime,
                               int32_t status, std::optional<std::string> pid,
                               std::shared_ptr<Path> path, std::optional<std::string> head,
                               float wantDirection, int32_t relation)
    : MapBiologyData() {
  // `this->` is needed because the parameter of the same name hides the member.
  this->id = id;
  this->speed = speed;
  this->direction = direction;
  this->startTime = startTime;
  this->status = status;
  this->pid = std::move(pid);
  luaPath = std::move(path);
  this->head = std::move(head);
  // With `direction` 90, a `wantDirection` of 0 is stored as 90, so no turn is pending; a
  // `wantDirection` of 45 is kept and differs from the facing.
  this->wantDirection = wantDirection == 0.0f ? direction : wantDirection;
  this->relation = relation;
}

MapBiologyData::MapBiologyData(const lua::LuaTable& /*table*/) : MapBiologyData() {}

void MapBiologyData::UpdataLuaPath(const lua::LuaTable& /*table*/) {}
void MapBiologyData::ClearLuaPath() {}
void MapBiologyData::UpdataPathStartTime(int64_t newStartTime) {
  startTime = newStartTime;
}
void MapBiologyData::UpdataSpeed(float newSpeed) {
  speed = newSpeed;
}
std::string MapBiologyData::ToString() const {
  return {};
}

}  // namespace orvessa
