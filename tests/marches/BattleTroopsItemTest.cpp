// The arena and dungeon marches as their scenes make them: scripts add them through
// `ArenaMgr.Instance:AddArenaTroops` and `DungeonMgr.Instance:AddDungeonTroops`, they load over
// the real asset cache, and the managers drag them while the scripts listen.
#include <any>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleMarchScene.h"
#include "BattleMgrTestAccess.h"
#include "TroopsIntegrationFixture.h"
#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "core/lua/GameEventMgr.h"
#include "marches/ArenaTroopsItem.h"
#include "marches/DungeonTroopsItem.h"
#include "marches/TroopsRunningHelper.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MarkSceneSupport.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

using orvessa::ArenaMgr;
using orvessa::DungeonMgr;
using orvessa::DungeonTroopsItem;

// Beside the march scene of TroopsIntegrationFixture: an arena manager on "Arena" and a dungeon
// manager on "Dungeon", each its own march root; the script function
// `battleTable(id, idx, status)` (a march table in the arena's status code) and the script
// functions `addArena(id, idx, status)` and `addDungeon(...)` that add one with the recording
// table `march`, each load-over callback noting "loaded <id> <flag>" in `calls`; the internal
// events 4 and 11 recorded as "4:<points>" and "11:white|red|other".
class BattleTroopsItemTest : public troops_integration_test::TroopsIntegrationFixture {
 protected:
  // Both event callbacks capture this and write to preview_ and previewPoints_, so they are tied
  // to the life of one fixture object. The flags are reset before the managers are made, and again
  // in the destructor, because they outlive a single test: the tutorial target test, for one, sets
  // DungeonMgr.B_INGUIDE and does not put it back itself.
  BattleTroopsItemTest() {
    battle_march_test::ResetBattleSceneFlags();
    const battle_march_test::BattleManagers managers = battle_march_test::MakeBattleManagers();
    arena_ = managers.arena;
    dungeon_ = managers.dungeon;
    Run(battle_march_test::BattleMarchFunctionsChunk(1));
    orvessa::GameEventMgr::Add(
        orvessa::EnumGameEvent::MapPreviewPathCreateForGuide,
        orvessa::GameEventMgr::EventCallback([this](const orvessa::GEventArgs& args) {
          // The cast to a reference reads the vector inside the std::any without copying it. It
          // needs the exact held type: a sender that stored another container would make any_cast
          // throw, and an empty argument list would make at(0) throw.
          const auto& points = std::any_cast<const std::vector<engine::Vector3>&>(args.args->at(0));
          preview_.push_back("4:" + std::to_string(points.size()));
          // Holds just the route of the latest event, while preview_ gathers one entry per event.
          previewPoints_ = points;
        }));
    orvessa::GameEventMgr::Add(
        orvessa::EnumGameEvent::MapPreviewPathColor,
        orvessa::GameEventMgr::EventCallback([this](const orvessa::GEventArgs& args) {
          const auto colour = std::any_cast<engine::Color>(args.args->at(0));
          preview_.push_back(colour == engine::Color::White() ? "11:white"
                             : colour == engine::Color::Red() ? "11:red"
                                                              : "11:other");
        }));
  }
  ~BattleTroopsItemTest() override { battle_march_test::ResetBattleSceneFlags(); }

  // Gives the march back even when it did not get ready in time, and null when the manager has
  // none of that id. The checks are EXPECT because a gtest ASSERT cannot be used in a function
  // that returns a value, so callers that go on to use the march assert on it themselves.
  std::shared_ptr<DungeonTroopsItem> AddDungeonReady(int64_t id, int idx) {
    Run("addDungeon(" + std::to_string(id) + ", " + std::to_string(idx) + ")");
    std::shared_ptr<DungeonTroopsItem> march = dungeon_->GetTroops(id);
    EXPECT_NE(march, nullptr) << id;
    if (march) {
      EXPECT_TRUE(StepUntilReady(*march)) << id;
    }
    return march;
  }

  // The arena march (manager "ArenaMgr") or dungeon march of the id.
  std::shared_ptr<orvessa::TroopsItem> BattleMarch(const std::string& manager, int64_t id) const {
    // Any other manager name falls through to the dungeon, so a misspelt "ArenaMgr" would look up
    // the wrong manager without an error.
    if (manager == "ArenaMgr") return arena_->GetTroops(id);
    return dungeon_->GetTroops(id);
  }

