// The arena scene as the scripts and the player use it: entering with an entry table, slots
// made from the scripts' table, the touch selection, the drop through a slot and the swap, the
// add buttons under the limit, the scripts' moves and statuses, and the lookups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleMgrTestAccess.h"
#include "BattleSceneFixture.h"
#include "TroopsIntegrationFixture.h"
#include "battle/ArenaMgr.h"
#include "battle/PlotItem.h"
#include "marches/ArenaTroopsItem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/gestures/FingerEvents.h"
#include "world/World.h"

namespace {

using orvessa::ArenaMgr;
using orvessa::PlotItem;

// The arena manager beside TroopsIntegrationFixture's march scene, with a slot template;
// every script event is recorded in `emitted`.
class ArenaSceneTest : public battle_scene_test::BattleSceneFixture<ArenaMgr> {
 protected:
  ArenaSceneTest() { ArenaMgr::B_LOADED = false; }
  ~ArenaSceneTest() override {
    ArenaMgr::B_LOADED = false;
    ArenaMgr::SetUpperLimit(0);
  }

  // Slots -1 at (0, 0, 0), -2 at (10, 0, 0), -3 at (16, 0, 0) and 1 at (0, 0, 3), in that order.
  void MakeSlots() {
    engine::SceneObject* slotTemplate = arena_->plotObj.Get();
    const std::vector<std::pair<int32_t, engine::Vector3>> slots = {
        {-1, {0, 0, 0}}, {-2, {10, 0, 0}}, {-3, {16, 0, 0}}, {1, {0, 0, 3}}};
    for (const auto& [idx, position] : slots) {
      orvessa::BattleMgrTestAccess::AddSlot(*arena_, slotTemplate, idx, position);
    }
  }

  std::shared_ptr<PlotItem> Slot(int32_t idx) const { return arena_->GetPlotItemByIdx(idx); }

