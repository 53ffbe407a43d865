#include "formations/PathObstacleItem.h"

#include <string>

#include "formations/PathfindingMgr.h"
#include "formations/PathfindingObstacle.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

PathObstacleItem::PathObstacleItem() {
  InitComponents();
}

PathObstacleItem::PathObstacleItem(int64_t id, engine::SceneObject* obj) {
  const PathfindingMgr* manager = PathfindingMgr::Instance();
  if (id < 1) {
    engine::Debug::LogError("~Error: path id illegal! id = " + std::to_string(id));
  } else if (manager && manager->IsExistPath(id)) {
    engine::Debug::LogError(
        "~Error: exist same PathItem, but you want create a new one! PathItem id = " +
        std::to_string(id));
  } else if (!obj) {
    engine::Debug::LogError("Error: path obj == null, but you want create it! PathItem id = " +
                            std::to_string(id));
  } else {
    m_id = id;
    m_obj = engine::Ref<engine::SceneObject>(obj);
    InitComponents();
  }
}

void PathObstacleItem::InitComponents() {
  engine::SceneObject* object = m_obj.Get();
  if (m_id <= 0 || !object) return;
  m_pathfindingObstacleCom =
      engine::Ref<PathfindingObstacle>(object->GetOrAddComponent<PathfindingObstacle>());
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
