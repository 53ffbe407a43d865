// The scout's generation: its root object (the cart template or the march manager's root
// template) set up under the manager's roots with its move effect and tagged collider, then its
// one drawn unit, and the completion that tells its script table "Init" and starts its walk.
#include <memory>
#include <string>
#include <utility>

#include "core/helper/TextFormat.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ScoutItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/Value.h"
#include "resources/cache/ResourceMgr.h"
#include "world/ElementTag.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace scout_generate {

// The unit stands tilted toward the camera.
constexpr engine::Vector3 kUnitTilt{45.0f, 0.0f, 0.0f};
// The move effect is taken only from an effect root with more children than this.
constexpr int kMoveEffectMinChildren = 2;

}  // namespace scout_generate

engine::Routine ScoutItem::Generate() {
  BeginGenerate();
  TroopsMgr* manager = TroopsMgr::Instance();
  if (_unitType == UnitType::Transport) {
    InstantiateAsyncSlack(TransportRootPrefab,
                          [this](engine::SceneObject* root) { OnRootArrived(root); });
  } else if (manager) {
    InstantiateAsyncSlack(manager->troopsRootPrefabPath,
                          [this](engine::SceneObject* root) { OnRootArrived(root); });
  } else {
    engine::Debug::LogWarning("ScoutItem.Generate: no march manager, id:" + std::to_string(_id));
  }
  // Nothing of the scout is touched after the wait: the routine may outlive its life.
  engine::Yield nextFrame = engine::Yield::NextFrame();
  co_yield std::move(nextFrame);
}

void ScoutItem::OnRootArrived(engine::SceneObject* root) {
  // A load that yields no object leaves the scout without a look.
  if (!root) return;
  TroopsMgr* manager = TroopsMgr::Instance();
  if (!manager || !manager->TroopsUnitRoot) {
    engine::Debug::LogError(
        "Error: Create 'ScoutItem' fail in 'IEnumerator Generate'! the 'parent=TroopsUnitRoot' "
        "is null!\n");
    ReturnToAssetCache(root);
    return;
  }
  if (!mapBiologyData) {
    engine::Debug::LogWarning("Error: Create 'ScoutItem' fail scoutData is null!\n");
    ReturnToAssetCache(root);
    return;
  }
  itemObj = engine::Ref<engine::SceneObject>(root);
  engine::Transform* transform = root->GetTransform();
  itemTran = engine::Ref<engine::Transform>(transform);
  root->SetName("scout_" + std::to_string(_id));
  transform->SetParent(manager->TroopsUnitRoot.Get(), true);
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetParent(manager->TroopsRoot.Get(), true);

  mboScript = engine::Ref<MapBiologyOperation>(root->GetComponent<MapBiologyOperation>());
  if (TroopsMgr::UseNewMoveScript && !root->GetComponent<MapBiologyMoveHelper>()) {
    root->AddComponent<MapBiologyMoveHelper>();
  }
  if (mboScript) mboScript->id = mapBiologyData->id;
  _needUpdate = false;
  transform->SetLocalPosition(TroopsMgr::GetWorldPositionByGridPosition(
      engine::Vector2(static_cast<float>(_x), static_cast<float>(_z))));

  if (transform->ChildCount() > 0) {
    engine::Transform* effects = transform->GetChild(0);
    m_effectRoot = engine::Ref<engine::Transform>(effects);
    if (effects->ChildCount() > scout_generate::kMoveEffectMinChildren) {
      m_moveEffect = engine::Ref<engine::SceneObject>(effects->GetChild(0)->GetSceneObject());
    }
  }
  // A tap on the scout reaches it as a map element.
  if (auto* collider = root->GetComponentInChildren<engine::BoxCollider>(true)) {
    auto* tag = collider->GetSceneObject()->GetOrAddComponent<ElementTag>();
    tag->SetElementType(ElementTagType::Element);
    tag->SetID(_id);
    tag->SetRoot(root);
  }
  SetScoutUnit(true);
}

void ScoutItem::SetScoutUnit(bool /*isInit*/) {
  AutoCalculateDirection = true;
  TroopsMgr* manager = TroopsMgr::Instance();
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!manager || !cache) return;
  auto record = std::make_shared<TroopsUnitData>();
  record->viewSoldierID = manager->scoutID;
  record->index = -1;
  record->row = -1;
  record->column = -1;
  const std::string path = manager->GetUnitPrefabPath(record->viewSoldierID, -1, -1);
  if (!engine::asset_paths::CheckRelativePath(path, "ScoutItem unit template")) return;
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  const uint32_t life = m_life;
  cache->InstantiateAsyncSlack(
      path, [weakSelf = std::move(weakSelf), life, record](engine::Object* asset) {
        auto* object = dynamic_cast<engine::SceneObject*>(asset);
        const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
        auto* scout = static_cast<ScoutItem*>(self.get());
        // The scout is gone, or was removed and pooled since the load started.
        if (!scout || scout->m_life != life) {
          ReturnToAssetCache(object);
          return;
        }
        scout->OnUnitArrived(object, record);
      });
}

void ScoutItem::OnUnitArrived(engine::SceneObject* object,
                              const std::shared_ptr<TroopsUnitData>& record) {
  if (!object) return;
  if (!itemTran) {
    ReturnToAssetCache(object);
    return;
  }
  const std::string name = Format("go_r{0}_c{1}_a{2}", record->row, record->column, 1);
  object->SetName(name);
  engine::Transform* transform = object->GetTransform();
  transform->SetParent(itemTran.Get(), true);
  transform->SetLocalPosition(record->position);
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetRotation(engine::Quaternion::Euler(scout_generate::kUnitTilt));

  auto* unit = object->GetOrAddComponent<TroopsUnit>();
  unit->SetUnitData(record, name);
  if (TroopsMgr* manager = TroopsMgr::Instance(); manager && mapBiologyData) {
    unit->SetColor(manager->GetSpriteSheetColorByRelation(mapBiologyData->relation));
  }
  unit->RefreshScale();
  unit->SwithShadowMode(MapBiologyMgr::bSimpleShadow);
  unit->SetUnitType(UnitType::Scout);
  troopsUnits.emplace_back(unit);
  OnScoutUnitCreateOver();
}

void ScoutItem::OnScoutUnitCreateOver() {
  // Held for the call: the script's "Init" may remove the scout.
  const std::shared_ptr<ProceduralBase> keepAlive = weak_from_this().lock();
  const uint32_t life = m_life;
  loadPrefabOver = true;
  const std::shared_ptr<MapBiologyData> data = mapBiologyData;
  if (!data) return;
  ChangedStatus(data->status, true);
  lod = CurrentZoomLevel();
  CallScriptFunc("Init", {lua::Value(_id), lua::Value(itemObj.Get()),
                          data->pid ? lua::Value(*data->pid) : lua::Value()});
  if (m_life != life || !itemObj) return;
  if (!pathPoints.empty()) {
    Move(pathPoints, GetCurrPosition());
    if (pathPoints.size() > 1) DoAutoCalculateDirection(pathPoints[1]);
  }
  CheckLodOnCreated();
  SetMoveEffectActive(data->status);
  MyDebug("`Generate:", {lua::Value("scoutData"), lua::Value(data->ToString()), lua::Value("wp"),
                         lua::Value(itemTran ? itemTran->LocalPosition().ToString() : ""),
                         lua::Value("x"), lua::Value(_x), lua::Value("_z"), lua::Value(_z)});
}

}  // namespace orvessa
