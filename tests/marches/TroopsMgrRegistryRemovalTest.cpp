// The march registry's removal: delayed and immediate removal from the scripts, the paced
// destruction of queued marches (one a frame, only after more than 0.01 s of real time), a queued
// march recovered by coming back into view or replaced by a new creation, and the static
// selection effect closed on a primary press.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsMgrRegistryFixture.h"
#include "battle/SkillMgr.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Ref.h"

namespace troops_registry_test {
namespace {

using orvessa::TroopsMgr;

class TroopsMgrRegistryRemovalTest : public TroopsMgrRegistryFixture {};

TEST_F(TroopsMgrRegistryRemovalTest, DestroyTroopsDelaysRemovesOrDoesNothing) {
  auto* routes = orvessa_testing::MakeRouteLines("Routes");
  struct Case {
    const char* what;
    std::string call;
    bool delayed;  // IsDelayDestory set, the march stays registered and out of the queue
    orvessa::EnumTexSheetAnimType anim;
    std::vector<int64_t> queue;
    std::string events;
  };
  const Case cases[] = {
      {"a delay with the attack",
       "TroopsMgr.DestroyTroops(7, 2.5, true)",
       true,
       orvessa::EnumTexSheetAnimType::Attack,
       {},
       ""},
      {"a delay without",
       "TroopsMgr.DestroyTroops(7, 2.5, false)",
       true,
       orvessa::EnumTexSheetAnimType::Idle,
       {},
       ""},
      {"no delay",
       "TroopsMgr.DestroyTroops(7, 0, false)",
       false,
       orvessa::EnumTexSheetAnimType::TypeNum,
       {7},
       "20:7"},
      {"an id of 0",
       "TroopsMgr.DestroyTroops(0, 0, false)",
       false,
       orvessa::EnumTexSheetAnimType::TypeNum,
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto march = RegisterReady(7);
    routes->NewPathByTroops(7, {{1, 0, 1}, {2, 0, 2}}, orvessa::UnitType::Troop);
    Run(c.call);
    EXPECT_EQ(march->IsDelayDestory(), c.delayed);
    EXPECT_EQ(march->GetTroopsUnits()[1]->currTexSheetAnim, c.anim);
    EXPECT_EQ(manager_->GetTroops(7), march) << "found until the paced destruction";
    EXPECT_EQ(Queue(), c.queue);
    EXPECT_EQ(TakeEvents(), c.events);
    // Only the removal takes the route line away.
    EXPECT_EQ(routes->IsExistPath(7), c.queue.empty());
    Run("TroopsMgr.Instance:CheckRrecover(7)");
  }
}

TEST_F(TroopsMgrRegistryRemovalTest, RemovalsInOneFrameAreDestroyedInLaterFramesInTheirOrder) {
  std::vector<std::shared_ptr<RecordingMarch>> marches;
  for (const int64_t id : {3, 1, 2}) marches.push_back(RegisterReady(id));
  const engine::Ref<engine::SceneObject> firstRoot(marches[0]->ItemObj());
  Run(R"(
    local troops = TroopsMgr.Instance
    return troops:RemoveTroops(3), troops:RemoveTroops(1), troops:RemoveTroops(2),
           troops:RemoveTroops(99)
  )");
  EXPECT_EQ(TakeEvents(), "20:3,20:1,20:2");
  EXPECT_EQ(Queue(), (std::vector<int64_t>{3, 1, 2}));
  EXPECT_EQ(manager_->GetTroopsNum(), 3);
  for (const auto& march : marches) EXPECT_FALSE(march->AlwasyInSight());

  const std::vector<std::string> destroyed = {"20:3", "20:1", "20:2"};
  for (size_t frame = 0; frame < destroyed.size(); ++frame) {
    Step();
    EXPECT_EQ(TakeEvents(), destroyed[frame]) << "frame " << frame;
    EXPECT_EQ(manager_->GetTroopsNum(), static_cast<int32_t>(2 - frame));
  }
  Step();
  EXPECT_EQ(TakeEvents(), "");
  EXPECT_FALSE(firstRoot) << "the root went back to the asset cache";
  EXPECT_EQ(marches[0]->RowNumber(), -1) << "the march's state was cleared";
  EXPECT_EQ(marches[0]->troopsData(), nullptr);
}

TEST_F(TroopsMgrRegistryRemovalTest, ThePacingWaitsForMoreThanItsLimitOfRealTime) {
  for (const int64_t id : {1, 2}) RegisterReady(id);
  Run("TroopsMgr.Instance:RemoveTroops(1) TroopsMgr.Instance:RemoveTroops(2)");
  TakeEvents();
  Step();  // real time moves by a frame: the first goes
  EXPECT_EQ(TakeEvents(), "20:1");
  struct Case {
    double realSeconds;  // real time passing before the frame
    std::string events;
  };
  const Case cases[] = {{0.0, ""}, {0.004, ""}, {0.004, ""}, {0.004, "20:2"}};
  for (const Case& c : cases) {
    Clock().AdvanceMonotonic(c.realSeconds);
    Player().Step();
    EXPECT_EQ(TakeEvents(), c.events) << c.realSeconds;
  }
  EXPECT_TRUE(Queue().empty());
}

TEST_F(TroopsMgrRegistryRemovalTest, AQueuedMarchBackInViewLeavesTheQueueAndStays) {
  auto march = RegisterReady(7, "p2", 50.0f, 0.0f);
  Run("TroopsMgr.Instance:RemoveTroops(7)");
  // Out of view at the next streaming update, then moved back into it.
  Run("TroopsMgr.Instance:RefreshTile()");
  EXPECT_EQ(march->calls, std::vector<std::string>{"out of sight"});
  EXPECT_EQ(Queue(), std::vector<int64_t>{7});
  Run("TroopsMgr.SetTroopsWorldPositionBase(7, {x = 2, y = 0, z = 3})");
  Run("TroopsMgr.Instance:RefreshTile()");
  EXPECT_TRUE(Queue().empty());
  StepFrames(3);
  EXPECT_EQ(manager_->GetTroops(7), march);
  EXPECT_NE(march->ItemObj(), nullptr);
  EXPECT_EQ(TakeEvents(), "20:7") << "only the removal's event";
}

TEST_F(TroopsMgrRegistryRemovalTest, ACreationForAQueuedIdReplacesTheOldMarchAtOnce) {
  Make("Symbols")->AddComponent<orvessa::TroopsItemLod2>();
  auto old = RegisterReady(7);
  orvessa::TroopsItemLod2::Create(old.get(), {});
  const engine::Ref<engine::SceneObject> oldRoot(old->ItemObj());
  const engine::Ref<engine::SceneObject> oldUnit(old->GetTroopsUnits()[1]->GetSceneObject());
  Run("TroopsMgr.Instance:RemoveTroops(7)");
  EXPECT_EQ(TakeEvents(), "20:7");

  Run("TroopsMgr.CreateTroops(march(7), {})");
  EXPECT_EQ(TakeEvents(), "20:7,19:7");
  EXPECT_TRUE(Queue().empty());
  const std::shared_ptr<orvessa::TroopsItem> fresh = manager_->GetTroops(7);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh.get(), old.get());
  Step();
  EXPECT_FALSE(oldRoot);
  EXPECT_FALSE(oldUnit);
  // The old symbol record went with it, so the new march can have one of its own.
  EXPECT_FALSE(orvessa::TroopsItemLod2::Instance()->IsExist(7));
  StepFrames(2);
  EXPECT_EQ(manager_->GetTroops(7), fresh) << "nothing is left queued for the id";
}

TEST_F(TroopsMgrRegistryRemovalTest, TheQueueTakesAnIdOnceAndRecoversTheFirstEntry) {
  struct Case {
    int64_t id;
    bool queued;
  };
  const Case cases[] = {{5, true}, {5, false}, {0, false}, {-2, false}, {6, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(manager_->DelayShiftDestroy(c.id), c.queued) << c.id;
  }
  EXPECT_EQ(Queue(), (std::vector<int64_t>{5, 6}));
  const auto results = Run(R"(
    local troops = TroopsMgr.Instance
    return troops:CheckRrecover(6), troops:CheckRrecover(6), troops:CheckRrecover(0)
  )");
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_EQ(Queue(), std::vector<int64_t>{5});
  // A queued id without a march leaves the queue at its turn, and nothing is raised.
  Step();
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(TakeEvents(), "");
}

TEST_F(TroopsMgrRegistryRemovalTest, APrimaryPressClosesTheStaticSelectionMark) {
  // The manager that closes the mark.
  Make("Skills")->AddComponent<orvessa::SkillMgr>();
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> input;
    bool closed;
  };
  const Case cases[] = {
      {"no press", {}, false},
      {"the right button", {{0, "mouse-down right"}, {1, "mouse-up right"}}, false},
      {"the left button", {{0, "mouse-down left"}, {1, "mouse-up left"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* mark = Make("Mark");
    orvessa::SkillMgrAccess::ShowMark(mark);
    const engine::Ref<engine::SceneObject> watched(mark);
    PlayInput(c.input);
    EXPECT_EQ(!watched, c.closed);
    if (watched) engine::DestroyImmediate(mark);
  }
  // No mark shown: a press does nothing, from the manager or a script.
  PlayInput({{0, "mouse-down left"}, {1, "mouse-up left"}});
  Run("SkillMgr.CloseStaticObjSelectEffect()");
}

}  // namespace
}  // namespace troops_registry_test
