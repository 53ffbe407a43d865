#pragma once

// What the monster fixtures set up alike: the script table that records the calls a monster
// makes into it, the march manager the monsters' models go under, and the zoom by camera
// distance. Header-only.

#include <string>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace monster_test_support {

// A chunk that makes the global script table `name` (from the Lua constructor `tableText`) and
// the global list `calls`, in which the table's "Init" records "Init <id> <object name>
// <level>" and its "Destroy" "Destroy <id> <object name or nil> <level>". "Init" is always
// given its object: one called without fails with a script error.
inline std::string MonsterCallRecorderChunk(const std::string& name,
                                            const std::string& tableText = "{}") {
  return "calls = {}\n" + name + " = " + tableText + "\n" + "function " + name +
         R"(.Init(self, id, object, level)
      calls[#calls + 1] = 'Init ' .. id .. ' ' .. object.Name .. ' ' .. level
    end
    function )" +
         name + R"(.Destroy(self, id, object, level)
      calls[#calls + 1] = 'Destroy ' .. id .. ' ' .. (object and object.Name or 'nil') .. ' ' .. level
    end
  )";
}

// The march manager on "Marches" for the own player "p1", its TroopsRoot the object
// "TroopsRoot" under it.
struct MonsterMarches {
  orvessa::TroopsMgr* manager = nullptr;
  engine::SceneObject* troopsRoot = nullptr;
};

inline MonsterMarches MakeMonsterMarches() {
  engine::SceneObject* marches = engine::SceneObject::Create("Marches");
  engine::SceneObject* troopsRoot = engine::SceneObject::Create("TroopsRoot");
  troopsRoot->GetTransform()->SetParent(marches->GetTransform(), false);
  auto* manager = marches->AddComponent<orvessa::TroopsMgr>();
  manager->PID = "p1";
  manager->TroopsRoot = engine::Ref<engine::Transform>(troopsRoot->GetTransform());
  return {manager, troopsRoot};
}

// Puts the camera at `distance` and steps frames with `step` until the zoom-level manager
// takes `level` (a jump over a level may take it a few frames); fails the test when it never
// does.
template <class StepFrame>
void ZoomByCameraDistance(float distance, int level, StepFrame&& step) {
  orvessa::CameraManager::ChangeCameraDistance(distance);
  for (int frame = 0; frame < 12 && orvessa::SightManager::Instance()->CurrentLod() != level;
       ++frame) {
    step();
  }
  ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
}

}  // namespace monster_test_support
