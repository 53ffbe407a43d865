// The unit monsters' set-up from the scripts' table, their description, position, teardown,
// readiness, turning and attack.
#include "marches/UnitMonster.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "marches/CreatureTableReads.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace unit_monster_text {

// An engine object by its name; "null" for none.
std::string NameOrNull(const engine::Object* object) {
  return object ? object->GetName() : std::string("null");
}

// "lUnitLayout": an array of arrays of whole numbers; an entry that is no array counts as an
// empty row.
std::vector<std::vector<int32_t>> LayoutOf(const lua::LuaTable& layout) {
  std::vector<std::vector<int32_t>> rows;
  if (layout.IsEmpty()) return rows;
  const int64_t count = layout.Length();
  for (int64_t i = 1; i <= count; ++i) {
    std::vector<int32_t>& row = rows.emplace_back();
    const lua::Value entry = layout.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) continue;
    const lua::LuaTable cells = entry.AsTable();
    const int64_t width = cells.Length();
    for (int64_t j = 1; j <= width; ++j) {
      row.push_back(creature_tables::WholeInt32(cells.Get(j)).value_or(0));
    }
  }
  return rows;
}

}  // namespace unit_monster_text

UnitMonster::UnitMonster() {
  targetType = "";
}

void UnitMonster::SetMonsterData(int64_t id, const lua::LuaTable& param,
                                 const lua::LuaTable& scriptTab) {
  namespace reads = creature_tables;
  const lua::LuaTable info = reads::RequiredTable(param, "info");
  const int32_t x = reads::RequiredInt32(info, "x");
  const int32_t y = reads::RequiredInt32(info, "y");
  _id = id;
  SetPos(x, y);

  const std::shared_ptr<TroopsData> data = ReadMonsterData(id, param, StartTimeKey::Read);
  const lua::LuaTable path = ReadServerPath(*data, param);
  AdoptMonsterData(data, param, scriptTab);

  formatSize = reads::Int32Or(param, "lFormatSize", 0);
  formatUnitLayout = unit_monster_text::LayoutOf(reads::TableOrNone(param, "lUnitLayout"));
  ReadHeadAndType(param);
  ReadKindKeys(param);

  InitFormationUnitNull();
  StartFromTable(path);
}

std::string UnitMonster::ToString() const {
  using unit_monster_text::NameOrNull;
  return Format("id:{0}, itemobj:{1}, itemtran:{2}, iconobj:{3}, mbo:{4}, tdata:{5}", _id,
                NameOrNull(itemObj.Get()), NameOrNull(itemTran.Get()), NameOrNull(iconObj.Get()),
                NameOrNull(mboScript.Get()), _troopsData ? _troopsData->ToString() : "null");
}

void UnitMonster::SetPos(int32_t x, int32_t z) {
  MapBiology::SetPos(x, z);
  if (engine::SceneObject* icon = _mainObj.Get()) {
    icon->GetTransform()->SetLocalPosition(_worldPosition);
  }
  if (engine::SceneObject* model = itemObj.Get()) {
    model->GetTransform()->SetLocalPosition(_worldPosition);
  }
}

void UnitMonster::Destroy() {
  // The looks go while the monster still has its id: the script's "Destroy" and the test
  // monsters' line name the monster that is going, not id 0.
  DestroyMainObj(false);
  if (MapBiologyOperation* mover = mboScript.Get()) mover->Clear();
  targetID = 0;
  mboScript = nullptr;
  mapBiologyData.reset();
  _troopsData.reset();
  _id = 0;
  targetType = "";
  ProceduralBase::SetPos(engine::Vector3::Zero());
  // The pool hands this object to the next monster: it must not walk this one's path.
  pathPoints.clear();
  correctionPoints.clear();
  MapBiology::Destroy();
}

engine::SceneObject* UnitMonster::GetMainObject() const {
  if (engine::SceneObject* icon = _mainObj.Get()) return icon;
  return itemObj.Get();
}

bool UnitMonster::ReadyState() const {
  if (PrefabState == 0) return loadPrefabOver && mapBiologyData && itemTran && itemObj;
  if (PrefabState == 1) return _mainObj && itemTran;
  return false;
}

void UnitMonster::TurnTo(float dire, bool /*isPlayWalkAnim*/) {
  MapBiology::TurnTo(dire, true);
  if (ReadyState() && _troopsData) {
    SetMoveEffectActive(_troopsData->status);
    SetBattleEffectActive(_troopsData->status);
  }
}

void UnitMonster::TurnToImmediate() {
  MapBiology::TurnToImmediate();
  if (ReadyState() && _troopsData) {
    SetMoveEffectActive(_troopsData->status);
    SetBattleEffectActive(_troopsData->status);
  }
}

void UnitMonster::StopMove() {
  if (ReadyState() && mboScript) mboScript->Stop();
}

void UnitMonster::Attack(int64_t target, const std::string& kind) {
  if (!ReadyState() || (mboScript && mboScript->IsMove)) return;
  MyDebug("Attack:", {lua::Value("targetID:"), lua::Value(target), lua::Value("targetType:"),
                      lua::Value(kind)});
  if (targetID != target) targetID = target;
  if (mapBiologyData) PlayAnimByStatus(mapBiologyData->status);
}

}  // namespace orvessa
