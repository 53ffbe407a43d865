/*
 * Turns input callbacks and script calls into a current building selection, script events and the
 * state of one picked animation. A tap or a pick by id stores the entity it finds in
 * currSelectedBuild, and PlayPickedAnim prefers that entity to its own id argument, so the
 * selection links the two paths. Drags freeze the camera at their start and release it at their
 * end, and both handlers do nothing while B_INGUIDE is set. Where an object on the way is missing,
 * the functions return without a warning.
 */
#include <memory>

#include "battle/DungeonMgr.h"
#include "camera/SceneManager.h"
#include "core/lua/KEGUITools.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaFunction.h"
#include "ui/components/Anim_TargetModifier.h"
#include "ui/components/Anim_Widget.h"
#include "ui/toolkit/KEGUIToolsTweens.h"
#include "world/BuildEntity.h"
#include "world/BuildManager.h"

// The building manager as scene input handler: taps on buildings, drags over the city, picks
// from the scripts and the picked animation.

namespace orvessa {

namespace build_input_detail {

// The scene object of a child of the building's scene object, or none.
engine::SceneObject* BuildingChild(const std::shared_ptr<BuildEntity>& entity, const char* path) {
  // Null passes through each step: a null entity, an entity whose scene object is gone and a path
  // that Find does not match all end in a null result, so callers need a single test.
  engine::SceneObject* object = entity ? entity->buildObject.Get() : nullptr;
  engine::Transform* child = object ? object->GetTransform()->Find(path) : nullptr;
  return child ? child->GetSceneObject() : nullptr;
}

void SetCameraFrozen(bool frozen) {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->SetFrezonCamera(frozen);
}

}  // namespace build_input_detail

void BuildManager::OnTap(const engine::Vector3& /*hitPosition*/, engine::SceneObject* hitedObject) {
  if (!hitedObject) {
    SetMutilCastBit(false);
    return;
  }
  // A collider item on the hit object or above it claims the tap for good. If its building is not
  // found, currSelectedBuild becomes null, no event goes out and the city child case below is not
  // tried.
  if (auto* item = hitedObject->GetComponentInParent<TileCollideItem>(true)) {
    currSelectedBuild = GetBuildEntityById(focusCityId, item->attchID, true);
    // The selection changes for whichever city is in focus, but the scripts hear of it only in the
    // own one: with focusCityId 7 and myCityId 3 the entity is stored and no event is emitted.
    if (currSelectedBuild && focusCityId == myCityId) {
      SetMutilCastBit(true);
      KEGUITools::EmitEvent("EVT.Build.TapBuilding", lua::Value(item->attchID));
    }
    return;
  }
  if (focusCityId == myCityId) {
    KEGUITools::EmitEvent("EVT.Build.TapCityChildObject", lua::Value(hitedObject));
  }
}

void BuildManager::PickBuildById(int64_t owneId, int64_t id, bool pickWatchTower) {
  BuildManager* manager = Instance();
  if (!manager) return;
  // Written before the test, so a failed lookup also clears the previous selection.
  manager->currSelectedBuild = GetBuildEntityById(owneId, id, true);
  if (!manager->currSelectedBuild) return;
  SetMutilCastBit(true);
  if (!pickWatchTower) {
    KEGUITools::EmitEvent("EVT.Build.TapBuilding", lua::Value(id));
    return;
  }
  if (engine::SceneObject* tower =
          build_input_detail::BuildingChild(manager->currSelectedBuild, "Towers/WatchTower")) {
    KEGUITools::EmitEvent("EVT.Build.TapCityChildObject", lua::Value(tower));
  }
}

void BuildManager::OnDragStart(const engine::Vector3& /*hitPosition*/,
                               const RaycastHitList* mutilHits) {
  // A drag that starts with no hits leaves the camera free. OnDragEnd does not look at the hits,
  // so its release runs whether or not the camera was frozen here.
  if (!mutilHits || mutilHits->empty() || DungeonMgr::B_INGUIDE) return;
  build_input_detail::SetCameraFrozen(true);
}

void BuildManager::OnDragEnd(const engine::Vector3& /*hitPosition*/,
                             const RaycastHitList* /*mutilHits*/) {
  if (DungeonMgr::B_INGUIDE) return;
  SetMutilCastBit(false);
  build_input_detail::SetCameraFrozen(false);
}

void BuildManager::OnDragInProgress(const engine::Vector3& /*hitPosition*/,
                                    const RaycastHitList* /*mutilHits*/) {}

void BuildManager::OnPinch(float /*delta*/, const engine::Vector3& /*tapPos*/, int /*state*/) {}

void BuildManager::OnPreDragStart(const engine::Vector3& /*hitPosition*/,
                                  const RaycastHitList* /*mutilHits*/) {}

void BuildManager::PlayPickedAnim(int64_t id) {
  BuildManager* manager = Instance();
  engine::Transform* carrier = pickedAnim.Get();
  if (!manager || !carrier) return;
  // The current selection wins over the id: with building 5 selected and id 8 passed, the
  // animation goes to building 5. The id is looked up only when nothing is selected, and then in
  // myCityId, not in the focused city.
  const std::shared_ptr<BuildEntity> building =
      manager->currSelectedBuild ? manager->currSelectedBuild
                                 : GetBuildEntityById(manager->myCityId, id, true);
  engine::SceneObject* sprite = build_input_detail::BuildingChild(building, "Sprite");
  if (!sprite) return;
  engine::Transform* target = sprite->GetTransform();
  auto* modifier = carrier->GetSceneObject()->GetComponent<Anim_TargetModifier>();
  // The animation stays on the building it plays on until it is stopped.
  if (modifier && modifier->target && modifier->target.Get() != target) return;
  auto* widget = carrier->GetSceneObject()->GetComponent<Anim_Widget>();
  if (!modifier || !widget) return;
  modifier->widget = engine::Ref<Anim_Widget>(widget);
  modifier->target = engine::Ref<engine::Transform>(target);
  modifier->Change();
  KEGUIToolsTweens::PlayAnimFadeIn(carrier, lua::LuaFunction(), lua::Value());
}

void BuildManager::StopPickedAnim() {
  engine::Transform* carrier = pickedAnim.Get();
  if (!carrier) return;
  auto* modifier = carrier->GetSceneObject()->GetComponent<Anim_TargetModifier>();
  auto* widget = carrier->GetSceneObject()->GetComponent<Anim_Widget>();
  if (!modifier || !widget) return;
  // Clearing the target is what frees the animation for another building, since PlayPickedAnim
  // refuses a different target while this one is set.
  modifier->target = nullptr;
  widget->StopAllAnim(false);
  widget->ResetAll(false);
}

}  // namespace orvessa
