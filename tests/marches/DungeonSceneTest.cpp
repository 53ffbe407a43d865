// The dungeon scene as the scripts and the player use it: stage refreshes, the dungeon's slot
// and march placement, the guide march's status, the tutorial's quiet selection and guide drop
// with its frozen camera, taps, the scripts' moves by slot and by id, and the whole-scene
// switches.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleMgrTestAccess.h"
#include "BattleSceneFixture.h"
#include "BusEventRecorder.h"
#include "TroopsIntegrationFixture.h"
#include "battle/DungeonMgr.h"
#include "battle/PlotItem.h"
#include "camera/SceneManager.h"
#include "marches/DungeonTroopsItem.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/gestures/FingerEvents.h"
#include "world/World.h"

namespace {

using orvessa::DungeonMgr;
using orvessa::DungeonTroopsItem;
using orvessa::PlotItem;

// The dungeon manager beside TroopsIntegrationFixture's march scene, with a slot template and
// a scene input dispatcher (whose camera freeze the tests read); the march script notes its
// "OnClick" in `calls`; every script event is recorded in `emitted`.
class DungeonSceneTest : public battle_scene_test::BattleSceneFixture<DungeonMgr> {
 protected:
  DungeonSceneTest() {
    DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = false;
    dispatcher_ =
        engine::SceneObject::Create("SceneManager")->AddComponent<orvessa::SceneManager>();
    Run("function march.OnClick(self, id) calls[#calls + 1] = 'OnClick ' .. tostring(id) end");
  }
  ~DungeonSceneTest() override {
    DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = false;
    DungeonMgr::SetUpperLimit(0);
  }

  // Player slots -1 at (0, 0, 0) and -2 at (10, 0, 0).
  void MakeSlots() {
    engine::SceneObject* slotTemplate = dungeon_->plotObj.Get();
    orvessa::BattleMgrTestAccess::AddSlot(*dungeon_, slotTemplate, -1, engine::Vector3(0, 0, 0));
    orvessa::BattleMgrTestAccess::AddSlot(*dungeon_, slotTemplate, -2, engine::Vector3(10, 0, 0));
  }

  std::vector<int64_t> Ids() const {
    std::vector<int64_t> ids;
    for (const auto& march : dungeon_->Children()) ids.push_back(march->troopsData()->id);
    return ids;
  }