  // Joins the notes in order of arrival and empties the list, so each call tells only what came
  // since the last one. One tutorial drag reads "4:2,11:red": a route of two points, then its
  // colour. previewPoints_ is left alone and can still be read afterwards.
  std::string TakePreview() {
    std::string text;
    for (const std::string& item : preview_) text += (text.empty() ? "" : ",") + item;
    preview_.clear();
    return text;
  }

  // The main camera straight above the point looking down, the pointer in the screen's middle.
  void PointAt(const engine::Vector3& ground) {
    engine::Camera* main = orvessa::CameraManager::GetMainCamera();
    // Only the position is set, so the camera must already look straight down. Then the ray
    // through the middle of the screen meets the ground exactly at the given point.
    main->GetTransform()->SetLocalPosition({ground.x, ground.y + 10.0f, ground.z});
    engine::InputDriver::Current()->MouseMoved(
        {static_cast<float>(engine::Screen::Width()) / 2.0f,
         static_cast<float>(engine::Screen::Height()) / 2.0f});
    Step();
  }

  // A flat box named `name` whose top face is at the point.
  static engine::SceneObject* Ground(const std::string& name, const engine::Vector3& top) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    // The box is 1 unit high and placed by its centre, so the centre goes half a unit below the
    // wanted top. For a top at y = -0.1 the centre is at -0.6, and -0.6 + 0.5 gives -0.1 again.
    object->GetTransform()->SetPosition(top - engine::Vector3(0.0f, 0.5f, 0.0f));
    object->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 1.0f, 4.0f});
    return object;
  }

  ArenaMgr* arena_ = nullptr;
  DungeonMgr* dungeon_ = nullptr;
  std::vector<std::string> preview_;
  // Not cleared by TakePreview, so a test can take the notes first and then look at the points.
  std::vector<engine::Vector3> previewPoints_;
};

// The slot alone decides the type: both marches are added by the same script function, and slot 0
// makes a Guide while slot 3 makes a Dungeon march. The name, parent and lookups by slot and id
// are the same for both.
TEST_F(BattleTroopsItemTest, ADungeonMarchOnTheGuideSlotIsTheGuideAndAnyOtherADungeonMarch) {
  ASSERT_TRUE(packed_);
  struct Case {
    int64_t id;
    int idx;
    orvessa::UnitType type;
  };
  for (const Case& c :
       {Case{31, 0, orvessa::UnitType::Guide}, Case{32, 3, orvessa::UnitType::Dungeon}}) {
    SCOPED_TRACE(c.id);
    const std::shared_ptr<DungeonTroopsItem> march = AddDungeonReady(c.id, c.idx);
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->GetUnitType(), c.type);
    EXPECT_EQ(march->stanceIdx, c.idx);
    engine::SceneObject* root = march->ItemObj();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "dungeontroops_" + std::to_string(c.id));
    EXPECT_EQ(root->GetTransform()->GetParent(), dungeon_->TroopsRoot.Get());
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(dungeon_->GetTroopsObjByIdx(c.idx), root);
    EXPECT_EQ(dungeon_->GetTroopsObjById(c.id), root);
    EXPECT_NE(TakeCalls().find("loaded " + std::to_string(c.id) + " true"), std::string::npos);
  }
  // A slot without a march answers null, not the object of some other slot.
  EXPECT_EQ(dungeon_->GetTroopsObjByIdx(7), nullptr);
}

