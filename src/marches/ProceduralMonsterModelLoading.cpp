// The model monster's template loads: the icon's and the model's arrival and the model's set-up
// (collider, mover, script, zoom scaling, facing, dissolve reset and animator).
#include <optional>
#include <string>
#include <vector>

#include "camera/ZoomCurveType.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ProceduralMonsterModel.h"
#include "marches/TroopsLodElement.h"
#include "marches/TroopsMgr.h"
#include "overlays/GameModelShadowHelper.h"
#include "overlays/SelfBillboardComp.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The "curveId" values that fix the model's size and switch its zoom scaling off, with their
// sizes; none for a value that follows a curve.
std::optional<float> FixedModelScale(int32_t curveId) {
  // Other negative values, such as -4, also give none; ApplyZoomScaling then picks a curve for
  // them.
  switch (curveId) {
    case -1:
      return 0.08f;
    case -2:
      return 0.12f;
    case -3:
      return 0.15f;
    default:
      return std::nullopt;
  }
}

}  // namespace

void ProceduralMonsterModel::LoadMainObj(const std::string& prefab) {
  // An id of 0 ends here with a warning: no load starts, and PrefabState and _needUpdate stay as
  // they were.
  if (_id == 0) {
    engine::Debug::LogWarning(mapBiologyData ? "Warning LoadMainObj load id == 0! data: " +
                                                   mapBiologyData->ToString()
                                             : "Warning LoadMainObj load id == 0! "
                                               "mapBiologyData == null!");
    return;
  }
  // The loads complete later and must not keep the monster alive or reach it after its release, so
  // both callbacks lock this first.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  if (prefab == _iconPrefab) {
    InstantiateAsyncSlack(HelperPrefabPaths::GetFullPath(prefab),
                          [weakSelf](engine::SceneObject* icon) {
                            if (const auto self = weakSelf.lock()) {
                              static_cast<ProceduralMonsterModel&>(*self).OnIconLoaded(icon);
                            }
                          });
    _needUpdate = false;
    return;
  }
  // A name that is neither template only clears the pending update; the present look and
  // PrefabState are untouched.
  if (prefab != _modelPrefab) {
    _needUpdate = false;
    return;
  }
  // Set when the model is requested, whereas the icon's state 1 is set on arrival. From here on
  // ReadyState judges by the model's conditions, even while the load is still running.
  PrefabState = 0;
  // A model that is still held is reused, so coming back to its zoom level does not create a
  // second one; only its visibility is brought in line with _inSight.
  if (engine::SceneObject* model = itemObj.Get()) {
    model->SetActive(_inSight);
    return;
  }
  InstantiateAsyncSlack(HelperPrefabPaths::GetFullPath(_modelPrefab),
                        [weakSelf](engine::SceneObject* model) {
                          if (const auto self = weakSelf.lock()) {
                            static_cast<ProceduralMonsterModel&>(*self).OnModelLoaded(model);
                          }
                        });
  _needUpdate = false;
}

void ProceduralMonsterModel::OnIconLoaded(engine::SceneObject* icon) {
  PrefabState = 1;
  if (!TakeArrivedIcon(icon, IconTransform::Take)) return;
  if (MapBiologyOperation* mover = ResetObjComponent(icon)) mover->isBoxCollider = false;
  // The icon is placed at the first point of the recomputed path, so a walking monster need not
  // appear at its starting cell. With no path or an empty one, the position it already has stays.
  const std::optional<std::vector<engine::Vector3>> path = RecalculationPath(true);
  if (path && !path->empty()) {
    ProceduralBase::SetPos(path->front());
    if (engine::SceneObject* shown = _mainObj.Get()) {
      shown->GetTransform()->SetLocalPosition(_worldPosition);
    }
  }
}

