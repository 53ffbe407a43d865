// The creature base's looks: readiness, the look by zoom level, and showing and hiding by sight.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "marches/MapBiologyBaseFixture.h"
#include "marches/Tilod2item.h"

namespace map_biology_test {
namespace {

using orvessa::UnitType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MapBiologyLooksTest : public MapBiologyBaseFixture {
 protected:
  // Gives the creature a symbol record showing a fresh object.
  engine::SceneObject* GiveSymbol(TestCreature& creature) {
    auto record = std::make_shared<orvessa::Tilod2item>();
    engine::SceneObject* symbol = engine::SceneObject::Create("Symbol");
    record->SetLod2Obj(symbol);
    creature.tilod2item = record;
    return symbol;
  }
  // The route-line manager of the scene, holding a line for the creature of the id.
  orvessa::PathfindingMgr& RouteLineFor(int64_t id) {
    if (!orvessa::PathfindingMgr::Instance()) {
      orvessa_testing::MakeRouteLines("Paths");
    }
    orvessa::PathfindingMgr& lines = *orvessa::PathfindingMgr::Instance();
    lines.NewPathByTroops(id, {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}, UnitType::Troop);
    return lines;
  }
};

// Which look exists decides readiness: the loaded full look in state 0, the symbol with its
// object in state 1, never in any other state; both need the data record.
TEST_F(MapBiologyLooksTest, ReadyStateFollowsTheCurrentLook) {
  struct Case {
    const char* name;
    int32_t prefabState;
    bool look;
    bool loaded;
    bool symbol;
    bool data;
    bool ready;
  };
  for (const Case& c : std::vector<Case>{
           {"full look loaded", 0, true, true, false, true, true},
           {"full look not marked loaded", 0, true, false, false, true, false},
           {"full look without data", 0, true, true, false, false, false},
           {"no full look", 0, false, true, false, true, false},
           {"symbol with its object", 1, false, false, true, true, true},
           {"symbol without data", 1, false, false, true, false, false},
           {"no symbol", 1, true, true, false, true, false},
           {"another state", 2, true, true, true, true, false},
       }) {
    auto creature = MakeScripted(7, UnitType::Troop, c.look);
    creature->loadPrefabOver = c.loaded;
    if (c.symbol) GiveSymbol(*creature);
    if (!c.data) creature->SetMapBiologyData(nullptr);
    creature->PrefabState = c.prefabState;
    EXPECT_EQ(creature->ReadyState(), c.ready) << c.name;
  }
}

// GetObject names the current look's object; GetPosition takes it only when ready; a creature
// without objects stands at its stored position.
TEST_F(MapBiologyLooksTest, PositionQueriesFollowTheCurrentLook) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  creature->SetPos(engine::Vector3(5.0f, 0.0f, 6.0f));
  creature->ItemTran()->SetPosition({1.0f, 0.0f, 2.0f});
  engine::SceneObject* symbol = GiveSymbol(*creature);
  symbol->GetTransform()->SetPosition({3.0f, 0.0f, 4.0f});

  EXPECT_EQ(creature->GetObject(), creature->ItemObj());
  EXPECT_EQ(creature->GetPosition(), engine::Vector3(1.0f, 0.0f, 2.0f));
  creature->PrefabState = 1;
  EXPECT_EQ(creature->GetObject(), symbol);
  EXPECT_EQ(creature->GetPosition(), engine::Vector3(3.0f, 0.0f, 4.0f));
  EXPECT_EQ(creature->GetCurrPosition(), engine::Vector3(1.0f, 0.0f, 2.0f)) << "the full look";
  creature->PrefabState = 2;
  EXPECT_EQ(creature->GetObject(), nullptr);
  EXPECT_EQ(creature->GetPosition(), creature->WorldPosition());

