#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BattleMarchScene.h"
#include "TroopsIntegrationFixture.h"
#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "marches/MapBiologyMgr.h"
#include "marches/ScoutItem.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MarkSceneSupport.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/CacheBundleEntries.h"

namespace creature_integration_test {

// The map creatures of every kind in one scene, as a game has them: TroopsIntegrationFixture's
// march manager of player "p1" (root template battleroot, the recording script table `march`,
// `marchTable`/`create`, internal events 19 and 20 in `events_`, script events in `emitted`,
// the route-line manager and the camera looking straight down on x and z from -10 to 10), and
// beside it:
//   the far-zoom symbol manager with its root "SymbolRoot" and the packed symbol template
//   (a flag child 0 with a sprite renderer, a head part child 1 with frame and portrait);
//   the cart root "Prefabs/troop/ScoutTransport.prefab" (a mover and a box collider; child 0
//   "Effects" with "Trail", "Smoke" and "Dust", so the cart trails a move effect) and the scout
//   soldier kScoutSoldier drawn with the manager's common unit template; a scout uses the
//   manager's root template;
//   the unit template kAnimatedUnitTemplate, the common unit with a sprite-sheet animator, which
//   a test may map soldiers to;
//   the arena manager on "Arena" and the dungeon manager on "Dungeon", the map mark manager;
//   the zoom-level manager (brought to a level by ZoomTo; the march manager hears its changes);
//   script helpers: `scoutTable(id, changes)` (a foreign scout at map coordinate (0, 0) in
//   status 4, relation 2, walking "path"."postions" toward +x) and `sendScout(id, changes)`;
//   `battleTable(id, idx, status)` (marchTable with the slot, the arena status code and unit
//   type 4), `addArena(id, idx, status)` and `addDungeon(id, idx, status)` (the managers'
//   marches, their load-over callback noting "loaded <id> <flag>" in `calls`).
class CreatureIntegrationFixture : public troops_integration_test::TroopsIntegrationFixture {
 protected:
  static constexpr const char* kSymbolTemplate = "prefabs/mapflag/symtroop.prefab";
  static constexpr const char* kCartTemplate = "prefabs/troop/scouttransport.prefab";
  static constexpr const char* kAnimatedUnitTemplate = "prefabs/troop/animatedunit.prefab";
  static constexpr int32_t kScoutSoldier = 500;

