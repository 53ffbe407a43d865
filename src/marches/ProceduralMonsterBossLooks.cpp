// The boss's looks: loading the icon and the model, their arrival, the model's controller and
// animator, sight changes and the teardown.
#include <memory>
#include <string>

#include "camera/ZoomCurveType.h"
#include "marches/Map3DBossControl.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/TroopsLodElement.h"
#include "marches/TroopsMgr.h"
#include "overlays/SelfBillboardComp.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace boss_looks {

// The two resting angles of a boss that arrives outside a fight, drawn with equal chance.
constexpr float kRestingAngles[] = {185.0f, 145.0f};

}  // namespace boss_looks

void ProceduralMonsterBoss::SetPos(int32_t x, int32_t z) {
  WorldMonster::SetPos(x, z);
  if (engine::SceneObject* icon = _mainObj.Get()) {
    icon->GetTransform()->SetLocalPosition(_worldPosition);
  }
  if (engine::SceneObject* model = itemObj.Get()) {
    model->GetTransform()->SetLocalPosition(_worldPosition);
  }
}

engine::Routine ProceduralMonsterBoss::Generate() {
  return GenerateMonster(true);
}

void ProceduralMonsterBoss::Destroy() {
  MapBiology::Destroy();
}

engine::SceneObject* ProceduralMonsterBoss::GetMainObject() const {
  if (engine::SceneObject* icon = _mainObj.Get()) return icon;
  return itemObj.Get();
}

void ProceduralMonsterBoss::LoadMainObj(const std::string& prefab) {
  const bool isIcon = prefab == _iconPrefab;
  const bool isModel = !isIcon && prefab == _modelPrefab;
  if (isModel && itemObj) {
    // The model is already there: it only follows the sight flag.
    itemObj->SetActive(_inSight);
    return;
  }
  if (isIcon || isModel) {
    std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
    InstantiateAsyncSlack(HelperPrefabPaths::GetFullPath(prefab),
                          [weakSelf, isIcon](engine::SceneObject* loaded) {
                            const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
                            if (!self) return;
                            auto& boss = static_cast<ProceduralMonsterBoss&>(*self);
                            if (isIcon) {
                              boss.OnIconLoaded(loaded);
                            } else {
                              boss.OnModelLoaded(loaded);
                            }
                          });
  }
  _needUpdate = false;
}

void ProceduralMonsterBoss::OnIconLoaded(engine::SceneObject* icon) {
  // The boss leaves itemTran to its model.
  if (!TakeArrivedIcon(icon, IconTransform::Leave)) return;
  auto* mover = icon->GetOrAddComponent<MapBiologyOperation>();
  mover->isBoxCollider = false;
  mover->id = _id;
  mboScript = engine::Ref<MapBiologyOperation>(mover);
}

void ProceduralMonsterBoss::OnModelLoaded(engine::SceneObject* model) {
  // A model arriving after the boss went (a load the stop did not reach) is not shown.
  engine::Transform* transform = TakeArrivedModel(model);
  if (!transform) return;
  mapModelBiologyNodeHelper =
      engine::Ref<MapModelBiologyNodeHelper>(model->GetComponent<MapModelBiologyNodeHelper>());
  auto* mover = model->GetComponent<MapBiologyOperation>();
  if (!mover) {
    // The boss's templates carry their mover; one without walks with a new one.
    engine::Debug::LogWarning("ProceduralMonsterBoss: the model of monster " + std::to_string(_id) +
                              " has no MapBiologyOperation; one is added");
    mover = model->AddComponent<MapBiologyOperation>();
  }
  mboScript = engine::Ref<MapBiologyOperation>(mover);
  auto* collider = model->GetComponentInChildren<engine::BoxCollider>(true);

  transform->SetLocalPosition(_worldPosition);
  transform->SetLocalScale({mSize, mSize, mSize});
  if (TroopsMgr* manager = TroopsMgr::Instance()) {
    transform->SetParent(manager->TroopsRoot.Get(), true);
  }
  mover->id = _id;
  mover->START_FLAG = true;
  if (auto* lodElement = model->GetComponent<TroopsLodElement>()) {
    lodElement->SetZoomCurveType(static_cast<ZoomCurveType>(curveId));
  }
  if (!CallInitOnce(model)) return;
  World::HandleDictParams(model, _dynParams);

  loadPrefabOver = true;
  if (IsStayOrMoveBattle(_troopsData->status)) {
    // In a fight the model keeps the template's facing until a battle rotation; a stored
    // direction of 360 or more is the only one that turns it here.
    const float direction = _troopsData->direction;
    if (direction != 0.0f && direction != 360.0f) TurnTo(direction, true);
  } else {
    const float resting = boss_looks::kRestingAngles[engine::Random::Range(0, 2)];
    transform->SetRotation(engine::Quaternion::Euler({0.0f, resting, 0.0f}));
  }
  model->SetActive(_inSight);
  MapBiologyOperation::ChangeBoxColliderSize(mover, collider, TroopsMgr::BOX_SIZE_3DBOSS);
  if (mapModelBiologyNodeHelper && mapModelBiologyNodeHelper->nodeModelHud) {
    if (auto* billboard =
            mapModelBiologyNodeHelper->nodeModelHud->GetComponentInChildren<SelfBillboardComp>(
                true)) {
      billboard->Reset();
    }
  }
  if (_troopsData->battleTarget > 0) mover->BattleTarget = _troopsData->battleTarget;
  InitAnimator();
}

void ProceduralMonsterBoss::InitAnimator() {
  engine::SceneObject* model = itemObj.Get();
  if (!model) return;
  auto* control = model->GetOrAddComponent<Map3DBossControl>();
  control->Init(std::static_pointer_cast<ProceduralMonsterBoss>(shared_from_this()));
  map3DBossControl = engine::Ref<Map3DBossControl>(control);
  SetUpModelAnimator(model, modeAnimator, [this] { PlayAnim(0); });
}

void ProceduralMonsterBoss::ChangeInSight(bool inSight) {
  if (inSight != _inSight) {
    if (!inSight || _generated) {
      if (engine::SceneObject* model = itemObj.Get()) model->SetActive(inSight);
      if (engine::SceneObject* icon = _mainObj.Get()) icon->SetActive(inSight);
      StoreInSight(inSight);
      if (inSight) PlayAnim(0);
    } else {
      SetIsNeedUpate(true);
      StoreInSight(inSight);
      PlayAnim(0);
    }
  }
  DestroyByOutSight();
}

void ProceduralMonsterBoss::DestroyMainObj(bool enableFade) {
  LogTestMonsterDestroy();
  if (itemObj) DestroyTroopObj(false);
  if (_mainObj) DestroyIconObj(enableFade);
}

void ProceduralMonsterBoss::DestroyTroopObj(bool /*enableFade*/) {
  engine::SceneObject* model = itemObj.Get();
  if (!model) return;
  if (mboScript) mboScript->Clear();
  mboScript = nullptr;
  CallDestroyIfInited();
  // The script may have taken the model down from its "Destroy".
  if (itemObj.Get() != model) return;
  // The controller on a model that goes back to the asset cache must not play for this boss
  // again (the model may serve another boss next).
  if (map3DBossControl) map3DBossControl->Destroy();
  map3DBossControl = nullptr;
  modeAnimator = nullptr;
  mapModelBiologyNodeHelper = nullptr;
  itemObj = nullptr;
  // The transform goes with it: a model in the cache's pool would otherwise still give the
  // boss its position.
  itemTran = nullptr;
  ReturnToAssetCache(model);
}

}  // namespace orvessa