  auto bare = MakeScripted(8, UnitType::Troop, false);
  bare->SetPos(engine::Vector3(5.0f, 0.0f, 6.0f));
  EXPECT_EQ(bare->GetObject(), nullptr);
  EXPECT_EQ(bare->GetPosition(), bare->WorldPosition());
  EXPECT_EQ(bare->GetCurrPosition(), bare->WorldPosition());
}

// Zoom levels 0 and 1 show the full look; 2 hides it for the symbol ("OndHide"); 3 and above,
// and a negative level, hide it the same way. A creature never shows both.
TEST_F(MapBiologyLooksTest, DoSwitchLodChoosesTheLookByLevel) {
  struct Case {
    int32_t level;
    bool fullLook;
    const char* call;
  };
  for (const Case& c : std::vector<Case>{{0, true, "OnView 7"},
                                         {1, true, "OnView 7"},
                                         {2, false, "OndHide 7"},
                                         {3, false, "OndHide 7"},
                                         {6, false, "OndHide 7"},
                                         {-1, false, "OndHide 7"}}) {
    auto creature = MakeScripted(7, UnitType::Troop, true);
    creature->ItemObj()->SetActive(!c.fullLook);
    creature->DoSwitchLod(c.level);
    EXPECT_EQ(creature->ItemObj()->ActiveSelf(), c.fullLook) << "level " << c.level;
    EXPECT_EQ(creature->PrefabState, c.fullLook ? 0 : 1) << "level " << c.level;
    EXPECT_THAT(TakeCalls(), ElementsAre(c.call)) << "level " << c.level;
  }
}

// Far out, a creature of another player keeps no symbol and the own player's creature keeps its
// own; without a data record nothing but the full look's hiding happens.
TEST_F(MapBiologyLooksTest, DoLod3TellsOwnAndForeignCreaturesApart) {
  auto foreign = MakeScripted(7, UnitType::Troop, true);
  foreign->mapBiologyData->pid = "someone else";
  GiveSymbol(*foreign);
  orvessa::PathfindingMgr& lines = RouteLineFor(7);
  foreign->DoLod3();
  EXPECT_FALSE(lines.IsExistPath(7)) << "another player's route line goes";
  EXPECT_EQ(foreign->PrefabState, 1);
  EXPECT_FALSE(foreign->ItemObj()->ActiveSelf());
  EXPECT_NE(foreign->Tilod2item(), nullptr) << "the record stays; only its object hides";

  auto bare = MakeScripted(8, UnitType::Troop, true);
  bare->SetMapBiologyData(nullptr);
  bare->DoLod3();
  EXPECT_EQ(bare->PrefabState, 1);
  EXPECT_FALSE(bare->ItemObj()->ActiveSelf());
  EXPECT_THAT(TakeCalls(), ElementsAre("OndHide 7", "OndHide 8"));
}

// A level already applied is not applied again: not even the element's template check runs.
TEST_F(MapBiologyLooksTest, CheckUpdatePrefabByLodSkipsTheLevelAlreadyApplied) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  creature->CheckUpdatePrefabByLod(2);
  EXPECT_EQ(creature->lod, 2);
  EXPECT_EQ(creature->PrefabState, 1);
  EXPECT_THAT(TakeCalls(), ElementsAre("OndHide 7"));

  creature->SetIsNeedUpate(false);
  creature->ItemObj()->SetActive(true);
  creature->PrefabState = 0;
  creature->CheckUpdatePrefabByLod(2);
  EXPECT_FALSE(creature->IsNeedUpate()) << "no template check";
  EXPECT_TRUE(creature->ItemObj()->ActiveSelf());
  EXPECT_EQ(creature->PrefabState, 0);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  creature->CheckUpdatePrefabByLod(1);
  EXPECT_EQ(creature->lod, 1);
  EXPECT_TRUE(creature->ItemObj()->ActiveSelf());
  EXPECT_THAT(TakeCalls(), ElementsAre("OnView 7"));
}

// Created while the zoom level is 2: arena, dungeon and guide creatures keep their full look,
// every other kind takes the symbol.
TEST_F(MapBiologyLooksTest, CheckLodOnCreatedSkipsTheSceneMarches) {
  ZoomTo(2);
  struct Case {
    UnitType kind;
    bool fullLook;
  };
  for (const Case& c : std::vector<Case>{{UnitType::Troop, false},
                                         {UnitType::Monster, false},
                                         {UnitType::Transport, false},
                                         {UnitType::Scout, false},
                                         {UnitType::Arena, true},
                                         {UnitType::Dungeon, true},
                                         {UnitType::Guide, true}}) {
    auto creature = MakeScripted(7, c.kind, true);
    creature->CheckLodOnCreated();
    const char* kind = orvessa::UnitTypeName(c.kind);
    EXPECT_EQ(creature->ItemObj()->ActiveSelf(), c.fullLook) << kind;
    EXPECT_EQ(creature->PrefabState, c.fullLook ? 0 : 1) << kind;
    EXPECT_EQ(TakeCalls().empty(), c.fullLook) << kind;
  }
}

