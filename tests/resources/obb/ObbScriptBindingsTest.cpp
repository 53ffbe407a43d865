/*
 * Drives the expansion-file step, its message box and its preload groups from Lua chunks and
 * checks the outcome in C++. The fixture installs the script bindings into a state of its own, a
 * chunk returns several values at once, and the assertions read them by position, so a chunk's
 * return list and the result indexes must change together. Effects on the scene are checked
 * afterwards through the step fixture's Part and Label.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptBindingList.h"
#include "platform/android/AndroidDevice.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Slider.h"
#include "resources/obb/ObbStepFixture.h"
#include "support/lua/LuaTestHelpers.h"

namespace obb_test {
namespace {

// The step's classes as the scripts reach them, in a state with every binding.
class ObbScriptBindingsTest : public ObbStepFixture {
 protected:
  ObbScriptBindingsTest() { orvessa::ScriptBindingList::Shared().InstallInto(state_); }
  // The body runs while state_ and the fixture's scene still exist, so a script function left
  // bound to a button, for example, would still be held when the references are checked.
  ~ObbScriptBindingsTest() override { testing_support::ExpectNoCountedReferences(state_); }

  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(state_, chunk);
  }

  lua::LuaState state_;
};

TEST_F(ObbScriptBindingsTest, TheStepAndTheBridgeAnswerScripts) {
  PlaceObb("main", kVersionCode);
  PlaceObb("patch", kVersionCode);
  LoadStep("UseObb=1\n");
  const auto results = Run(R"(
    local step = ObbDownloadHelper.FindMain()
    step:Check()
    local bridge = GooglePlayObbDownloadManager.GetGooglePlayObbDownloader()
    step:ShowWattingTip(2)
    step:SetDownProgress(true, 0.5)
    local bar = SceneObject.Find('Root').Transform:Find('ObbDownloadHelper/Progress')
    bar.SceneObject:GetComponent('Slider').Value = bar.SceneObject:GetComponent('Slider').Value / 2
    return step.isOK, step.ObbMainFile == bridge:GetMainOBBPath(), step.ObbPatchFile,
           bridge:GetVersionString(), bridge:GetCurrentStateID(),
           GooglePlayObbDownloadManager.IsDownloaderAvailable(), ObbDownloadHelper.ellipsis[3],
           GooglePlayObbDownloader.CompletedStateId
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), ObbFile("patch", kVersionCode));
  EXPECT_EQ(results[3].AsString(), "1.4.2.40");
  EXPECT_EQ(results[4].AsInteger(), 0);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsString(), "....");
  EXPECT_EQ(results[7].AsInteger(), 5);
  // The label written by ShowWattingTip(2) has the same text as ellipsis[3] in Lua, where arrays
  // count from one.
  EXPECT_EQ(Label("Ellipsis"), "....");
  EXPECT_FLOAT_EQ(Part("Progress")->GetComponent<engine::ui::Slider>()->GetValue(), 0.25F);
}

TEST_F(ObbScriptBindingsTest, ScriptsBuildAMessageBoxAndHandleItsButtons) {
  LoadStep(std::nullopt);
  // The chunk leaves pressed global, unlike its other names, because a later chunk reads it after
  // the click.
  const auto results = Run(R"(
    local root = SceneObject.Find('Root').Transform:Find('ObbDownloadHelper/MsgBox')
    local box = ObbMsgboxHelper.New(root)
    pressed = false
    ObbMsgboxHelper.AddClick(box.btnYes, function() pressed = true end)
    box:Show('Title', 'Content')
    local shownAfterShow = root.SceneObject.ActiveSelf
    box:Show('Message')
    local message = box.textMsg.SceneObject.ActiveSelf
    box:Hide()
    return shownAfterShow, message, root.SceneObject.ActiveSelf, box.btnOk ~= nil,
           box.root == root
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  // Show with one argument wrote its text to Msg and left the title of the first call in place.
  EXPECT_EQ(Label("MsgBox/Title"), "Title");
  EXPECT_EQ(Label("MsgBox/Msg"), "Message");
  engine::Event<>& yes = Part("MsgBox/Yes")->GetComponent<engine::ui::Button>()->OnClick();
  yes.Invoke();
  EXPECT_TRUE(Run("return pressed")[0].AsBool());
  yes.RemoveAllListeners();  // lets go of the script's function
}

// Lists are assigned from Lua tables and read back by length and element, so element 2 must still
// compare equal to the object the script put there.
TEST_F(ObbScriptBindingsTest, ThePreloadGroupsListsCrossAsArrays) {
  const auto results = Run(R"(
    local group = ObbPreloadGroup.New(SceneObject.New('Game'))
    local first, second = SceneObject.New('A'), SceneObject.New('B')
    group._preloads = {first, second}
    group._searchDir = {second}
    return #group._preloads, group._preloads[2] == second, #group._searchDir
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 1);
}

}  // namespace
}  // namespace obb_test
