/*
 * Checks Anim_Widget, which plays, stops and resets groups of tween members held in a fade-in, a
 * fade-out and an init list. The fixture builds members on targets of their own, puts them in a
 * group and steps one frame so that the group has started; after that the tests call the group and
 * read the scales and completions_. LastPlayOpt, 1 after a fade-in, 2 after a fade-out and 0 after
 * the completion action, ties the calls together, since stopping the last play depends on it. The
 * later tests cover enabling, disabling, retargeting and loading from a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "support/PlayerFixture.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_TargetModifier.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::Anim_NBase;
using orvessa::Anim_NScale;
using orvessa::Anim_Widget;

constexpr float kStart = 0.25f;
constexpr float kEnd = 0.75f;
// The scale of a new target. It differs from both ends, so a member that was never reset or played
// can be told from one that was.
constexpr float kUntouched = 1.0f;

// A group on its own object and scale members, each on a holder under a target of its own
// (scale 1 until a member moves it), tweening 0.25 -> 0.75 over 1 s when played. Members
// count their completions in `completions_`.
class Anim_WidgetTest : public testing_support::PlayerFixture {
 protected:
  ~Anim_WidgetTest() override {
    // The listeners in the members write to completions_ through this. The body of the destructor
    // runs before that vector goes, so destroying the targets here, and the holders under them, is
    // in time.
    engine::DestroyImmediate(group_);
    for (SceneObject* target : targets_) engine::DestroyImmediate(target);
  }

  Anim_NScale* Member(const std::string& name) {
    SceneObject* target = SceneObject::Create("Target" + name);
    targets_.push_back(target);
    SceneObject* holder = SceneObject::Create(name);
    holder->GetTransform()->SetParent(target->GetTransform(), false);
    // The holder is inactive while the component is added, so PlayOnStart is off before it wakes
    // and nothing plays by itself.
    holder->SetActive(false);
    auto* member = holder->AddComponent<Anim_NScale>();
    member->PlayOnStart = false;
    member->ScaleParam(Vector3{kStart, kStart, kStart}, Vector3{kEnd, kEnd, kEnd});
    member->OnAnimComplete().AddListener([this, name] { completions_.push_back(name); });
    holder->SetActive(true);
    return member;
  }
  // Members scale evenly, so x stands for all three axes. The member must have a target.
  static float ScaleOf(const Anim_NBase* member) { return member->Target()->LocalScale().x; }

  // The group, woken and started (inited) with the lists given.
  Anim_Widget* Group(Anim_Widget::AnimList in, Anim_Widget::AnimList out,
                     Anim_Widget::AnimList init = {}) {
    // Adding the component to an active object would wake it with empty lists.
    group_->SetActive(false);
    widget_ = group_->AddComponent<Anim_Widget>();
    widget_->fadeInArray = std::move(in);
    widget_->fadeOutArray = std::move(out);
    widget_->initListArray = std::move(init);
    group_->SetActive(true);
    // The start runs on the first frame after activation, and it is what sets inited.
    Step();
    return widget_;
  }

  // A group whose fade-in member `in` and fade-out member `out` both run, 0.1 s in.
  Anim_Widget* BothRunning(Anim_NScale*& in, Anim_NScale*& out) {
    in = Member("In");
    out = Member("Out");
    Anim_Widget* widget = Group({in}, {out});
    // With the switch on, the fade-out would cancel the fade-in member. That member is played
    // directly, so the group's last play is the fade-out alone.
    widget->stopOnPreplay = false;
    in->PlayAnim();
    widget->FadeOut();
    StepFrames(5);
    return widget;
  }
  // A new group object for the next case of a table.
  void NextGroup() {
    // Group adds a widget to the current group object, so reusing that object would pile up one
    // widget per case. The targets of earlier cases stay until the fixture goes.
    engine::DestroyImmediate(group_);
    group_ = SceneObject::Create("Group");
  }

  SceneObject* group_ = SceneObject::Create("Group");
  Anim_Widget* widget_ = nullptr;
  std::vector<SceneObject*> targets_;
  std::vector<std::string> completions_;
};

TEST_F(Anim_WidgetTest, AFadeInCancelsARunningFadeOutWhereItStandsUnlessTold) {
  for (const bool stopOnPreplay : {true, false}) {
    SCOPED_TRACE(stopOnPreplay);
    completions_.clear();
    Anim_NScale* in = Member("In");
    Anim_NScale* out = Member("Out");
    // The null slot must be passed over without harm when the list is played.
    Anim_Widget* widget = Group({in, nullptr}, {out});
    widget->stopOnPreplay = stopOnPreplay;
    widget->FadeOut();
    EXPECT_EQ(widget->LastPlayOpt(), 2);
    // 25 frames are 0.5 s of the 1 s tween, so the scale is 0.25 + 0.5 × 0.5 = 0.5.
    StepFrames(25);
    const float halfWay = ScaleOf(out);
    EXPECT_NEAR(halfWay, 0.5f, 0.02f);

    widget->FadeIn();
    EXPECT_EQ(widget->LastPlayOpt(), 1);
    ASSERT_NE(in->AnimSequence(), nullptr);
    if (stopOnPreplay) {
      // Stopped where it was: no jump to the end, no completion.
      EXPECT_EQ(out->AnimSequence(), nullptr);
      StepFrames(60);
      EXPECT_FLOAT_EQ(ScaleOf(out), halfWay);
      EXPECT_EQ(completions_, std::vector<std::string>{"In"});
    } else {
      // The fade-out needs 25 more frames and the fade-in 50, so Out completes first and both are
      // done within 60.
      StepFrames(60);
      EXPECT_FLOAT_EQ(ScaleOf(out), kEnd);
      EXPECT_EQ(completions_, (std::vector<std::string>{"Out", "In"}));
    }
    NextGroup();
  }
}

TEST_F(Anim_WidgetTest, TestNoPlayZeroRaisesTheFadeInButPlaysNoMember) {
  struct Case {
    int testNoPlay;
    bool plays;
  };
  // Of the four values -1 and 1 play the members, while 0 and -2 do not. In all four cases the
  // event is raised and the last play is recorded.
  for (const Case c : {Case{-1, true}, Case{0, false}, Case{1, true}, Case{-2, false}}) {
    SCOPED_TRACE(c.testNoPlay);
    Anim_NScale* in = Member("In");
    Anim_NScale* out = Member("Out");
    Anim_Widget* widget = Group({in}, {out});
    widget->testNoPlay = c.testNoPlay;
    int fadeIns = 0;
    widget->OnFadeIn().AddListener([&fadeIns] { ++fadeIns; });
    widget->FadeIn();
    EXPECT_EQ(fadeIns, 1);
    EXPECT_EQ(widget->LastPlayOpt(), 1);
    EXPECT_EQ(in->AnimSequence() != nullptr, c.plays);
    // The fade-out list does not look at the switch.
    widget->FadeOut();
    EXPECT_NE(out->AnimSequence(), nullptr);
    // The listener refers to a counter that lives only for this turn of the loop.
    widget->OnFadeIn().RemoveAllListeners();
    NextGroup();
  }
}

TEST_F(Anim_WidgetTest, StopAllAnimOfTheLastPlayCompletesOnlyThatListAndNothingOnceCompleted) {
  Anim_NScale* in = nullptr;
  Anim_NScale* out = nullptr;
  Anim_Widget* widget = BothRunning(in, out);
  widget->StopAllAnim(false);
  // The fade-out member jumped to its end and completed; the fade-in member runs on.
  EXPECT_FLOAT_EQ(ScaleOf(out), kEnd);
  EXPECT_EQ(completions_, std::vector<std::string>{"Out"});
  EXPECT_NE(in->AnimSequence(), nullptr);

  // Once the completion action has run, the last play is none: nothing is stopped.
  widget->FadeOut();
  widget->PlayOnAnimComplete();
  EXPECT_EQ(widget->LastPlayOpt(), 0);
  widget->StopAllAnim(false);
  EXPECT_NE(in->AnimSequence(), nullptr);
  EXPECT_NE(out->AnimSequence(), nullptr);
  EXPECT_EQ(completions_, std::vector<std::string>{"Out"});

  // Every member, either list.
  widget->StopAllAnim(true);
  // In this call the fade-in list is completed before the fade-out list. The leading Out is from
  // the first stop.
  EXPECT_EQ(completions_, (std::vector<std::string>{"Out", "In", "Out"}));
  EXPECT_FLOAT_EQ(ScaleOf(in), kEnd);
}

TEST_F(Anim_WidgetTest, ResetFadeStateTakesItsZeroBasedIndexToOneListAndEnd) {
  struct Case {
    int index;
    float in, out, init;
  };
  // Indices 0 and 1 put the fade-in and fade-out lists at their start, 2 and 3 put them at their
  // end, and 4 and 5 do the same for the init list. Any other index changes nothing, as 6 and -1
  // show.
  const Case cases[] = {
      {0, kStart, kUntouched, kUntouched},     {1, kUntouched, kStart, kUntouched},
      {2, kEnd, kUntouched, kUntouched},       {3, kUntouched, kEnd, kUntouched},
      {4, kUntouched, kUntouched, kStart},     {5, kUntouched, kUntouched, kEnd},
      {6, kUntouched, kUntouched, kUntouched}, {-1, kUntouched, kUntouched, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Anim_NScale* in = Member("In");
    Anim_NScale* out = Member("Out");
    Anim_NScale* init = Member("Init");
    Anim_Widget* widget = Group({in}, {out}, {nullptr, init});
    widget->ResetFadeState(c.index);
    EXPECT_FLOAT_EQ(ScaleOf(in), c.in);
    EXPECT_FLOAT_EQ(ScaleOf(out), c.out);
    EXPECT_FLOAT_EQ(ScaleOf(init), c.init);
    NextGroup();
  }
}

TEST_F(Anim_WidgetTest, AMemberInBothListsIsResetAndListedOnce) {
  Anim_NScale* shared = Member("Shared");
  Anim_NScale* in = Member("In");
  // Without a target a reset says so once per call: the calls can be counted.
  shared->SetTarget(nullptr);
  Anim_Widget* widget = Group({shared, nullptr, in, shared}, {shared});
  widget->ResetAll(true);
  EXPECT_EQ(log_.CountContaining("Missing Target in ResetValue."), 1);
  EXPECT_FLOAT_EQ(ScaleOf(in), kEnd);
  EXPECT_EQ(widget->GetAllAnim(), (std::vector<Anim_NBase*>{shared, in}));
  // The list operations visit every slot, repeats included.
  widget->ResetIn(false);
  // The fade-in list holds the shared member twice, so this adds two warnings to the one before.
  EXPECT_EQ(log_.CountContaining("Missing Target in ResetValue."), 3);
  // A destroyed member is an empty slot.
  engine::DestroyImmediate(in->GetSceneObject());
  // The list still has its slot for the destroyed member, but the slot now reads as null and is
  // skipped.
  EXPECT_EQ(widget->GetAllAnim(), std::vector<Anim_NBase*>{shared});
}

TEST_F(Anim_WidgetTest, TheLastCompletionActionSetRunsOnceAndNeverAgain) {
  Anim_Widget* widget = Group({}, {});
  std::vector<int> runs;
  widget->SetOnAnimComplete([&runs] { runs.push_back(1); });
  // Setting an action replaces the one before, so the first never runs.
  widget->SetOnAnimComplete([&runs] { runs.push_back(2); });
  widget->FadeOut();
  widget->PlayOnAnimComplete();
  widget->PlayOnAnimComplete();
  // Fading again does not bring it back.
  widget->FadeIn();
  widget->PlayOnAnimComplete();
  EXPECT_EQ(runs, std::vector<int>{2});
  EXPECT_EQ(widget->LastPlayOpt(), 0);

  // The action may set the next one.
  widget->SetOnAnimComplete([widget, &runs] {
    runs.push_back(3);
    widget->SetOnAnimComplete([&runs] { runs.push_back(4); });
  });
  widget->PlayOnAnimComplete();
  widget->PlayOnAnimComplete();
  EXPECT_EQ(runs, (std::vector<int>{2, 3, 4}));
}

TEST_F(Anim_WidgetTest, TheEnableResetRunsAtStartAndOnLaterEnablesButNotOnTheFirstEnable) {
  Anim_NScale* in = Member("In");
  // The group is built by hand here, because the helper steps a frame and the state between enable
  // and start could not be seen.
  group_->SetActive(false);
  auto* widget = group_->AddComponent<Anim_Widget>();
  widget->fadeInArray = {in};
  widget->resetOnEnable = Anim_Widget::ResetOpType::ResetFadeInToEnd;
  group_->SetActive(true);
  // Enabled, not yet started.
  EXPECT_FALSE(widget->inited);
  EXPECT_FLOAT_EQ(ScaleOf(in), kUntouched);
  Step();
  EXPECT_TRUE(widget->inited);
  EXPECT_FLOAT_EQ(ScaleOf(in), kEnd);

  widget->resetOnEnable = Anim_Widget::ResetOpType::ResetFadeInToStart;
  group_->SetActive(false);
  // Disabling leaves the scale alone. The next enable resets it at once, without a frame, because
  // the group has already started.
  EXPECT_FLOAT_EQ(ScaleOf(in), kEnd);
  group_->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(in), kStart);
}

TEST_F(Anim_WidgetTest, DisablingCancelsEveryMemberAndDestroyingDropsTheAction) {
  Anim_NScale* in = nullptr;
  Anim_NScale* out = nullptr;
  Anim_Widget* widget = BothRunning(in, out);
  group_->SetActive(false);
  EXPECT_EQ(in->AnimSequence(), nullptr);
  EXPECT_EQ(out->AnimSequence(), nullptr);
  // Cancelling stops the members where they are, so no completion is raised.
  EXPECT_TRUE(completions_.empty());

  widget->stopOnDisable = false;
  group_->SetActive(true);
  in->PlayAnim();
  group_->SetActive(false);
  // With stopOnDisable off the member runs on after the group is disabled.
  EXPECT_NE(in->AnimSequence(), nullptr);

  bool ran = false;
  widget->SetOnAnimComplete([&ran] { ran = true; });
  out->PlayAnim();
  // Destroying the group cancels both members even though stopOnDisable is still off, and the
  // stored action is dropped without being run.
  engine::DestroyImmediate(widget);
  EXPECT_EQ(in->AnimSequence(), nullptr);
  EXPECT_EQ(out->AnimSequence(), nullptr);
  EXPECT_TRUE(completions_.empty());
  EXPECT_FALSE(ran);
}

TEST_F(Anim_WidgetTest, ActiveSwitchesTheFadeInTargetsAndRetargetingReachesBothLists) {
  Anim_NScale* in = Member("In");
  Anim_NScale* out = Member("Out");
  Anim_NScale* init = Member("Init");
  Anim_Widget* widget = Group({in, nullptr}, {out}, {init});
  // Only the objects of the fade-in targets are switched; the fade-out target stays active and the
  // null slot is skipped.
  widget->Active(false);
  EXPECT_FALSE(in->Target()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(out->Target()->GetSceneObject()->ActiveSelf());
  widget->Active(true);
  EXPECT_TRUE(in->Target()->GetSceneObject()->ActiveSelf());

  // Through the modifier, which finds the group on its own object at start.
  SceneObject* other = SceneObject::Create("Other");
  targets_.push_back(other);
  auto* modifier = group_->AddComponent<orvessa::Anim_TargetModifier>();
  modifier->target = other->GetTransform();
  // The modifier looks for its widget when it starts, so a frame has to pass before Change is
  // called.
  Step();
  modifier->Change();
  EXPECT_EQ(in->Target(), other->GetTransform());
  EXPECT_EQ(out->Target(), other->GetTransform());
  // Retargeting covers the fade-in and fade-out lists and leaves the init list with its own
  // target.
  EXPECT_NE(init->Target(), other->GetTransform());

  // Without a group the modifier only says so.
  modifier->widget = nullptr;
  // With a null target as well, a change that went through would show as a member without a
  // target.
  modifier->target = nullptr;
  modifier->Change();
  EXPECT_EQ(in->Target(), other->GetTransform());
  EXPECT_TRUE(log_.Contains("Anim_TargetModifier.Change: no Anim_Widget"));
}

TEST_F(Anim_WidgetTest, ATemplateCarriesTheListsAndTheCompletionOfItsLastMemberEndsTheFade) {
  // The component types have to be registered before the load, which looks them up by name. The
  // JSON names one member in both lists and gives the fade-out list a null slot in front of it.
  orvessa::RegisterUiComponentsSubsystem();
  SceneObject* loaded = engine::TemplateFormat::Load("popup", R"({"format": 1, "root": {
      "name": "Popup", "children": [{"name": "Fade", "components": [{"type": "Anim_NScale"}]}],
      "components": [{"type": "Anim_Widget", "fields": {
        "fadeInArray": [{"ref": "Fade", "component": "Anim_NScale"}],
        "fadeOutArray": [null, {"ref": "Fade", "component": "Anim_NScale"}],
        "stopOnPreplay": false, "testNoPlay": 0, "resetOnEnable": 2,
        "OnFadeIn": {"listeners": [{"target": "Fade", "component": "Anim_NScale",
                                    "method": "StopAnim"}]}}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  targets_.push_back(loaded);
  // A live copy: its lists lead to its own members.
  SceneObject* popup = engine::Instantiate(loaded);
  targets_.push_back(popup);
  auto* widget = popup->GetComponent<Anim_Widget>();
  auto* fade = popup->GetTransform()->Find("Fade")->GetSceneObject()->GetComponent<Anim_NScale>();
  ASSERT_NE(fade, nullptr);
  // The member was found under the copy, so equal pointers show that the copied list refers to the
  // copy's own child. The null slot is kept in its place.
  EXPECT_EQ(widget->fadeOutArray, (Anim_Widget::AnimList{nullptr, fade}));
  EXPECT_FALSE(widget->stopOnPreplay);
  EXPECT_EQ(widget->testNoPlay, 0);
  EXPECT_EQ(widget->resetOnEnable, Anim_Widget::ResetOpType::ResetAllToEnd);

  // The fade-in listener stops the member the template plays on enable; no member plays.
  widget->FadeIn();
  EXPECT_EQ(fade->AnimSequence(), nullptr);

  // As templates bind it: the member that ends the fade runs the group's completion.
  fade->OnAnimComplete().AddPersistentListener(
      {widget, "PlayOnAnimComplete", {}, engine::ListenerMode::Constant});
  int completed = 0;
  widget->SetOnAnimComplete([&completed] { ++completed; });
  // The member sits in the second slot. Its completion calls PlayOnAnimComplete by name, which
  // runs the action and sets the last play back to 0.
  widget->FadeOut();
  EXPECT_EQ(widget->LastPlayOpt(), 2);
  StepFrames(60);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(widget->LastPlayOpt(), 0);
  // The member completes again, but the action was used up by the first fade, so the count stays
  // at 1.
  widget->FadeOut();
  StepFrames(60);
  EXPECT_EQ(completed, 1);
}

}  // namespace
