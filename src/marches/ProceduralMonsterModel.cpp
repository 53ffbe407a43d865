// The model monster's set-up from its table, its zoom switch and the overrides it shares with the
// unit monster.
#include "marches/ProceduralMonsterModel.h"

#include <memory>

#include "marches/CreatureTableReads.h"
#include "marches/TroopsData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The model's size when the table gives none (0 or less).
constexpr float kDefaultModelSize = 0.3f;

}  // namespace

ProceduralMonsterModel::ProceduralMonsterModel() {
  monsterType = 1;
  targetType = "";
}

void ProceduralMonsterModel::SetMonsterData(int64_t id, const lua::LuaTable& param,
                                            const lua::LuaTable& scriptTab) {
  namespace tables = creature_tables;
  const lua::LuaTable info = tables::RequiredTable(param, "info");
  _id = id;
  SetPos(tables::RequiredInt32(info, "x"), tables::RequiredInt32(info, "y"));

  auto data = std::make_shared<TroopsData>();
  data->id = id;
  curveId = tables::Int32Or(param, "curveId", 0);
  data->speed = tables::FloatOr(param, "speed", 0.0f);
  data->direction = static_cast<float>(tables::Int32Or(param, "direction", 0));
  data->status = tables::Int32Or(param, "status", 0);
  data->startTime = tables::Int64Or(param, "startTime", 0);
  data->wantDirection = data->direction;
  data->totalSoldierNum = tables::Int32Or(param, "totalSoldierNum", 0);
  const lua::LuaTable path = tables::TableOrNone(param, "path");
  data->luaPath = tables::PathInListOrder(tables::TableOrNone(path, "postions"), "postions");
  SetTroopsData(data);
  _scriptLua = scriptTab;
  ElementType = ElementTagType::Monster;

  World::LoadParamCommon(*this, param);
  World::LoadMonsterCommon(*this, param);
  const float formatSize = tables::FloatOr(param, "lFormatSize", 0.0f);
  mSize = formatSize <= 0.0f ? kDefaultModelSize : formatSize;
  headID = tables::Int32Or(param, "lHeadID", 0);
  monsterType = tables::Int32Or(param, "monsterType", 0);
  InitFormationUnitNull();
  if (!path.IsEmpty()) {
    World::MoveByPath(std::static_pointer_cast<MapBiology>(shared_from_this()), path);
  }
  CheckUpdatePrefabByLod(CurrentMonsterLod());
  SetIsNeedUpate(true);
}

void ProceduralMonsterModel::SetPos(int32_t x, int32_t z) {
  MapBiology::SetPos(x, z);
  if (engine::SceneObject* icon = _mainObj.Get()) {
    icon->GetTransform()->SetLocalPosition(_worldPosition);
  }
  if (engine::SceneObject* model = itemObj.Get()) {
    model->GetTransform()->SetLocalPosition(_worldPosition);
  }
}

engine::Routine ProceduralMonsterModel::Generate() {
  return GenerateMonster(true);
}

void ProceduralMonsterModel::CheckUpdatePrefabByLod(int32_t curLod) {
  SwitchPrefabForLod(curLod);
  // Coming to the nearest level the look faces its direction again.
  if (curLod == 0 && curLod != oldLod && itemTran && _troopsData) {
    itemTran->SetRotation(engine::Quaternion::Euler(0.0f, _troopsData->direction, 0.0f));
  }
  oldLod = curLod;
}

engine::SceneObject* ProceduralMonsterModel::GetMainObject() const {
  if (engine::SceneObject* icon = _mainObj.Get()) return icon;
  return itemObj.Get();
}

bool ProceduralMonsterModel::ReadyState() const {
  switch (PrefabState) {
    case 0:
      return loadPrefabOver && mapBiologyData && itemTran && itemObj;
    case 1:
      return _mainObj && itemTran;
    default:
      return false;
  }
}

void ProceduralMonsterModel::Hide() {
  MapBiology::Hide();
}

void ProceduralMonsterModel::View(bool /*isCalculationPath*/) {
  MapBiology::View(true);
  PlayAnim(kAnimOfStatus);
}

}  // namespace orvessa
