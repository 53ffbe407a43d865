// The creature base together with its drawn units, its far-zoom symbol records, the march
// manager's player id, the route lines and the server clock: what a creature shows and plays.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formations/PathfindingMgrAccess.h"
#include "marches/MapBiologyIntegrationTestFixture.h"
#include "marches/Tilod2item.h"

namespace map_biology_integration_test {
namespace {

using orvessa::PathfindingMgrAccess;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MapBiologyIntegrationLooksTest = MapBiologyIntegrationFixture;

// A status change reaches every drawn unit as the animation kind of the status, also when a
// script changes it; a creature whose look is not loaded yet leaves its units alone.
TEST_F(MapBiologyIntegrationLooksTest, AStatusChangeReachesEveryDrawnUnit) {
  auto creature = MakeReady(7, UnitType::Troop, 3);
  struct Case {
    int32_t status;
    EnumTexSheetAnimType anim;
  };
  for (const Case& c : std::vector<Case>{{1025, EnumTexSheetAnimType::Attack},
                                         {4, EnumTexSheetAnimType::Walk},
                                         {5122, EnumTexSheetAnimType::Idle},
                                         {8, EnumTexSheetAnimType::Walk},
                                         {25604, EnumTexSheetAnimType::Attack},
                                         {1, EnumTexSheetAnimType::Idle}}) {
    creature->ChangedStatus(c.status, false);
    EXPECT_THAT(UnitAnims(*creature), ElementsAre(c.anim, c.anim, c.anim)) << "status " << c.status;
  }
  SetGlobal("creature", creature);
  Run("creature:ChangedStatus(1028, false)");
  EXPECT_THAT(UnitAnims(*creature), Each(EnumTexSheetAnimType::Attack));
  Run("creature = nil");

  auto loading = MakeReady(8, UnitType::Troop);
  loading->loadPrefabOver = false;
  loading->ChangedStatus(1025, false);
  EXPECT_THAT(UnitAnims(*loading), Each(EnumTexSheetAnimType::TypeNum));
}

// When the drawn units' turn ends, they play the animation of the creature's status at that
// moment again, whatever was played meanwhile; a dead creature's turn ends the pending one at
// once; the units of a creature that is gone play nothing more.
TEST_F(MapBiologyIntegrationLooksTest, TheEndOfATurnReplaysTheStatusAnimation) {
  auto creature = MakeReady(7, UnitType::Troop);
  creature->ChangedStatus(1025, false);
  creature->TurnTo(90.0f, true);
  creature->ForceSetAnim(EnumTexSheetAnimType::Idle);
  ASSERT_THAT(UnitAnims(*creature), Each(EnumTexSheetAnimType::Idle));
  creature->TurnToImmediate();  // the units' turns end
  EXPECT_THAT(UnitAnims(*creature), Each(EnumTexSheetAnimType::Attack));

  // The status changed while the units turned: the new one plays.
  creature->TurnTo(180.0f, true);
  creature->mapBiologyData->status = 4;
  creature->ForceSetAnim(EnumTexSheetAnimType::Idle);
  creature->TurnToImmediate();
  EXPECT_THAT(UnitAnims(*creature), Each(EnumTexSheetAnimType::Walk));

  // Turned while dead: the pending turn ends at once and plays the walk of status 8.
  creature->TurnTo(270.0f, true);
  creature->ForceSetAnim(EnumTexSheetAnimType::Idle);
  creature->mapBiologyData->status = 8;
  creature->TurnTo(45.0f, true);
  EXPECT_THAT(UnitAnims(*creature), Each(EnumTexSheetAnimType::Walk));
  EXPECT_FLOAT_EQ(creature->mapBiologyData->wantDirection, 0.0f);

  creature->mapBiologyData->status = 1025;
  creature->TurnTo(135.0f, true);
  creature->ForceSetAnim(EnumTexSheetAnimType::Idle);
  const engine::Ref<orvessa::TroopsUnit> unit = creature->GetTroopsUnits().front();
  creature.reset();
  unit->TurnToImmediate(0.0f);
  EXPECT_EQ(unit->currTexSheetAnim, EnumTexSheetAnimType::Idle);
}

// Far out (level 3 and above, or a negative level) another player's creature disappears: its
// symbol object hides and its route line goes; the local player's creature (the march manager's
// player id in its data) gets its symbol record, made by the symbol manager, and shows the
// symbol object at its position; back near the ground the full look returns and the symbol
// hides.
TEST_F(MapBiologyIntegrationLooksTest, FarOutOnlyTheLocalPlayersCreaturesKeepTheirSymbols) {
  auto foreign = MakeReady(7, UnitType::Troop);
  foreign->mapBiologyData->pid = "p2";
  foreign->CheckUpdatePrefabByLod(2);
  ASSERT_NE(foreign->Tilod2item(), nullptr);
  engine::SceneObject* foreignSymbol = Make("Symbol7");
  foreign->Tilod2item()->SetLod2Obj(foreignSymbol);
  lines_->NewPathByTroops(7, {WorldAt(10, 10), WorldAt(400, 10)}, UnitType::Troop);

  auto own = MakeReady(8, UnitType::Troop);
  own->ItemTran()->SetPosition(WorldAt(500, 700));
  lines_->NewPathByTroops(8, {WorldAt(10, 10), WorldAt(400, 10)}, UnitType::Troop);
  TakeCalls();

  foreign->CheckUpdatePrefabByLod(3);
  own->CheckUpdatePrefabByLod(3);
  EXPECT_FALSE(foreignSymbol->ActiveSelf());
  EXPECT_FALSE(lines_->IsExistPath(7));
  EXPECT_TRUE(lines_->IsExistPath(8)) << "the own symbol walks on along its line";
  ASSERT_NE(own->Tilod2item(), nullptr) << "created for the own creature";
  const std::shared_ptr<orvessa::Tilod2item> ownRecord = own->Tilod2item();
  EXPECT_EQ(symbols_->Get(8), nullptr) << "listed only once its symbol object arrives";
  EXPECT_FALSE(own->ItemObj()->ActiveSelf());
  EXPECT_FALSE(foreign->ItemObj()->ActiveSelf());
  EXPECT_EQ(own->PrefabState, 1);
  EXPECT_EQ(foreign->PrefabState, 1);
  EXPECT_THAT(TakeCalls(), ElementsAre("OndHide 7", "OndHide 8"));

  // The symbol objects come later; the own one shows at the creature's position at level -1.
  engine::SceneObject* ownSymbol = Make("Symbol8");
  ownSymbol->SetActive(false);
  own->Tilod2item()->SetLod2Obj(ownSymbol);
  foreignSymbol->SetActive(true);
  foreign->CheckUpdatePrefabByLod(-1);
  own->CheckUpdatePrefabByLod(-1);
  EXPECT_FALSE(foreignSymbol->ActiveSelf());
  EXPECT_TRUE(ownSymbol->ActiveSelf());
  EXPECT_TRUE(ownSymbol->GetTransform()->Position() == WorldAt(500, 700));
  EXPECT_TRUE(own->ReadyState());
  EXPECT_EQ(own->Tilod2item(), ownRecord) << "no second record for a creature";

  own->CheckUpdatePrefabByLod(1);
  EXPECT_FALSE(ownSymbol->ActiveSelf());
  EXPECT_TRUE(own->ItemObj()->ActiveSelf());
  EXPECT_EQ(own->PrefabState, 0);
}

// At level 2 a creature without a symbol record asks the symbol manager for one: the record
// carries the creature's id, speed, kind and path and is stored on the creature; a walking
// creature first takes its remaining points from the server clock. Going back and forth makes
// no second record, and tearing the creature down takes its record off the manager.
TEST_F(MapBiologyIntegrationLooksTest, LevelTwoMakesTheSymbolRecordOnce) {
  auto cart = MakeReady(9, UnitType::Transport);
  GiveTimedPath(*cart, {{1000, 1000}, {1300, 1000}, {1300, 1300}}, 100.0f, 1000);
  cart->pathPoints = WorldPath({{1000, 1000}, {1300, 1000}, {1300, 1300}});

  cart->CheckUpdatePrefabByLod(2);
  const std::shared_ptr<orvessa::Tilod2item> record = cart->Tilod2item();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->troopsID, 9);
  EXPECT_FLOAT_EQ(record->speed, 100.0f);
  EXPECT_EQ(record->unitType, UnitType::Transport);
  EXPECT_EQ(record->pathPoints, cart->pathPoints);
  EXPECT_EQ(cart->GetCorrectionPoints(), WorldPath({{1100, 1000}, {1300, 1000}, {1300, 1300}}));
  EXPECT_EQ(cart->PrefabState, 1);