// View, Hide and LodHide act on the full look only when there is one; only View and LodHide
// tell the script.
TEST_F(MapBiologyLooksTest, ViewHideAndLodHideActOnTheFullLook) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  orvessa::PathfindingMgr& lines = RouteLineFor(7);
  creature->Hide();
  EXPECT_FALSE(creature->ItemObj()->ActiveSelf());
  EXPECT_FALSE(lines.IsExistPath(7)) << "the route line goes with the hidden look";
  EXPECT_THAT(TakeCalls(), IsEmpty());
  creature->View(false);
  EXPECT_TRUE(creature->ItemObj()->ActiveSelf());
  RouteLineFor(7);
  const bool lineBefore = lines.IsExistPath(7);
  creature->LodHide();
  EXPECT_FALSE(creature->ItemObj()->ActiveSelf());
  EXPECT_EQ(lines.IsExistPath(7), lineBefore) << "the symbol walks on along the line";
  EXPECT_THAT(TakeCalls(), ElementsAre("OnView 7", "OndHide 7"));

  auto bare = MakeScripted(8, UnitType::Troop, false);
  bare->View(true);
  bare->LodHide();
  bare->Hide();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// Coming into sight near the ground shows the full look; at level 2 it is hidden (its route
// line removed) instead, yet the sight change is still reported to the scripts.
TEST_F(MapBiologyLooksTest, ChangeInSightShowsOrHidesByZoomLevel) {
  struct Case {
    int level;
    bool inSight;
    bool fullLook;
    std::vector<std::string> calls;
    const char* event;
  };
  for (const Case& c : std::vector<Case>{
           {1, true, true, {"OnView 7"}, "CSToLua.MapTroops.Active 7 true"},
           {2, true, false, {}, "CSToLua.MapTroops.Active 7 true"},
           {0, false, false, {}, "CSToLua.MapTroops.Active 7 false"},
       }) {
    ZoomTo(c.level);
    auto creature = MakeScripted(7, UnitType::Troop, true);
    creature->ChangeInSight(!c.inSight);  // from the other side first
    TakeCalls();
    TakeEvents();
    creature->ItemObj()->SetActive(!c.fullLook);
    orvessa::PathfindingMgr& lines = RouteLineFor(7);
    creature->ChangeInSight(c.inSight);
    EXPECT_EQ(creature->InSightFlag(), c.inSight) << "level " << c.level;
    if (!c.fullLook) {
      EXPECT_FALSE(lines.IsExistPath(7)) << "level " << c.level;
    }
    EXPECT_EQ(creature->ItemObj()->ActiveSelf(), c.fullLook) << "level " << c.level;
    EXPECT_EQ(TakeCalls(), c.calls) << "level " << c.level;
    EXPECT_THAT(TakeEvents(), ElementsAre(c.event)) << "level " << c.level;

    creature->ChangeInSight(c.inSight);
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "no change, no report";
  }
}

// A creature whose look is not ready only records its sight; without a full look at all it
// does not even record it.
TEST_F(MapBiologyLooksTest, ChangeInSightBeforeTheLookIsReady) {
  auto loading = MakeScripted(7, UnitType::Troop, true);
  loading->loadPrefabOver = false;
  loading->ChangeInSight(false);
  EXPECT_FALSE(loading->InSightFlag());
  EXPECT_TRUE(loading->ItemObj()->ActiveSelf());
  EXPECT_FALSE(loading->IsInSight()) << "the streamed object's reading follows";

  auto bare = MakeScripted(8, UnitType::Troop, false);
  bare->ChangeInSight(false);
  EXPECT_TRUE(bare->InSightFlag());

  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace map_biology_test