  ArenaMgr* const arena_ = manager_;
};

TEST_F(ArenaSceneTest, EnteringReportsLoadedOnceAfterTheLastLoadCountingRefusedEntriesAtOnce) {
  struct Case {
    const char* entries;
    int marches;
  };
  const Case cases[] = {
      {"entry(11, -1), entry(12, -2), entry(13, 1)", 3},
      // A duplicate id (with its error line) and a render flag off create nothing.
      {"entry(21, -1), entry(21, -2), entry(22, 1, {renderState = false}), entry(23, 2)", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    ArenaMgr::ClearArena();
    TakeEmittedList();
    Run(std::string("ArenaMgr.EnterArena({") + c.entries + "})");
    EXPECT_TRUE(ArenaMgr::B_INARENA);
    const std::vector<std::shared_ptr<orvessa::ArenaTroopsItem>> children = arena_->Children();
    ASSERT_EQ(static_cast<int>(children.size()), c.marches);
    for (const auto& march : children) ASSERT_TRUE(StepUntilReady(*march));
    StepFrames(3);
    EXPECT_EQ(Emitted("EVT.Arena.SceneLoadedOver"),
              std::vector<std::string>{"EVT.Arena.SceneLoadedOver true"});
    EXPECT_TRUE(ArenaMgr::B_LOADED);
  }
  EXPECT_EQ(log_.CountContaining("~Error:Create same id arena troops!id = 21"), 1);
}

TEST_F(ArenaSceneTest, SlotsComeFromTheScriptsTableNamedScaledTurnedAndShowingTheirSide) {
  Run("ArenaMgr.LuaCreatePlots({[-1] = {x = 2, y = 3, size = 6}, [2] = {x = 4, y = 5}})");
  const std::shared_ptr<PlotItem> own = Slot(-1);
  const std::shared_ptr<PlotItem> opponent = Slot(2);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(own->plotObj->GetName(), "plot_-1");
  EXPECT_EQ(own->plotObjTran->LocalScale(), engine::Vector3(6, 6, 1));
  EXPECT_EQ(opponent->plotObjTran->LocalScale(), engine::Vector3(4, 4, 1));
  EXPECT_EQ(own->plotObjTran->LocalPosition(), orvessa::World::Coord2Pos(2, 3));
  EXPECT_TRUE(own->plotObj->ActiveSelf());
  const engine::Vector3 euler = own->plotObjTran->Rotation().EulerAngles();
  EXPECT_NEAR(euler.x, 270.0f, 0.01f);
  EXPECT_EQ(own->addObj->GetName(), "add_-1");
  EXPECT_TRUE(battle_slot_test::ChildShown(*own, "bgL"));
  EXPECT_FALSE(battle_slot_test::ChildShown(*own, "bgR"));
  EXPECT_TRUE(battle_slot_test::ChildShown(*opponent, "bgR"));

  Run("ArenaMgr.LuaClearPlots({})");
  EXPECT_TRUE(arena_->plots().empty());
}

TEST_F(ArenaSceneTest, ADropSwapsWithAHeldSlotMovesToAnEmptyOneAndIgnoresFarOrOwnDrops) {
  MakeSlots();
  const auto first = AddReady(31, -1);
  const auto second = AddReady(32, -2);
  ASSERT_TRUE(first && second);
  ArenaMgr::B_INARENA = true;
  struct Case {
    int64_t id;
    engine::Vector3 dropPoint;
    const char* event;  // "" for none
    int32_t slotAfter;
  };
  const Case cases[] = {
      // Onto the held slot -2: the other march takes the old slot.
      {31, {9, 0, 1}, "EVT.Arena.SwitchTroopsStance 31 -2 32 -1 nil", -2},
      // Onto the empty slot -3: -1 for the other id, the old slot is cleared.
      {32, {19, 0, 0}, "EVT.Arena.SwitchTroopsStance 32 -3 -1 -1 nil", -3},
      // 5 units or more from every own slot, or onto its own slot: back home, no event.
      {31, {10, 0, 5}, "", -2},
      {31, {10.5f, 0, 0}, "", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    TakeEmittedList();
    const auto march = arena_->GetTroops(c.id);
    const int32_t from = march->stanceIdx;
    FingerDown(march->ItemObj());
    arena_->UpdateSelectedPlotPosition(c.id, c.dropPoint, false);
    FingerUp();
    const std::vector<std::string> switched = Emitted("EVT.Arena.SwitchTroopsStance");
    if (std::string(c.event).empty()) {
      EXPECT_TRUE(switched.empty());
      EXPECT_EQ(march->ItemTran()->LocalPosition(), Slot(from)->plotObjTran->LocalPosition());
    } else {
      EXPECT_EQ(switched, std::vector<std::string>{c.event});
      EXPECT_EQ(march->ItemTran()->LocalPosition(),
                Slot(c.slotAfter)->plotObjTran->LocalPosition());
    }
    EXPECT_EQ(march->stanceIdx, c.slotAfter);
    EXPECT_EQ(Slot(c.slotAfter)->id, c.id);
  }
  // The swap put march 32 on -1; its move to -3 emptied -1.
  EXPECT_EQ(Slot(-1)->id, 0);
  EXPECT_EQ(second->stanceIdx, -3);
  EXPECT_EQ(second->ItemTran()->LocalPosition(), engine::Vector3(16, 0, 0));
}

TEST_F(ArenaSceneTest, TouchesSelectOnlyOwnMarchesAndAddButtonsAskForAMarch) {
  MakeSlots();
  const auto own = AddReady(41, -1);
  const auto opponent = AddReady(42, 1);
  ASSERT_TRUE(own && opponent);
  ArenaMgr::B_INARENA = true;
  TakeCalls();

  // An opponent march (slot 0 or above) is not selected: the drag step leaves it alone.
  const engine::Vector3 opponentAt = opponent->ItemTran()->LocalPosition();
  arena_->m_hit.point = engine::Vector3(7, 0, 7);
  FingerDown(opponent->ItemObj());
  arena_->OnDragStart(engine::Vector3(), nullptr);
  StepFrames(1);
  EXPECT_EQ(opponent->ItemTran()->LocalPosition(), opponentAt);
  FingerUp();
  EXPECT_EQ(Slot(1)->id, 42);

  // An own march follows the drag and, dropped far from every own slot, goes back to its own.
  FingerDown(own->ItemObj());
  arena_->OnDragStart(engine::Vector3(), nullptr);
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), "OnDrag 41");
  EXPECT_EQ(own->ItemTran()->LocalPosition(), engine::Vector3(7, 0, 7));
  EXPECT_EQ(battle_slot_test::MarkerColor(*Slot(-1)), engine::Color::Red());
  FingerUp();
  EXPECT_EQ(own->ItemTran()->LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(battle_slot_test::MarkerColor(*Slot(-1)), engine::Color::Green());

  FingerDown(own->ItemObj());
  EXPECT_TRUE(Slot(-1)->selectPlotTran->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Slot(-1)->Linked());
  // A touch on nothing hides every select marker.
  FingerDown(nullptr);
  EXPECT_FALSE(Slot(-1)->selectPlotTran->GetSceneObject()->ActiveSelf());

  TakeEmittedList();
  FingerDown(Slot(-3)->addObj.Get());
  EXPECT_EQ(Emitted("EVI.CsToLua.Arena.CreateAtkTroops"),
            std::vector<std::string>{"EVI.CsToLua.Arena.CreateAtkTroops -3"});
  // Outside the arena touches do nothing.
  ArenaMgr::B_INARENA = false;
  FingerDown(Slot(-3)->addObj.Get());
  EXPECT_TRUE(Emitted("EVI").empty());
}

TEST_F(ArenaSceneTest, AddButtonsShowOnEmptyOwnSlotsOnlyUnderTheLimit) {
  MakeSlots();
  ArenaMgr::SetUpperLimit(2);
  ASSERT_TRUE(AddReady(51, -1));
  EXPECT_TRUE(Slot(-3)->addObj->ActiveSelf());
  EXPECT_FALSE(Slot(-1)->addObj->ActiveSelf());
  ASSERT_TRUE(AddReady(52, -2));
  for (int32_t idx : {-1, -2, -3}) EXPECT_FALSE(Slot(idx)->addObj->ActiveSelf()) << idx;
  Run("ArenaMgr.DestroyArenaTroops(51)");
  EXPECT_EQ(arena_->GetTroops(51), nullptr);
  EXPECT_EQ(Slot(-1)->id, 0);
  EXPECT_TRUE(Slot(-1)->addObj->ActiveSelf());
  EXPECT_TRUE(Slot(-3)->addObj->ActiveSelf());
  EXPECT_FALSE(Slot(-2)->addObj->ActiveSelf());
}

TEST_F(ArenaSceneTest, ScriptMovesTurnOnlyWhenAskedAndStatusCodesMapOrRemove) {
  MakeSlots();
  const auto march = AddReady(61, -1);
  ASSERT_TRUE(march);
  Run("turned = {} function onTurn(direction) turned[#turned + 1] = direction end");
  const engine::Vector3 start = march->GetPosition();
  // Map coordinates are thousandths of a grid. To the current point: nothing at all.
  Run("ArenaMgr.UpdatePosition(-1, 0, 0, onTurn, true)");
  EXPECT_EQ(march->GetPosition(), start);
  EXPECT_EQ(Run("return #turned")[0].AsInteger(), 0);
  // Without the turn flag: no turn, no callback.
  Run("ArenaMgr.UpdatePosition(-1, 3000, 0, onTurn, false)");
  EXPECT_EQ(Run("return #turned")[0].AsInteger(), 0);
  // With it: the callback gets the heading, stored as the data's direction.
  Run("ArenaMgr.UpdatePosition(-1, 6000, 6000, onTurn, true)");
  ASSERT_EQ(Run("return #turned")[0].AsInteger(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(Run("return turned[1]")[0].AsNumber()),
                  march->troopsData()->direction);

  Run("ArenaMgr.UpdateSatus(-1, 0)");
  EXPECT_NE(arena_->GetTroops(61), nullptr);
  Run("ArenaMgr.UpdateSatus(-1, 8)");
  EXPECT_EQ(march->troopsData()->status, 1);
  Run("ArenaMgr.UpdateSatus(-1, 4)");
  EXPECT_EQ(arena_->GetTroops(61), nullptr);
  EXPECT_EQ(Slot(-1)->id, 0);
}

TEST_F(ArenaSceneTest, APathOfTwoPointsOrMoreTurnsTheMarchTowardItsSecondPoint) {
  MakeSlots();
  const auto march = AddReady(65, -2);
  ASSERT_TRUE(march);
  Run("turned = {} function onTurn(direction) turned[#turned + 1] = direction end");
  struct Case {
    const char* list;
    int turns;
  };
  const Case cases[] = {
      {"{}", 0},
      {"{{x = 1000, y = 0}}", 0},
      // East along x, then north along z.
      {"{{x = 0, y = 0}, {x = 5000, y = 0}}", 1},
      {"{{x = 0, y = 0}, {x = 0, y = 5000}, {x = 9000, y = 9000}}", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    Run(std::string("ArenaMgr.UpdatePathByIdx(-2, ") + c.list + ", onTurn)");
    EXPECT_EQ(Run("return #turned")[0].AsInteger(), c.turns);
  }
  const float east = static_cast<float>(Run("return turned[1]")[0].AsNumber());
  const float north = static_cast<float>(Run("return turned[2]")[0].AsNumber());
  EXPECT_NE(east, north);
  EXPECT_FLOAT_EQ(march->troopsData()->direction, north);
  EXPECT_EQ(march->pathPoints.size(), 3u);
  // An empty slot walks nothing.
  Run("ArenaMgr.UpdatePathByIdx(-3, {{x = 0, y = 0}, {x = 5000, y = 0}}, onTurn)");
  EXPECT_EQ(Run("return #turned")[0].AsInteger(), 2);
}

TEST_F(ArenaSceneTest, LookupsOnEmptySlotsAnswerNothing) {
  MakeSlots();
  EXPECT_EQ(Run("return ArenaMgr.GetTroopsDirectionByIdx(-2)")[0].AsNumber(), 0.0);
  EXPECT_TRUE(Run("local p = ArenaMgr.GetTroopsWorldPositionByIdx(-2) "
                  "return p.x == 0 and p.y == 0 and p.z == 0")[0]
                  .AsBool());
  EXPECT_TRUE(Run("return ArenaMgr.GetTroopsObjByIdx == nil or "
                  "ArenaMgr.Instance:GetTroopsObjByIdx(-2) == nil")[0]
                  .AsBool());
  EXPECT_EQ(arena_->GetPlotItemByID(0), nullptr);
  const std::vector<std::pair<int32_t, int32_t>> codes = {
      {1, 4}, {2, 1028}, {4, 8}, {8, 1}, {3, 4}};
  for (const auto& [code, status] : codes) {
    EXPECT_EQ(Run("return ArenaMgr.ArenaStatusToNormalStatus(" + std::to_string(code) + ")")[0]
                  .AsInteger(),
              status)
        << code;
  }
}

// ---- the slots themselves ----

TEST_F(ArenaSceneTest, TheDistanceCheckFindsTheNearestOwnSlotLaterOnTiesAndRedFromFiveUnits) {
  MakeSlots();
  const std::shared_ptr<PlotItem> dragged = Slot(-1);
  struct Case {
    engine::Vector3 point;
    int32_t nearest;
    engine::Color color;
  };
  const Case cases[] = {
      {{10, 0, 4.9f}, -2, engine::Color::Green()},
      {{10, 0, 5.0f}, -2, engine::Color::Red()},
      // -2 and -3 lie 3 units away each: the later slot of the list wins.
      {{13, 0, 0}, -3, engine::Color::Green()},
      // Slot 1 lies on the point but is the opponent's; the own slot -1 takes part.
      {{0, 0, 3}, -1, engine::Color::Green()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nearest);
    dragged->SetSelectPlotActive(true);
    dragged->UpdateSelectObjPosition(c.point);
    EXPECT_EQ(dragged->CloseToIdx(), c.nearest);
    EXPECT_EQ(battle_slot_test::MarkerColor(*dragged), c.color);
    EXPECT_EQ(battle_slot_test::MarkerPosition(*dragged), c.point);
  }
  // Unlinked, the check finds nothing new.
  dragged->SetSelectPlotActive(false);
  dragged->UpdateSelectObjPosition({10, 0, 1});
  EXPECT_EQ(dragged->CloseToIdx(), -1);
}

TEST_F(ArenaSceneTest, ARedDropOrOneWithoutALinkHandsBackTheOwnPositionAndSwitchesNothing) {
  MakeSlots();
  ASSERT_TRUE(AddReady(71, -1));
  const std::shared_ptr<PlotItem> slot = Slot(-1);
  std::vector<engine::Vector3> handed;
  const auto keep = [&handed](const engine::Vector3& point) { handed.push_back(point); };
  slot->SetSelectPlotActive(true);
  slot->UpdateSelectObjPosition({10, 0, 6});
  slot->EndDrag(keep);
  // Without a link (no marker shown) there is no nearest slot either.
  slot->EndDrag(keep);
  slot->EndDrag(nullptr);
  EXPECT_EQ(handed, (std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(battle_slot_test::MarkerPosition(*slot), engine::Vector3(0, 0, 0));
  EXPECT_FALSE(slot->Linked());
  EXPECT_EQ(slot->MinDistance(), 0.0f);
  EXPECT_EQ(arena_->GetTroops(71)->stanceIdx, -1);
  EXPECT_EQ(log_.CountContaining("SwitchTroopsStance"), 0);
}

TEST_F(ArenaSceneTest, SlotsShowTheirSideAndOnlyOwnSlotsHaveAddButtonsAndReadyEffects) {
  engine::SceneObject* slotTemplate = arena_->plotObj.Get();
  struct Case {
    int32_t idx;
    bool bgL, bgR, add;
  };
  const Case cases[] = {{-2, true, false, true}, {0, false, false, false}, {3, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idx);
    const auto slot = orvessa::BattleMgrTestAccess::AddSlot(*arena_, slotTemplate, c.idx, {});
    EXPECT_EQ(battle_slot_test::ChildShown(*slot, "bgL"), c.bgL);
    EXPECT_EQ(battle_slot_test::ChildShown(*slot, "bgR"), c.bgR);
    EXPECT_EQ(slot->addObj->ActiveSelf(), c.add);
    slot->SetVfxReadyObjActive(false);
    EXPECT_EQ(battle_slot_test::ChildShown(*slot, "vfxReady"), !c.add);
  }
  const auto slot = Slot(-2);
  slot->SetID(9);
  EXPECT_EQ(slot->ToString(), "sceneType:0, idx:-2, id:9");
  slot->Clear();
  EXPECT_EQ(slot->id, 0);
  EXPECT_FALSE(slot->addObj->ActiveSelf());
  engine::Ref<engine::SceneObject> obj = slot->plotObj;
  slot->Destory();
  StepFrames(1);
  EXPECT_FALSE(obj);
  EXPECT_EQ(slot->idx, 0);
}

}  // namespace