  CreatureIntegrationFixture() {
    battle_march_test::ResetBattleSceneFlags();
    WriteFile(CacheSource() / kSymbolTemplate,
              R"({"format": 1, "root": {"name": "SymTroop", "active": false,
                "components": [{"type": "BoxCollider"}, {"type": "AnimS_FadeSimple"}],
                "children": [
                  {"name": "Flag", "components": [{"type": "SpriteRenderer"}]},
                  {"name": "Head", "children": [{"name": "Bg"},
                    {"name": "Frame", "components": [{"type": "SpriteRenderer"}]},
                    {"name": "Portrait", "components": [{"type": "SpriteRenderer"}]}]}]}})");
    WriteFile(CacheSource() / kCartTemplate,
              R"({"format": 1, "root": {"name": "CartRoot",
                "components": [{"type": "MapBiologyOperation"}, {"type": "BoxCollider"}],
                "children": [{"name": "Effects", "children": [{"name": "Trail"},
                  {"name": "Smoke"}, {"name": "Dust"}]}, {"name": "Body"}]}})");
    WriteFile(CacheSource() / kAnimatedUnitTemplate,
              R"({"format": 1, "root": {"name": "AnimatedUnit",
                "components": [{"type": "TexSheetAnimBehaviour"}],
                "children": [{"name": "Sprite", "components": [{"type": "ColorReplaceHelper", "fields": {"colorFieldName": "_Color"}}]}]}})");
    cache_test::BundleEntries bundles;
    for (const char* asset : {kBattleRoot, kRootTemplate, kFiveChildTemplate, kTwoChildTemplate,
                              "prefabs/troop/roottransport.prefab", "prefabs/troop/unit.prefab",
                              kSymbolTemplate, kCartTemplate, kAnimatedUnitTemplate}) {
      bundles.Own(asset);
    }
    packed_ = packed_ && PackCacheBundles(true, bundles.Text());
    manager_->scoutID = kScoutSoldier;

    symbols_ = engine::SceneObject::Create("Symbols")->AddComponent<orvessa::TroopsItemLod2>();
    symbolRoot_ = engine::SceneObject::Create("SymbolRoot")->GetTransform();
    symbols_->troopsItemLod2Root = engine::Ref<engine::Transform>(symbolRoot_);
    symbols_->troopsItemLod2Path = kSymbolTemplate;
    symbols_->Init();
    const battle_march_test::BattleManagers managers = battle_march_test::MakeBattleManagers();
    arena_ = managers.arena;
    dungeon_ = managers.dungeon;
    marks_ = mark_scene_test::MakeMarkManager();

    Run("now = " + std::to_string(troops_item_assets_test::kNow));
    Run(R"(
      function scoutTable(id, changes)
        local t = {info = {id = id, status = 4, pid = "p2", x = 0, y = 0}, relation = 2,
                   speed = 100, direction = 90, startTime = now,
                   path = {postions = {{x = 0, y = 0}, {x = 6000, y = 0}}}}
        for key, value in pairs(changes or {}) do
          if value == NONE then t[key] = nil else t[key] = value end
        end
        return t
      end
      function sendScout(id, changes) TroopsMgr.CreateScout(scoutTable(id, changes), march) end
    )");
    Run(battle_march_test::BattleMarchFunctionsChunk(8));
  }
  ~CreatureIntegrationFixture() override {
    battle_march_test::ResetBattleSceneFlags();
    orvessa::SightManager::ResetStatics();
  }

  // The world scene's zoom-level manager brought to `level` (0 to 4) with the built-in zoom
  // table; the march manager hears the change. The sight distance is the pivot mover's
  // distance scaled by the main camera's field of view.
  void ZoomTo(int level) {
    static constexpr float kSightDistances[] = {40.0f, 100.0f, 200.0f, 600.0f, 1200.0f};
    if (!orvessa::SightManager::Instance()) {
      camera_test::MakeSightWorld(false);
      StepFrames(2);
    }
    const float fov = orvessa::CameraManager::GetMainCamera()->FieldOfView();
    camera_test::SetMoverDistance(kSightDistances[level] * orvessa::SightManager::DFRate / fov);
    orvessa::SightManager::Instance()->UpdateDistance(engine::Vector3());
    ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
  }

  // Steps frames until `done` holds (at most `limit`); whether it held.
  bool StepUntil(const std::function<bool()>& done, int limit = 120) {
    for (int frame = 0; frame < limit && !done(); ++frame) Step();
    return done();
  }

  // Sends the scout from a script and steps frames until it is ready; none (and a failure)
  // when it never gets ready.
  std::shared_ptr<orvessa::ScoutItem> SendScoutReady(int64_t id,
                                                     const std::string& changes = "{}") {
    Run("sendScout(" + std::to_string(id) + ", " + changes + ")");
    std::shared_ptr<orvessa::ScoutItem> scout = manager_->GetScout(id);
    EXPECT_NE(scout, nullptr) << id;
    if (!scout) return nullptr;
    EXPECT_TRUE(StepUntil([&] { return scout->ReadyState(); })) << id;
    return scout;
  }

  // The listed symbol object of the id, or none.
  static engine::SceneObject* SymbolOf(int64_t id) {
    return orvessa::TroopsItemLod2::GetTroopsItemLod2Obj(id);
  }
  // The symbol objects under the root that are shown.
  int ShownSymbols() const {
    int shown = 0;
    for (int i = 0; i < symbolRoot_->ChildCount(); ++i) {
      if (symbolRoot_->GetChild(i)->GetSceneObject()->ActiveSelf()) ++shown;
    }
    return shown;
  }
  static engine::Vector3 WorldAt(float x, float y) {
    return orvessa::TroopsMgr::GetWorldPositionByGridPosition({x, y});
  }

  orvessa::TroopsItemLod2* symbols_ = nullptr;
  engine::Transform* symbolRoot_ = nullptr;
  orvessa::ArenaMgr* arena_ = nullptr;
  orvessa::DungeonMgr* dungeon_ = nullptr;
  orvessa::MapMarkMgr* marks_ = nullptr;
};

}  // namespace creature_integration_test
