#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// One forest piece a ground tile shows: its scene object, its name and where it stood when it
// was recorded. The tiles keep these in a shared pool, so an item is filled and cleaned rather
// than made and dropped.
class ForestObjItem : public std::enable_shared_from_this<ForestObjItem> {
 public:
  // The piece; none once it is destroyed or the item is cleaned.
  engine::Ref<engine::SceneObject> ob;
  std::string name;
  engine::Vector3 pos;

  // Records `obj` (its name and world position); none records an empty item. Returns the item.
  std::shared_ptr<ForestObjItem> Set(engine::SceneObject* obj);
  // Forgets the piece (none, "", zero). Returns the item.
  std::shared_ptr<ForestObjItem> Clean();
};

}  // namespace orvessa
