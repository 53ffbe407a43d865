// The sight walk over the visible groups decides most members' steps from a copy of their sight
// fields: these tests change those fields in every way a script or the registry can between
// two walks, and change the groups while a walk runs, and check that each member still gets
// the step its own fields call for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralElememt.h"

namespace {

using orvessa::ProceduralElememt;
using orvessa::World;

// Elements on the visible tiles of the fixture's view. `kInside` is the view's centre (in the
// camera's test rectangle); `kOutside` is a tile further on (a visible group, out of the
// rectangle). Each element's script table is `Elem(id)`: its "Destroy" runs the global
// `onDestroy[id]` when there is one.
class WorldSightWalkTest : public world_registry_test::WorldRegistryFixture {
 protected:
  static constexpr int kInside = kTileFive;
  static constexpr int kOutside = kTileFive + kTile;

  WorldSightWalkTest() {
    Run(R"(
      onDestroy = {}
      function Elem(id)
        return {Destroy = function(self) if onDestroy[id] then onDestroy[id]() end end}
      end
    )");
    streaming_->EnableViewUpdate(true);
    Step();
  }

  std::shared_ptr<ProceduralElememt> AddElement(int64_t id, int x, int y,
                                                const std::string& extra = "") {
    World::AddElement(
        id,
        Params(x, y,
               "model = 'ElemModel', icon = 'ElemModel'" + (extra.empty() ? "" : ", " + extra)),
        Table("return Elem(" + std::to_string(id) + ")"));
    return World::GetMonster(id);
  }
  // The map coordinates `x`, `y` are in the camera's cached test rectangle.
  static bool InRect(int x, int y) {
    const engine::Vector3 p = World::Coord2Pos(x, y, 0);
    return orvessa::CameraManager::Instance()->CheckPointInRect(p.x, p.z, 0.0f);
  }
  // The element shows its main object, active.
  static bool Shown(const ProceduralElememt& element) {
    const engine::SceneObject* main = element.GetMainObject();
    return main && main->ActiveSelf();
  }
};

TEST_F(WorldSightWalkTest, AChangeBetweenTwoWalksGivesTheStepTheNewFieldsCallFor) {
  ASSERT_TRUE(packed_);
  ASSERT_TRUE(InRect(kInside, kInside));
  ASSERT_FALSE(InRect(kOutside, kInside));
  struct Case {
    const char* name;
    bool startsInside;
    // What a script (or the registry) changes on element `id` between the walks.
    std::function<void(int64_t id)> change;
    bool inSight;
    bool shown;
  };
  const std::string inside = std::to_string(kInside);
  const std::string outside = std::to_string(kOutside);
  const std::vector<Case> cases = {
      {"moved into the rectangle", false,
       [&](int64_t id) {
         Run("World.GetMonster(" + std::to_string(id) + "):SetPos(" + inside + ", " + inside + ")");
       },
       true, true},
      {"moved out of the rectangle", true,
       [&](int64_t id) {
         Run("World.GetMonster(" + std::to_string(id) + "):SetPos(" + outside + ", " + inside +
             ")");
       },
       false, false},
      {"moved by a world position", false,
       [&](int64_t id) {
         const engine::Vector3 p = World::Coord2Pos(kInside, kInside, 0);
         World::GetMonster(id)->SetPos(p);
       },
       true, true},
      {"its border widened by the registry", false,
       [&](int64_t id) { AddElement(id, kOutside, kInside, "lSightBorderSize = 500"); }, true,
       true},
      {"its border narrowed again", false,
       [&](int64_t id) {
         AddElement(id, kOutside, kInside, "lSightBorderSize = 500");
         world_->RefreshTile();
         AddElement(id, kOutside, kInside, "lSightBorderSize = 0");
       },
       false, false},
      {"made always in sight", false,
       [&](int64_t id) {
         Run("World.GetMonster(" + std::to_string(id) + ").AlwasyInSight = true");
       },
       true, true},
      {"told out of sight by a script", true,
       [&](int64_t id) {
         Run("World.GetMonster(" + std::to_string(id) + "):ChangeInSight(false)");
         EXPECT_FALSE(Shown(*World::GetMonster(id)));
       },
       true, true},
      {"told in sight by a script", false,
       [&](int64_t id) { Run("World.GetMonster(" + std::to_string(id) + "):ChangeInSight(true)"); },
       false, false},
  };
  // Each case has an element of its own (a removed one would come back from its pool with
  // the flags of its former case).
  int64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    const auto element = AddElement(id, c.startsInside ? kInside : kOutside, kInside);
    ASSERT_NE(element, nullptr);
    world_->RefreshTile();
    if (c.startsInside) {
      ASSERT_TRUE(StepUntil([&] { return Shown(*element); }));
    }
    c.change(id);
    world_->RefreshTile();
    EXPECT_EQ(element->IsInSight(), c.inSight);
    if (c.shown) {
      EXPECT_TRUE(StepUntil([&] { return Shown(*element); }));
    } else {
      StepFrames(5);
      EXPECT_FALSE(Shown(*element));
    }
  }
}

