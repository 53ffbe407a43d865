#pragma once

#include <string>

#include "overlays/MapMarkMgr.h"
#include "platform/engine/core/SceneObject.h"

namespace mark_scene_test {

// The names of the mark objects, in mark type order, as the world scene lays them out.
inline const char* const kMarkNames[] = {"PathArrow",      "TroopsTargetArrow",
                                         "TroopsSelected", "TroopsSelected_QueueUI",
                                         "TargetRing",     "NotTroopsSelected"};

// A mark manager on the object "Marks" with one plain child per mark type, made before the
// manager so that its enabling finds them.
inline orvessa::MapMarkMgr* MakeMarkManager(const std::string& name = "Marks") {
  engine::SceneObject* root = engine::SceneObject::Create(name);
  for (const char* mark : kMarkNames) {
    engine::SceneObject::Create(mark)->GetTransform()->SetParent(root->GetTransform(), false);
  }
  return root->AddComponent<orvessa::MapMarkMgr>();
}

}  // namespace mark_scene_test
