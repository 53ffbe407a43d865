#include "battle/BattleMarchRegistry.h"

#include <utility>

#include "marches/CreatureTableReads.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa::battle_marches {

int32_t ArenaStatusToNormalStatus(int32_t arenaStatus) {
  switch (arenaStatus) {
    case 1:
      return 4;
    case 2:
      return 1028;
    case 4:
      return 8;
    case 8:
      return 1;
    default:
      return 4;
  }
}

NewMarchFields ReadNewMarchFields(const lua::LuaTable& param) {
  using namespace creature_tables;
  NewMarchFields fields;
  const lua::LuaTable info = TableOrNone(param, "info");
  fields.id = Int64Or(info, "id", 0);
  fields.stanceIdx = Int32Or(param, "idx", 0);
  fields.x = Int32Or(info, "x", 0);
  fields.y = Int32Or(info, "y", 0);
  fields.unitType = Int32Or(param, "unitType", 0);
  if (const lua::LuaTable path = TableOrNone(param, "path"); !path.IsEmpty()) {
    fields.hasPath = true;
    fields.path = WorldPointsOf(TableOrNone(path, "postions"));
  }
  return fields;
}

std::function<void()> LoadOverCallback(const lua::LuaFunction& callback) {
  if (callback.IsEmpty()) return {};
  return [callback] { callback.Call1(lua::Value(true)); };
}

engine::Routine HoldWhileGenerating(std::shared_ptr<void> march, engine::Routine body) {
  engine::Yield nested = engine::Yield::Routine(std::move(body));
  co_yield std::move(nested);
  march.reset();
}

float FaceTowards(TroopsItem& march, const engine::Vector3& point) {
  const float direction = TroopsRunningHelper::GetAngleByVec3(march.GetPosition(), point);
  march.TurnTo(direction, true);
  if (const std::shared_ptr<TroopsData>& data = march.troopsData()) data->direction = direction;
  return direction;
}

}  // namespace orvessa::battle_marches