TEST_F(BattleTroopsItemTest, TheArenaStatusCodesReadAsMarchStatusesExceptOnTheDungeonGuideSlot) {
  struct Case {
    const char* add;
    int idx;
    int code;
    int status;
  };
  // Code 3 has the bits of both 1 and 2, yet reads as 4 like code 1, not as 1028 like code 2. The
  // last two rows are the exception: on dungeon slot 0 the codes 2 and 8 stay 2 and 8, where the
  // arena turns them into 1028 and 1.
  const Case cases[] = {
      {"addArena", 1, 1, 4},   {"addArena", 1, 2, 1028}, {"addArena", 1, 4, 8},
      {"addArena", 1, 8, 1},   {"addArena", 1, 3, 4},    {"addDungeon", 2, 2, 1028},
      {"addDungeon", 0, 2, 2}, {"addDungeon", 0, 8, 8},
  };
  int64_t id = 100;
  for (const Case& c : cases) {
    // A new id for each case, because a manager refuses an id it already holds. The slot may
    // repeat: five arena marches share slot 1 here, and the lookup goes by id.
    ++id;
    SCOPED_TRACE(std::string(c.add) + " code " + std::to_string(c.code));
    Run(std::string(c.add) + "(" + std::to_string(id) + ", " + std::to_string(c.idx) + ", " +
        std::to_string(c.code) + ")");
    // Both branches are cast to the base pointer because the conditional operator needs one common
    // type, and the two managers return different march classes.
    const std::shared_ptr<orvessa::TroopsItem> march =
        std::string(c.add) == "addArena"
            ? std::static_pointer_cast<orvessa::TroopsItem>(arena_->GetTroops(id))
            : std::static_pointer_cast<orvessa::TroopsItem>(dungeon_->GetTroops(id));
    ASSERT_NE(march, nullptr);
    // No frame is stepped before this, so the code must already be translated when the march is
    // added and not when its look has loaded.
    EXPECT_EQ(march->troopsData()->status, c.status);
  }
}

TEST_F(BattleTroopsItemTest, AnArenaMarchTellsItsSlotWhenMadeAndASecondIdIsRefused) {
  ASSERT_TRUE(packed_);
  Run("first = addArena(41, 3)");
  const std::shared_ptr<orvessa::ArenaTroopsItem> march = arena_->GetTroops(41);
  ASSERT_NE(march, nullptr);
  ASSERT_TRUE(StepUntilReady(*march));
  // The number in the event is the slot, 3, and not the march id, 41.
  EXPECT_NE(TakeEmitted().find("EVT.Arena.OneTroopCreated=3"), std::string::npos);
  EXPECT_EQ(march->ItemObj()->GetName(), "arenatroops_41");
  EXPECT_EQ(march->ItemObj()->GetTransform()->GetParent(), arena_->TroopsRoot.Get());
  EXPECT_EQ(ArenaMgr::GetIdxByTroopId(41), 3);
  // An id without an arena march reads as slot 0.
  EXPECT_EQ(ArenaMgr::GetIdxByTroopId(42), 0);
  EXPECT_EQ(arena_->GetTroopsObjByIdx(3), march->ItemObj());
  EXPECT_TRUE(Run("return ArenaMgr.Instance:GetTroops(41) == first")[0].AsBool());

  // Slot 5 is free, so the repeated id alone causes the refusal. The script gets nil, one error is
  // logged, and the first march stays registered on slot 3, as the next lines check.
  EXPECT_TRUE(Run("return addArena(41, 5) == nil")[0].AsBool());
  EXPECT_EQ(log_.CountContaining("~Error:Create same id arena troops!id = 41"), 1);
  EXPECT_EQ(arena_->GetTroops(41), march);
  EXPECT_EQ(march->stanceIdx, 3);
  EXPECT_TRUE(Run("return addDungeon(51, 1) ~= nil and addDungeon(51, 2) == nil")[0].AsBool());
  EXPECT_EQ(log_.CountContaining("~Error:Create same id dungeon troops!id = 51"), 1);
}

