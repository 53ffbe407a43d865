#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/SelfActivatorComp.h"
#include "ui/components/StateActivatorComp.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::Anim_NScale;
using orvessa::Anim_Widget;
using orvessa::SelfActivatorComp;
using orvessa::StateActivatorComp;
using Action = SelfActivatorComp::Action;
using Entry = SelfActivatorComp::Entry;

// A panel with a tween group: its fade-in member scales the child "InT" 0.25 -> 0.75, its
// fade-out member scales "OutT" 2 -> 4. The group's fades are counted.
struct ActivationPanel {
  SceneObject* object = nullptr;
  Anim_Widget* widget = nullptr;
  SceneObject* in = nullptr;
  SceneObject* out = nullptr;
  int fadeIns = 0;
  int fadeOuts = 0;
};

class ActivationEntriesTest : public orvessa_testing::ScriptFixture {
 protected:
  ~ActivationEntriesTest() override {
    for (SceneObject* object : roots_) engine::DestroyImmediate(object);
  }

  SceneObject* Root(const std::string& name) {
    SceneObject* object = Make(name);
    roots_.push_back(object);
    return object;
  }

  Anim_NScale* Member(SceneObject* panel, const std::string& name, float from, float to) {
    SceneObject* target = Make(name, panel);
    SceneObject* holder = Make(name + "Tween", target);
    auto* member = holder->AddComponent<Anim_NScale>();
    member->PlayOnStart = false;
    member->ScaleParam(Vector3{from, from, from}, Vector3{to, to, to});
    return member;
  }

  ActivationPanel& MakePanel(const std::string& name) {
    ActivationPanel& panel = panels_.emplace_back();
    panel.object = Root(name);
    panel.widget = panel.object->AddComponent<Anim_Widget>();
    panel.widget->fadeInArray = {Member(panel.object, name + "InT", 0.25f, 0.75f)};
    panel.widget->fadeOutArray = {Member(panel.object, name + "OutT", 2.0f, 4.0f)};
    panel.in = panel.object->GetTransform()->Find(name + "InT")->GetSceneObject();
    panel.out = panel.object->GetTransform()->Find(name + "OutT")->GetSceneObject();
    panel.widget->OnFadeIn().AddListener([&panel] { ++panel.fadeIns; });
    panel.widget->OnFadeOut().AddListener([&panel] { ++panel.fadeOuts; });
    Step();
    return panel;
  }

  static float ScaleOf(SceneObject* object) { return object->GetTransform()->LocalScale().x; }

  std::vector<SceneObject*> roots_;
  std::deque<ActivationPanel> panels_;
};

// Each action does its one thing to the target; the others stay as they were.
TEST_F(ActivationEntriesTest, EachActionActsOnItsTarget) {
  struct Case {
    Action action;
    bool active;
    int fadeIns;
    int fadeOuts;
    // The scales of the two members' targets; none where a play leaves them to the tween.
    std::optional<float> inScale;
    std::optional<float> outScale;
  };
  const Case cases[] = {
      {Action::Activate, true, 0, 0, 1.0f, 1.0f},
      {Action::Deactivate, false, 0, 0, 1.0f, 1.0f},
      {Action::PlayAnimIn, true, 1, 0, std::nullopt, 1.0f},
      {Action::PlayAnimOut, true, 0, 1, 1.0f, std::nullopt},
      {Action::ResetAnimInToStart, true, 0, 0, 0.25f, 1.0f},
      {Action::ResetAnimInToEnd, true, 0, 0, 0.75f, 1.0f},
      {Action::ResetAnimOutToStart, true, 0, 0, 1.0f, 2.0f},
      {Action::ResetAnimOutToEnd, true, 0, 0, 1.0f, 4.0f},
  };
  int index = 0;
  for (const Case& c : cases) {
    ActivationPanel& panel = MakePanel("P" + std::to_string(index++));
    panel.in->GetTransform()->SetLocalScale(Vector3{1, 1, 1});
    panel.out->GetTransform()->SetLocalScale(Vector3{1, 1, 1});
    if (c.action == Action::Activate) panel.object->SetActive(false);
    SelfActivatorComp::PlayEnrtyAction({panel.object, c.action, 0.0f});
    const int action = static_cast<int>(c.action);
    EXPECT_EQ(panel.object->ActiveSelf(), c.active) << action;
    EXPECT_EQ(panel.fadeIns, c.fadeIns) << action;
    EXPECT_EQ(panel.fadeOuts, c.fadeOuts) << action;
    if (c.inScale) {
      EXPECT_FLOAT_EQ(ScaleOf(panel.in), *c.inScale) << action;
    }
    if (c.outScale) {
      EXPECT_FLOAT_EQ(ScaleOf(panel.out), *c.outScale) << action;
    }
  }
  EXPECT_TRUE(log_.Errors().empty());
}

