#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "support/LogCapture.h"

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

TEST_F(UiScriptBindings, AWindowAssetsModelRootsAreAnArrayOfTransforms) {
  const auto results = Run(R"(
    local asset = UIWindowAsset.New(SceneObject.New('Hero'))
    local empty = asset:HasModel()
    local model = SceneObject.New('Model')
    asset.modelArray = {model.Transform}
    return empty, asset:HasModel(), #asset.modelArray, asset.modelArray[1] == model.Transform
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 1);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_THAT(ErrorOf("UIWindowAsset.New(SceneObject.New('W')).modelArray = {1}"),
              HasSubstr("UIWindowAsset.modelArray: entry 1 is not of the list's type"));
}

TEST_F(UiScriptBindings, ScriptsPushAndPopWindowsOnTheStack) {
  const auto results = Run(R"(
    local stack = WindowInteractHelper.New(SceneObject.New('Entry'))
    SceneManager.New(SceneObject.New('SceneManager'))
    local window = SceneObject.New('Win')
    window:AddComponent('Canvas')
    local controller = LuaUIController.New(window)
    controller:SetLuaTable({name = 'bag'})
    local pushed = stack:PopUISortOrder(controller, false)
    local open, order = stack:GetOpenUICount(), window:GetComponent('Canvas').SortingOrder
    local popped = stack:RevertUISortOrder(controller)
    local name = controller:GetLua().name
    controller:SetLuaTable(nil)
    return pushed, open, order, popped, stack:GetOpenUICount(), stack:PopUISortOrder(nil, false),
      name, controller:GetLua(), WindowInteractHelper.WindowSortOrderSpan
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_EQ(results[2].AsInteger(), 4);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_EQ(results[4].AsInteger(), 0);
  EXPECT_FALSE(results[5].AsBool());
  EXPECT_EQ(results[6].AsString(), "bag");
  EXPECT_TRUE(results[7].IsNil());
  EXPECT_EQ(results[8].AsInteger(), 4);
}

// A window's argument array read by offset from 0; outside it (or without it) nothing, with a
// warning unless the flag says not to.
TEST_F(UiScriptBindings, GetFromArgsReadsAnArgumentByItsOffset) {
  testing_support::LogCapture log;
  const auto results = Run(R"(
    local args = {'a', 7, true}
    return UIController.GetFromArgs(args, 0), UIController.GetFromArgs(args, 1, true),
      UIController.GetFromArgs(args, 2, false), UIController.GetFromArgs(args, 3, false),
      UIController.GetFromArgs(args, -1, false), UIController.GetFromArgs(nil, 0, false)
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results[0].AsString(), "a");
  EXPECT_EQ(results[1].AsInteger(), 7);
  EXPECT_TRUE(results[2].AsBool());
  for (size_t i = 3; i < results.size(); ++i) EXPECT_TRUE(results[i].IsNil()) << i;
  EXPECT_FALSE(log.Contains("GetFromArgs"));
  EXPECT_TRUE(Run("return UIController.GetFromArgs({'a'}, 1)")[0].IsNil());
  EXPECT_TRUE(
      log.Contains("UIController.GetFromArgs: no argument at offset 1 (the array holds 1)"));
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

// Makes `Make(kind)`: a tween component of that class on an inactive holder, aimed at
// `parent`, that plays only when asked.
constexpr const char* kTweenComponentMaker = R"(
    parent = SceneObject.New('Parent')
    holder = SceneObject.New('Holder')
    function Make(kind)
      holder:SetActive(false)
      local component = kind.New(holder)
      component.PlayOnStart = false
      component.Target = parent.Transform
      return component
    end
  )";

TEST_F(UiScriptBindings, ATweenComponentIsConfiguredPlayedAndStoppedFromScripts) {
  Run(kTweenComponentMaker);
  const auto results = Run(R"(
    local anim = Make(Anim_NBase)
    anim.Duration = 0.5
    anim.EaseType = Tweens.Ease.InQuad
    anim.AnimExcType = Anim_NBase.EAnimExclusiveType.EAET_SameType
    anim.TweenType = TweenHelper.ETweenType.ETT_Move
    anim:SetLoop(true, 3)
    anim:SetDelay(0.25)
    anim:SetInvokeTime(0)
    anim:SetIndependentUpdate(true)
    holder:SetActive(true)
    local begins, completes = 0, 0
    anim:OnAnimBegin(function() begins = begins + 1 end)
    anim:OnAnimComplete(function() completes = completes + 1 end)
    anim:PlayAnim()
    local sequence = anim:AnimSequence()
    local id, delay, ignores = sequence.Id, sequence.Delay, sequence.IgnoresTimeScale
    anim:StopAnim()
    local after = {anim.IsLoop, anim:AnimSequence(), anim:InvokeTimeEndTick(), anim:IsCallingComplete(),
                   anim.IsEmptyOnAnimComplete, anim.LoopCount}
    Object.DestroyImmediate(holder)
    return begins, completes, id == TweenHelper.GenId(parent.Transform, TweenHelper.ETweenType.ETT_Move),
           delay, ignores, after[1], after[2], after[3], after[4], after[5], after[6]
  )");
  ASSERT_EQ(results.size(), 11u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.25);
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_TRUE(results[6].IsNil());
  EXPECT_DOUBLE_EQ(results[7].AsNumber(), 0.0);
  EXPECT_FALSE(results[8].AsBool());
  EXPECT_TRUE(results[9].AsBool());
  EXPECT_EQ(results[10].AsInteger(), 3);
}

TEST_F(UiScriptBindings, ScriptsTakeTheirListenersOffATweenComponentsEvents) {
  Run(kTweenComponentMaker);
  const auto results = Run(R"(
    local anim = Make(Anim_NBase)
    holder:SetActive(true)
    local completes = 0
    local id = anim:OnAnimComplete(function() completes = completes + 1 end)
    anim:PlayAnim()
    anim:StopAnim()
    local removed = anim:OnAnimComplete():RemoveListener(id)
    local left = anim:OnAnimComplete():ListenerCount()
    anim:PlayAnim()
    anim:StopAnim()
    Object.DestroyImmediate(holder)
    return completes, removed, left
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsInteger(), 1) << "the second stop completes with nobody listening";
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 0);
}