  DungeonMgr* const dungeon_ = manager_;
  orvessa::SceneManager* dispatcher_ = nullptr;
};

TEST_F(DungeonSceneTest, AStageRefreshReplacesOnlyTheComputersMarchesAndReportsOnceAfterLoads) {
  MakeSlots();
  ASSERT_TRUE(AddReady(11, -1) && AddReady(12, 0) && AddReady(13, 1) && AddReady(14, 2));

  // Without a table the marches above slot 0 go; the player's, the guide's and the slots stay.
  Run("DungeonMgr.RefreshDungeonStage(nil)");
  EXPECT_EQ(Ids(), (std::vector<int64_t>{11, 12}));
  EXPECT_EQ(dungeon_->GetPlotItemByIdx(-1)->id, 11);
  EXPECT_TRUE(Emitted("EVT.Dungeon.RefreshDungeonStageOver").empty());

  // A new stage: a duplicate id and a render flag off count at once; one event after the loads.
  TakeEmittedList();
  Run("DungeonMgr.RefreshDungeonStage({entry(21, 1), entry(21, 2), "
      "entry(22, 3, {renderState = false}), entry(23, 4)})");
  EXPECT_TRUE(DungeonMgr::B_INDUNGEON);
  EXPECT_EQ(Ids(), (std::vector<int64_t>{11, 12, 21, 23}));
  EXPECT_TRUE(Emitted("EVT.Dungeon.RefreshDungeonStageOver").empty());
  for (const auto& march : dungeon_->Children()) ASSERT_TRUE(StepUntilReady(*march));
  StepFrames(3);
  EXPECT_EQ(Emitted("EVT.Dungeon"),
            std::vector<std::string>{"EVT.Dungeon.RefreshDungeonStageOver true"});
  EXPECT_EQ(log_.CountContaining("~Error:Create same id dungeon troops!id = 21"), 1);
}

TEST_F(DungeonSceneTest, EnteringSetsTheSceneFlagAndReportsLoadedOnce) {
  Run("DungeonMgr.EnterDungeon({})");
  EXPECT_FALSE(DungeonMgr::B_INDUNGEON);
  Run("DungeonMgr.EnterDungeon({entry(31, -1), entry(32, 1)})");
  EXPECT_TRUE(DungeonMgr::B_INDUNGEON);
  for (const auto& march : dungeon_->Children()) ASSERT_TRUE(StepUntilReady(*march));
  StepFrames(3);
  EXPECT_EQ(Emitted("EVT.Dungeon"), std::vector<std::string>{"EVT.Dungeon.SceneLoadedOver true"});
  Run("DungeonMgr.QuitDungeon()");
  EXPECT_FALSE(DungeonMgr::B_INDUNGEON);
  EXPECT_TRUE(dungeon_->Children().empty());
}

TEST_F(DungeonSceneTest, SlotsLieBelowTheGroundNamedByTheNegatedIndexAndScaledDeep) {
  Run("DungeonMgr.LuaCreatePlots({PlayerPos = {[-2] = {x = 2, y = 3, size_x = 6, size_y = 9}, "
      "[-1] = {x = 4, y = 5, size_x = 0}}, NpcPos = {[1] = {x = 1, y = 1}}})");
  ASSERT_EQ(dungeon_->plots().size(), 2u);
  const std::shared_ptr<PlotItem> wide = dungeon_->GetPlotItemByIdx(-2);
  const std::shared_ptr<PlotItem> plain = dungeon_->GetPlotItemByIdx(-1);
  ASSERT_TRUE(wide && plain);
  EXPECT_EQ(wide->plotObj->GetName(), "plot_2");
  EXPECT_EQ(wide->sceneType, 1);
  EXPECT_EQ(wide->plotObjTran->LocalScale(), engine::Vector3(6, 3.5f, 1));
  EXPECT_EQ(plain->plotObjTran->LocalScale(), engine::Vector3(4, 3.5f, 1));
  EXPECT_EQ(wide->plotObjTran->LocalPosition(),
            orvessa::World::Coord2Pos(2, 3) + engine::Vector3(0, -1, 0));
  EXPECT_NEAR(wide->plotObjTran->Rotation().EulerAngles().x, 270.0f, 0.01f);
  EXPECT_FALSE(Run("return DungeonMgr.Instance.m_currChapterCfg.NpcPos == nil")[0].AsBool());
}

TEST_F(DungeonSceneTest, MarchesStandTowardMinusZAndTheGuideMarchKeepsItsStatus) {
  MakeSlots();
  struct Case {
    int64_t id;
    int32_t idx;
    int32_t code;
    int32_t status;
  };
  const Case cases[] = {
      {41, 0, 8, 8},   // the guide march keeps what the scripts gave
      {42, -1, 8, 1},  // any other march gets the mapped status
      {43, 1, 2, 1028},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto march = AddReady(c.id, c.idx, c.code);
    ASSERT_TRUE(march && march->troopsData());
    EXPECT_EQ(march->troopsData()->status, c.status);
  }
  // Until it stands, a new march is at the world position of its map coordinates (0, 0), 1.5
  // toward -z.
  Run("addDungeon(44, -2, 8)");
  const auto fresh = dungeon_->GetTroops(44);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetPosition(), orvessa::World::Coord2Pos(0, 0) + engine::Vector3(0, 0, -1.5f));
  // The slot taking the march hid its add button and restarted its ready effect.
  EXPECT_FALSE(battle_slot_test::ChildShown(*dungeon_->GetPlotItemByIdx(-1), "add"));
  EXPECT_TRUE(battle_slot_test::ChildShown(*dungeon_->GetPlotItemByIdx(-1), "vfxReady"));
}

