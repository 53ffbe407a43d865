// The unit monsters' looks: the template by zoom level and its fade step, the generation, the
// loads of icon and model and their arrival, sight changes and the teardown of the objects.
#include <string>

#include "formations/MonsterFormation.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitMonster.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Vector3.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace unit_monster_looks {

// The model's effect root is taken from child 0; its effects only when it has more children
// than this.
constexpr int kEffectMinChildren = 2;

}  // namespace unit_monster_looks

// Stores the shown object's position first, while an icon or model is still there to read it from,
// then lets the level choose the template. The fade follows only for a ready monster and only when
// the level differs from oldLod.
void UnitMonster::CheckUpdatePrefabByLod(int32_t curLod) {
  if (itemTran && (itemObj || _mainObj)) ProceduralBase::SetPos(itemTran->Position());
  SwitchPrefabForLod(curLod);
  // Leaving here keeps oldLod as it was, so a level that came while the units were loading can
  // still count as a change later.
  if (!ReadyState()) return;
  if (curLod != oldLod) DoFade(curLod);
  oldLod = curLod;
}

// At level 0 each unit with data gets Fade(true), and the creature is turned to its direction
// first unless it is in battle. At other levels a unit gets Fade(false), except one flagged
// monster_lod1Active, which is moved to its own position for that view instead.
void UnitMonster::DoFade(int32_t curLod) {
  if (!ReadyState() || !_troopsData) return;
  const int32_t status = _troopsData->status;
  if (curLod == 0) {
    const bool inBattle = IsStayOrMoveBattle(status);
    if (!inBattle) TurnToImmediate();
    for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
      if (!unit || !unit->troopsUnitData) continue;
      unit->Fade(true, _troopsData->direction, inBattle);
      unit->SetLod(0);
    }
    return;
  }
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (!unit || !unit->troopsUnitData) continue;
    if (unit->troopsUnitData->monster_lod1Active) {
      unit->SetMonsterLod1Pos(_troopsData->direction);
    } else {
      unit->Fade(false, _troopsData->direction, false);
    }
    unit->SetLod(curLod);
  }
}

// With false the shared routine does not apply the zoom level itself; here the level reaches the
// template through CheckUpdatePrefabByLod.
engine::Routine UnitMonster::Generate() {
  return GenerateMonster(false);
}

bool UnitMonster::IsLoadUnderWay(const std::string& fullPath) const {
  return CompareLoading(fullPath);
}

// Picks the icon or the model by comparing `prefab` with the two template names and records the
// choice in PrefabState, 1 for the icon and 0 for the model. Any other name loads nothing and only
// drops the update request.
void UnitMonster::LoadMainObj(const std::string& prefab) {
  if (_id == 0) {
    engine::Debug::LogWarning(mapBiologyData ? "Warning LoadMainObj load id == 0! data: " +
                                                   mapBiologyData->ToString()
                                             : std::string("Warning LoadMainObj load id == 0! "
                                                           "mapBiologyData == null!"));
    return;
  }
  const std::string fullPath = HelperPrefabPaths::GetFullPath(prefab);
  // A template already on its way is not requested twice; a ready monster just gets the fade of
  // the current level.
  if (IsLoadUnderWay(fullPath)) {
    if (ReadyState()) DoFade(CurrentMonsterLod());
    return;
  }
  if (prefab == _iconPrefab) {
    PrefabState = 1;
    InstantiateAsyncSlack(fullPath, [this](engine::SceneObject* icon) { OnIconLoaded(icon); });
    _needUpdate = false;
    return;
  }
  if (prefab != _modelPrefab) {
    _needUpdate = false;
    return;
  }
  PrefabState = 0;
  // A model still held is shown again rather than loaded a second time.
  if (engine::SceneObject* model = itemObj.Get()) {
    model->SetActive(_inSight);
    View(true);
    DoFade(CurrentMonsterLod());
    return;
  }
  InstantiateAsyncSlack(fullPath, [this](engine::SceneObject* model) { OnModelLoaded(model); });
  _needUpdate = false;
}

void UnitMonster::OnIconLoaded(engine::SceneObject* icon) {
  // Take points itemTran at the icon, so CheckUpdatePrefabByLod can read the position from an icon
  // as well as from a model.
  if (!TakeArrivedIcon(icon, IconTransform::Take)) return;
  if (MapBiologyOperation* mover = ResetObjComponent(icon)) mover->isBoxCollider = false;
  const auto path = RecalculationPath(true);
  // The icon already stands at _worldPosition. When the recalculated path has points, the monster
  // moves to the first one and the icon is placed again to match.
  if (path && !path->empty()) {
    ProceduralBase::SetPos(path->front());
    icon->GetTransform()->SetLocalPosition(_worldPosition);
  }
}

