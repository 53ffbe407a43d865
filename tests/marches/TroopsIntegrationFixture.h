#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormationTableSupport.h"
#include "MarchEventsRecorder.h"
#include "TroopsItemAssetsFixture.h"
#include "camera/CameraManager.h"
#include "camera/CameraRigScene.h"
#include "core/lua/GameEventMgr.h"
#include "formations/FormationTroops.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"

namespace troops_integration_test {

// Marches as a game makes them: scripts call `TroopsMgr.CreateTroops(param, march)` on the
// march manager of player "p1" (TroopsItemAssetsFixture's scene, packed templates and recording
// script table `march`), the generation runs over the real asset cache frame by frame, and the
// scripts update, fight and remove the marches. Beside that fixture's parts:
//   a main camera looking straight down from height 10 with a 90 degree view on a square
//   screen: its test rectangle runs from -10 to 10 in x and z, so map coordinate (0, 0) is in
//   view and a march moved to world x 50 is out of it;
//   the march root "prefabs/troop/battleroot.prefab" (the manager's root template here): the
//   nodes Units (nodeChild), Name (nodeText, inactive) with the effect nodes MoveEffect, Battle1
//   and Battle2 below it, and the last child Tail;
//   a route-line manager, a fixed random seed, and the script events in `emitted` as
//   "<name>=<value>";
//   the internal events 19 and 20, recorded in order as "19:<id>" and "20:<id>";
//   the script function `marchTable(id, changes)`: the creation table of a foreign Troop march
//   at map coordinate (0, 0) in status 4 with the hero 1001, direction 0 and the soldiers of
//   `arms` (by default soldier 11 with 100 and soldier 12 with 50, all Infantry), keys changed by
//   `changes` (NONE removes one);
//   the soldier-matrix table of the formation builder: Infantry shows one matrix (3 units) for
//   up to 120 soldiers, two (5 units) up to 152 and three (7 units) above, all on one row
//   behind the hero; Cavalry one matrix, on the row in front of the Infantry.
class TroopsIntegrationFixture : public troops_item_assets_test::TroopsItemAssetsFixture {
 protected:
  static constexpr const char* kBattleRoot = "prefabs/troop/battleroot.prefab";