TEST_F(UiScriptBindings, ARotationKindTakesItsEndsAndTheBaseMembersFromScripts) {
  Run(kTweenComponentMaker);
  const auto results = Run(R"(
    local rotate = Make(Anim_NRotate)
    rotate.EndValue = Vector3.New(0, 0, 30)
    rotate.UseCurrentAsStart = true
    rotate:ResetValue(true)
    local angles = parent.Transform.LocalEulerAngles
    local kind, useCurrent = rotate.TweenType, rotate.UseCurrentAsStart
    Object.DestroyImmediate(holder)
    return angles.z, kind == TweenHelper.ETweenType.ETT_Rotate, useCurrent
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_NEAR(results[0].AsNumber(), 30.0, 1e-3);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
}

TEST_F(UiScriptBindings, ScaleFunctionsRunAfterEveryCompletionAndThePopTakesNilOrFunctions) {
  Run(kTweenComponentMaker);
  Run(R"(
    scale = Make(Anim_NScale)
    scale.Duration = 0.1
    holder:SetActive(true)
    scale:ScaleParam(Vector3.New(0, 0, 0), Vector3.New(2, 2, 2))
    calls = {}
    scale:SetLuaFunction(function() calls[#calls + 1] = 'fn' end)
  )");
  StepFrames(6);
  Run(R"(
    scale:PlayAnim()
  )");
  StepFrames(6);
  auto results = Run(R"(
    local first = #calls
    scale:DisplayUIPopAnim(0.5, 3, 0, 0.1, function() calls[#calls + 1] = 'pop' end, nil)
    return first, parent.Transform.LocalScale.x, scale.startValue.x, scale.endValue.y
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 0.5);
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 0.5);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 3.0);
  StepFrames(6);
  results = Run(R"(
    local after = table.concat(calls, ',')
    scale:EndCallback()
    scale.startValue = Vector3.New(1, 1, 1)
    scale.temps = Vector3.New(4, 4, 4)
    local values = {scale.StartScale.x, scale.tempe.x, scale.temps.x, parent.Transform.LocalScale.x}
    Object.DestroyImmediate(holder)
    return after, table.concat(calls, ','), values[1], values[2], values[3], values[4]
  )");
  ASSERT_EQ(results.size(), 6u);
  // The pop replaced the function with none, and its callback stays.
  EXPECT_EQ(results[0].AsString(), "fn,fn,pop");
  EXPECT_EQ(results[1].AsString(), "fn,fn,pop,pop");
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 4.0);
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), 3.0);
}

TEST_F(UiScriptBindings, AMoveIsSetUpPlayedAndCallsBackFromScripts) {
  Run(kTweenComponentMaker);
  Run(R"(
    move = Make(Anim_NMove)
    move.Duration = 0.1
    holder:SetActive(true)
    move.bUseStartPos = true
    move.bMoveOffset = true
    move:SetSEPosiion(Vector3.New(0, -5, 0), Vector3.New(0, 5, 0))
    parent.Transform.LocalPosition = Vector3.New(1, 10, 0)
    done = 0
    move:SetLuaFunction(function() done = done + 1 end)
  )");
  StepFrames(6);
  const auto results = Run(R"(
    local y, captured, inited = parent.Transform.LocalPosition.y, move.startPos.y, move.startPosInited
    move:EndCallback()
    move:ResetStartPosFlag()
    local values = {move.startPosInited, move.bUseWorldPos, move.initStartPosOnStart,
                    move.StartPos.y, move.EndPos.y}
    Object.DestroyImmediate(holder)
    return done, y, captured, inited, values[1], values[2], values[3], values[4], values[5]
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 15.0);
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 10.0);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_FALSE(results[4].AsBool());
  EXPECT_FALSE(results[5].AsBool());
  EXPECT_FALSE(results[6].AsBool());
  EXPECT_DOUBLE_EQ(results[7].AsNumber(), -5.0);
  EXPECT_DOUBLE_EQ(results[8].AsNumber(), 5.0);
}

TEST_F(UiScriptBindings, ColourAndFadeValuesAreReadAndWrittenFromScripts) {
  Run(kTweenComponentMaker);
  const auto results = Run(R"(
    local image = parent:AddComponent('Image')
    local color = Make(Anim_NColor)
    holder:SetActive(true)
    color.StartValue = Color.New(0, 1, 0, 1)
    color.EndValue = Color.New(0, 0, 1, 1)
    color:DoAnim()
    local green = image.Color.g
    color:StopAnim()
    local fade = Make(Anim_NFade)
    fade.startValue = 0.25
    fade.endValue = 0.75
    fade.JustOutline = true
    fade:ResetValue(true)
    local values = {image.Color.b, fade.StartValue, fade.EndValue, fade.JustOutline,
                    color.EndValue.b}
    Object.DestroyImmediate(holder)
    return green, values[1], values[2], values[3], values[4], values[5]
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 0.25);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.75);
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), 1.0);
}

}  // namespace
}  // namespace orvessa_testing