TEST_F(WorldSightWalkTest, AnElementOutOfSightIsDestroyedAtTheFirstWalkAfterItsDeadline) {
  ASSERT_TRUE(packed_);
  const auto element = AddElement(1, kInside, kInside);
  ASSERT_TRUE(StepUntil([&] { return Shown(*element); }));
  Run("World.GetMonster(1):SetPos(" + std::to_string(kOutside) + ", " + std::to_string(kInside) +
      ")");
  world_->RefreshTile();  // the deadline starts
  struct Case {
    double seconds;
    bool destroyed;
  };
  // The deadline is 10 s of real time after the first walk out of sight.
  for (const Case& c : {Case{4.0, false}, Case{5.5, false}, Case{1.0, true}}) {
    SCOPED_TRACE(c.seconds);
    Clock().AdvanceMonotonic(c.seconds);
    world_->RefreshTile();
    EXPECT_EQ(element->GetMainObject() == nullptr, c.destroyed);
  }
  // Back in sight, the destroyed element is generated again.
  Run("World.GetMonster(1):SetPos(" + std::to_string(kInside) + ", " + std::to_string(kInside) +
      ")");
  world_->RefreshTile();
  EXPECT_TRUE(StepUntil([&] { return Shown(*element); }));
}

// Reads an element's destroy deadline.
struct DeadlinePeek : ProceduralElememt {
  static float DestroyTime(const ProceduralElememt& o) { return o.*(&DeadlinePeek::_destroyTime); }
};

