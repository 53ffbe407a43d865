#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarchEventsRecorder.h"
#include "TroopsItemAssetsFixture.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/GameEventMgr.h"
#include "marches/ScoutItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace scouts_test {

// Scouts as a game sends them: scripts call `TroopsMgr.CreateScout(param, march)` on the march
// manager of player "p1" (TroopsItemAssetsFixture's scene, packed templates and recording script
// table `march`), and the generation runs over the real asset cache frame by frame. Beside that
// fixture's parts:
//   the scout templates, each its own bundle:
//     prefabs/troop/scoutroot.prefab       the manager's root template here: a ScoutOperation
//                                          mover with its box collider; child 0 "Effects" with
//                                          "Trail", "Smoke", "Dust"; child 1 "Body" (inactive)
//     prefabs/troop/scouttwo.prefab        no mover; "Effects" holds only "Trail" and "Smoke",
//                                          and the box collider is on the inactive "Body"
//     prefabs/troop/scouttransport.prefab  the cart root laid out as scoutroot, with a child
//                                          "Cart" between "Effects" and "Body"
//   the scout soldier kScoutSoldier, drawn with the fixture's unit template;
//   the internal events 19 and 20, recorded in order as "19:<id>" and "20:<id>";
//   the script function `scoutTable(id, changes)`: the creation table of a foreign scout at map
//   coordinate (6000, 9000) in status 4, relation 2, facing 0, keys changed by `changes` (NONE
//   removes one), and `send(id, changes)`, which hands it to `TroopsMgr.CreateScout`.
class ScoutFixture : public troops_item_assets_test::TroopsItemAssetsFixture {
 protected:
  static constexpr const char* kScoutRoot = "prefabs/troop/scoutroot.prefab";
  static constexpr const char* kScoutTwo = "prefabs/troop/scouttwo.prefab";
  // A far-zoom symbol: a box collider and a flag (the symbol manager adds the mover).
  static constexpr const char* kScoutSymbol = "prefabs/mapflag/symscout.prefab";
  static constexpr int32_t kScoutSoldier = 500;

  ScoutFixture() {
    // The mover wants its box collider beside it; a root without a mover keeps its collider on
    // the inactive "Body".
    const auto root = [](const std::string& name, const std::string& effects, bool mover) {
      const std::string rootParts =
          mover ? R"({"type": "ScoutOperation"}, {"type": "BoxCollider"})" : "";
      const std::string bodyParts = mover ? "" : R"({"type": "BoxCollider"})";
      return R"({"format": 1, "root": {"name": ")" + name + R"(", "components": [)" + rootParts +
             R"(], "children": [{"name": "Effects", "children": [)" + effects +
             R"(]}, {"name": "Body", "active": false, "components": [)" + bodyParts + "]}]}}";
    };
    const std::string three = R"({"name": "Trail"}, {"name": "Smoke"}, {"name": "Dust"})";
    WriteFile(CacheSource() / kScoutRoot, root("ScoutRoot", three, true));
    WriteFile(CacheSource() / kScoutTwo,
              root("ScoutTwo", R"({"name": "Trail"}, {"name": "Smoke"})", false));
    WriteFile(CacheSource() / "prefabs/troop/scouttransport.prefab",
              root("CartRoot", three + R"(]}, {"name": "Cart", "children": [)", true));
    WriteFile(CacheSource() / kScoutSymbol,
              R"({"format": 1, "root": {"name": "SymScout", "components": [{"type": "BoxCollider"}],
                "children": [{"name": "Flag", "components": [{"type": "SpriteRenderer"}]}]}})");
    std::string bundles;
    for (const char* asset :
         {kScoutRoot, kScoutTwo, kScoutSymbol, "prefabs/troop/scouttransport.prefab", kRootTemplate,
          kFiveChildTemplate, kTwoChildTemplate, "prefabs/troop/roottransport.prefab",
          "prefabs/troop/unit.prefab"}) {
      bundles += std::string(R"(, {"name": ")") + asset + R"(", "files": [")" + asset + R"("]})";
    }
    packed_ = packed_ && PackCacheBundles(true, bundles);
    manager_->troopsRootPrefabPath = kScoutRoot;
    manager_->scoutID = kScoutSoldier;
    march_events_test::RecordMarchEvents(events_);
    Run(R"(
      NONE = {}
      function scoutTable(id, changes)
        local t = {info = {id = id, status = 4, pid = "p2", x = 6000, y = 9000},
                   relation = 2, speed = 100, direction = 0}
        for key, value in pairs(changes or {}) do
          if value == NONE then t[key] = nil else t[key] = value end
        end
        return t
      end
      function send(id, changes) TroopsMgr.CreateScout(scoutTable(id, changes), march) end
    )");
  }
  ~ScoutFixture() override {
    orvessa::GameEventMgr::Clear();
    orvessa::SightManager::ResetStatics();
  }

  // Sends the scout from a script; the registered scout (none when the call made none).
  std::shared_ptr<orvessa::ScoutItem> Send(int64_t id, const std::string& changes = "{}") {
    Run("send(" + std::to_string(id) + ", " + changes + ")");
    return manager_->GetScout(id);
  }

  // Sends the scout and steps frames until it is ready; the scout, or none (and a failure).
  std::shared_ptr<orvessa::ScoutItem> SendReady(int64_t id, const std::string& changes = "{}") {
    std::shared_ptr<orvessa::ScoutItem> scout = Send(id, changes);
    EXPECT_NE(scout, nullptr) << id;
    if (!scout) return nullptr;
    for (int frame = 0; frame < 60 && !scout->ReadyState(); ++frame) Step();
    EXPECT_TRUE(scout->ReadyState()) << id;
    return scout;
  }

  // The world scene's zoom-level manager over a rig (the sight distance is the camera
  // distance), brought to `level` (0 to 3) with the built-in zoom table; the march manager
  // hears the change as the last listener.
  void ZoomTo(int level) {
    camera_test::BringSightToLevel(level, [this](int frames) { StepFrames(frames); });
    ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
  }

  // The scout's child object of that name, or none.
  static engine::SceneObject* Child(const orvessa::ScoutItem& scout, const std::string& name) {
    engine::Transform* root = scout.ItemTran();
    if (!root) return nullptr;
    engine::Transform* found = root->Find(name);
    return found ? found->GetSceneObject() : nullptr;
  }

  std::vector<std::string> events_;
};

}  // namespace scouts_test
