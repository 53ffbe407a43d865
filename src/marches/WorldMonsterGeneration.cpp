// The monsters' template choice by zoom level and their generation routine.
#include <string>

#include "marches/UnitType.h"
#include "marches/WorldMonster.h"
#include "platform/engine/routine/Yield.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

const std::string& WorldMonster::WantedPrefabForLod(int32_t lod) const {
  static const std::string kNoTemplate;
  if (lod <= 1) return _modelPrefab;
  if (_iconHoldLod >= lod || _showFlagAlways) return _iconPrefab;
  return kNoTemplate;
}

void WorldMonster::SwitchPrefabForLod(int32_t lod) {
  const std::string& wanted = WantedPrefabForLod(lod);
  if (wanted == _prefab) return;
  _prefab = wanted;
  _needUpdate = true;
}

int32_t WorldMonster::CurrentMonsterLod() {
  return CurrentZoomLevel();
}

engine::Routine WorldMonster::GenerateMonster(bool checkLodFirst) {
  BeginGenerate();
  SetUnitType(UnitType::Monster);
  co_yield nullptr;

  if (checkLodFirst) CheckUpdatePrefabByLod(CurrentMonsterLod());
  if (_prefab.empty()) {
    // Nothing is wanted at this level: the pending load stops and what is shown fades out.
    StopGenerate();
  } else {
    LoadMainObj(_prefab);
  }
  co_yield nullptr;

  _needUpdate = false;
}

}  // namespace orvessa
