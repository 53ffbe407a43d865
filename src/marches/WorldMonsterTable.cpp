// The steps the monsters take alike when the world registry fills them from a script table.
#include <memory>

#include "marches/CreatureTableReads.h"
#include "marches/WorldMonster.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace orvessa {

namespace world_monster_table {

// The scale of a 3D model whose table gives no positive "lFormatSize".
constexpr float kDefaultModelSize = 0.3f;

}  // namespace world_monster_table

// The info table and both coordinates go through the required readers, while the other values read
// from tables here fall back to a default. Both coordinates are read before SetPos, so the
// position is set from a complete pair.
void WorldMonster::TakeIdAndCell(int64_t id, const lua::LuaTable& param) {
  const lua::LuaTable info = creature_tables::RequiredTable(param, "info");
  _id = id;
  const int32_t x = creature_tables::RequiredInt32(info, "x");
  const int32_t y = creature_tables::RequiredInt32(info, "y");
  SetPos(x, y);
}

// Builds a fresh record and touches no member of the monster; it takes effect once
// AdoptMonsterData receives it.
std::shared_ptr<TroopsData> WorldMonster::ReadMonsterData(int64_t id, const lua::LuaTable& param,
                                                          StartTimeKey startTime) {
  namespace reads = creature_tables;
  auto data = std::make_shared<TroopsData>();
  data->id = id;
  data->speed = reads::FloatOr(param, "speed", 0.0f);
  data->direction = static_cast<float>(reads::Int32Or(param, "direction", 0));
  data->status = reads::Int32Or(param, "status", 0);
  // Without StartTimeKey::Read the field keeps the value TroopsData gives it; with it, a missing
  // key stores 0.
  if (startTime == StartTimeKey::Read) data->startTime = reads::Int64Or(param, "startTime", 0);
  // Copied after direction is read, so the facing and the wanted facing start equal.
  data->wantDirection = data->direction;
  data->totalSoldierNum = reads::Int32Or(param, "totalSoldierNum", 0);
  return data;
}

// Only the "postions" list goes into data.luaPath. The whole path table is returned, the form
// StartFromTable takes.
lua::LuaTable WorldMonster::ReadServerPath(TroopsData& data, const lua::LuaTable& param) {
  namespace reads = creature_tables;
  lua::LuaTable path = reads::TableOrNone(param, "path");
  data.luaPath = reads::PathInListOrder(reads::TableOrNone(path, "postions"), "postions");
  return path;
}

void WorldMonster::AdoptMonsterData(const std::shared_ptr<TroopsData>& data,
                                    const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
  // The data, the script table and the element type are in place before the two World loaders run
  // on this object.
  SetTroopsData(data);
  _scriptLua = scriptTab;
  ElementType = ElementTagType::Monster;
  World::LoadParamCommon(*this, param);
  World::LoadMonsterCommon(*this, param);
}

float WorldMonster::ReadModelSize(const lua::LuaTable& param) {
  // A missing key reads as 0 and so takes the default, as does a negative size: -2 gives 0.3,
  // while 1.5 is kept.
  const float formatSize = creature_tables::FloatOr(param, "lFormatSize", 0.0f);
  return formatSize <= 0.0f ? world_monster_table::kDefaultModelSize : formatSize;
}

void WorldMonster::ReadHeadAndType(const lua::LuaTable& param) {
  headID = creature_tables::Int32Or(param, "lHeadID", 0);
  monsterType = creature_tables::Int32Or(param, "monsterType", 0);
}

void WorldMonster::StartFromTable(const lua::LuaTable& path) {
  if (!path.IsEmpty()) {
    // shared_from_this needs a shared_ptr that already owns the monster, so this step cannot run
    // from a constructor.
    World::MoveByPath(std::static_pointer_cast<MapBiology>(shared_from_this()), path);
  }
  CheckUpdatePrefabByLod(CurrentMonsterLod());
  SetIsNeedUpate(true);
}

}  // namespace orvessa
