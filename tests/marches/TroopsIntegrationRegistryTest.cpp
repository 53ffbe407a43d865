// Generated marches in the registry as the scripts and the other subsystems reach them: paced
// removal, a march created again while queued, the streaming update's view test, simply mode
// switching on with the marches created, zoom changes, the world's turn command, and a parked
// root lending its children to the next march.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsIntegrationFixture.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace troops_integration_test {
namespace {

using orvessa::TroopsMgr;

// Puts generated marches through the manager's entry points and checks what becomes of the
// registry, the objects and the events. Removal has two stages: the request queues a march and
// sends event 20, and its destruction in a later frame sends event 20 again. Several tests
// therefore act between those stages without stepping a frame, or step a few frames more than
// needed to show that nothing else happens. Weak object handles are gathered before a removal,
// because they must outlast the march they came from.
class TroopsIntegrationRegistryTest : public TroopsIntegrationFixture {};

TEST_F(TroopsIntegrationRegistryTest, ThreeRemovalsDestroyThreeMarchesInThreeLaterFramesInOrder) {
  ASSERT_TRUE(packed_);
  std::vector<std::vector<engine::Ref<engine::SceneObject>>> objects;
  // The ids are out of numeric order, so a destruction sorted by id would not pass for one in the
  // order of removal.
  for (const int64_t id : {3, 1, 2}) {
    const auto created = CreateReady(id);
    ASSERT_NE(created, nullptr);
    objects.push_back(ObjectsOf(*created));
    ASSERT_EQ(LiveCount(objects.back()), 7);
  }
  TakeEvents();
  // One chunk makes the three requests with no frame between them, so the whole queue stands when
  // the first frame comes.
  Run("for _, id in ipairs({3, 1, 2}) do TroopsMgr.Instance:RemoveTroops(id) end");
  EXPECT_EQ(TakeEvents(), "20:3,20:1,20:2");
  EXPECT_NE(manager_->GetTroops(3), nullptr) << "found until its paced destruction";
  const char* const destroyed[] = {"20:3", "20:1", "20:2"};
  for (size_t frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    Step();
    EXPECT_EQ(TakeEvents(), destroyed[frame]);
    // After frame 0 the march at index 0 is gone and the other two keep their 7 objects; after
    // frame 1 indexes 0 and 1 are gone, and after frame 2 the last one too.
    for (size_t march = 0; march < 3; ++march) {
      // Unit objects and the root go together, in the frame of their march.
      EXPECT_EQ(LiveCount(objects[march]), march <= frame ? 0 : 7) << march;
    }
  }
  EXPECT_EQ(manager_->GetTroopsNum(), 0);
  // Further frames with an empty queue must not send event 20 a third time.
  StepFrames(3);
  EXPECT_EQ(TakeEvents(), "");
  EXPECT_EQ(OtherErrors(), std::vector<std::string>{});
}

TEST_F(TroopsIntegrationRegistryTest, AMarchCreatedAgainWhileQueuedReplacesTheOldOneAtOnce) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    bool oldReady;  // the old march got ready before its removal
  };
  const Case cases[] = {{"a ready march", true}, {"a march still generating", false}};
  int64_t id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    // In the second case no frame has run since the creation, so the old march is removed while
    // its root template is still being loaded.
    const auto old = c.oldReady ? CreateReady(id) : Create(id);
    ASSERT_NE(old, nullptr);
    const std::vector<engine::Ref<engine::SceneObject>> oldObjects = ObjectsOf(*old);
    TakeEvents();
    TakeCalls();
    Run("TroopsMgr.Instance:RemoveTroops(" + std::to_string(id) + ")");
    // The speed differs from the default 100, which lets the check below tell the new creation
    // table from the old one.
    const auto fresh = Create(id, "{speed = 250}");
    ASSERT_NE(fresh, nullptr);
    // The old item is still held here, so the new one cannot have been given its address and the
    // comparison is meaningful.
    EXPECT_NE(fresh, old);
    const std::string code = std::to_string(id);
    // The first 20 comes from the request and the second from the destruction that the new
    // creation forces. Both precede the 19 of the new march, and no frame has run yet.
    EXPECT_EQ(TakeEvents(), "20:" + code + ",20:" + code + ",19:" + code);
    // Destroyed in this frame's deferred-destroy phase, not by the pacing.
    Step();
    EXPECT_EQ(LiveCount(oldObjects), 0);
    ASSERT_TRUE(StepUntilReady(*fresh));
    // Time for the pacing to reach a leftover queue entry; since both marches share the id, such
    // an entry would take the new one.
    StepFrames(3);
    EXPECT_EQ(manager_->GetTroops(id), fresh) << "the pacing leaves the new march alone";
    EXPECT_TRUE(fresh->ItemObj());
    EXPECT_EQ(fresh->troopsData()->speed, 250.0f);
    EXPECT_EQ(UnitNames(*fresh),
              (std::vector<std::string>{"go_r0_c0_a0", "go_r1_c0_a1", "go_r1_c0_a2", "go_r1_c1_a3",
                                        "go_r1_c1_a4", "go_r1_c1_a5"}));
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(TakeCalls(), "Init " + code + " p2") << "only the new march tells its script";
  }
}