  cart->CheckUpdatePrefabByLod(1);
  cart->CheckUpdatePrefabByLod(2);
  EXPECT_TRUE(symbols_->tilod2Items.empty()) << "no symbol object arrives here";
  EXPECT_EQ(cart->Tilod2item(), record);

  // A creature that stands gets its record without a path from the clock.
  auto guard = MakeReady(10, UnitType::Troop);
  GiveTimedPath(*guard, {{1000, 1000}, {1300, 1000}}, 100.0f, 1000);
  guard->mapBiologyData->status = 1025;
  guard->CheckUpdatePrefabByLod(2);
  EXPECT_NE(guard->Tilod2item(), nullptr);
  EXPECT_THAT(guard->GetCorrectionPoints(), IsEmpty());

  cart->ShiftDestroy();
  EXPECT_EQ(symbols_->Get(9), nullptr);
  EXPECT_EQ(cart->Tilod2item(), nullptr);
  EXPECT_NE(guard->Tilod2item(), nullptr);
}

// A walking cart that leaves the sight loses its route line; while it is away the server clock
// moves on. Coming back into sight near the ground it is put where the clock says, its route
// line is drawn again from there and shown, the scripts hear of both changes, and it walks on
// from there.
TEST_F(MapBiologyIntegrationLooksTest, ComingBackIntoSightRestartsTheWalkFromTheServerClock) {
  ZoomTo(1);
  auto cart = MakeReady(5, UnitType::Transport);
  GiveTimedPath(*cart, {{1000, 1000}, {1300, 1000}, {1300, 1300}}, 100.0f, 1000);
  cart->Move(WorldPath({{1000, 1000}, {1300, 1000}, {1300, 1300}}), {});
  ASSERT_TRUE(lines_->IsExistPath(5));
  Frames(25);
  TakeCalls();
  TakeEvents();

  cart->ChangeInSight(false);
  EXPECT_FALSE(lines_->IsExistPath(5));
  EXPECT_FALSE(cart->ItemObj()->ActiveSelf());
  EXPECT_THAT(TakeEvents(), ElementsAre("CSToLua.MapTroops.Active 5 false"));

  orvessa::KEGUITools::SetServerTime(kNow + 2500);  // 3.5 s after the start: 350 units walked
  cart->ChangeInSight(true);
  EXPECT_EQ(cart->X(), 1300);
  EXPECT_EQ(cart->Z(), 1050);
  EXPECT_TRUE(cart->ItemTran()->Position() == WorldAt(1300, 1050));
  EXPECT_TRUE(cart->ItemObj()->ActiveSelf());
  const std::vector<engine::Vector3> rest = WorldPath({{1300, 1050}, {1300, 1300}});
  EXPECT_EQ(cart->pathPoints, rest);
  ASSERT_TRUE(lines_->IsExistPath(5));
  EXPECT_EQ(*PathfindingMgrAccess::Points(*lines_, 5), rest);
  EXPECT_TRUE(PathfindingMgrAccess::Active(*lines_, 5));
  EXPECT_THAT(TakeCalls(), ElementsAre("OnView 5"));
  EXPECT_THAT(TakeEvents(), ElementsAre("CSToLua.MapTroops.Active 5 true"));

  Frames(50);  // 1 s at speed 100
  EXPECT_NEAR(cart->X(), 1300, 1);
  EXPECT_NEAR(cart->Z(), 1150, 3);
}

}  // namespace
}  // namespace map_biology_integration_test