// An entry without a target does nothing; a tween action on a target without a group does
// nothing but say so.
TEST_F(ActivationEntriesTest, AMissingTargetOrGroupIsSkipped) {
  SelfActivatorComp::PlayEnrtyAction({nullptr, Action::Deactivate, 0.0f});
  SelfActivatorComp::PlayEnrtyAction({nullptr, Action::PlayAnimIn, 0.0f});
  EXPECT_TRUE(log_.Errors().empty());
  SceneObject* bare = Root("Bare");
  SelfActivatorComp::PlayEnrtyAction({bare, Action::ResetAnimOutToEnd, 0.0f});
  EXPECT_TRUE(log_.Contains("SelfActivatorComp: ResetAnimOutToEnd needs an Anim_Widget on Bare"));
  SelfActivatorComp::PlayEnrtyAction({bare, Action::Deactivate, 0.0f});
  EXPECT_FALSE(bare->ActiveSelf());
}

// The list runs at start (not at the first enable before it) and at every later enable;
// delayed entries wait on the component and go with its object's deactivation.
TEST_F(ActivationEntriesTest, TheSelfActivatorRunsAtStartAndEveryLaterEnable) {
  SceneObject* a = Root("A");
  SceneObject* b = Root("B");
  SceneObject* owner = Root("Owner");
  owner->SetActive(false);
  auto* self = owner->AddComponent<SelfActivatorComp>();
  self->entries.entries = {{a, Action::Deactivate, 0.0f}, {b, Action::Deactivate, 0.5f}};
  owner->SetActive(true);
  EXPECT_TRUE(a->ActiveSelf()) << "the first enable comes before the start";
  EXPECT_FALSE(self->inited);
  Step();
  EXPECT_TRUE(self->inited);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  StepFrames(26);
  EXPECT_FALSE(b->ActiveSelf());

  a->SetActive(true);
  b->SetActive(true);
  owner->SetActive(false);
  owner->SetActive(true);
  EXPECT_FALSE(a->ActiveSelf()) << "a later enable runs the list at once";
  owner->SetActive(false);  // the delayed entry goes with the object
  StepFrames(40);
  EXPECT_TRUE(b->ActiveSelf());

  // Without an owner a delayed entry is skipped with a warning.
  SelfActivatorComp::ActiveEntries({{{b, Action::Deactivate, 0.1f}}}, nullptr);
  StepFrames(10);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_TRUE(log_.Contains("no owner to wait"));
}

// A new state runs its list; the same state again, a negative one or one past the lists only
// store it. Disabling drops the delayed entries still waiting; the state survives it.
TEST_F(ActivationEntriesTest, TheStateActivatorRunsTheListOfEachNewState) {
  SceneObject* a = Root("A");
  SceneObject* b = Root("B");
  auto* states = Root("Main")->AddComponent<StateActivatorComp>();
  states->stateDefines = {
      {{{a, Action::Deactivate, 0.0f}}},
      {{{a, Action::Activate, 0.0f}, {b, Action::Deactivate, 0.2f}}},
  };
  states->UpdateState(0);
  EXPECT_FALSE(a->ActiveSelf());
  a->SetActive(true);
  states->UpdateState(0);
  EXPECT_TRUE(a->ActiveSelf()) << "the current state again does nothing";
  for (int stored : {-1, 2, 9}) {
    states->UpdateState(stored);
    EXPECT_EQ(states->state, stored);
  }
  EXPECT_TRUE(a->ActiveSelf());

  a->SetActive(false);
  states->UpdateState(1);
  EXPECT_TRUE(a->ActiveSelf());
  StepFrames(12);
  EXPECT_FALSE(b->ActiveSelf());

  // A pending entry is dropped when the component is disabled.
  b->SetActive(true);
  states->UpdateState(0);
  states->UpdateState(1);
  StepFrames(3);
  states->SetEnabled(false);
  StepFrames(20);
  EXPECT_TRUE(b->ActiveSelf());
  states->SetEnabled(true);
  EXPECT_EQ(states->state, 1);
  states->UpdateState(1);
  StepFrames(20);
  EXPECT_TRUE(b->ActiveSelf());
}

