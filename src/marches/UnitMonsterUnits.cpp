// The unit monsters' drawn units: built one per layout entry from their templates, and made
// ready once the last of them has arrived.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camera/ZoomCurveType.h"
#include "core/helper/TextFormat.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitMonster.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/math/Quaternion.h"
#include "resources/cache/ResourceMgr.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace unit_monster_units {

// Soldier ids from this one on are drawn from the march manager's unit templates.
constexpr int32_t kFirstUnitTableId = 200000;
// The monster type whose units take the activity zoom curves.
constexpr int32_t kActivityMonsterType = 5;
// The units stand tilted toward the camera.
constexpr engine::Vector3 kUnitTilt{45.0f, 0.0f, 0.0f};

}  // namespace unit_monster_units

// The limit itself belongs to the table: 200000 takes a march manager template, 199999 a template
// named after its texture sheet.
bool UnitMonster::UsesUnitTable(const TroopsUnitData& unit) const {
  return unit.viewSoldierID >= unit_monster_units::kFirstUnitTableId;
}

// Destroys the drawn units and starts a new build number. Loads begun under the old number can
// then be recognised in OnUnitLoaded, which keeps them from joining the new list.
void UnitMonster::ClearTroopsUnits() {
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->DestroyObject();
  }
  troopsUnits.clear();
  ++_unitBuild;
}

// Replaces the drawn units by requesting one template load per layout entry. The units do not
// exist yet when this returns: each is set up in OnUnitLoaded as it arrives, and the last arrival
// completes the monster.
void UnitMonster::UpdateFormationUnitAsync(
    bool /*visible*/, const std::vector<std::shared_ptr<TroopsUnitData>>& unitDatas) {
  // Checked before anything is cleared, so without the configuration the units already drawn stay.
  if (GetConfig("data", "cfg").IsEmpty()) {
    engine::Debug::LogWarning(
        Format("Notfound config in MonsterRerflsh {0} {1}", _id, _modelPrefab));
    return;
  }
  if (!itemObj) return;
  ClearTroopsUnits();
  _loadedUnitCount = 0;
  TroopsMgr* manager = TroopsMgr::Instance();
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!manager || !cache) {
    engine::Debug::LogWarning("Monster " + std::to_string(_id) +
                              ": no march manager or asset cache to build the units");
    return;
  }
  // Taken after ClearTroopsUnits advanced it, and carried by every request. If this build is 4 and
  // a rebuild makes it 5, a late arrival still carries 4 and goes back to the cache.
  const uint32_t build = _unitBuild;
  const size_t unitCount = unitDatas.size();
  for (const std::shared_ptr<TroopsUnitData>& unitData : unitDatas) {
    if (!unitData) continue;
    const std::string path =
        UsesUnitTable(*unitData)
            ? manager->GetUnitPrefabPath(unitData->viewSoldierID, -1, -1)
            : "Prefabs/troop/" + manager->GetTextureSheetResNameByID(unitData->viewSoldierID) +
                  ".prefab";
    if (!engine::asset_paths::CheckRelativePath(path, "monster unit template")) continue;
    // A weak reference, so a pending load does not keep the monster alive; if it is gone on
    // arrival, the object is returned to the cache.
    std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
    cache->InstantiateAsyncSlack(
        path, [weakSelf, unitData, build, unitCount](engine::Object* asset) {
          auto* object = dynamic_cast<engine::SceneObject*>(asset);
          const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
          if (!self) {
            ReturnToAssetCache(object);
            return;
          }
          // The cast holds because the weak reference was taken from this same UnitMonster.
          static_cast<UnitMonster*>(self.get())->OnUnitLoaded(object, unitData, build, unitCount);
        });
  }
}

void UnitMonster::OnUnitLoaded(engine::SceneObject* object,
                               const std::shared_ptr<TroopsUnitData>& unitData, uint32_t build,
                               size_t unitCount) {
  if (!object) return;
  engine::Transform* parent = UnitParent();
  // A released or destroyed monster, an outdated build or a missing parent leaves the object
  // without a place, so it is given back before anything on it is changed.
  if (_isRelease || _isDestroy || build != _unitBuild || !parent) {
    ReturnToAssetCache(object);
    return;
  }
  // Row 2, column 1 and soldier id 200001 give "mtu_2_1_200001".
  object->SetName(Format("mtu_{0}_{1}_{2}", unitData->monster_row, unitData->monster_col,
                         unitData->viewSoldierID));
  engine::Transform* transform = object->GetTransform();
  transform->SetRotation(engine::Quaternion::Euler(unit_monster_units::kUnitTilt));
  transform->SetParent(parent, true);

  auto* unit = object->GetOrAddComponent<TroopsUnit>();
  unit->SetUnitData(unitData, "");
  troopsUnits.emplace_back(unit);
  if (TintsUnits()) unit->SetColor(_modelColor);
  ZoomCurveType curve;
  // This monster type chooses its curve by whether the unit is a soldier or not; other types look
  // the curve up by view id.
  if (monsterType == unit_monster_units::kActivityMonsterType) {
    curve = TroopsMgr::IsSoldier(unitData->viewSoldierID) ? ZoomCurveType::MonsterActivityNormal
                                                          : ZoomCurveType::MonsterActivityBoss;
  } else {
    TroopsMgr* manager = TroopsMgr::Instance();
    curve = manager ? manager->GetMonsterZoomCurveByViewID(unitData->viewSoldierID)
                    : ZoomCurveType::MonsterUnit;
  }
  unit->SetZoomCurveType(UnitType::Monster, curve);
  // Activated only once data, tint and zoom curve are set, so the unit does not show half
  // prepared.
  object->SetActive(true);

  ++_loadedUnitCount;
  // Loads may finish in any order, so the number of arrivals decides and not the entry: with three
  // units, whichever comes third completes the build.
  if (static_cast<size_t>(_loadedUnitCount) < unitCount || !_troopsData) return;
  OnUnitsComplete();
}

void UnitMonster::OnUnitsComplete() {
  // Set before the steps below, several of which act only for a ready monster.
  loadPrefabOver = true;
  const int32_t status = _troopsData->status;
  // A route received while the units were still loading is walked now, from the current position.
  if (!pathPoints.empty() && (status == static_cast<int32_t>(MapArmyStatus::ARMY_MOVE) ||
                              status == static_cast<int32_t>(MapArmyStatus::ARMY_MOVE_BATTLE))) {
    Move(pathPoints, GetCurrPosition());
  }
  // The walk may have ended the monster's data.
  if (!_troopsData) return;
  const float direction = _troopsData->direction;
  // 0 and 360 are the same facing and need no turn.
  if (direction != 0.0f && direction != 360.0f) TurnToImmediate();
  const int32_t level = CurrentMonsterLod();
  CheckUpdatePrefabByLod(level);
  if (_troopsData->battleTarget > 0 && mboScript)
    mboScript->BattleTarget = _troopsData->battleTarget;
  SwithShadowMode(MapBiologyMgr::bSimpleShadow);
  // The call above fades only when the level changed. New units at level 0 with oldLod already 0
  // would get no fade, so it is applied here in any case.
  DoFade(level);
  PlayAnimByStatus(_troopsData->status);
  SetMoveEffectActive(_troopsData->status);
}

}  // namespace orvessa
