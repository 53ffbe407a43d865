// The model monster's set-up from its table, its zoom switch and the overrides it shares with the
// unit monster.
#include "marches/ProceduralMonsterModel.h"

#include <memory>

#include "marches/CreatureTableReads.h"
#include "marches/TroopsData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace orvessa {

ProceduralMonsterModel::ProceduralMonsterModel() {
  monsterType = 1;
}

// The order matters: the id and cell are taken first, the path is read out of the data just built,
// and StartFromTable comes last because it needs that path and may rely on everything set before
// it.
void ProceduralMonsterModel::SetMonsterData(int64_t id, const lua::LuaTable& param,
                                            const lua::LuaTable& scriptTab) {
  TakeIdAndCell(id, param);
  curveId = creature_tables::Int32Or(param, "curveId", 0);
  const std::shared_ptr<TroopsData> data = ReadMonsterData(id, param, StartTimeKey::Read);
  const lua::LuaTable path = ReadServerPath(*data, param);
  AdoptMonsterData(data, param, scriptTab);
  mSize = ReadModelSize(param);
  ReadHeadAndType(param);
  InitFormationUnitNull();
  StartFromTable(path);
}

void ProceduralMonsterModel::SetPos(int32_t x, int32_t z) {
  // The base call goes first, since both placements below use _worldPosition. Whichever look is
  // absent is skipped.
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
  // Stored after the test above, so that test compares with the previous level: going from 2 to 0
  // resets the facing, while a repeated 0 leaves a turn in progress alone.
  oldLod = curLod;
}

engine::SceneObject* ProceduralMonsterModel::GetMainObject() const {
  if (engine::SceneObject* icon = _mainObj.Get()) return icon;
  return itemObj.Get();
}

// PlayAnim, Attack and TurnTo's rotation depend on this. For the model, loadPrefabOver is raised
// in OnModelLoaded only after the script's Init has succeeded, so an object that has merely
// arrived does not count.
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