TEST_F(DungeonSceneTest, ADropOnAnotherSlotPlacesBothMarchesOnTheGroundTowardMinusZ) {
  MakeSlots();
  const auto first = AddReady(51, -1);
  const auto second = AddReady(52, -2);
  ASSERT_TRUE(first && second);
  DungeonMgr::B_INDUNGEON = true;
  TakeEmittedList();
  TakeCalls();
  FingerDown(first->ItemObj());
  EXPECT_NE(TakeCalls().find("OnClick"), std::string::npos);
  dungeon_->UpdateSelectedPlotPosition(51, engine::Vector3(9, 0, 1), false);
  FingerUp();
  EXPECT_EQ(Emitted("EVT.Dungeon.SwitchTroopsStance"),
            std::vector<std::string>{"EVT.Dungeon.SwitchTroopsStance 51 -2 52 -1 nil"});
  EXPECT_EQ(first->ItemTran()->LocalPosition(), engine::Vector3(10, 0, -1.5f));
  EXPECT_EQ(second->ItemTran()->LocalPosition(), engine::Vector3(0, 0, -1.5f));
  EXPECT_EQ(first->stanceIdx, -2);
  EXPECT_EQ(second->stanceIdx, -1);
}

TEST_F(DungeonSceneTest, TheGuideSelectsQuietlyAndItsDropKeepsTheCameraFrozen) {
  MakeSlots();
  const auto march = AddReady(orvessa::DungeonTroopsItem::GuideDragTroopId, -1);
  ASSERT_TRUE(march);
  TakeCalls();
  TakeEmittedList();
  Run("DungeonMgr.SetGuideState(true)");
  EXPECT_TRUE(DungeonMgr::B_INGUIDE);
  EXPECT_TRUE(dispatcher_->FrezonCamera());

  // Finger down: selected with no "OnClick", no marker, no event; an add button does nothing.
  // (A touch on nothing hides the markers first.)
  FingerDown(nullptr);
  FingerDown(dungeon_->GetPlotItemByIdx(-2)->addObj.Get());
  FingerDown(march->ItemObj());
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_FALSE(dungeon_->GetPlotItemByIdx(-1)->selectPlotTran->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Emitted("EVI").empty());

  // The drag runs the guide drag (no scene flag): the march's script hears "OnDrag".
  dungeon_->OnDragStart(engine::Vector3(), nullptr);
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), "OnDrag 2001");
  march->endPoint = engine::Vector3(1, 2, 3);
  troops_input_test::BusEventRecorder bus;
  FingerUp();
  ASSERT_EQ(bus.Heard().size(), 2u);
  EXPECT_EQ(bus.Heard()[0].event, orvessa::EnumGameEvent::MapPreviewPathRemove);
  EXPECT_EQ(bus.Heard()[1].event, orvessa::EnumGameEvent::MapPreviewPathColor);
  EXPECT_EQ(std::any_cast<engine::Color>(bus.Heard()[1].args->args->at(0)), engine::Color::White());
  EXPECT_FALSE(march->bStartDragInGuide);
  EXPECT_EQ(Emitted("EVI.CsToLua.GuileMapBattle"),
            std::vector<std::string>{"EVI.CsToLua.GuileMapBattle.RemoveGuidePath 1,2,3"});
  EXPECT_TRUE(dispatcher_->FrezonCamera());
  // The selection ended: no more drag steps.
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), "");

  // Outside the guide the finger up releases the camera.
  Run("DungeonMgr.SetGuideState(false)");
  DungeonMgr::B_INDUNGEON = true;
  FingerDown(march->ItemObj());
  dungeon_->OnDragStart(engine::Vector3(), nullptr);
  EXPECT_TRUE(dispatcher_->FrezonCamera());
  FingerUp();
  EXPECT_FALSE(dispatcher_->FrezonCamera());
}

TEST_F(DungeonSceneTest, ATapOnARegisteredMarchTellsItsSlot) {
  const auto march = AddReady(61, -2);
  ASSERT_TRUE(march);
  engine::SceneObject* stranger = engine::SceneObject::Create("dungeontroops_999");
  engine::SceneObject* ground = engine::SceneObject::Create("FullMapCollider");
  struct Case {
    engine::SceneObject* tapped;
    bool inDungeon;
    const char* event;  // "" for none
  };
  const Case cases[] = {
      {march->ItemObj(), true, "EVT.Dungeon.TapOneTroops -2 nil nil nil nil"},
      {stranger, true, ""},
      {ground, true, ""},
      {march->ItemObj(), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapped->GetName());
    DungeonMgr::B_INDUNGEON = c.inDungeon;
    TakeEmittedList();
    dungeon_->OnTap(engine::Vector3(), c.tapped);
    const std::vector<std::string> taps = Emitted("EVT.Dungeon.TapOneTroops");
    if (std::string(c.event).empty()) {
      EXPECT_TRUE(taps.empty());
    } else {
      EXPECT_EQ(taps, std::vector<std::string>{c.event});
    }
  }
}

