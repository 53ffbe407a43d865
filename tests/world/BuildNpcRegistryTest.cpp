/*
 * Exercises the registry of city NPCs: adding, replacing, changing, deleting and clearing them,
 * and showing them only when the camera is near and the own city has the focus. Tests add NPCs
 * through Lua text, set the distance and wait for the model before they look at the container. The
 * list of script calls is emptied when it is taken, so each check covers what happened since the
 * previous take.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "world/CityNpcFixture.h"
#include "world/NpcController.h"
#include "world/World.h"

namespace city_npc_test {
namespace {

using engine::Vector3;
using orvessa::NpcContainer;
using Strings = std::vector<std::string>;

class BuildNpcRegistry : public CityNpcFixture {
 protected:
  // A fatal failure in SetUp skips the test body, so no test runs without its packed assets.
  void SetUp() override { ASSERT_TRUE(packed_); }
  std::string Fields(const std::string& extra = "") {
    // These are fields without the surrounding braces; an extra is joined with a comma, so the
    // result still forms one valid table body.
    return std::string("lModel = '") + kWalker + "', lCity = 7, " +
           Path({{0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}}) + (extra.empty() ? "" : ", " + extra);
  }
  // False both for an NPC without a container and for a hidden one; tests that must tell them
  // apart ask ContainerOf as well.
  bool Shown(int64_t id) const {
    NpcContainer* container = ContainerOf(id);
    return container && container->GetSceneObject()->ActiveSelf();
  }
};

TEST_F(BuildNpcRegistry, NpcsShowOnlyCloseUpAndWhileTheOwnCityIsTheFocus) {
  SetDistance(5.0f);
  AddNpc(8, Fields("lForward = false"));
  ASSERT_TRUE(WaitModel(8));
  NpcContainer* container = ContainerOf(8);
  struct Stepping {
    const char* what;
    float distance;
    bool focusOnMyCity;
    bool shown;
  };
  const Stepping steps[] = {
      {"zoomed out beyond DistBuildSelectable", 15.0f, true, false},
      {"back close", 5.0f, true, true},
      {"another city is the focus", 5.0f, false, false},
      {"the own city again", 5.0f, true, true},
  };
  for (const Stepping& s : steps) {
    SCOPED_TRACE(s.what);
    SetDistance(s.distance);
    if (manager_->isFocusOnMyCity != s.focusOnMyCity) {
      manager_->isFocusOnMyCity = s.focusOnMyCity;
      // The focus flag is a plain field written from outside, so the test asks for the update
      // itself; rows where only the distance changes skip this and rely on the stepped frames.
      manager_->UpdateNpcInSight();
    }
    StepFrames(3);
    EXPECT_EQ(Shown(8), s.shown);
    EXPECT_EQ(ContainerOf(8), container) << "shown again without regeneration";
  }
  EXPECT_EQ(TakeCalls(), Strings{"Init 8"});
}

TEST_F(BuildNpcRegistry, AnNpcAddedOutOfSightWaitsUntilItComesIntoSight) {
  AddNpc(12, Fields());
  StepFrames(10);
  EXPECT_FALSE(Shown(12)) << "generated at once, but hidden at distance 20";
  // With false as the last argument NPC 13 is not generated out of sight: it has no container
  // after ten frames and gets one once the distance falls to 5.
  Run("BuildManager.AddNpcObject(13, MakeNpc{" + Fields() + "}, false)");
  StepFrames(10);
  EXPECT_EQ(ContainerOf(13), nullptr);
  SetDistance(5.0f);
  ASSERT_TRUE(WaitModel(13));
  EXPECT_TRUE(Shown(12));
  EXPECT_TRUE(Shown(13));
}

TEST_F(BuildNpcRegistry, TheCaravanIsMadeAnewWhileOtherNpcsRestart) {
  SetDistance(5.0f);
  struct Case {
    int64_t id;
    bool madeAnew;
  };
  const Case cases[] = {{1101, true}, {1100, true}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "NPC " << c.id);
    const std::string id = std::to_string(c.id);
    AddNpc(c.id, Fields());
    ASSERT_TRUE(WaitModel(c.id));
    EXPECT_EQ(TakeCalls(), Strings{"Init " + id});
    // Holding the first object keeps it alive, so a replacement cannot reuse its address and the
    // comparison below is reliable.
    const std::shared_ptr<orvessa::BuildNpc> first = Npc(c.id);
    AddNpc(c.id, Fields());
    StepFrames(5);
    ASSERT_TRUE(WaitModel(c.id));
    EXPECT_EQ(Npc(c.id) != first, c.madeAnew);
    // A remade NPC destroys its old script before the new Init; a restarted one makes no script
    // call at all.
    EXPECT_EQ(TakeCalls(), c.madeAnew ? (Strings{"Destroy " + id, "Init " + id}) : Strings{});
  }
}

TEST_F(BuildNpcRegistry, DeletingAndClearingDestroyTheContainers) {
  SetDistance(5.0f);
  AddNpc(14, Fields());
  AddNpc(15, Fields());
  ASSERT_TRUE(WaitModel(14));
  ASSERT_TRUE(WaitModel(15));
  TakeCalls();
  // Taken while the NPC is still registered; the reference tests false once the object is gone.
  engine::Ref<engine::SceneObject> first(ContainerOf(14)->GetSceneObject());
  // Deleting the unknown id 99 has to pass quietly: the call list shows only NPC 14.
  Run("BuildManager.DeleteNpcObject(14) BuildManager.DeleteNpcObject(99)");
  EXPECT_FALSE(manager_->IsExistedNpcObject(14));
  EXPECT_EQ(TakeCalls(), Strings{"Destroy 14"});
  Step();
  EXPECT_FALSE(first) << "the container went back to the asset cache";
  Run("BuildManager.Instance:ClearAllNpc()");
  EXPECT_TRUE(manager_->npcDict.empty());
  EXPECT_EQ(TakeCalls(), Strings{"Destroy 15"});
}

TEST_F(BuildNpcRegistry, TableKeysAreReadSafely) {
  SetDistance(5.0f);
  // A city whose id does not fit 32 bits; cut to 32 bits it would read as the city 7.
  Run("World.AddCity(1099511627783, {info = {x = 171000, y = 165000}}, {})");
  // 1099511627783 is 2^40 + 7, so its low 32 bits are 7; the NPC must stand at the new city's
  // coordinates, not at those of city 7.
  AddNpc(16, std::string("lModel = '") + kWalker + "', lCity = 1099511627783, " +
                 Path({{0.0f, 0.0f, 0.0f}}));
  ASSERT_TRUE(WaitModel(16));
  EXPECT_NEAR(ContainerOf(16)->GetTransform()->LocalPosition().x,
              orvessa::World::Coord2Pos(171000, 165000).x, 1e-3f);

  // A model path that could leave the assets: refused, the NPC shows nothing.
  AddNpc(17, "lModel = '../secret/Walker.prefab', lCity = 7");
  StepFrames(10);
  EXPECT_TRUE(log_.Contains("BuildNpc lModel"));
  ASSERT_NE(ContainerOf(17), nullptr);
  EXPECT_FALSE(ContainerOf(17)->animBehaviour);

  // The first entry has no id and is only warned about; the list goes on, and NPC 18 is still
  // added.
  Run("BuildManager.AddBuildNPC({{lModel = 'x'}, MakeNpc{id = 18, lCity = 7}}, true)");
  EXPECT_EQ(TakeWarned(), Strings{"AddBuildNpc failed, not found id."});
  EXPECT_TRUE(manager_->IsExistedNpcObject(18));

  Run("BuildManager.ChangeBuildNpc(99, {}) BuildManager.SetNpcMoveAble(98, true)");
  EXPECT_TRUE(log_.Contains("Not found npc by id :99\n"));
  EXPECT_TRUE(log_.Contains("Not found npc by id :98\n"));
}

TEST_F(BuildNpcRegistry, ChangeNpcParamAppliesTheTable) {
  SetDistance(5.0f);
  AddNpc(19, Fields("lForward = false"));
  ASSERT_TRUE(WaitModel(19));
  NpcContainer* container = ContainerOf(19);

  Run("BuildManager.ChangeBuildNpc(19, {lActive = false, lAnimId = 1})");
  EXPECT_FALSE(Shown(19));
  // A table without lActive shows the NPC again, so leaving the field out counts as active.
  Run("BuildManager.ChangeBuildNpc(19, {lAnimId = 1})");
  EXPECT_TRUE(Shown(19));
  EXPECT_EQ(container->lastAnim, 1);

  // A new path: the NPC stands on its first point.
  Run("BuildManager.ChangeBuildNpc(19, {" + Path({{0.3f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f}}) + "})");
  // No frame is stepped in between, so the move to 0.3 happens within the call.
  EXPECT_NEAR(OffsetOf(19).x, 0.3f, 1e-4f);
  ASSERT_EQ(container->pathPoints->size(), 2u);

  // Another facing: the NPC is generated again, a new model in the same container, and
  // "Init" is not called twice.
  engine::Ref<engine::SceneObject> oldModel(container->animBehaviour->GetSceneObject());
  Run("BuildManager.ChangeBuildNpc(19, {lYaw = 45})");
  StepFrames(10);
  ASSERT_TRUE(WaitModel(19));
  EXPECT_FALSE(oldModel);
  EXPECT_EQ(ContainerOf(19), container);
  // Calls were not taken earlier in this test, so this list spans its whole run, regeneration
  // included.
  EXPECT_EQ(TakeCalls(), Strings{"Init 19"});
}

TEST_F(BuildNpcRegistry, AModelThatDoesNotLoadLeavesTheContainerEmpty) {
  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  auto* container = holder->AddComponent<NpcContainer>();
  Step();
  container->subPrefabPath = "Prefabs/Npc/Missing.prefab";
  container->RefreshChildren();
  StepFrames(30);
  // The failed arrival stops in the base container; nothing reaches the model's set-up.
  EXPECT_FALSE(log_.Contains("Npc load failed\n"));
  EXPECT_EQ(container->GetCloneObject(), nullptr);
  EXPECT_FALSE(container->animBehaviour);
  EXPECT_TRUE(container->isStop);
}

TEST_F(BuildNpcRegistry, ControllersTakeStartIdsFromOne) {
  std::vector<orvessa::NpcController*> controllers;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* placed = engine::SceneObject::Create("Placed");
    auto* container = placed->AddComponent<NpcContainer>();
    container->subPrefabPath = kWalker;
    controllers.push_back(placed->AddComponent<orvessa::NpcController>());
  }
  StepFrames(10);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(controllers[static_cast<size_t>(i)]->StartId(), i + 1);
    EXPECT_EQ(controllers[static_cast<size_t>(i)]->container->GetSceneObject(),
              controllers[static_cast<size_t>(i)]->GetSceneObject());
    EXPECT_TRUE(controllers[static_cast<size_t>(i)]->container->animBehaviour);
  }
  // Three controllers took 1, 2 and 3, so the counter stands at the next id, 4.
  EXPECT_EQ(orvessa::NpcController::MaxStartId(), 4);
  // Disabled, the controller clears the model one frame later.
  controllers[0]->SetEnabled(false);
  StepFrames(2);
  EXPECT_FALSE(controllers[0]->container->animBehaviour);
}

}  // namespace
}  // namespace city_npc_test
