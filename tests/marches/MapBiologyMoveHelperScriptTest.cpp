/*
 * Drives the walk mover from Lua, to check what scripts can reach rather than how the walk itself
 * is computed. The tests put a scene object into the script state as the global obj; a chunk makes
 * a mover on it and keeps the mover and its counters in globals. C++ then steps frames and reads
 * those globals back through further short chunks, so each chunk relies on what earlier ones left.
 * The last test needs no object or frames, as it handles move points alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "MapBiologyMoveHelperFixture.h"
#include "platform/engine/core/ObjectStore.h"

namespace move_helper_test {
namespace {

using MoveHelperScriptTest = MoveHelperFixture;

// A script walks an object with the mover's handlers, reads its flag and positions as values,
// and starts the next walk from the over handler.
TEST_F(MoveHelperScriptTest, ScriptWalksWithHandlersAndChainsWalks) {
  auto* object = engine::SceneObject::Create("Walker");
  object->GetTransform()->SetPosition(World(10000, 10000));
  state_.SetGlobal("obj", lua::Value(object));
  // The over handler captures back, so that table can be local, while helper and the counters must
  // be global for later chunks to find them.
  Run(R"(
    helper = MapBiologyMoveHelper.New(obj)
    nexts, overs, moves = {}, 0, 0
    local back = {{x = 60000, y = 10000}, {x = 10000, y = 10000}}
    helper:InitPath(0, {x = 60, y = 0, z = 60}, {{x = 10000, y = 10000}, {x = 60000, y = 10000}},
      5000, function(p) nexts[#nexts + 1] = string.format('%.1f,%.1f', p.x, p.z) end,
      function()
        overs = overs + 1
        -- The next walk starts from inside the handler of the one that ends.
        if overs == 1 then
          helper:InitPath(0, obj.Transform.Position, back, 5000, nil,
                          function() overs = overs + 1 end, nil)
        end
      end,
      function(real, client) moves = moves + 1; lastClient = client end)
  )");
  // One frame serves the next three checks: it reports point 1, at 60000 * 0.006 = 360, and moves
  // the object 0.6 from x = 60 to 60.6.
  Step();
  EXPECT_EQ(Run("return nexts[1]")[0].AsString(), "360.0,60.0");
  EXPECT_TRUE(Run("return helper:GetMoveState()")[0].AsBool());
  EXPECT_NEAR(Run("return lastClient.x")[0].AsNumber(), 60.6, 1e-3);

  // Each way is 300 world units at 0.6 a frame, about 500 frames, so 1200 leaves room for both.
  StepFramesUntil(1200, [&] { return Run("return overs")[0].AsInteger() == 2; });
  // Reaching the frame limit raises no failure by itself, so the count is checked again here.
  EXPECT_EQ(Run("return overs")[0].AsInteger(), 2);
  // A fresh walk holds only the handlers it was given.
  EXPECT_EQ(Run("return #nexts")[0].AsInteger(), 1);
  EXPECT_FALSE(Run("return helper:GetMoveState()")[0].AsBool());
  EXPECT_EQ(Run("local p = helper.RealPos; local c = helper.ClinetPos; "
                "return string.format('%g %g %g %g', p.x, p.z, c.x, c.z)")[0]
                .AsString(),
            "0 0 0 0");
  // Scripts may read this position but assigning to it must raise an error.
  EXPECT_NE(ErrorOf("helper.RealPos = {x = 1, y = 2, z = 3}"), "");
  engine::DestroyImmediate(object);  // the handlers' functions go with it
}

// The scripts' other entries: corrections, stops, pursuits, the two walkers' next points and
// the segment tests in both planes.
TEST_F(MoveHelperScriptTest, ScriptReachesCorrectionsStopsAndSegmentTests) {
  auto* object = engine::SceneObject::Create("Walker");
  object->GetTransform()->SetPosition(World(10000, 10000));
  state_.SetGlobal("obj", lua::Value(object));
  // The move handler is left out altogether here, and path is global because the corrections below
  // pass it again.
  Run(R"(
    helper = MapBiologyMoveHelper.New(obj)
    overs = 0
    path = {{x = 10000, y = 10000}, {x = 60000, y = 10000}}
    helper:InitPath(0, {x = 60, y = 0, z = 60}, path, 5000, nil, function() overs = overs + 1 end)
  )");
  StepFrames(50);
  Run(R"(
    helper:UpdataPos({x = 120, y = 0, z = 60}, path)
    helper:DoSamePathUpdate({x = 121, y = 0, z = 60})
    helper:OverPursuit()
    helper:StartPursuit(1)
    helper:DoNewPathUpdate({x = 120, y = 0, z = 60}, path)
    local real = helper:GetNextRealPosition()
    local client = helper:GetNextClientPosition()
    nextReal, nextClient = real.x, client.x
  )");
  // The walk had reached about x = 90, yet after the new path update both walkers head for the
  // path's first point, 10000 * 0.006 = 60.
  EXPECT_NEAR(Run("return nextReal")[0].AsNumber(), 60.0, 1e-4);
  EXPECT_NEAR(Run("return nextClient")[0].AsNumber(), 60.0, 1e-4);
  Run("helper:OverMove({x = 1, y = 0, z = 2})");
  EXPECT_EQ(Run("return overs")[0].AsInteger(), 1);
  EXPECT_FALSE(Run("return helper:GetMoveState()")[0].AsBool());
  Run("helper:OutOverMove()");  // idle, no stored position: the over handler runs again
  EXPECT_EQ(Run("return overs")[0].AsInteger(), 2);

  // The point is 0.5 beside the segment, within the tolerance of 1; its height of 9 does not
  // count, as three-part points are judged in the x-z plane.
  EXPECT_TRUE(Run("return helper:JudgePointOnLineSegment({x = 0, y = 0, z = 0}, "
                  "{x = 0, y = 0, z = 10}, {x = 0.5, y = 9, z = 5}, 1)")[0]
                  .AsBool());
  // The segment's own end point does not count as lying on it.
  EXPECT_FALSE(Run("return helper:JudgePointOnLineSegment({x = 0, y = 0, z = 0}, "
                   "{x = 0, y = 0, z = 10}, {x = 0, y = 0, z = 10}, 1)")[0]
                   .AsBool());
  EXPECT_TRUE(Run("return helper:JudgePointOnLineSegment({x = 0, y = 0}, {x = 0, y = 10}, "
                  "{x = 0.5, y = 5}, 1)")[0]
                  .AsBool());
  // Only the first point has a z, so the arguments fit neither the x-z form nor the x-y form.
  EXPECT_NE(ErrorOf("helper:JudgePointOnLineSegment({x = 0, y = 0, z = 0}, {x = 0, y = 10}, "
                    "{x = 0.5, y = 5}, 1)"),
            "");
  // This relies on the walk having been ended above.
  Run("helper:test()");
  EXPECT_TRUE(log_.Contains("no path segment to restart on"));
  engine::DestroyImmediate(object);  // the handler's function goes with it
}

// Move points are objects of their own class: three constructors, fields as values, setters and
// the text form.
TEST_F(MoveHelperScriptTest, MovePointIsABoundClass) {
  Run(R"(
    local MovePoint = MapBiologyMoveHelper.MovePoint
    local a = MovePoint.New({x = 10000, y = 2000}, {x = 60, y = 0, z = 12}, true)
    local b = MovePoint.New(a)
    b:SetLuaPos({x = 1, y = 2})
    b:SetWorldPos({x = 3, y = 4, z = 5})
    b:SetMoveState(false)
    local c = MovePoint.New()
    c.moveState = true
    c.lpos = {x = 7, y = 8}
    texts = {a:ToString(), b:ToString(), c:ToString(), tostring(a.pos.z), tostring(b.moveState)}
  )");
  // b was built from a and then changed, so this also shows that the copy is independent.
  EXPECT_EQ(Run("return texts[1]")[0].AsString(),
            "lp:(10000.00, 2000.00), wp:(60.00, 0.00, 12.00), state:True");
  EXPECT_EQ(Run("return texts[2]")[0].AsString(),
            "lp:(1.00, 2.00), wp:(3.00, 4.00, 5.00), state:False");
  // Only lpos was set: the world position stays zero and is not derived from it.
  EXPECT_EQ(Run("return texts[3]")[0].AsString(),
            "lp:(7.00, 8.00), wp:(0.00, 0.00, 0.00), state:True");
  // The z went in as the integer 12 and comes back as a float, hence the decimal.
  EXPECT_EQ(Run("return texts[4]")[0].AsString(), "12.0");
  EXPECT_EQ(Run("return texts[5]")[0].AsString(), "false");
}

}  // namespace
}  // namespace move_helper_test