void UnitMonster::OnModelLoaded(engine::SceneObject* model) {
  // A model that arrives after the monster was destroyed would be set up with no id and stay
  // under the march root: it goes back like a late icon.
  engine::Transform* transform = TakeArrivedModel(model);
  if (!transform) return;
  transform->SetLocalPosition(_worldPosition);
  transform->SetLocalScale(engine::Vector3::One());
  TroopsMgr* manager = TroopsMgr::Instance();
  if (manager && manager->TroopsRoot) {
    transform->SetParent(manager->TroopsRoot.Get(), true);
  } else {
    engine::Debug::LogWarning("Monster " + std::to_string(_id) +
                              ": no march root to put the model under");
  }
  AddModelParts(model);
  ResetObjComponent(model);
  // Emptied first, so a template with fewer children does not keep references into the previous
  // model.
  effectRoot = nullptr;
  moveEffect = battleEffect1 = battleEffect2 = nullptr;
  if (transform->ChildCount() > 0) {
    engine::Transform* effects = transform->GetChild(0);
    effectRoot = engine::Ref<engine::Transform>(effects);
    // Children 0, 1 and 2 are read below, so at least three are needed: with two, effectRoot is
    // set but the three effects stay empty.
    if (effects->ChildCount() > unit_monster_looks::kEffectMinChildren) {
      moveEffect = engine::Ref<engine::SceneObject>(effects->GetChild(0)->GetSceneObject());
      battleEffect1 = engine::Ref<engine::SceneObject>(effects->GetChild(1)->GetSceneObject());
      battleEffect2 = engine::Ref<engine::SceneObject>(effects->GetChild(2)->GetSceneObject());
    }
  }
  // The script can take the model down during its "Init"; nothing after this point may touch the
  // model then.
  if (!CallInitOnce(model)) return;
  AfterModelInit(model);
  model->SetActive(_inSight);

  // A model without a usable layout counts as a layout of no units: it shows and never becomes
  // ready.
  auto* formation = model->GetComponent<MonsterFormation>();
  if (!formation) {
    engine::Debug::LogWarning("Monster " + std::to_string(_id) + ": the model '" + _modelPrefab +
                              "' has no MonsterFormation; no units are built");
    // With an empty list no unit load starts, so OnUnitLoaded never counts up to OnUnitsComplete.
    UpdateFormationUnitAsync(true, {});
  } else if (!AdjustLayout(*formation)) {
    UpdateFormationUnitAsync(true, {});
  } else {
    UpdateFormationUnitAsync(true, formation->GetTroopsUnits());
  }
}

void UnitMonster::ChangeInSight(bool inSight) {
  if (inSight == _inSight) return;
  // Leaving sight clears _generated, so a monster coming back asks for a new generation here.
  if (inSight && !_generated) SetIsNeedUpate(true);
  if (engine::SceneObject* model = itemObj.Get()) {
    model->SetActive(inSight);
  } else if (engine::SceneObject* icon = _mainObj.Get()) {
    icon->SetActive(inSight);
  }
  StoreInSight(inSight);
  if (inSight) {
    DoFade(CurrentMonsterLod());
  } else {
    // Out of sight the icon and model are released at once, without a fade, and the level starts
    // again from 0.
    oldLod = 0;
    DestroyMainObj(false);
    _generated = false;
  }
}

// The model goes before the icon, so when both exist the script's owed "Destroy" is made during
// the model's teardown. `enableFade` reaches only the icon.
void UnitMonster::DestroyMainObj(bool enableFade) {
  LogTestMonsterDestroy();
  if (itemObj) DestroyTroopObj(false);
  if (_mainObj) DestroyIconObj(enableFade);
  oldLod = 0;
}

void UnitMonster::DestroyTroopObj(bool /*enableFade*/) {
  engine::SceneObject* model = itemObj.Get();
  if (!model) return;
  // Units and mover are released before the script's "Destroy" runs. Clearing the units also
  // advances the build number, so unit loads still under way are given back when they arrive.
  ClearTroopsUnits();
  if (MapBiologyOperation* mover = mboScript.Get()) mover->Clear();
  mboScript = nullptr;
  CallDestroyIfInited();
  // The script may have taken the model down from its "Destroy".
  if (itemObj.Get() != model) return;
  itemObj = nullptr;
  itemTran = nullptr;
  effectRoot = nullptr;
  moveEffect = battleEffect1 = battleEffect2 = nullptr;
  // Given back last, when none of the fields cleared above points at an object the cache may hand
  // out again.
  ReturnToAssetCache(model);
}

}  // namespace orvessa
