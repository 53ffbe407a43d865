#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// The interface subsystem's classes as the scripts reach them, through the real bindings.
using UiScriptBindings = ScriptFixture;

TEST_F(UiScriptBindings, AWindowsPartsAreSetAndLookedUpFromScripts) {
  const auto results = Run(R"(
    local window = SceneObject.New('Win')
    window:AddComponent('UIWindowAsset')
    local title = SceneObject.New('Title')
    local image = title:AddComponent('Image')
    local outlet = UILuaOutlet.New(window)
    outlet.OutletInfos = {OutletInfo.New('title', 'Image', title), {Name = 'spare'}}
    local infos = outlet.OutletInfos
    return #infos, infos[1].Name, infos[2].ComponentType, infos[2].Object,
           outlet:GetBindComponent('title', 'Image') == image
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsString(), "title");
  EXPECT_EQ(results[2].AsString(), "");
  EXPECT_TRUE(results[3].IsNil());
  EXPECT_TRUE(results[4].AsBool());
}

TEST_F(UiScriptBindings, TheWindowStackCountsControllersThatScriptsPushAndPop) {
  const auto results = Run(R"(
    local stack = WindowInteractHelper.New(SceneObject.New('Entry'))
    local controller = LuaUIController.New(SceneObject.New('Win'))
    controller:SetLuaTable({name = 'bag'})
    local pushed = stack:PushOpenWindow(controller)
    local open = stack:GetOpenUICount()
    local popped, poppedAgain = stack:PopOpenWindow(controller), stack:PopOpenWindow(controller)
    local name = controller:GetLua().name
    controller:SetLuaTable(nil)
    return pushed, open, popped, poppedAgain, stack:PushOpenWindow(nil), name, controller:GetLua()
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_FALSE(results[3].AsBool());
  EXPECT_FALSE(results[4].AsBool());
  EXPECT_EQ(results[5].AsString(), "bag");
  EXPECT_TRUE(results[6].IsNil());
}

TEST_F(UiScriptBindings, AWidgetsCompletionRunsOnceWhenPlayed) {
  const auto results = Run(R"(
    local widget = Anim_Widget.New(SceneObject.New('Logo'))
    local calls = 0
    widget:SetOnAnimComplete(function() calls = calls + 1 end)
    widget:PlayOnAnimComplete()
    widget:PlayOnAnimComplete()
    return calls, widget.LastPlayOpt
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsInteger(), 0);
  EXPECT_THAT(ErrorOf("Anim_Widget.New(SceneObject.New('W')).LastPlayOpt = 1"),
              HasSubstr("read-only"));
}

}  // namespace
}  // namespace orvessa_testing
