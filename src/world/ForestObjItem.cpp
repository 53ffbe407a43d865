/*
 * Fills and empties a pooled record of one forest piece, with both operations returning the item
 * itself.
 */
#include "world/ForestObjItem.h"

#include "platform/engine/core/Transform.h"

namespace orvessa {

std::shared_ptr<ForestObjItem> ForestObjItem::Set(engine::SceneObject* obj) {
  if (!obj) return Clean();
  ob = engine::Ref<engine::SceneObject>(obj);
  name = obj->GetName();
  // A snapshot: the stored position does not follow the piece if it moves later.
  pos = obj->GetTransform()->Position();
  // Works only on an item already owned by a shared_ptr; otherwise it throws std::bad_weak_ptr.
  return shared_from_this();
}

std::shared_ptr<ForestObjItem> ForestObjItem::Clean() {
  ob = nullptr;
  name.clear();
  pos = engine::Vector3();
  return shared_from_this();
}

}  // namespace orvessa
