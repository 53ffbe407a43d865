#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class DungeonEditHelper;

// A tool over the dungeon idle layouts under one root: lists them, and renames and re-numbers
// one layout for a chapter.
class DungeonEditListHelper : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonEditListHelper)

 public:
  // Lists the layouts under the root (the object "PrefabRoot" when none is set), stores the
  // chapter id, writes it into the units of `layout` and names `layout`
  // "DungeonBottomPrefab_<chapter>".
  void RefreshList(int32_t chapterId, engine::SceneObject* layout);

  int32_t chapterID = 0;
  engine::Ref<engine::SceneObject> root;
  std::vector<engine::Ref<DungeonEditHelper>> dehList;
};

}  // namespace orvessa
