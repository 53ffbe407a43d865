/*
 * Puts a life-cycle probe into the world registry's scene and judges its map checks by the lines
 * they log. The fixture makes the probe, and AddCreatures supplies the three creatures and the
 * camera's rectangle that the count and the sight retest are measured against. That call has to
 * come before either check in a test that expects creatures. The last test needs none: it watches
 * one flag over a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "device/devtest/TestActMonitor.h"
#include "platform/engine/core/SceneObject.h"
#include "world/World.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"

namespace {

using orvessa::TestActMonitor;
using orvessa::World;
using ::testing::HasSubstr;

// The life-cycle probe's map checks in the world registry's scene: the view stands around
// (990, 0, 990), the camera's test rectangle made from it. Two creatures of the "Moving" group
// stand in view, one far outside it.
class TestActMonitorMap : public world_registry_test::WorldRegistryFixture {
 protected:
  TestActMonitorMap() {
    engine::SceneObject* object = engine::SceneObject::Create("Monitor");
    probe_ = object->AddComponent<TestActMonitor>();
    TakeLogged();
  }
  ~TestActMonitorMap() override {
    // This body runs before the base fixture is torn down, so world_ can still be used. Both
    // groups are removed whichever of them the test added.
    world_->RemoveCreature(kMoving);
    world_->RemoveCreature(kOther);
  }

  void AddCreatures() {
    world_->AddCreature(kMoving, 1, engine::Vector3(990.0f, 0.0f, 990.0f), "Ring", 1.0f, "", false);
    world_->AddCreature(kMoving, 2, engine::Vector3(990.5f, 0.0f, 990.5f), "Ring", 1.0f, "", false);
    world_->AddCreature(kMoving, 3, engine::Vector3(-9000.0f, 0.0f, -9000.0f), "Ring", 1.0f, "",
                        false);
    Step();
    // The camera's test rectangle of the view as it stands.
    orvessa::CameraManager::Instance()->MakeCameraTestRect(0.0f);
  }
  int Containing(const std::string& text) const { return log_.CountContaining(text); }

  static constexpr const char* kMoving = "Moving";
  static constexpr const char* kOther = "Other";
  TestActMonitor* probe_ = nullptr;
};

TEST_F(TestActMonitorMap, TheMovingCountNeedsTheMovingGroup) {
  // The creature stands where the view is but in the other group, so the zero below comes from the
  // group's name and not from an empty world.
  world_->AddCreature(kOther, 1, engine::Vector3(990.0f, 0.0f, 990.0f), "Ring", 1.0f, "", false);
  probe_->TestDragMoverVisables();
  EXPECT_EQ(Containing("Moving Creature"), 0) << "no \"Moving\" group: nothing, none made";
  EXPECT_EQ(world_->GetCreatureGroup(kMoving, false), nullptr);

  AddCreatures();
  probe_->TestDragMoverVisables();
  // Creatures 1 and 2 stand at 990 and 990.5, in view; only creature 3 at -9000 is counted for
  // removal.
  EXPECT_EQ(Containing("Moving Creature total:3 needRemove:1\n"), 1);
  EXPECT_EQ(Containing("Moving Creature interrupt."), 0);
}

TEST_F(TestActMonitorMap, TheSightRetestWritesEveryCreatureWithItsAnswer) {
  AddCreatures();
  // AddCreatures has stepped a frame by now; clearing the log leaves the counts below with the
  // probe's own lines.
  log_.Clear();
  probe_->VisablesElement();
  EXPECT_EQ(Containing("IsInSight Change to"), 3) << "one line a creature, changed or not";
  EXPECT_EQ(Containing("Creature 3 Ring IsInSight Change to"), 1);
  EXPECT_EQ(Containing("->False  0\n "), 1) << "only the far one is out of sight";
  EXPECT_FALSE(world_->GetCreatureByID(kMoving, 3)->IsInSight());
  EXPECT_TRUE(world_->GetCreatureByID(kMoving, 1)->IsInSight());
}

TEST_F(TestActMonitorMap, TheFlagMirrorsTheGroundDragOfMovingMode) {
  // Set against the expected value, so that the frame visibly overwrites it: EnableDragMover is
  // false here.
  probe_->flag1 = true;
  Step();
  EXPECT_EQ(probe_->flag1, World::EnableDragMover());
  EXPECT_FALSE(probe_->flag1);
}

}  // namespace
