// The monsters' shared handling of their looks: an icon's arrival, a model's first steps, the
// fresh mover, the model's collider tag, the script's "Init" and "Destroy" and the icon's
// teardown.
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "marches/MapBiologyOperation.h"
#include "marches/UnitType.h"
#include "marches/WorldMonster.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/lua/Value.h"
#include "ui/toolkit/KEGUIToolsSprites.h"
#include "world/ElementTag.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

bool WorldMonster::ReturnIfDestroyed(engine::SceneObject* arrived) {
  if (!_isDestroy) return false;
  ReturnToAssetCache(arrived);
  return true;
}

bool WorldMonster::TakeArrivedIcon(engine::SceneObject* icon, IconTransform transformUse) {
  if (!icon || ReturnIfDestroyed(icon)) return false;
  DestroyTroopObj(false);
  DestroyIconObj(false);
  icon->SetName("Monster_" + std::to_string(_id));
  engine::Transform* transform = icon->GetTransform();
  transform->SetLocalPosition(_worldPosition);
  transform->SetLocalRotation(engine::Quaternion::Identity());
  KEGUIToolsSprites::SetSpriteRenderColor(icon, _drawColor);
  FadeIn(icon, true, nullptr);
  icon->SetActive(_inSight);
  _mainObj = engine::Ref<engine::SceneObject>(icon);
  if (transformUse == IconTransform::Take) itemTran = engine::Ref<engine::Transform>(transform);
  return CallInitOnce(icon);
}

engine::Transform* WorldMonster::TakeArrivedModel(engine::SceneObject* model) {
  if (!model || ReturnIfDestroyed(model)) return nullptr;
  DestroyIconObj(true);
  DestroyTroopObj(false);
  model->SetName("Monster_" + std::to_string(_id));
  itemObj = engine::Ref<engine::SceneObject>(model);
  engine::Transform* transform = model->GetTransform();
  itemTran = engine::Ref<engine::Transform>(transform);
  transform->SetLocalRotation(engine::Quaternion::Identity());
  SetUnitType(UnitType::Monster);
  TagFirstBoxCollider(model);
  return transform;
}

MapBiologyOperation* WorldMonster::ResetObjComponent(engine::SceneObject* object) {
  MapBiologyOperation* mover = MapBiologyOperation::NewAndCopyProp(object);
  mboScript = engine::Ref<MapBiologyOperation>(mover);
  if (!mover) return nullptr;
  mover->Clear();
  mover->id = _id;
  mover->START_FLAG = true;
  return mover;
}

void WorldMonster::TagFirstBoxCollider(engine::SceneObject* model) {
  auto* collider = model->GetComponentInChildren<engine::BoxCollider>(true);
  if (!collider) return;
  auto* tag = collider->GetSceneObject()->GetOrAddComponent<ElementTag>();
  tag->SetElementType(ElementType);
  tag->SetID(_id);
  tag->SetRoot(model);
}

bool WorldMonster::CallInitOnce(engine::SceneObject* shown) {
  if (_inited) return true;
  // Set before the call, so that a script that asks for the look again is not told twice.
  _inited = true;
  const std::vector<lua::Value> args{lua::Value(_id), lua::Value(shown),
                                     lua::Value(CurrentMonsterLod())};
  CallScriptFunc("Init", args);
  return _mainObj.Get() == shown || itemObj.Get() == shown;
}

void WorldMonster::CallDestroyIfInited() {
  if (!_inited) return;
  // Cleared first, so that a script that destroys the monster from its "Destroy" is not called
  // again.
  _inited = false;
  const std::vector<lua::Value> args{lua::Value(_id), lua::Value(itemObj.Get()),
                                     lua::Value(CurrentMonsterLod())};
  CallScriptFunc("Destroy", args);
}

void WorldMonster::DestroyIconObj(bool enableFade) {
  engine::SceneObject* icon = _mainObj.Get();
  if (!icon) return;
  CallDestroyIfInited();
  // The script may have taken the icon down from its "Destroy".
  if (_mainObj.Get() != icon) return;
  _mainObj = nullptr;
  if (enableFade) {
    FadeIn(icon, false, [](engine::SceneObject* faded) { ReturnToAssetCache(faded); });
  } else {
    ReturnToAssetCache(icon);
  }
}

void WorldMonster::LogTestMonsterDestroy() const {
  if (World::TestMonsters.count(_id) != 0) Log::Info("-- Destroy Monster id:{0}", _id);
}

}  // namespace orvessa