TEST_F(TroopsIntegrationRegistryTest, TheStreamingUpdateHidesAMarchOutOfViewAndShowsItBack) {
  ASSERT_TRUE(packed_);
  const auto foreign = CreateReady(7);
  // A changed key replaces its whole value, so the info table is written out again with its id;
  // the pid p1 is what makes this march the player's own.
  auto own = CreateReady(8, "{info = {id = 8, status = 4, pid = 'p1', name = 'own', lvl = 1}}");
  ASSERT_NE(foreign, nullptr);
  ASSERT_NE(own, nullptr);
  struct Case {
    const char* what;
    float x;  // world x of both marches
    bool foreignShown;
  };
  const Case cases[] = {
      {"in view", 0.0f, true}, {"out of view", 50.0f, false}, {"back in view", 2.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both marches get the same position, so a difference in visibility can come only from the
    // owner.
    for (const int64_t id : {7, 8}) {
      TroopsMgr::SetTroopsWorldPositionBase(id, engine::Vector3(c.x, 0.0f, 0.0f));
    }
    // The refresh is called directly and its effect read at once, without waiting for a frame.
    Run("TroopsMgr.Instance:RefreshTile()");
    EXPECT_EQ(foreign->ItemObj()->ActiveSelf(), c.foreignShown);
    EXPECT_TRUE(own->ItemObj()->ActiveSelf()) << "own marches are always in view";
  }

  // A removed march that comes back into view leaves the queue and stays.
  TroopsMgr::SetTroopsWorldPositionBase(7, engine::Vector3(50.0f, 0.0f, 0.0f));
  // No frame may run before the second refresh: the pacing would destroy the queued march in the
  // next one, before it could come back into view.
  Run("TroopsMgr.Instance:RemoveTroops(7) TroopsMgr.Instance:RefreshTile()");
  TroopsMgr::SetTroopsWorldPositionBase(7, engine::Vector3(0.0f, 0.0f, 0.0f));
  Run("TroopsMgr.Instance:RefreshTile()");
  StepFrames(3);
  EXPECT_EQ(manager_->GetTroops(7), foreign);
  EXPECT_TRUE(foreign->ItemObj() && foreign->ItemObj()->ActiveSelf());
}

TEST_F(TroopsIntegrationRegistryTest, TheTwentiethCreationThinsEveryMarchToItsHeroAndBack) {
  ASSERT_TRUE(packed_);
  std::vector<std::shared_ptr<orvessa::TroopsItem>> marches;
  // Stops one march short of the threshold, so the empty text below shows that the mode is still
  // off.
  for (int64_t id = 1; id < TroopsMgr::SimplyTroopsNum; ++id) marches.push_back(CreateReady(id));
  EXPECT_EQ(TakeEmitted(), "");
  // Created without stepping, which shows that the mode changes within the creation call itself
  // and not once the march is ready.
  marches.push_back(Create(TroopsMgr::SimplyTroopsNum));
  EXPECT_EQ(TakeEmitted(), "EVT.Troops.SimplyMode.Changed=true");
  ASSERT_TRUE(StepUntilReady(*marches.back()));
  StepFrames(2);
  for (const auto& march : marches) {
    ASSERT_NE(march, nullptr);
    EXPECT_TRUE(march->isSimplyMode());
    EXPECT_EQ(UnitNames(*march), std::vector<std::string>{"go_r0_c0_a0"})
        << march->troopsData()->id;
  }

  // Back to the full formation: the units load again while the march stays ready.
  Run("TroopsMgr.SetSimplyMode(false, false)");
  // A fixed number of frames, because the marches stay ready during the reload and StepUntilReady
  // would have nothing to wait for.
  StepFrames(30);
  for (const auto& march : marches) {
    EXPECT_FALSE(march->isSimplyMode());
    EXPECT_EQ(march->GetTroopsUnits().size(), 6u) << march->troopsData()->id;
    for (const auto& unit : march->GetTroopsUnits()) {
      EXPECT_TRUE(unit && unit->ActivatedState()) << march->troopsData()->id;
    }
  }
  // Not switched on again by the next creation.
  ASSERT_NE(CreateReady(TroopsMgr::SimplyTroopsNum + 1), nullptr);
  // Nothing has been taken since the switch to simply mode, so the empty text covers the switch
  // back as well as this creation.
  EXPECT_EQ(TakeEmitted(), "");
  EXPECT_FALSE(manager_->GetTroops(TroopsMgr::SimplyTroopsNum + 1)->isSimplyMode());
}

TEST_F(TroopsIntegrationRegistryTest, ZoomChangesReachGeneratedMarches) {
  ASSERT_TRUE(packed_);
  const auto created = CreateReady(7);
  ASSERT_NE(created, nullptr);
  struct Case {
    const char* what;
    std::string call;
    int32_t formationState;
    bool rootShown;
  };
  // The rows form one sequence, and the first argument of a call is the value the last call of its
  // kind left. At level 0 a distance of 31 gives state 1 and 30 gives state 0, so 30 still counts
  // as near; at level 1 even 20 gives state 1. Level 3 hides the root without touching the
  // formation state.
  const Case cases[] = {
      {"near", "TroopsMgr.Instance:OnSightDistanceChanged(40, 20)", 0, true},
      {"beyond distance 30", "TroopsMgr.Instance:OnSightDistanceChanged(20, 31)", 1, true},
      {"back within", "TroopsMgr.Instance:OnSightDistanceChanged(31, 30)", 0, true},
      // A level change alone keeps the formation; the distance change after it decides.
      {"level 1", "TroopsMgr.Instance:OnLodChanged(0, 1)", 0, true},
      {"near at level 1", "TroopsMgr.Instance:OnSightDistanceChanged(30, 20)", 1, true},
      {"level 3", "TroopsMgr.Instance:OnLodChanged(1, 3)", 1, false},
      {"level 0 again", "TroopsMgr.Instance:OnLodChanged(3, 0)", 1, true},
      {"near at level 0", "TroopsMgr.Instance:OnSightDistanceChanged(20, 10)", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(c.call);
    StepFrames(2);
    EXPECT_EQ(created->currFormationState, c.formationState);
    EXPECT_EQ(created->ItemObj()->ActiveSelf(), c.rootShown);
  }
}

TEST_F(TroopsIntegrationRegistryTest, TheWorldsTurnCommandTurnsAGeneratedMarch) {
  ASSERT_TRUE(packed_);
  const auto created = CreateReady(7);
  ASSERT_NE(created, nullptr);
  struct Case {
    const char* what;
    std::string call;
    float direction;
  };
  // The direction carries over from row to row, so a command that must be ignored is expected to
  // leave the 90 of the first row. 450 is a whole turn of 360 plus 90 and is stored as 90.
  const Case cases[] = {
      {"a turn", "World.ChangeElement(7, {k = 'TroopTurn', v = 90})", 90.0f},
      {"another kind", "World.ChangeElement(7, {k = 'MonsterTurn', v = 180})", 90.0f},
      {"another march", "World.ChangeElement(8, {k = 'TroopTurn', v = 180})", 90.0f},
      {"past a whole turn", "World.ChangeElement(7, {k = 'TroopTurn', v = 450})", 90.0f},
      {"a second turn", "World.ChangeElement(7, {k = 'TroopTurn', v = 270})", 270.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(c.call);
    StepFrames(10);
    EXPECT_EQ(created->troopsData()->direction, c.direction);
    for (const auto& unit : created->GetTroopsUnits()) {
      ASSERT_TRUE(unit);
      // The unit's place in the formation turned to that direction; comparing with it shows that
      // the units moved and not just the stored number.
      const engine::Vector3 home = unit->GetNewPosition(c.direction);
      EXPECT_LT(
          engine::Vector3::Distance(unit->GetSceneObject()->GetTransform()->LocalPosition(), home),
          0.01f);
    }
  }
}

TEST_F(TroopsIntegrationRegistryTest, AParkedRootLendsItsChildrenToTheNextMarch) {
  ASSERT_TRUE(packed_);
  // The unit node is the root's last child, which parking leaves on; children 2 and 3 are the
  // slots a parked root lends.
  WriteFile(CacheSource() / "prefabs/troop/slotroot.prefab", R"({"format": 1, "root": {
    "name": "SlotRoot", "active": false,
    "components": [{"type": "BoxCollider"}, {"type": "MapBiologyOperation"},
      {"type": "MapBiologyNodeHelper", "fields": {"nodeChild": {"ref": "Units"},
        "nodeText": {"ref": "Name"}}}],
    "children": [{"name": "Name", "active": false}, {"name": "Slot1", "active": false},
      {"name": "Slot2", "active": false}, {"name": "Slot3", "active": false},
      {"name": "Units"}]}})");
  ASSERT_TRUE(PackCacheBundles(
      true,
      R"(, {"name": "prefabs/troop/slotroot.prefab", "files": ["prefabs/troop/slotroot.prefab"]})"
      R"(, {"name": "prefabs/troop/unit.prefab", "files": ["prefabs/troop/unit.prefab"]})"));
  // Set before the first creation, since the march root is made from this template.
  manager_->troopsRootPrefabPath = "prefabs/troop/slotroot.prefab";
  const auto first = CreateReady(7);
  ASSERT_NE(first, nullptr);
  // A weak handle of the test's own follows the root from march to march and tells whether it was
  // destroyed on the way.
  engine::Ref<engine::SceneObject> root(first->ItemObj());
  // The scripts park the root of the march they let go.
  ASSERT_TRUE(Run("return TroopsMgr.Instance:RecycleWaitDestroyTroopObj(TroopsMgr.GetTroopsObj(7))")
                  .at(0)
                  .AsBool());
  // Parking comes before the destruction, so that the root is already out of the old march's hands
  // when its objects are destroyed.
  Run("TroopsMgr.DestroyTroops(7, 0, false)");
  const std::vector<engine::Ref<engine::SceneObject>> firstObjects = ObjectsOf(*first);
  // Created without stepping: a root that had to be loaded would not be there yet, so finding one
  // at once means the parked root was used.
  const auto second = Create(8);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->ItemObj(), root.Get()) << "taken at once";
  ASSERT_TRUE(StepUntilReady(*second));
  StepFrames(3);
  EXPECT_EQ(manager_->GetTroops(7), nullptr);
  ASSERT_TRUE(root) << "the old march's destruction leaves the root it lent";
  EXPECT_EQ(LiveCount(firstObjects), 1) << "only the units the old march loaded went";
  EXPECT_EQ(second->ItemObj(), root.Get());
  EXPECT_EQ(root->GetName(), "troops_8");
  EXPECT_TRUE(root->ActiveSelf());
  // Children count from 0, so Name is 0, Slot1 is 1, and the lent children 2 and 3 are Slot2 and
  // Slot3. They carry the hero and the first Infantry unit, which leaves four of the six units to
  // load.
  ASSERT_EQ(second->GetTroopsUnits().size(), 6u);
  // Children 2 and 3 serve again; the other units load.
  EXPECT_EQ(second->GetTroopsUnits()[0]->GetSceneObject(),
            root->GetTransform()->GetChild(2)->GetSceneObject());
  EXPECT_EQ(second->GetTroopsUnits()[1]->GetSceneObject(),
            root->GetTransform()->GetChild(3)->GetSceneObject());
  for (const auto& unit : second->GetTroopsUnits()) {
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->ActivatedState());
    // The slots are inactive in the template, so a reused one has to be switched on, together with
    // the nodes above it, before its unit shows.
    EXPECT_TRUE(unit->GetSceneObject()->ActiveInHierarchy());
  }

  // Parked again, the units on its slots are emptied; the next march makes them live again.
  const engine::Ref<orvessa::TroopsUnit> slotUnit = second->GetTroopsUnits()[0];
  ASSERT_TRUE(Run("return TroopsMgr.Instance:RecycleWaitDestroyTroopObj(TroopsMgr.GetTroopsObj(8))")
                  .at(0)
                  .AsBool());
  // The flags are read with no frame in between, so parking itself empties the unit; its object
  // stays with the root.
  EXPECT_TRUE(slotUnit->isEmpty);
  EXPECT_TRUE(slotUnit->isDead);
  Run("TroopsMgr.DestroyTroops(8, 0, false)");
  const auto third = Create(9);
  ASSERT_NE(third, nullptr);
  ASSERT_TRUE(StepUntilReady(*third));
  StepFrames(3);
  ASSERT_TRUE(root);
  EXPECT_EQ(third->ItemObj(), root.Get());
  ASSERT_EQ(third->GetTroopsUnits().size(), 6u);
  // The same unit component serves again rather than a new one on the same object, so its empty
  // and dead flags must have been reset.
  EXPECT_EQ(third->GetTroopsUnits()[0], slotUnit);
  EXPECT_TRUE(slotUnit->ActivatedState());
  EXPECT_EQ(slotUnit->UnitData()->row, 0) << "the new march's hero record";
}

}  // namespace
}  // namespace troops_integration_test
