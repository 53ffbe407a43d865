#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider.h"

namespace orvessa {

class PathfindingObstacle;

// An id and an object bound to the object's obstacle component and collider.
class PathObstacleItem {
 public:
  PathObstacleItem();
  // An id below 1, an id that already has a route line, or no object is refused with an error
  // line and leaves an empty record.
  PathObstacleItem(int64_t id, engine::SceneObject* obj);

  // With an id above 0 and an object: takes the object's obstacle component (adding one when it
  // has none) and its collider.
  void InitComponents();

  int64_t id() const { return m_id; }
  void Setid(int64_t value) { m_id = value; }
  engine::SceneObject* obj() const { return m_obj.Get(); }
  // Also binds the components again.
  void Setobj(engine::SceneObject* value);
  PathfindingObstacle* pathfindingObstacleCom() const;
  void SetpathfindingObstacleCom(PathfindingObstacle* value);
  engine::Collider* colliderCom() const { return m_colliderCom.Get(); }
  void SetcolliderCom(engine::Collider* value) {
    m_colliderCom = engine::Ref<engine::Collider>(value);
  }

 private:
  int64_t m_id = 0;
  engine::Ref<engine::SceneObject> m_obj;
  engine::Ref<PathfindingObstacle> m_pathfindingObstacleCom;
  engine::Ref<engine::Collider> m_colliderCom;
};

}  // namespace orvessa
