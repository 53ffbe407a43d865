// The mover as the scripts reach it: members with ':', fields and handler properties as values
// (handlers take Lua functions), statics on the class table, and the scouts' mover.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/bindings/MathTables.h"
#include "marches/MapBiologyOperationFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/physics/BoxCollider.h"

namespace mover_test {
namespace {

using orvessa::MapBiologyOperation;

// The three points form a right-angled path of two 300-unit segments. They are published as Lua
// globals so that scripts and C++ checks use the same world points.
class MoverScriptTest : public MoverFixture {
 protected:
  MoverScriptTest() {
    SetPoint("p0", At(kOriginX, kOriginY));
    SetPoint("p1", At(kOriginX + 300, kOriginY));
    SetPoint("p2", At(kOriginX + 300, kOriginY + 300));
  }
  void SetPoint(const std::string& name, const engine::Vector3& point) {
    state_.SetGlobal(name, orvessa::script_tables::Vector3Value(state_, point));
  }
};

TEST_F(MoverScriptTest, AScriptWalksAPathWithItsOwnHandlers) {
  // The second argument is a path in whole map coordinates, while p0, p1 and p2 are world points.
  // Both describe the same corner, and each handler writes to a global that is read after the
  // walk.
  Run(R"(
    starts, ends, moves = {}, {}, 0
    started = mover:StartPath(p0, {{x = 100000, y = 100000}, {x = 100300, y = 100000},
                                   {x = 100300, y = 100300}}, 100, 1,
      function(p) starts[#starts + 1] = p end,
      function(p) moves = moves + 1 end,
      function(flag) ends[#ends + 1] = flag end,
      false, {p0, p1, p2}, p1)
  )");
  EXPECT_TRUE(Global("started").AsBool());
  EXPECT_TRUE(Run("return mover.IsMove and mover.START_FLAG and #mover.Points == 3")[0].AsBool());
  // At 0.02 s a frame this is 8 s. The two segments take 3 s each at speed 100, so the path has
  // ended by then.
  Frames(400);
  // The comparison joined by "and" is a single value, so the list gives eight results and heard[7]
  // is the x of the next point. With the path finished, that is the marker 99999.
  const std::vector<lua::Value> heard = Run(R"(
    return #starts, starts[1].x == p1.x and starts[1].z == p1.z, #ends, ends[1], ends[#ends],
           moves > 100, mover.IsMove, mover:GetNextMovePoint().x
  )");
  EXPECT_EQ(heard[0].AsInteger(), 3) << "point 1, point 2, and point 2 again at the end";
  EXPECT_TRUE(heard[1].AsBool());
  EXPECT_EQ(heard[2].AsInteger(), 2);
  EXPECT_FALSE(heard[3].AsBool()) << "arrival at point 1 with a start handler set";
  EXPECT_TRUE(heard[4].AsBool());
  EXPECT_TRUE(heard[5].AsBool());
  EXPECT_FALSE(heard[6].AsBool());
  EXPECT_EQ(heard[7].AsNumber(), 99999.0);
}

TEST_F(MoverScriptTest, AScriptEndHandlerMayReplaceItselfWhileTheMoverCallsIt) {
  // A jumped last segment reports the end twice: the first call replaces the handler, and the
  // second goes to the new one.
  orvessa::TroopsMgr::MIN_MOVE_CHECK_DISTANCE = 0.005f;
  // The last segment is 10 units, 0.1 s at speed 100, which is short enough to be jumped. The
  // small arrival distance above makes the object stop on p1, so that short segment is still ahead
  // of it.
  SetPoint("p3", At(kOriginX + 310, kOriginY));
  // The inner assignment overwrites the field while the old function is still running, so that
  // function has to stay alive until it returns. Each counter reaching exactly 1 shows that
  // neither handler got both reports.
  Run(R"(
    first, second = 0, 0
    mover:StartPath(p0, {}, 100, 1, nil, nil, nil, false, {p0, p1, p3}, p1)
    mover.EndOnPointEvent = function(flag)
      first = first + 1
      mover.EndOnPointEvent = function(f) second = second + 1 end
    end
  )");
  EXPECT_EQ(Run("return type(mover.EndOnPointEvent)")[0].AsString(), "function");
  Frames(200);
  EXPECT_EQ(Global("first").AsInteger(), 1);
  EXPECT_EQ(Global("second").AsInteger(), 1);
  // Assigning nil leaves the C++ handler empty, and a handler that StartPath was given as nil
  // reads back as nil.
  Run("mover.EndOnPointEvent = nil");
  EXPECT_FALSE(mover_->EndOnPointEvent);
  EXPECT_TRUE(Run("return mover.StartMoveToNextEvent == nil")[0].AsBool());
}

TEST_F(MoverScriptTest, FieldsStaticsBehavioursAndTheScoutsMoverAreReachable) {
  auto* collider = Make("Box")->AddComponent<engine::BoxCollider>();
  state_.SetGlobal("box", lua::Value(collider));
  Make("Bare");
  // Order matters here: the count is taken before Points is set to nil, the residue after it, and
  // pending before any frame can run the behaviour. The quaternion is a 30 degree turn about y,
  // since sin 15° is about 0.2588.
  Run(R"(
    MapBiologyOperation.ChangeBoxColliderSize(mover, box, 3)
    mover.isBoxCollider = false
    mover.id = 42
    mover.BattleTargetTimeLimit = 2
    mover.Points = {p0, p1}
    points = #mover.Points
    mover.Points = nil
    residue = mover:GetResiduePoints()
    mover:AddBehavior("k", 0.01, function(ok) fired = ok end)
    pending = mover:IsExsitBehavior("k")
    fresh = MapBiologyOperation.NewAndCopyProp(Bare)
    scout = ScoutOperation.New(Bare)
    scout:IsSetCollider(false)
    scoutSized = scout.isBoxCollider
    scout:Rotation(true, {x = 0, y = 0.2588, z = 0, w = 0.9659}, 1, function() rotated = true end)
  )");
  EXPECT_EQ(collider->Size(), engine::Vector3(3.0f, 0.5f, 3.0f));
  EXPECT_FALSE(mover_->isBoxCollider);
  EXPECT_EQ(mover_->id, 42);
  EXPECT_EQ(mover_->BattleTargetTimeLimit, 2.0f);
  EXPECT_EQ(Global("points").AsInteger(), 2);
  // A nil from the script empties the optional instead of storing an empty list, and
  // GetResiduePoints then answers nil, not a table.
  EXPECT_FALSE(mover_->Points.has_value());
  EXPECT_TRUE(Global("residue").IsNil());
  EXPECT_TRUE(Global("pending").AsBool());
  EXPECT_NE(dynamic_cast<MapBiologyOperation*>(Global("fresh").AsObject().Get()), nullptr);
  EXPECT_FALSE(Global("scoutSized").AsBool());
  // Two frames cover 0.04 s, past the behaviour's 0.01 s delay.
  Frames(2);
  EXPECT_TRUE(Global("fired").AsBool());
  EXPECT_TRUE(Global("rotated").AsBool());
}

}  // namespace
}  // namespace mover_test
