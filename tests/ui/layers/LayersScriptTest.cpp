/*
 * Runs Lua snippets against the layer and sort order components and checks the values, errors and
 * warnings that come back. The first test builds its objects inside the script and hands out the
 * end state through one return list. The second keeps `helper` and `ctrl` as Lua globals, so later
 * snippets work on the component an earlier one made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

using LayersScript = ScriptFixture;

TEST_F(LayersScript, ScriptsMoveAGroupsMembersAndOrderAWindowsParts) {
  const auto results = Run(R"(
    local win = SceneObject.New('Win')
    local model = SceneObject.New('Model')
    local group = WindowLayerGroup.New(win)
    local ctrl = WindowLayerCtrl.New(model)
    ctrl.handleChildren = true
    group:Regsiter(ctrl)
    group.ActiveLayer = EngineLayerDef.ModOnUI2
    local joined = #group:controllers()
    group:UnRegsiter(ctrl)
    group.ActiveLayer = EngineLayerDef.UI

    local canvas = win:AddComponent('Canvas')
    canvas.OverrideSorting = true
    canvas.SortingOrder = 8
    local panel = SceneObject.New('Panel')
    local helper = UISortOrderHelper.New(win)
    helper._targets = {{_useCanvas = true, _target = panel, _offsetOrder = 2}, {}}
    helper:Refresh()
    local targets = helper._targets
    return model.Layer, joined, #group:controllers(), panel:GetComponent('Canvas').SortingOrder,
           #targets, targets[1]._offsetOrder, targets[2]._target, ctrl.defaultLayer
  )");
  ASSERT_EQ(results.size(), 8u);
  // Leaving the group keeps the layer it gave: the model got 18 from ModOnUI2, and the later
  // change to UI no longer reaches it.
  EXPECT_EQ(results[0].AsInteger(), 18);
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_EQ(results[2].AsInteger(), 0);
  // The panel's canvas order is the window's 8 plus the offset 2.
  EXPECT_EQ(results[3].AsInteger(), 10);
  EXPECT_EQ(results[4].AsInteger(), 2);
  EXPECT_EQ(results[5].AsInteger(), 2);
  EXPECT_TRUE(results[6].IsNil());
  EXPECT_EQ(results[7].AsInteger(), 5);
}

TEST_F(LayersScript, EntriesThatAreNotTablesOrTargetsThatAreNotObjectsAreRefused) {
  Run("helper = UISortOrderHelper.New(SceneObject.New('Win'))");
  EXPECT_THAT(ErrorOf("helper._targets = {1}"), HasSubstr("_targets: entry 1 is a number"));
  EXPECT_THAT(
      ErrorOf("helper._targets = {{}, {_target = SceneObject.New('X'):AddComponent('Canvas')}}"),
      HasSubstr("_targets: entry 2 has a _target that is not a SceneObject"));
  Run("ctrl = WindowLayerCtrl.New(SceneObject.New('M')); ctrl.defaultLayer = 40");
  // The refused 40 leaves the earlier value, here the default 5, in place.
  EXPECT_EQ(Run("return ctrl.defaultLayer").at(0).AsInteger(), 5);
  EXPECT_TRUE(log_.Contains("WindowLayerCtrl: there is no layer 40 (on 'M')"));
}

}  // namespace
}  // namespace orvessa_testing
