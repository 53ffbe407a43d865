/*
 * Ties an id and a scene object to the obstacle component and collider found on that object. The
 * constructor with arguments checks them through RefusalOf and binds the components only when they
 * pass. Binding needs both a positive id and an object, so a record made empty must get its id
 * before its object: Setobj binds again, while Setid does not.
 */
#include "formations/PathObstacleItem.h"

#include <string>

#include "formations/PathfindingMgr.h"
#include "formations/PathfindingObstacle.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

// Why a record cannot be made for the id and object (the error's text before the id), or "".
std::string RefusalOf(int64_t id, const engine::SceneObject* obj) {
  // The checks run in order and the first failure wins, so id 0 with no object reports the id.
  // Without a manager the duplicate check is skipped.
  const PathfindingMgr* manager = PathfindingMgr::Instance();
  if (id < 1) return "~Error: path id illegal! id = ";
  if (manager && manager->IsExistPath(id)) {
    return "~Error: exist same PathItem, but you want create a new one! PathItem id = ";
  }
  if (!obj) return "Error: path obj == null, but you want create it! PathItem id = ";
  return "";
}

}  // namespace

PathObstacleItem::PathObstacleItem() {
  InitComponents();
}

PathObstacleItem::PathObstacleItem(int64_t id, engine::SceneObject* obj) {
  const std::string refusal = RefusalOf(id, obj);
  if (!refusal.empty()) {
    engine::Debug::LogError(refusal + std::to_string(id));
    // Returning here keeps m_id at 0 and the object unset, so a later InitComponents does nothing
    // until both are given.
    return;
  }
  m_id = id;
  m_obj = engine::Ref<engine::SceneObject>(obj);
  InitComponents();
}

void PathObstacleItem::InitComponents() {
  engine::SceneObject* object = m_obj.Get();
  if (m_id <= 0 || !object) return;
  m_pathfindingObstacleCom =
      engine::Ref<PathfindingObstacle>(object->GetOrAddComponent<PathfindingObstacle>());
  // Unlike the obstacle component, a collider is never added, so this reference may stay empty.
  m_colliderCom = engine::Ref<engine::Collider>(object->GetComponent<engine::Collider>());
}

void PathObstacleItem::Setobj(engine::SceneObject* value) {
  m_obj = engine::Ref<engine::SceneObject>(value);
  InitComponents();
}

PathfindingObstacle* PathObstacleItem::pathfindingObstacleCom() const {
  return m_pathfindingObstacleCom.Get();
}

void PathObstacleItem::SetpathfindingObstacleCom(PathfindingObstacle* value) {
  m_pathfindingObstacleCom = engine::Ref<PathfindingObstacle>(value);
}

}  // namespace orvessa
