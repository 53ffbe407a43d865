/*
 * Drives Anim_Widget, its scale members and its companion components entirely from Lua, to check
 * that lists, callbacks, enums and errors cross between scripts and C++. The fixture's constructor
 * defines the globals that the tests share: the function Member, the group object, its widget, and
 * the list made of objects to destroy. Each test fills the widget's lists, runs its script in one
 * go without stepping frames, and checks the returned values by position. A test that creates
 * objects of its own has to add them to made, or they outlive it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// A group and scale members made by scripts: `Member(name)` gives a member on a holder under
// a target of its own, tweening 0.25 -> 0.75 when played.
class Anim_WidgetScript : public ScriptFixture {
 protected:
  Anim_WidgetScript() {
    // The holder stays inactive while its member is set up, so that PlayOnStart is already off
    // when it wakes. Only the target goes into made: the holder is its child and is destroyed with
    // it.
    Run(R"(
      made = {}
      function Member(name)
        local target = SceneObject.New('Target' .. name)
        local holder = SceneObject.New(name)
        holder.Transform:SetParent(target.Transform, false)
        holder:SetActive(false)
        local member = Anim_NScale.New(holder)
        member.PlayOnStart = false
        member:ScaleParam(Vector3.New(0.25, 0.25, 0.25), Vector3.New(0.75, 0.75, 0.75))
        holder:SetActive(true)
        made[#made + 1] = target
        return member
      end
      group = SceneObject.New('Group')
      made[#made + 1] = group
      widget = Anim_Widget.New(group)
    )");
  }
  void TearDown() override {
    // The globals are cleared before the collection, as they would keep the widget and group
    // reachable. This has to run before the base TearDown, while scripts can still be run.
    Run(R"(
      for _, object in ipairs(made) do Object.DestroyImmediate(object) end
      made, widget, group = nil, nil, nil
      collectgarbage()
    )");
    ScriptFixture::TearDown();
  }
};

TEST_F(Anim_WidgetScript, ScriptsFillTheListsFadeAndResetAGroup) {
  // The member b is in both the fade-in and the fade-out list, yet GetAllAnim gives two entries, a
  // and b; c is only in the init list and is not among them. ResetFadeState(4) puts c at its
  // start.
  const auto results = Run(R"(
    local a, b, c = Member('A'), Member('B'), Member('C')
    widget.fadeInArray = {a, nil, b}
    widget.fadeOutArray = {b}
    widget.initListArray = {c}
    local fades, completed = 0, 0
    widget:OnFadeIn(function() fades = fades + 1 end)
    widget.OnAnimComplete = function() completed = completed + 1 end
    widget:FadeIn()
    local playing = a:AnimSequence() ~= nil and b:AnimSequence() ~= nil
    widget:CancelAllAnim(false)
    local cancelled = a:AnimSequence() == nil
    widget:ResetAll(true)
    local all = widget:GetAllAnim()
    widget:ResetFadeState(4)
    widget.resetOnEnable = Anim_Widget.ResetOpType.ResetFadeOutToStart
    widget.stopOnDisable, widget.stopOnPreplay, widget.testNoPlay = false, false, 0
    widget:PlayOnAnimComplete()
    local list = widget.fadeInArray
    return fades, playing, cancelled, a.Target.LocalScale.x, #all, all[2] == b,
           c.Target.LocalScale.x, widget.resetOnEnable, widget.stopOnDisable, widget.testNoPlay,
           completed, widget.LastPlayOpt, list[1] == a, list[3], list[2] == b
  )");
  ASSERT_EQ(results.size(), 15u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  // ResetAll(true) has put a at its end scale. The 0.25 of c below comes from the later reset of
  // the init list.
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.75);
  EXPECT_EQ(results[4].AsInteger(), 2);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_DOUBLE_EQ(results[6].AsNumber(), 0.25);
  EXPECT_EQ(results[7].AsInteger(), 5);
  EXPECT_FALSE(results[8].AsBool());
  EXPECT_EQ(results[9].AsInteger(), 0);
  EXPECT_EQ(results[10].AsInteger(), 1);
  // Running the completion action has set the last play back to none.
  EXPECT_EQ(results[11].AsInteger(), 0);
  EXPECT_TRUE(results[12].AsBool());
  // The list was written with a nil in the middle. It reads back as two entries, so b is at 2 and
  // nothing is at 3.
  EXPECT_TRUE(results[13].IsNil());
  EXPECT_TRUE(results[14].AsBool());
}

TEST_F(Anim_WidgetScript, AListOfAnythingButTweenComponentsIsRefusedWhole) {
  // The list starts with one valid member, so the checks after the two failed writes can tell an
  // untouched list from one that was emptied or partly filled.
  Run("keep = Member('Keep') widget.fadeOutArray = {keep}");
  // The first entry is valid and the second is the group object. The message counts entries from
  // one, as Lua does.
  EXPECT_THAT(ErrorOf("widget.fadeOutArray = {keep, group}"),
              HasSubstr("Anim_Widget.fadeOutArray: entry 2 is not a tween component"));
  EXPECT_THAT(ErrorOf("widget.fadeOutArray = {x = keep}"),
              HasSubstr("an array of tween components expected"));
  const auto results = Run("return #widget.fadeOutArray, widget.fadeOutArray[1] == keep");
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_TRUE(results[1].AsBool());
  // Holes close up, however far apart the indices are.
  const auto spread = Run(R"(
    widget.fadeOutArray = {[3] = keep, [1000000000] = keep}
    return #widget.fadeOutArray, widget.fadeOutArray[2] == keep
  )");
  EXPECT_EQ(spread[0].AsInteger(), 2);
  EXPECT_TRUE(spread[1].AsBool());
  // nil empties a list.
  EXPECT_EQ(Run("widget.fadeOutArray = nil return #widget.fadeOutArray")[0].AsInteger(), 0);
}

TEST_F(Anim_WidgetScript, TheCompanionsAreSetUpAndDrivenFromScripts) {
  // No frame is stepped, so the script gives the modifier its widget by hand before calling
  // Change. Change then moves the members of the widget's lists to the new target.
  const auto results = Run(R"(
    local a = Member('A')
    widget.fadeOutArray = {a}
    local other = SceneObject.New('Other')
    made[#made + 1] = other
    local modifier = Anim_TargetModifier.New(group)
    modifier.target = other.Transform
    modifier.widget = widget
    modifier:Change()
    local button = BtnScale.New(SceneObject.New('Button'))
    made[#made + 1] = button.SceneObject
    button.downvtr = Vector3.New(0.9, 0.9, 1)
    return a.Target == other.Transform, modifier.widget == widget, button.downvtr.x,
           button.upvtr.y
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  // 0.9 has no exact value in single precision, so it comes back slightly off as a double. The 1
  // below is exact.
  EXPECT_NEAR(results[2].AsNumber(), 0.9, 1e-6);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 1.0);
}

}  // namespace
}  // namespace orvessa_testing
