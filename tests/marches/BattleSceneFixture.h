#pragma once

// The fixture the arena's and the dungeon's scene tests share. Header-only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "BattleMarchScene.h"
#include "BattleMgrTestAccess.h"
#include "TroopsIntegrationFixture.h"
#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/gestures/FingerEvents.h"

namespace battle_scene_test {

// A finger down over the object (none for the open sky).
class FingerDownOn : public engine::gestures::FingerDownEvent {
 public:
  explicit FingerDownOn(engine::Component* collider) {
    raycast_.collider = engine::Ref<engine::Component>(collider);
  }
};

// The arena's or the dungeon's manager beside TroopsIntegrationFixture's march scene, with a
// slot template and BattleMarchFunctionsChunk's script functions. Every script event is
// recorded as "<name> <arg> <arg> ..." in `emitted` (vectors as "x,y,z"), and the script
// function `entry(id, idx, changes)` makes one entry of an entry table (upper limit 3, the
// march table with the changes, the recording table `march`).
template <class Manager>
class BattleSceneFixture : public troops_integration_test::TroopsIntegrationFixture {
 protected:
  static constexpr bool kArena = std::is_same_v<Manager, orvessa::ArenaMgr>;

  BattleSceneFixture() {
    battle_march_test::ResetBattleSceneFlags();
    const battle_march_test::BattleManagers managers = battle_march_test::MakeBattleManagers();
    if constexpr (kArena) {
      manager_ = managers.arena;
    } else {
      manager_ = managers.dungeon;
    }
    manager_->plotObj = engine::Ref<engine::SceneObject>(battle_slot_test::MakeSlotTemplate());
    Run(battle_march_test::BattleMarchFunctionsChunk(8));
    Run(R"(
      local function text(value)
        local kind = type(value)
        local ok, x = pcall(function() return value.x end)
        if (kind == 'table' or kind == 'userdata') and ok and x then
          return string.format('%g,%g,%g', value.x, value.y, value.z)
        end
        return tostring(value)
      end
      Events = {Emit = function(self, name, ...)
        local parts = {name}
        for i = 1, select('#', ...) do parts[#parts + 1] = text((select(i, ...))) end
        emitted[#emitted + 1] = table.concat(parts, ' ')
      end}
      function entry(id, idx, changes)
        local t = battleTable(id, idx)
        for key, value in pairs(changes or {}) do t[key] = value end
        return {upperLimit = 3, data = t, scriptTab = march}
      end
    )");
  }
  ~BattleSceneFixture() override { battle_march_test::ResetBattleSceneFlags(); }

  // A march of the id on the slot, added by the scripts and stepped until it is ready.
  auto AddReady(int64_t id, int32_t idx, int32_t status = 8) {
    Run(std::string(kArena ? "addArena(" : "addDungeon(") + std::to_string(id) + ", " +
        std::to_string(idx) + ", " + std::to_string(status) + ")");
    auto march = manager_->GetTroops(id);
    EXPECT_NE(march, nullptr) << id;
    if (march) {
      EXPECT_TRUE(StepUntilReady(*march)) << id;
    }
    return march;
  }

  // Touches the object (gives it a collider first) with a finger down and nothing else.
  void FingerDown(engine::SceneObject* obj) {
    engine::Component* collider = nullptr;
    if (obj) {
      collider = obj->GetComponent<engine::BoxCollider>();
      if (!collider) collider = obj->AddComponent<engine::BoxCollider>();
    }
    FingerDownOn down(collider);
    manager_->SceneFingerAction(&down, nullptr);
  }
  void FingerUp() {
    engine::gestures::FingerUpEvent up;
    manager_->SceneFingerAction(nullptr, &up);
  }

  // The recorded events whose text starts with the prefix; the record is emptied.
  std::vector<std::string> Emitted(const std::string& prefix) {
    std::vector<std::string> found;
    const std::string all = TakeEmittedList();
    size_t start = 0;
    while (start <= all.size()) {
      const size_t end = all.find('\n', start);
      const std::string line = all.substr(start, end == std::string::npos ? end : end - start);
      if (!line.empty() && line.rfind(prefix, 0) == 0) found.push_back(line);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return found;
  }
  std::string TakeEmittedList() {
    return Run("local text = table.concat(emitted, '\\n') emitted = {} return text")[0].AsString();
  }

  Manager* manager_ = nullptr;
};

}  // namespace battle_scene_test
