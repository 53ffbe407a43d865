#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/KEGUITools.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "marches/CreatureLookupFixture.h"
#include "marches/IUnitMovingHandler.h"
#include "marches/MapBiologyBaseFixture.h"
#include "marches/MapBiologyOperation.h"
#include "marches/MapBiologyPathsFixture.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/time/Time.h"
#include "world/World.h"

namespace map_biology_integration_test {

using map_biology_paths_test::WorldAt;
using map_biology_paths_test::WorldPath;
using map_biology_test::TestCreature;
using orvessa::EnumTexSheetAnimType;
using orvessa::UnitType;

// The server clock of the tests; start times are given relative to it.
constexpr int64_t kNow = 1'700'000'000'000;

// The map coordinates of a world point, as a pair for readable comparisons.
inline std::pair<int32_t, int32_t> CoordsOf(const engine::Vector3& point) {
  const orvessa::MapCoord coord = orvessa::World::Pos2Coord(point);
  return {coord.x, coord.y};
}

// A moving listener that writes down every step it is told of.
class StepListener : public orvessa::IUnitMovingHandler {
 public:
  void Init(RemoveAction) override {}
  void OnAgentMoving(const engine::Vector3& worldPos) override { steps.push_back(worldPos); }
  void OnRelease() override {}

  std::vector<engine::Vector3> steps;
};

// The scene the creature parts meet in: the march manager of player "p1", the far-zoom symbol
// manager and the route-line manager, the server clock standing at kNow, the world registry
// emptied after each test, and frames stepped with the scaled and real times the test names.
// Creatures get the recording script table of the base fixture.
class MapBiologyIntegrationFixture : public map_biology_test::MapBiologyBaseFixture {
 protected:
  MapBiologyIntegrationFixture() {
    orvessa::TroopsMgr::ResetStatics();
    orvessa::KEGUITools::SetServerTime(kNow);
    engine::SceneObject* marches = Make("Marches");
    Make("Zero", marches);
    engine::SceneObject* unitRoot = Make("UnitRoot", marches);
    Make("unitObj", unitRoot);
    Make("TroopsObj", unitRoot);
    troops_ = marches->AddComponent<orvessa::TroopsMgr>();
    troops_->PID = "p1";
    symbols_ = Make("Symbols")->AddComponent<orvessa::TroopsItemLod2>();
    lines_ = orvessa_testing::MakeRouteLines("RouteLines");
  }
  ~MapBiologyIntegrationFixture() override {
    orvessa::TroopsMgr::ResetStatics();
    engine::Time::SetTimeScale(1.0f);
  }
  // The registry's creatures hold script tables: they go before the reference check, and so do
  // the objects whose movers hold the creatures' handlers.
  void TearDown() override {
    orvessa::World::ResetStatics();
    for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      engine::DestroyImmediate(object);
    }
    MapBiologyBaseFixture::TearDown();
  }

  // A ready creature of the id and kind (data speed 100, status 4, player "p1"), its mover
  // carrying the id as a loader sets it.
  std::shared_ptr<TestCreature> MakeReady(int64_t id, UnitType kind, int units = 2) {
    std::shared_ptr<TestCreature> creature = MakeScripted(id, kind, true, units);
    creature->mapBiologyData->pid = "p1";
    creature->mboScript->id = id;
    return creature;
  }
  // Files the creature in the world registry under its id, as the monster creation does.
  static void Register(const std::shared_ptr<TestCreature>& creature) {
    orvessa::WorldAccess::PutElement(creature->Id(), creature);
  }
  // Gives the creature a server path at `speed`, started `elapsedMs` before the server clock.
  static void GiveTimedPath(TestCreature& creature, std::vector<engine::Vector2> path, float speed,
                            int64_t elapsedMs) {
    creature.mapBiologyData->luaPath =
        std::make_shared<orvessa::MapBiologyData::Path>(std::move(path));
    creature.mapBiologyData->speed = speed;
    creature.mapBiologyData->startTime = kNow - elapsedMs;
  }

  // The animation kind each drawn unit last played.
  static std::vector<EnumTexSheetAnimType> UnitAnims(const TestCreature& creature) {
    std::vector<EnumTexSheetAnimType> anims;
    for (const engine::Ref<orvessa::TroopsUnit>& unit : creature.GetTroopsUnits()) {
      anims.push_back(unit->currTexSheetAnim);
    }
    return anims;
  }

  // One frame whose scaled delta is `scaled` (0: a paused game) and whose real time moves by
  // `real`.
  void Frame(double scaled = kFrameDelta, double real = kFrameDelta) {
    engine::Time::SetTimeScale(scaled > 0.0 ? 1.0f : 0.0f);
    engine::Time::SetFixedFrameDelta(static_cast<float>(scaled > 0.0 ? scaled : kFrameDelta));
    Clock().AdvanceMonotonic(real);
    Player().Step();
  }
  void Frames(int count, double scaled = kFrameDelta, double real = kFrameDelta) {
    for (int i = 0; i < count; ++i) Frame(scaled, real);
  }
  // Steps frames until `done` holds, at most `limit`; the frames it took (limit + 1 when it
  // never held).
  template <class Done>
  int FramesUntil(int limit, Done done) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (done()) return frame;
    }
    return limit + 1;
  }

  orvessa::TroopsMgr* troops_ = nullptr;
  orvessa::TroopsItemLod2* symbols_ = nullptr;
  orvessa::PathfindingMgr* lines_ = nullptr;
};

}  // namespace map_biology_integration_test