void ProceduralMonsterModel::OnModelLoaded(engine::SceneObject* model) {
  // A model that arrives after the monster was destroyed is not shown (the streaming would
  // never take it down again).
  engine::Transform* transform = TakeArrivedModel(model);
  if (!transform) return;
  mapModelBiologyNodeHelper =
      engine::Ref<MapModelBiologyNodeHelper>(model->GetComponent<MapModelBiologyNodeHelper>());
  auto* collider = model->GetComponentInChildren<engine::BoxCollider>(true);
  transform->SetLocalPosition(_worldPosition);
  // Models go back to the asset cache when removed, and one may have had a fixed scale such as
  // 0.08. Starting from 1 keeps that from carrying over; ApplyZoomScaling sets this monster's own
  // choice further down.
  transform->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  if (TroopsMgr* troops = TroopsMgr::Instance()) transform->SetParent(troops->TroopsRoot.Get());
  MapBiologyOperation* mover = ResetObjComponent(model);
  // When this fails the set-up stops before loadPrefabOver is raised, and none of the steps below
  // run.
  if (!CallInitOnce(model)) return;
  World::HandleDictParams(model, _dynParams);

  // Must be raised before TurnTo and the animator set-up, because both lead to ReadyState checks
  // that would otherwise turn them away.
  loadPrefabOver = true;
  const int32_t status = _troopsData->status;
  const float direction = _troopsData->direction;
  // 0 and 360 are the same unturned facing, so they need no turn.
  if (IsStayOrMoveBattle(status) && direction != 0.0f && direction != 360.0f) {
    TurnTo(direction, true);
  }
  model->SetActive(_inSight);
  MapBiologyOperation::ChangeBoxColliderSize(mover, collider, TroopsMgr::BOX_SIZE_3DBOSS);
  ResetModelBillboard();
  if (mover && _troopsData->battleTarget > 0) mover->BattleTarget = _troopsData->battleTarget;
  ApplyZoomScaling(model);
  // A collecting monster faces 0 whatever its stored direction. With direction 135 the yaw becomes
  // 0 while collecting and 135 in any other status.
  const bool collecting = status == static_cast<int32_t>(MapArmyStatus::ARMY_COLLECT);
  transform->SetRotation(
      engine::Quaternion::Euler(0.0f, collecting ? 0.0f : _troopsData->direction, 0.0f));

  gameModelShadowHelper =
      engine::Ref<GameModelShadowHelper>(model->GetComponentInChildren<GameModelShadowHelper>());
  // A cached model may have been dissolved at the end of its last use; without the reset it could
  // show up already faded.
  if (GameModelShadowHelper* shadow = gameModelShadowHelper.Get()) shadow->ResetDeadEffect();
  // Comes last, when the data, the facing and the readiness that PlayAnim relies on are in place.
  SetUpModelAnimator(model, modeAnimator, [this] { PlayAnim(kAnimOfStatus); });
}

void ProceduralMonsterModel::ResetModelBillboard() const {
  const MapModelBiologyNodeHelper* nodes = mapModelBiologyNodeHelper.Get();
  if (!nodes) return;
  const engine::SceneObject* hud = nodes->nodeModelHud.Get();
  if (!hud) return;
  if (auto* billboard = hud->GetComponentInChildren<SelfBillboardComp>(true)) billboard->Reset();
}

// A template without TroopsLodElement keeps its scale, even for a fixed curveId. Otherwise -2 sets
// the scale to 0.12, -4 takes the MonsterModelEmo curve, and 0 or more selects the curve of that
// id.
void ProceduralMonsterModel::ApplyZoomScaling(engine::SceneObject* model) const {
  auto* zoom = model->GetComponent<TroopsLodElement>();
  if (!zoom) return;
  if (const std::optional<float> fixed = FixedModelScale(curveId)) {
    // Switched off so that the zoom component does not overwrite the fixed scale set next.
    zoom->SetEnabled(false);
    model->GetTransform()->SetLocalScale(engine::Vector3(*fixed, *fixed, *fixed));
  } else if (curveId < 0) {
    zoom->SetZoomCurveType(ZoomCurveType::MonsterModelEmo);
  } else {
    zoom->SetZoomCurveTypeById(curveId);
  }
}

}  // namespace orvessa
