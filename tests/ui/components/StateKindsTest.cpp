/*
 * Drives the state-changing components through C++ calls and Lua scripts, then reads the result
 * back from the objects they act on. Two families behave differently: switch kinds turn one entry
 * against the others and skip a repeated state, while bounded kinds set one value on a target,
 * apply repeats and warn outside their range. Tables of small rigs wrap each kind in the same
 * callbacks, so one loop can check a whole family. Bounded kinds need a Step() between being added
 * and being changed, because that is when they look for a target on their own object. Warnings
 * gather in the script state and are compared after the calls that should or should not cause
 * them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/StateActivatorComp.h"
#include "ui/components/StateBehaviourComp.h"
#include "ui/components/StateColliderComp.h"
#include "ui/components/StateColorComp.h"
#include "ui/components/StateGroupComp.h"
#include "ui/components/StateMaterialComp.h"
#include "ui/components/StateObjectComp.h"
#include "ui/components/StatePositionComp.h"
#include "ui/components/StateSpriteComp.h"
#include "ui/components/StateTextColorComp.h"

namespace {

using engine::SceneObject;
using orvessa::StateChangeBaseComp;

class StateKindsTest : public orvessa_testing::ScriptFixture {
 protected:
  // The base fixture is set up first and the recorder then goes onto its state_, before the test
  // body runs, so warnings raised in the body are recorded.
  void SetUp() override {
    ScriptFixture::SetUp();
    testing_support::RecordComplaintChannels(state_);
  }
  // Taking the complaints also clears them, so a call reports what was said since the one before.
  // A test that expects a warning has to take it before it can check that later calls are silent.
  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }
};

// A switch kind made with three entries, and how to read whether entry i is on.
struct SwitchRig {
  // Held as the base type, so the loop can call ChangeState without knowing the kind.
  StateChangeBaseComp* comp;
  // The kinds name this flag differently, isHideOpt for objects and isDisableOpt for the other
  // two, but it has the same meaning: true turns the chosen entry off, false turns it on.
  std::function<void(bool)> setOption;
  std::function<bool(int)> on;
};

// Runs each kind through the same table. An entry ends up on when being the chosen one differs
// from the option: with option true and state 1, entry 0 is not chosen and is on, while entry 1 is
// chosen and is off.
TEST_F(StateKindsTest, SwitchKindsTurnTheChosenEntryAgainstTheOthers) {
  const std::vector<std::pair<const char*, std::function<SwitchRig(SceneObject*)>>> kinds = {
      {"objects",
       [](SceneObject* owner) {
         // The callbacks below copy this pointer rather than refer to the local variable, which is
         // gone once the rig is returned. The component itself lives on with its owner.
         auto* comp = owner->AddComponent<orvessa::StateObjectComp>();
         for (int i = 0; i < 3; ++i) comp->states.emplace_back(SceneObject::Create("Entry"));
         return SwitchRig{comp, [comp](bool opt) { comp->isHideOpt = opt; },
                          [comp](int i) { return comp->states[i]->ActiveSelf(); }};
       }},
      {"behaviours",
       [](SceneObject* owner) {
         auto* comp = owner->AddComponent<orvessa::StateBehaviourComp>();
         for (int i = 0; i < 3; ++i) {
           // Each entry sits on an object of its own and is only a component that can be enabled
           // or disabled; its own states play no part here.
           comp->states.emplace_back(
               SceneObject::Create("Entry")->AddComponent<orvessa::StateActivatorComp>());
         }
         return SwitchRig{comp, [comp](bool opt) { comp->isDisableOpt = opt; },
                          [comp](int i) { return comp->states[i]->IsEnabled(); }};
       }},
      {"colliders",
       [](SceneObject* owner) {
         auto* comp = owner->AddComponent<orvessa::StateColliderComp>();
         for (int i = 0; i < 3; ++i) {
           comp->states.emplace_back(
               SceneObject::Create("Entry")->AddComponent<engine::BoxCollider>());
         }
         return SwitchRig{comp, [comp](bool opt) { comp->isDisableOpt = opt; },
                          [comp](int i) { return comp->states[i]->IsEnabled(); }};
       }},
  };
  struct Case {
    bool option;
    int32_t state;
    std::vector<bool> on;
  };
  // A state that matches no entry still applies: every entry is then one of the others, so all go
  // on with the option true and all go off with it false.
  const Case cases[] = {
      {true, 1, {true, false, true}},    // the chosen one off, the others on
      {false, 1, {false, true, false}},  // only the chosen one on
      {true, -1, {true, true, true}},    // no entry chosen
      {false, -1, {false, false, false}},
      {false, 7, {false, false, false}},  // past the entries: no entry chosen, no warning
  };
  for (const auto& [kind, make] : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind) + " option " + (c.option ? "on" : "off") + " state " +
                   std::to_string(c.state));
      // A new owner and new entries for each case, so neither the last state nor the look of an
      // earlier case carries over.
      SwitchRig rig = make(SceneObject::Create("Owner"));
      rig.setOption(c.option);
      // It also leaves entry 2 opposite to the rest, so the next call has to turn it back as well
      // as set the newly chosen entry.
      rig.comp->ChangeState(2);  // from another state, so -1 is not a repeat of the first -1
      rig.comp->ChangeState(c.state);
      const std::vector<bool> on = {rig.on(0), rig.on(1), rig.on(2)};
      EXPECT_EQ(on, c.on);
    }
  }
  // Checked once for all kinds and cases, since a switch kind takes any number as a state.
  EXPECT_TRUE(Said().empty());
}

// The same state again is skipped (so a look changed by hand stays), a new one applies, and an
// entry missing from the list is passed over.
TEST_F(StateKindsTest, ASwitchKindSkipsARepeatedStateAndMissingEntries) {
  SceneObject* owner = Make("Owner");
  Make("A", owner);
  Make("B", owner);
  Make("C", owner);
  auto* comp = owner->AddComponent<orvessa::StateObjectComp>();
  Run(R"(
    local comp = Owner:GetComponent('StateObjectComp')
    comp.states = {A, nil, C}
  )");
  // The nil in the middle must still count towards the length, or C would move to index 1 and the
  // checks on states[2] would read past the end.
  ASSERT_EQ(comp->states.size(), 3u);
  // Switched off by hand as a marker: a call that applies a state other than 0 turns A back on,
  // and a skipped call leaves it off.
  comp->states[0]->SetActive(false);
  comp->ChangeState(-1);
  EXPECT_FALSE(comp->states[0]->ActiveSelf()) << "-1 first is a repeat of the initial lastState";
  // State 1 chooses the missing entry, so nothing is turned off and both real entries come on. The
  // option is left at its default, which hides the chosen entry, as state 2 shows further down.
  Run("Owner:GetComponent('StateObjectComp'):ChangeState(1)");
  EXPECT_TRUE(comp->states[0]->ActiveSelf());
  EXPECT_TRUE(comp->states[2]->ActiveSelf());
  comp->states[0]->SetActive(false);
  comp->ChangeState(1);
  EXPECT_FALSE(comp->states[0]->ActiveSelf()) << "a repeat changes nothing";
  comp->ChangeState(2);
  EXPECT_TRUE(comp->states[0]->ActiveSelf());
  EXPECT_FALSE(comp->states[2]->ActiveSelf());
  EXPECT_EQ(comp->lastState, 2);
  const auto results = Run(R"(
    local states = Owner:GetComponent('StateObjectComp').states
    return states[1] == A, states[2], states[3] == C
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].IsNil()) << "the missing entry keeps its place as a hole";
  EXPECT_TRUE(results[2].AsBool());
}

// A bounded kind made with two states on its own object, its target found at start, and how to
// read which state it shows (-1: neither).
struct BoundedRig {
  // The script name of the component, used to add it to the bare object and to look it up on both
  // objects.
  std::string type;
  std::function<void(SceneObject*)> make;
  std::function<int(SceneObject*)> shown;
  std::function<void(SceneObject*)> scramble;  // puts the target in neither state
  // Only the start of the text: the name of the object follows it, hence the space at the end.
  std::string missing;                         // the warning without a target
};

// Each kind goes through out-of-range states, a valid state, a repeat and a change back, and is
// then tried on an object that has no target to find.
TEST_F(StateKindsTest, BoundedKindsApplyEveryCallAndWarnOutsideTheirStates) {
  // Static so that the lambdas with an empty capture list can still use it; the sprites and
  // materials are locals and have to be captured.
  static const engine::Color kColors[] = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
  engine::Sprite* sprites[] = {
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f}),
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f})};
  engine::Material* materials[] = {engine::Material::Create(nullptr),
                                   engine::Material::Create(nullptr)};
  // Colours are compared by value, sprites and materials by pointer, so the two otherwise equal
  // sprites still count as different states. The bound of 2 matches the two states each rig has.
  const auto indexOf = [](auto value, const auto& list) {
    for (int i = 0; i < 2; ++i) {
      if (list[i] == value) return i;
    }
    return -1;
  };
  const BoundedRig rigs[] = {
      {"StateColorComp",
       [](SceneObject* o) {
         o->AddComponent<engine::SpriteRenderer>();
         o->AddComponent<orvessa::StateColorComp>()->states = {kColors[0], kColors[1]};
       },
       [&](SceneObject* o) {
         return indexOf(o->GetComponent<engine::SpriteRenderer>()->GetColor(), kColors);
       },
       [](SceneObject* o) { o->GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color()); },
       "missing Renderer "},
      {"StateTextColorComp",
       [](SceneObject* o) {
         o->AddComponent<engine::ui::Text>();
         o->AddComponent<orvessa::StateTextColorComp>()->states = {kColors[0], kColors[1]};
       },
       [&](SceneObject* o) {
         return indexOf(o->GetComponent<engine::ui::Text>()->GetColor(), kColors);
       },
       [](SceneObject* o) { o->GetComponent<engine::ui::Text>()->SetColor(engine::Color()); },
       "missing Renderer "},
      {"StateSpriteComp",  // only an image: the sprite goes there
       [&](SceneObject* o) {
         o->AddComponent<engine::ui::Image>();
         o->AddComponent<orvessa::StateSpriteComp>()->states = {sprites[0], sprites[1]};
       },
       [&](SceneObject* o) {
         return indexOf(o->GetComponent<engine::ui::Image>()->GetSprite().Get(), sprites);
       },
       [](SceneObject* o) { o->GetComponent<engine::ui::Image>()->SetSprite(nullptr); },
       "missing SpriteRenderer "},
      {"StateMaterialComp",
       [&](SceneObject* o) {
         o->AddComponent<engine::MeshRenderer>();
         o->AddComponent<orvessa::StateMaterialComp>()->states = {materials[0], materials[1]};
       },
       [&](SceneObject* o) {
         return indexOf(o->GetComponent<engine::MeshRenderer>()->GetSharedMaterial().Get(),
                        materials);
       },
       [](SceneObject* o) { o->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(nullptr); },
       "missing Renderer "},
      {"StatePositionComp",  // no own target is taken: it is set
       [](SceneObject* o) {
         auto* comp = o->AddComponent<orvessa::StatePositionComp>();
         comp->states = {engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 0)};
         comp->target = o->GetTransform();
       },
       [](SceneObject* o) {
         const engine::Vector3 at = o->GetTransform()->LocalPosition();
         // The scrambled position is (0, 5, 0), whose x alone would read as state 0, so a y other
         // than 0 is what marks it as neither state.
         return at.y != 0.0f ? -1 : static_cast<int>(at.x);
       },
       [](SceneObject* o) { o->GetTransform()->SetLocalPosition(engine::Vector3(0, 5, 0)); },
       "missing target "},
  };
  for (const BoundedRig& rig : rigs) {
    SCOPED_TRACE(rig.type);
    SceneObject* owner = Make("Owner");
    rig.make(owner);
    Step();  // start: the own targets are taken
    // Bound again for each kind, so the same script lines drive whichever component is under test.
    state_.SetGlobal("comp", lua::Value(owner->GetComponent(rig.type)));
    rig.scramble(owner);
    // One step past each end of the two states. A first -1 is not dropped as a repeat here, unlike
    // with the switch kinds, but gives a warning of its own.
    for (const char* outside : {"comp:ChangeState(2)", "comp:ChangeState(-1)"}) {
      Run(outside);
      EXPECT_EQ(rig.shown(owner), -1) << outside << " changes nothing";
    }
    EXPECT_EQ(Said(),
              (std::vector<std::string>{"warning:missing state 2", "warning:missing state -1"}));
    Run("comp:ChangeState(1)");
    EXPECT_EQ(rig.shown(owner), 1);
    // Without this the repeat could not be seen: had the call been skipped, the target would now
    // read -1 instead of 1.
    rig.scramble(owner);
    Run("comp:ChangeState(1)");
    EXPECT_EQ(rig.shown(owner), 1) << "a repeat applies again";
    Run("comp:ChangeState(0)");
    EXPECT_EQ(rig.shown(owner), 0);
    EXPECT_TRUE(Said().empty());

    // The same kind on an object without a target.
    SceneObject* bare = Make("Bare");
    // Nothing but the state component is added, so the start finds no target to take.
    bare->AddComponent(rig.type);
    Step();
    auto* comp = static_cast<StateChangeBaseComp*>(bare->GetComponent(rig.type));
    // The states list has a different element type in each kind, so the concrete type is needed to
    // fill it. One entry makes state 0 valid, which leaves the missing target as the only thing to
    // warn about.
    if (auto* position = dynamic_cast<orvessa::StatePositionComp*>(comp)) {
      position->states = {engine::Vector3()};
    } else if (auto* colour = dynamic_cast<orvessa::StateColorComp*>(comp)) {
      colour->states = {kColors[0]};
    } else if (auto* text = dynamic_cast<orvessa::StateTextColorComp*>(comp)) {
      text->states = {kColors[0]};
    } else if (auto* sprite = dynamic_cast<orvessa::StateSpriteComp*>(comp)) {
      sprite->states = {sprites[0]};
    } else if (auto* material = dynamic_cast<orvessa::StateMaterialComp*>(comp)) {
      material->states = {materials[0]};
    }
    comp->ChangeState(0);
    EXPECT_EQ(Said(), (std::vector<std::string>{"warning:" + rig.missing + "Bare"}));
    // Both objects go before the next kind makes its own pair under the same names.
    engine::DestroyImmediate(owner);
    engine::DestroyImmediate(bare);
  }
}

// A sprite renderer, when there is one, takes the sprite before the image.
TEST_F(StateKindsTest, ASpriteGoesToTheSpriteRendererBeforeTheImage) {
  SceneObject* owner = Make("Owner");
  auto* renderer = owner->AddComponent<engine::SpriteRenderer>();
  auto* image = owner->AddComponent<engine::ui::Image>();
  auto* comp = owner->AddComponent<orvessa::StateSpriteComp>();
  engine::Sprite* sprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
  comp->states = {sprite};
  // Both possible targets are on the object before the start, so the result shows which one is
  // preferred and not which one came first.
  Step();
  comp->ChangeState(0);
  EXPECT_EQ(renderer->GetSprite().Get(), sprite);
  EXPECT_EQ(image->GetSprite().Get(), nullptr);
}

// With groups of sub-mesh materials each renderer slot takes its entry of the state's group;
// slots the renderer lacks and entries past the list are left out.
TEST_F(StateKindsTest, MaterialGroupsFillTheRenderersSlotsTheyReach) {
  const auto material = [](const char* name) {
    engine::Material* m = engine::Material::Create(nullptr);
    m->SetName(name);
    return engine::Ref<engine::Material>(m);
  };
  const auto names = [](const std::vector<engine::Ref<engine::Material>>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    // An empty slot shows as a dash, so it would appear as a mismatch in the lists instead of a
    // null access.
    for (const auto& m : list) out.push_back(m ? m->GetName() : "-");
    return out;
  };
  struct Case {
    const char* what;
    int32_t slots;
    int32_t state;
    std::vector<std::string> after;
  };
  // With two sub-meshes, state s starts at entry 2 * s of {a0, a1, b0}. State 1 therefore puts
  // entry 2, b0, in slot 0, while entry 3 does not exist and slot 1 keeps s1. Slot 2 lies beyond a
  // group of two and keeps s2.
  const Case cases[] = {
      {"a whole group", 3, 0, {"a0", "a1", "s2"}},
      {"a short group: the entry past the list is left out", 3, 1, {"b0", "s1", "s2"}},
      {"a renderer with one slot takes the first of the group", 1, 0, {"a0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* owner = Make("Mesh");
    auto* renderer = owner->AddComponent<engine::MeshRenderer>();
    std::vector<engine::Ref<engine::Material>> slots;
    slots.reserve(static_cast<size_t>(c.slots));
    for (int i = 0; i < c.slots; ++i) slots.push_back(material(("s" + std::to_string(i)).c_str()));
    renderer->SetSharedMaterials(slots);
    auto* comp = owner->AddComponent<orvessa::StateMaterialComp>();
    comp->subMeshCount = 2;
    comp->states = {material("a0"), material("a1"), material("b0")};
    Step();
    comp->ChangeState(c.state);
    EXPECT_EQ(names(renderer->GetSharedMaterials()), c.after);
    // Scripts must see the same slots; their lists count from 1, so slots[1] is compared with the
    // first expected name.
    const auto seen = Run(R"(
      local slots = Mesh:GetComponent('MeshRenderer').SharedMaterials
      return #slots, slots[1].Name
    )");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].AsInteger(), static_cast<int64_t>(c.after.size()));
    EXPECT_EQ(seen[1].AsString(), c.after[0]);
    // The script finds the object by the name Mesh, so the old one is removed before the next case
    // makes another.
    engine::DestroyImmediate(owner);
  }
  EXPECT_TRUE(Said().empty());
}

// A group passes a state to its items as it came; with changeOnDisabled cleared, items that are
// disabled or on an inactive object are passed over. Controller votes are folded by each item.
TEST_F(StateKindsTest, AGroupForwardsToItsItemsAndMaySkipDisabledOnes) {
  SceneObject* owner = Make("Group");
  auto* group = owner->AddComponent<orvessa::StateGroupComp>();
  std::vector<orvessa::StatePositionComp*> items;
  for (const char* name : {"Shown", "Disabled", "Hidden"}) {
    auto* item = Make(name)->AddComponent<orvessa::StatePositionComp>();
    item->states = {engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 0), engine::Vector3(2, 0, 0)};
    item->target = item->GetTransform();
    item->ctrlMode = StateChangeBaseComp::ControlMode::TwoUseBiggest;
    // No state has a y of 9, so an item still at that height has not been reached by any change.
    item->target->SetLocalPosition(engine::Vector3(0, 9, 0));
    items.push_back(item);
  }
  items[1]->SetEnabled(false);
  items[2]->GetSceneObject()->SetActive(false);
  // If the group did forward to itself, the call would come straight back here and never end.
  group->items = {items[0], items[1], items[2], group};  // itself too: passed over
  const auto reached = [&items] {
    std::vector<float> x;
    x.reserve(items.size());
    for (auto* item : items)
      x.push_back(item->target->LocalPosition().y == 9.0f ? -1.0f
                                                          : item->target->LocalPosition().x);
    return x;
  };
  group->changeOnDisabled = false;
  // Controller 1 votes 2 while controller 0 still counts as 0, so the first item takes the larger,
  // 2. The other two are passed over and get no vote at all.
  Run("Group:GetComponent('StateGroupComp'):ChangeStateByCtrl(2, 1)");
  EXPECT_EQ(reached(), (std::vector<float>{2, -1, -1}));
  group->changeOnDisabled = true;
  // The first item now holds votes 1 and 2 and stays at 2. For the other two this is the first
  // vote, giving 1 and 0, so they show 1.
  group->ChangeStateByCtrl(1, 0);
  EXPECT_EQ(reached(), (std::vector<float>{2, 1, 1})) << "the first keeps controller 1's 2";
  // A direct change does not go through the votes: the first item shows 0 although it still holds
  // a vote of 2.
  group->ChangeState(0);
  EXPECT_EQ(reached(), (std::vector<float>{0, 0, 0}));
  EXPECT_TRUE(group->stateBuffer.empty()) << "the group keeps no votes of its own";
}

}  // namespace