// An arena or dungeon march is a march to the scripts: the march's own members, fields and
// status members answer on it beside its own.
TEST_F(BattleTroopsItemTest, ScriptsReachTheMarchsMembersOnArenaAndDungeonMarches) {
  ASSERT_TRUE(packed_);
  // Kept as a script global, not a local, because a later chunk uses it.
  Run("arenaMarch = addArena(61, 2)");
  AddDungeonReady(62, 1);
  ASSERT_TRUE(StepUntilReady(*arena_->GetTroops(61)));
  // Returns four values for each march, the arena's first: the target id set by Attack, the row
  // count by method, the simple-use flag and the row count by field. That makes eight values,
  // which the loop below reads in steps of four: 0 to 3 for the arena and 4 to 7 for the dungeon.
  const auto values = Run(R"(
    local dungeonMarch = DungeonMgr.Instance:GetTroops(62)
    local results = {}
    for _, m in ipairs({arenaMarch, dungeonMarch}) do
      m:Attack(9, 'troops')
      results[#results + 1] = m.targetID
      results[#results + 1] = m:GetRowNum()
      results[#results + 1] = m:IsCanUseSimply()
      results[#results + 1] = m.RowNumber
    end
    return table.unpack(results)
  )");
  ASSERT_EQ(values.size(), 8u);
  for (size_t i = 0; i < 8; i += 4) {
    SCOPED_TRACE(i);
    EXPECT_EQ(values[i].AsInteger(), 9);
    EXPECT_EQ(values[i + 1].AsInteger(), values[i + 3].AsInteger());
    EXPECT_TRUE(values[i + 2].AsBool());
  }
}

TEST_F(BattleTroopsItemTest, AMalformedTableOrAnIdOfZeroMakesNoMarch) {
  struct Case {
    const char* chunk;
    const char* line;
  };
  // Two different refusals: a table lacking renderState fails while it is read, and a complete
  // table with id 0 is turned away by the manager's own check. Both give the script nil and log
  // one line.
  const Case cases[] = {
      {"local t = battleTable(61, 1) t.renderState = nil "
       "return ArenaMgr.Instance:AddArenaTroops(t, march, nil)",
       "~Error: get lua table value error! ex="},
      {"local t = battleTable(0, 1) return DungeonMgr.Instance:AddDungeonTroops(t, march, nil)",
       "DungeonMgr.AddDungeonTroops: march id 0 is not above 0; no march"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chunk);
    EXPECT_TRUE(Run(c.chunk)[0].IsNil());
    EXPECT_EQ(log_.CountContaining(c.line), 1) << ::testing::PrintToString(log_.Errors());
  }
  // The arena must keep no half-made object from the table that failed to read.
  EXPECT_TRUE(arena_->Children().empty());
}

TEST_F(BattleTroopsItemTest, ARootArrivingForAMarchWithoutDataGoesBackToTheCache) {
  ASSERT_TRUE(packed_);
  for (const char* kind : {"ArenaTroopsItem", "DungeonTroopsItem"}) {
    SCOPED_TRACE(kind);
    Run(std::string("bare = ") + kind + ".New() bare:Generate()");
    // A fixed number of frames, since a march without data is not expected to become ready and
    // there is no state to wait for.
    StepFrames(5);
    EXPECT_TRUE(Run("return bare.ItemObj == nil")[0].AsBool());
    Run("bare = nil");
  }
  // The log runs on through both passes, so two lines mean one for each kind.
  EXPECT_EQ(log_.CountContaining("Error: Create 'TroopsItem' fail troopsData is null!"), 2);
}

TEST_F(BattleTroopsItemTest, SetPositionPutsADungeonMarchOnTheGroundBehindTheSlotPoint) {
  const std::shared_ptr<DungeonTroopsItem> march = AddDungeonReady(71, 2);
  ASSERT_NE(march, nullptr);
  engine::Transform* root = march->ItemTran();
  Run("DungeonMgr.Instance:GetTroops(71):SetPosition(Vector3.New(4, 2, 9))");
  // The dungeon's SetPosition drops the height to 0 and moves the march 1.5 toward -z: (4, 2, 9)
  // becomes (4, 0, 7.5). SetTroopsPosition below takes the same point unchanged, and so does the
  // arena's SetPosition.
  EXPECT_EQ(root->LocalPosition(), engine::Vector3(4, 0, 7.5f));
  march->SetTroopsPosition({4, 2, 9});
  EXPECT_EQ(root->LocalPosition(), engine::Vector3(4, 2, 9));

  Run("addArena(72, 1)");
  const std::shared_ptr<orvessa::ArenaTroopsItem> arenaMarch = arena_->GetTroops(72);
  ASSERT_TRUE(StepUntilReady(*arenaMarch));
  Run("ArenaMgr.Instance:GetTroops(72):SetPosition(Vector3.New(4, 2, 9))");
  EXPECT_EQ(arenaMarch->ItemTran()->LocalPosition(), engine::Vector3(4, 2, 9));
}

TEST_F(BattleTroopsItemTest, ADraggedMarchFollowsTheLastHitOnceReadyAndItsSlotMarkerWithIt) {
  engine::SceneObject* slotTemplate = battle_slot_test::MakeSlotTemplate();
  // The slots must exist before the marches are added, because adding a march writes its id into
  // the slot, and the drag later moves the marker of that slot.
  const auto arenaSlot =
      orvessa::BattleMgrTestAccess::AddSlot(*arena_, slotTemplate, 2, engine::Vector3(8, 0, 8));
  const auto dungeonSlot =
      orvessa::BattleMgrTestAccess::AddSlot(*dungeon_, slotTemplate, 4, engine::Vector3(9, 0, 9));
  Run("addArena(81, 2)");
  const std::shared_ptr<orvessa::ArenaTroopsItem> march = arena_->GetTroops(81);
  ASSERT_NE(march, nullptr);
  EXPECT_EQ(arenaSlot->id, 81);
  // The hit point is set directly, so the drag needs no ray or pointer here.
  Run("ArenaMgr.Instance.m_hit = Vector3.New(3, 0, 4)");
  // Before the march is ready only the script hears of the drag.
  march->OnDrag();
  EXPECT_EQ(TakeCalls(), "OnDrag 81");
  EXPECT_EQ(battle_slot_test::MarkerPosition(*arenaSlot), engine::Vector3(8, 0, 8));

  ASSERT_TRUE(StepUntilReady(*march));
  // Throws away what loading noted, so the next comparison can be exact.
  TakeCalls();
  Run("ArenaMgr.Instance:GetTroops(81):OnDrag()");
  EXPECT_EQ(TakeCalls(), "OnDrag 81");
  EXPECT_EQ(march->ItemTran()->LocalPosition(), engine::Vector3(3, 0, 4));
  EXPECT_EQ(battle_slot_test::MarkerPosition(*arenaSlot), engine::Vector3(3, 0, 4));
  // With true as the last argument the marker returns to the slot's own place, (8, 0, 8), and the
  // point passed in, (0, 0, 0), is not used.
  Run("ArenaMgr.Instance:UpdateSelectedPlotPosition(81, Vector3.New(0, 0, 0), true)");
  EXPECT_EQ(battle_slot_test::MarkerPosition(*arenaSlot), engine::Vector3(8, 0, 8));

  const std::shared_ptr<DungeonTroopsItem> dungeonMarch = AddDungeonReady(82, 4);
  ASSERT_NE(dungeonMarch, nullptr);
  TakeCalls();
  Run("DungeonMgr.Instance.m_hit = Vector3.New(-2, 0, 6)");
  dungeonMarch->OnDrag();
  EXPECT_EQ(TakeCalls(), "OnDrag 82");
  // A drag puts the root on the hit itself, without the shift SetPosition makes: z stays 6 and
  // does not become 4.5.
  EXPECT_EQ(dungeonMarch->ItemTran()->LocalPosition(), engine::Vector3(-2, 0, 6));
  EXPECT_EQ(battle_slot_test::MarkerPosition(*dungeonSlot), engine::Vector3(-2, 0, 6));
}

TEST_F(BattleTroopsItemTest, OnlyMarch2001PreviewsItsTutorialDragAndTellsTheScriptsOnce) {
  const std::shared_ptr<DungeonTroopsItem> guide = AddDungeonReady(2001, 0);
  const std::shared_ptr<DungeonTroopsItem> other = AddDungeonReady(2002, 1);
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(other, nullptr);
  TakeCalls();
  TakeEmitted();
  // No ground has been made at this point, so the pointer ray finds nothing the route could end
  // on.
  PointAt({500, 0, 500});

  // Dragged twice, once from the script and once from C++. OnDrag and the route are told both
  // times, but the DragTroop event goes out once, with bStartDragInGuide left set after the first
  // drag.
  Run("DungeonMgr.Instance:GetTroops(2001):OnDragInGuide()");
  guide->OnDragInGuide();
  EXPECT_EQ(TakeCalls(), "OnDrag 2001,OnDrag 2001");
  EXPECT_EQ(TakeEmitted(), "EVI.CsToLua.GuideMapBattle.DragTroop=true");
  EXPECT_TRUE(guide->bStartDragInGuide);
  EXPECT_EQ(TakePreview(), "4:2,11:red,4:2,11:red");
  // Over nothing suitable the route ends beside the root.
  const engine::Vector3 rootPosition = guide->ItemTran()->Position();
  ASSERT_EQ(previewPoints_.size(), 2u);
  EXPECT_EQ(previewPoints_[0], rootPosition);
  EXPECT_EQ(previewPoints_[1], rootPosition + engine::Vector3(10, 10, 10));

  // March 2002 still passes the drag to its script callback, but it makes no route, sends no event
  // and leaves its start flag unset.
  other->OnDragInGuide();
  EXPECT_EQ(TakeCalls(), "OnDrag 2002");
  EXPECT_EQ(TakeEmitted(), "");
  EXPECT_EQ(TakePreview(), "");
  EXPECT_FALSE(other->bStartDragInGuide);
}

TEST_F(BattleTroopsItemTest, TheTutorialRouteIsWhiteShortOfFiveUnitsFromTheLegalPointAndRedFrom) {
  const std::shared_ptr<DungeonTroopsItem> guide = AddDungeonReady(2001, 0);
  ASSERT_NE(guide, nullptr);
  const engine::Vector3 legal = guide->legalPoint;
  EXPECT_EQ(legal, engine::Vector3(87.6f, -0.1f, 57.6f));
  struct Case {
    const char* name;
    float along;
    const char* colour;
  };
  // The limit is strict: 4.9 units is white and exactly 5.0 is red. The Rock lies right on the
  // legal point, so it would give white if its hit counted; red shows that the route ended beside
  // the root instead.
  const Case cases[] = {
      {"FullMapCollider", 4.9f, "11:white"},
      {"FullMapCollider", 5.0f, "11:red"},
      {"FullMapCollider", 0.0f, "11:white"},
      // A hit on another object's collider is passed over: the route ends beside the root.
      {"Rock", 0.0f, "11:red"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.along));
    // The offset runs along one axis, so the distance from the legal point is the number in the
    // table.
    const engine::Vector3 target = legal + engine::Vector3(0.0f, 0.0f, c.along);
    engine::SceneObject* ground = Ground(c.name, target);
    PointAt(target);
    guide->OnDragInGuide();
    EXPECT_EQ(TakePreview(), std::string("4:2,") + c.colour);
    if (std::string(c.name) == "FullMapCollider") {
      EXPECT_LT(engine::Vector3::Distance(guide->endPoint, target), 1e-4f);
    }
    // Must go at once, before the next case. A box reaches 2 units to each side, so the third
    // FullMapCollider box, left in place, would still lie under the pointer in the Rock case and
    // could turn its red into white.
    engine::DestroyImmediate(ground);
  }
}

// On a touch screen the route ends under the finger, wherever the mouse position was left.
TEST_F(BattleTroopsItemTest, OnATouchScreenTheTutorialRouteEndsUnderTheFinger) {
  const std::shared_ptr<DungeonTroopsItem> guide = AddDungeonReady(2001, 0);
  ASSERT_NE(guide, nullptr);
  const engine::Vector3 target = guide->legalPoint + engine::Vector3(0.0f, 0.0f, 2.0f);
  Ground("FullMapCollider", target);
  // Comes before the mouse is moved to the corner below, because PointAt itself moves the mouse to
  // the middle of the screen.
  PointAt(target);
  Player().Inputs().SetTouchSupported(true);
  // With the mouse in the corner, a route that followed it would miss the target, so the check on
  // endPoint can only pass through the finger's position.
  engine::InputDriver::Current()->MouseMoved({0.0f, 0.0f});
  const std::string middle = std::to_string(engine::Screen::Width() / 2) + " " +
                             std::to_string(engine::Screen::Height() / 2);
  PlayInput({{0, "touch-began 0 " + middle}});
  guide->OnDragInGuide();
  EXPECT_LT(engine::Vector3::Distance(guide->endPoint, target), 1e-4f);
  PlayInput({{0, "touch-ended 0 " + middle}});
}

TEST_F(BattleTroopsItemTest, TheTutorialTargetMovesForReadyMarchesOnlyWhileTheGuideRuns) {
  const std::shared_ptr<DungeonTroopsItem> ready = AddDungeonReady(91, 1);
  ASSERT_NE(ready, nullptr);
  Run("addDungeon(92, 2)");
  const std::shared_ptr<DungeonTroopsItem> loading = dungeon_->GetTroops(92);
  // Holds because no frame has run since the march was added; stepping here would let it load and
  // spoil the case.
  ASSERT_FALSE(loading->ReadyState());
  const engine::Vector3 initial(87.6f, -0.1f, 57.6f);

  Run("DungeonMgr.SetTroopsDragEndPointInGuide(91, Vector3.New(1, 2, 3))");
  EXPECT_EQ(ready->legalPoint, initial);
  // Id 0 belongs to no march, as ids must be above 0, yet the call reaches march 91. March 92
  // keeps the initial point because it is still loading, not because of its id.
  Run("DungeonMgr.B_INGUIDE = true "
      "DungeonMgr.SetTroopsDragEndPointInGuide(0, Vector3.New(1, 2, 3))");
  EXPECT_EQ(ready->legalPoint, engine::Vector3(1, 2, 3));
  EXPECT_EQ(loading->legalPoint, initial);
}

TEST_F(BattleTroopsItemTest, TheEndPointDistanceIsTheMarchesOwnAndSixWithoutOne) {
  Run("addDungeon(95, 1)");
  struct Case {
    const char* chunk;
    double distance;
  };
  // The order matters: march 95 is read with its initial 0.1 before the third case sets 2.5. March
  // 96 does not exist, so it reads 6, and setting a distance for it stores nothing and logs one
  // line.
  const Case cases[] = {
      {"return DungeonMgr.GetEndPointCheckDistance(96)", 6.0},
      {"return DungeonMgr.GetEndPointCheckDistance(95)", 0.1f},
      {"DungeonMgr.SetEndPointCheckDistance(95, 2.5) return "
       "DungeonMgr.GetEndPointCheckDistance(95)",
       2.5},
      {"DungeonMgr.SetEndPointCheckDistance(96, 2.5) return "
       "DungeonMgr.GetEndPointCheckDistance(96)",
       6.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chunk);
    // Both sides are narrowed to float, since 0.1f widened to double is not the double 0.1.
    EXPECT_FLOAT_EQ(static_cast<float>(Run(c.chunk)[0].AsNumber()), static_cast<float>(c.distance));
  }
  EXPECT_EQ(log_.CountContaining("DungeonMgr.SetEndPointCheckDistance: no dungeon march 96"), 1);
}

TEST_F(BattleTroopsItemTest, ThePathEndArrowStandsWhereItWasLastShown) {
  // Called before a mark manager exists. The call is harmless but not remembered: the manager made
  // next has no arrow until it is asked again.
  Run("MapMarkMgr.ShowTroopsPathEndPoint(Vector3.New(1, 0, 1))");
  auto* marks = mark_scene_test::MakeMarkManager();
  EXPECT_FALSE(orvessa::BattleMgrTestAccess::PathArrowPosition(*marks).has_value());
  Run("MapMarkMgr.ShowTroopsPathEndPoint(Vector3.New(2, 0, 5)) "
      "MapMarkMgr.ShowTroopsPathEndPoint(Vector3.New(3, 0, 6))");
  EXPECT_EQ(orvessa::BattleMgrTestAccess::PathArrowPosition(*marks), engine::Vector3(3, 0, 6));
  EXPECT_TRUE(Run("return MapMarkMgr.Instance ~= nil")[0].AsBool());
}

// The turn a battle march makes toward the march on its target slot, at the end of a move and
// when the scripts set the target: both managers alike, only the arena telling the scripts.
struct BattleTurnCase {
  // The manager name is used both to build the script calls and to pick the C++ lookup in
  // BattleMarch, so it must match the script class exactly.
  const char* manager;
  const char* add;
  const char* turnHook;
  bool tellsTheScripts;
};

TEST_F(BattleTroopsItemTest, AMarchFacesTheMarchOnItsTargetSlotWhenThatStandsApart) {
  ASSERT_TRUE(packed_);
  const BattleTurnCase cases[] = {
      {"ArenaMgr", "addArena", "SetArenaTrunToTarget", true},
      {"DungeonMgr", "addDungeon", "SetDungeonTrunToTarget", false},
  };
  // Replaces the scripts' event sender with one that records just the turn event and its slot,
  // march id and heading. Other events are dropped, so an empty TakeEmitted below means that no
  // turn was told.
  Run(R"(Events = {Emit = function(self, name, slot, id, direction)
           if name ~= 'CSToLua.ArenaMoveEndTrunTo' then return end
           emitted[#emitted + 1] = string.format('%s=%d %d %.1f', name, slot, id, direction)
         end})");
  // Counts up twice per pass: 81 and 82 in the arena, 83 and 84 in the dungeon. After both
  // increments id - 1 is the mover on slot 1 and id is the march on slot 2.
  int64_t id = 80;
  for (const BattleTurnCase& c : cases) {
    SCOPED_TRACE(c.manager);
    const std::string manager = c.manager;
    const std::string mover = std::to_string(++id);
    const std::string target = std::to_string(++id);
    Run(std::string(c.add) + "(" + mover + ", 1) " + c.add + "(" + target + ", 2)");
    const std::string get = manager + ".Instance:GetTroops(";
    const std::shared_ptr<orvessa::TroopsItem> moving = BattleMarch(manager, id - 1);
    const std::shared_ptr<orvessa::TroopsItem> aimed = BattleMarch(manager, id);
    for (const auto& march : {moving, aimed}) {
      ASSERT_NE(march, nullptr);
      ASSERT_TRUE(StepUntilReady(*march));
    }
    moving->ItemTran()->SetLocalPosition({3.0f, 0.0f, 4.0f});
    aimed->ItemTran()->SetLocalPosition({9.0f, 0.0f, 12.0f});
    // The expected heading comes from the same two points the marches stand on. They are 6 apart
    // in x and 8 in z, so 10 units, far beyond the distance that counts as the same place.
    const float heading = orvessa::TroopsRunningHelper::GetAngleByVec3({3, 0, 4}, {9, 0, 12});
    // Set to 0 before each check, so that a turn shows as a change and a missing turn as 0.
    moving->troopsData()->direction = 0.0f;
    TakeEmitted();

    // With no target set the march aims at slot 0, where nothing stands.
    Run(manager + "." + c.turnHook + "(" + get + mover + "))");
    EXPECT_EQ(moving->troopsData()->direction, 0.0f);

    Run(get + mover + ").targetIdx = 2 " + manager + "." + c.turnHook + "(" + get + mover + "))");
    EXPECT_FLOAT_EQ(moving->troopsData()->direction, heading);
    char told[96];
    std::snprintf(told, sizeof told, "CSToLua.ArenaMoveEndTrunTo=1 %s %.1f", mover.c_str(),
                  static_cast<double>(heading));
    EXPECT_EQ(TakeEmitted(), c.tellsTheScripts ? std::string(told) : std::string());

    // A target 0.1 units away counts as the same place: no turn, no event.
    moving->troopsData()->direction = 0.0f;
    aimed->ItemTran()->SetLocalPosition({3.0f, 0.0f, 4.1f});
    Run(manager + "." + c.turnHook + "(" + get + mover + "))");
    EXPECT_EQ(moving->troopsData()->direction, 0.0f);
    EXPECT_EQ(TakeEmitted(), "");
    // Moved apart again, as the UpdateTarget checks and the last check after the loop need a
    // target far enough away to turn to.
    aimed->ItemTran()->SetLocalPosition({9.0f, 0.0f, 12.0f});

    // The scripts' target: recorded on the march; the callback hears the heading only when a
    // march stands on the target slot, and a slot without a march changes nothing.
    Run("heard = {} function hear(d) heard[#heard + 1] = string.format('%.1f', d) end");
    // Slot 7 has no march to face: the target is recorded on the mover, but there is no turn and
    // no callback. Slot 5 has no march to move, so the second call does nothing.
    Run(manager + ".UpdateTarget(1, 7, hear) " + manager + ".UpdateTarget(5, 2, hear)");
    EXPECT_EQ(Run("return " + get + mover + ").targetIdx")[0].AsNumber(), 7);
    EXPECT_EQ(moving->troopsData()->direction, 0.0f);
    Run(manager + ".UpdateTarget(1, 2, hear)");
    EXPECT_EQ(Run("return " + get + mover + ").targetIdx")[0].AsNumber(), 2);
    EXPECT_FLOAT_EQ(moving->troopsData()->direction, heading);
    char heard[16];
    std::snprintf(heard, sizeof heard, "%.1f", static_cast<double>(heading));
    // A single heading in the list also proves that the two earlier calls never reached the
    // callback.
    EXPECT_EQ(Run("return table.concat(heard, ',')")[0].AsString(), heard);
  }
  // Each hook turns only its own kind of march.
  const auto dungeonMarch = dungeon_->GetTroops(id - 1);
  dungeonMarch->troopsData()->direction = 0.0f;
  ArenaMgr::SetArenaTrunToTarget(dungeonMarch.get());
  EXPECT_EQ(dungeonMarch->troopsData()->direction, 0.0f);
  EXPECT_EQ(TakeEmitted(), "");
}

}  // namespace