  TroopsIntegrationFixture() {
    WriteFile(CacheSource() / kBattleRoot, R"({"format": 1, "root": {"name": "BattleRoot",
      "active": false,
      "components": [{"type": "BoxCollider"}, {"type": "MapBiologyOperation"},
        {"type": "MapBiologyNodeHelper", "fields": {"nodeChild": {"ref": "Units"},
          "nodeText": {"ref": "Name"}, "nodeMoveEffect": {"ref": "Name/MoveEffect"},
          "nodeBattleEffect1": {"ref": "Name/Battle1"},
          "nodeBattleEffect2": {"ref": "Name/Battle2"}}}],
      "children": [{"name": "Units"}, {"name": "Name", "active": false, "children": [
        {"name": "MoveEffect", "active": false}, {"name": "Battle1", "active": false},
        {"name": "Battle2", "active": false}]}, {"name": "Tail"}]}})");
    std::string bundles;
    for (const char* asset : {kBattleRoot, kRootTemplate, kFiveChildTemplate, kTwoChildTemplate,
                              "prefabs/troop/roottransport.prefab", "prefabs/troop/unit.prefab"}) {
      bundles += std::string(R"(, {"name": ")") + asset + R"(", "files": [")" + asset + R"("]})";
    }
    packed_ = packed_ && PackCacheBundles(true, bundles);
    manager_->troopsRootPrefabPath = kBattleRoot;
    lines_ = orvessa_testing::MakeRouteLines("RouteLines");
    engine::Random::InitState(39);
    camera_test::MakeRig();
    camera_test::LookStraightDown();
    march_events_test::RecordMarchEvents(events_);
    orvessa::FormationTroops::ResetStatics();
    Run(formation_table_support::LoadRowsChunk(
        formation_table_support::FixedRow(1, 1, 120, 1, 1) +
        formation_table_support::FixedRow(1, 121, 152, 2, 1) +
        formation_table_support::FixedRow(1, 153, -1, 3, 1) +
        formation_table_support::FixedRow(2, 1, -1, 1, 1)));
    Run(R"(
      TroopsMgr.SetSoldierType({{soldierId = 11, soldierType = 1}, {soldierId = 12, soldierType = 1},
                                {soldierId = 13, soldierType = 1}, {soldierId = 14, soldierType = 1}})
      emitted = {}
      Events = {Emit = function(self, name, value)
        emitted[#emitted + 1] = name .. '=' .. tostring(value)
      end}
      NONE = {}
      function arm(soldier, count) return {key = soldier, value = count, profession = 1, grade = 1} end
      function marchTable(id, changes)
        local t = {info = {id = id, status = 4, pid = "p2", name = "m" .. id, lvl = 1, x = 0, y = 0},
                   unitType = 0, totalSoldierNum = 150, renderState = true, speed = 100,
                   heroId = 1001, arms = {arm(11, 100), arm(12, 50)}}
        for key, value in pairs(changes or {}) do
          if value == NONE then t[key] = nil else t[key] = value end
        end
        return t
      end
      function create(id, changes)
        return TroopsMgr.CreateTroops(marchTable(id, changes), march)
      end
    )");
  }
  ~TroopsIntegrationFixture() override {
    orvessa::GameEventMgr::Clear();
    orvessa::FormationTroops::ResetStatics();
  }

  // Runs `create(id, changes)` in a script; the march it answered (none when it gave nil).
  std::shared_ptr<orvessa::TroopsItem> Create(int64_t id, const std::string& changes = "{}") {
    const auto results = Run("return create(" + std::to_string(id) + ", " + changes + ") ~= nil");
    return results.at(0).AsBool() ? manager_->GetTroops(id) : nullptr;
  }

  // Creates the march and steps frames until it is ready; the march, or none (and a failure).
  std::shared_ptr<orvessa::TroopsItem> CreateReady(int64_t id, const std::string& changes = "{}") {
    std::shared_ptr<orvessa::TroopsItem> created = Create(id, changes);
    EXPECT_NE(created, nullptr) << id;
    if (!created) return nullptr;
    EXPECT_TRUE(StepUntilReady(*created)) << id;
    return created;
  }

  // The events recorded since the last take, joined by ",".
  std::string TakeEvents() {
    std::string text;
    for (const std::string& event : events_) text += (text.empty() ? "" : ",") + event;
    events_.clear();
    return text;
  }

  // The march's units' object names, in unit order ("(gone)" for a unit without its object).
  static std::vector<std::string> UnitNames(const orvessa::TroopsItem& march) {
    std::vector<std::string> names;
    for (const engine::Ref<orvessa::TroopsUnit>& unit : march.GetTroopsUnits()) {
      names.push_back(unit ? unit->GetSceneObject()->GetName() : "(gone)");
    }
    return names;
  }

  // Weak handles of the march's unit objects and its root.
  static std::vector<engine::Ref<engine::SceneObject>> ObjectsOf(const orvessa::TroopsItem& march) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (const engine::Ref<orvessa::TroopsUnit>& unit : march.GetTroopsUnits()) {
      if (unit) objects.emplace_back(unit->GetSceneObject());
    }
    objects.emplace_back(march.ItemObj());
    return objects;
  }

  static int LiveCount(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    int live = 0;
    for (const auto& object : objects) live += object ? 1 : 0;
    return live;
  }

  // The error lines other than the unit templates' missing sprite sheets and the record lines
  // that come with them (the fixture's unit template carries no sheet definition).
  std::vector<std::string> OtherErrors() const {
    std::vector<std::string> others;
    for (const std::string& line : log_.Errors()) {
      if (line.find("init unit tex sheet sprites fail") == std::string::npos &&
          line.find("@! sid:") == std::string::npos) {
        others.push_back(line);
      }
    }
    return others;
  }

  // The script events sent since the last take, joined by ",".
  std::string TakeEmitted() {
    return Run("local text = table.concat(emitted, ',') emitted = {} return text")[0].AsString();
  }

  std::vector<std::string> events_;
  orvessa::PathfindingMgr* lines_ = nullptr;
};

}  // namespace troops_integration_test