TEST_F(WorldSightWalkTest, ANeverGeneratedElementOutOfSightRestartsItsDeadlineAfterItPasses) {
  ASSERT_TRUE(packed_);
  const auto element = AddElement(1, kOutside, kInside);
  const auto now = [] { return engine::Time::RealtimeSinceStartup(); };
  struct Case {
    const char* name;
    double seconds;  // the clock moves on before the walk
    // The deadline after the walk: 0, or this many seconds after the walk.
    float deadlineAfter;
  };
  const std::vector<Case> cases = {
      {"the first walk starts it", 0.0, ProceduralElememt::DestroyDelayTime},
      {"a walk before it passes keeps it", 9.0, 1.0f},
      {"the first walk after it passed clears it (nothing to destroy)", 1.5, 0.0f},
      {"the next walk starts it again", 0.5, ProceduralElememt::DestroyDelayTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clock().AdvanceMonotonic(c.seconds);
    world_->RefreshTile();
    const float deadline = DeadlinePeek::DestroyTime(*element);
    if (c.deadlineAfter == 0.0f) {
      EXPECT_EQ(deadline, 0.0f);
    } else {
      EXPECT_NEAR(deadline - now(), c.deadlineAfter, 1e-3f);
    }
    EXPECT_FALSE(element->IsInSight());
    EXPECT_EQ(element->GetMainObject(), nullptr);
  }
}

TEST_F(WorldSightWalkTest, AScriptThatChangesTheGroupDuringAWalkLeavesTheOthersTested) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* name;
    // What the first element's "Destroy" does; the walk destroys it.
    const char* onDestroy;
    int64_t removed;
  };
  const std::vector<Case> cases = {
      {"removes the next member", "World.RemoveElement(2)", 2},
      {"removes itself", "World.RemoveElement(1)", 1},
      {"removes the last member", "World.RemoveElement(3)", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three elements of one group, shown, then moved out of the rectangle (they stay filed in
    // the group they came in) with their deadlines passed.
    std::vector<std::shared_ptr<ProceduralElememt>> elements;
    for (int64_t id = 1; id <= 3; ++id) elements.push_back(AddElement(id, kInside, kInside));
    ASSERT_TRUE(StepUntil([&] {
      for (const auto& element : elements) {
        if (!Shown(*element)) return false;
      }
      return true;
    }));
    for (int64_t id = 1; id <= 3; ++id) {
      Run("World.GetMonster(" + std::to_string(id) + "):SetPos(" + std::to_string(kOutside) + ", " +
          std::to_string(kInside) + ")");
    }
    world_->RefreshTile();
    Clock().AdvanceMonotonic(11.0);
    Run(std::string("onDestroy[1] = function() onDestroy[1] = nil ") + c.onDestroy + " end");
    world_->RefreshTile();
    world_->RefreshTile();
    EXPECT_EQ(World::GetMonster(c.removed), nullptr);
    for (int64_t id = 1; id <= 3; ++id) {
      if (id == c.removed) continue;
      SCOPED_TRACE(id);
      ASSERT_NE(World::GetMonster(id), nullptr);
      EXPECT_EQ(World::GetMonster(id)->GetMainObject(), nullptr) << "destroyed by the walk";
    }
    for (int64_t id = 1; id <= 3; ++id) World::RemoveElement(id);
  }
}

TEST_F(WorldSightWalkTest, TheForestCheckClearsTheChangedTilesThatMembersStandOn) {
  ASSERT_TRUE(packed_);
  const auto shown = AddElement(1, kInside, kInside);  // on tile (5, 5)
  AddElement(2, kOutside, kInside);                    // on tile (6, 5)
  // Settled: the first one shown, the second one's deadline running, so that neither walk
  // below has anything else to do with them.
  ASSERT_TRUE(StepUntil([&] { return Shown(*shown); }));
  world_->RefreshTile();
  const auto tile = [this](int x, int z) { return streaming_->GetTileObjectChanged(x, z); };
  ASSERT_NE(tile(5, 5), nullptr);
  ASSERT_NE(tile(6, 5), nullptr);
  ASSERT_NE(tile(4, 7), nullptr);
  struct Case {
    int x;
    int z;
    bool stillChanged;
  };
  // Tile (4, 7) holds no member: nothing clears it.
  const std::vector<Case> cases = {{5, 5, false}, {6, 5, false}, {4, 7, true}};
  for (const Case& c : cases) tile(c.x, c.z)->SetTileObjectChanged(true);
  world_->RefreshTile();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.z));
    EXPECT_EQ(tile(c.x, c.z)->TileObjectChanged(), c.stillChanged);
  }
  // Flagged again after every flag was cleared (by the walk and by a script), a tile is found
  // by the next walk.
  Run("ProceduralMgr.Instance:GetTileObjectChanged(4, 7).TileObjectChanged = false");
  EXPECT_FALSE(tile(4, 7)->TileObjectChanged());
  world_->RefreshTile();
  tile(6, 5)->SetTileObjectChanged(true);
  world_->RefreshTile();
  EXPECT_FALSE(tile(6, 5)->TileObjectChanged());
}

}  // namespace