// A template carries the lists; a copy acts on its own parts.
TEST_F(ActivationEntriesTest, TemplatesCarryTheEntryLists) {
  SceneObject* loaded = engine::TemplateFormat::Load("icon", R"({"format": 1, "root": {
      "name": "Icon", "children": [{"name": "Flag"}, {"name": "Glow", "active": false}],
      "components": [
        {"type": "SelfActivatorComp", "fields": {"entries": {"entries": [
          {"target": {"ref": "Glow"}, "action": 0}]}}},
        {"type": "StateActivatorComp", "fields": {"stateDefines": [
          {"entries": [{"target": {"ref": "Flag"}, "action": 1, "delay": 0}]},
          {"entries": []}]}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* icon = engine::Instantiate(loaded);
  roots_.push_back(icon);
  engine::DestroyImmediate(loaded);
  SceneObject* flag = icon->GetTransform()->Find("Flag")->GetSceneObject();
  SceneObject* glow = icon->GetTransform()->Find("Glow")->GetSceneObject();
  Step();
  EXPECT_TRUE(glow->ActiveSelf());
  icon->GetComponent<StateActivatorComp>()->UpdateState(0);
  EXPECT_FALSE(flag->ActiveSelf());
  EXPECT_EQ(icon->GetComponent<StateActivatorComp>()->stateDefines.size(), 2u);
}

// Scripts reach the entries in their script forms: the action table, entry lists as tables, the
// two statics on the class table, the state lists as an array.
TEST_F(ActivationEntriesTest, ScriptsRunEntriesInTheirOwnForms) {
  Root("Host")->AddComponent<SelfActivatorComp>();
  Root("Door");
  Root("Lamp");
  Step();  // the component's start, with its list still empty
  Run(R"(
    local self = Host:GetComponent('SelfActivatorComp')
    deactivate = SelfActivatorComp.Action.Deactivate
    SelfActivatorComp.PlayEnrtyAction({target = Door, action = SelfActivatorComp.Action.Deactivate})
    SelfActivatorComp.ActiveEntries({entries = {
      {target = Lamp, action = SelfActivatorComp.Action.Deactivate, delay = 0.1}}}, self)
    self.entries = {entries = {{target = Door, action = SelfActivatorComp.Action.Activate}}}
    firstAction = self.entries.entries[1].action
    local states = StateActivatorComp.New(Host)
    states.stateDefines = {{entries = {{target = Door, action = 1}}}, {entries = {}}}
    lists = #states.stateDefines
    states:UpdateState(0)
  )");
  EXPECT_EQ(Global("deactivate").AsInteger(), 1);
  EXPECT_EQ(Global("firstAction").AsInteger(), 0);
  EXPECT_EQ(Global("lists").AsInteger(), 2);
  SceneObject* lamp = roots_[2];
  EXPECT_TRUE(lamp->ActiveSelf());
  StepFrames(6);
  EXPECT_FALSE(lamp->ActiveSelf());
  EXPECT_FALSE(roots_[1]->ActiveSelf());
  EXPECT_NE(ErrorOf("SelfActivatorComp.PlayEnrtyAction({target = 3})"), "");
  EXPECT_NE(ErrorOf("Host:GetComponent('StateActivatorComp').stateDefines = {5}"), "");
}

}  // namespace