TEST_F(DungeonSceneTest, UpdatePositionTurnsTowardAFarPointWhateverTheFlag) {
  const auto march = AddReady(71, -1);
  ASSERT_TRUE(march && march->troopsData());
  // Where the march stands when its root is on the point of (0, 0).
  const engine::Vector3 at = orvessa::World::Coord2Pos(0, 0);
  struct Case {
    bool isNotCalculateEnd;
    bool far;
  };
  const Case cases[] = {{false, true}, {true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.isNotCalculateEnd) + " " + std::to_string(c.far));
    march->SetTroopsPosition(at);
    Run("heard = nil");
    const int32_t x = c.far ? 6000 : 0;
    const std::string call = "DungeonMgr.UpdatePosition(-1, " + std::to_string(x) +
                             ", 0, function(d) heard = d end, " +
                             (c.isNotCalculateEnd ? "true" : "false") + ")";
    Run(call);
    if (!c.far) {
      EXPECT_TRUE(Run("return heard == nil")[0].AsBool());
      continue;
    }
    const double heard = Run("return heard or -1")[0].AsNumber();
    EXPECT_GE(heard, 0.0);
    EXPECT_NEAR(heard, march->troopsData()->direction, 0.001);
  }
}

TEST_F(DungeonSceneTest, WholeSceneSwitchesActOnEveryReadyMarchWhateverTheId) {
  const auto first = AddReady(81, -1);
  const auto second = AddReady(82, 1);
  ASSERT_TRUE(first && second);
  for (const auto& march : {first, second}) {
    if (!march->ItemObj()->GetComponent<engine::BoxCollider>()) {
      march->ItemObj()->AddComponent<engine::BoxCollider>();
    }
  }
  for (const bool enabled : {false, true}) {
    Run(std::string("DungeonMgr.SetTroopsBoxEnabled(12345, ") + (enabled ? "true" : "false") + ")");
    for (const auto& march : {first, second}) {
      EXPECT_EQ(march->ItemObj()->GetComponent<engine::BoxCollider>()->IsEnabled(), enabled);
    }
  }
}

TEST_F(DungeonSceneTest, IdFormsFindMarchesByFullIdsAndAnswerDefaultsForUnknownOnes) {
  // Beyond 32 bits: a cut id would find no march.
  const int64_t bigId = 5000000001;
  const auto march = AddReady(bigId, -1);
  ASSERT_TRUE(march);
  const std::string id = std::to_string(bigId);
  Run("heard = nil DungeonMgr.UpdatePath(" + id +
      ", {{x = 1000, y = 1000}, {x = 9000, y = 1000}}, function(d) heard = d end)");
  EXPECT_FALSE(Run("return heard == nil")[0].AsBool());

  Run("DungeonMgr.SetEndPointCheckDistance(" + id + ", 2.5)");
  EXPECT_FLOAT_EQ(DungeonMgr::GetEndPointCheckDistance(bigId), 2.5f);
  EXPECT_FLOAT_EQ(Run("return DungeonMgr.GetEndPointCheckDistance(77)")[0].AsNumber(), 6.0);
  EXPECT_EQ(DungeonMgr::GetTroopsWorldPositionById(77), engine::Vector3());
  EXPECT_FLOAT_EQ(DungeonMgr::GetTroopsDire(77), 0.0f);
  EXPECT_EQ(DungeonMgr::GetTroopsObjById(bigId), march->ItemObj());

  // Code 0 changes nothing, clearing the path keeps the march; the dead code (4) removes the
  // march by its full id.
  Run("DungeonMgr.UpdateSatusById(" + id + ", 0) DungeonMgr.ClearPathById(" + id + ")");
  EXPECT_NE(dungeon_->GetTroops(bigId), nullptr);
  Run("DungeonMgr.UpdateSatusById(" + id + ", 4)");
  EXPECT_EQ(dungeon_->GetTroops(bigId), nullptr);
  EXPECT_FLOAT_EQ(DungeonMgr::GetEndPointCheckDistance(bigId), 6.0f);
}

}  // namespace
