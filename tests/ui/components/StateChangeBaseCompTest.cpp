#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/components/StatePositionComp.h"

namespace {

using orvessa::StateChangeBaseComp;
using orvessa::StatePositionComp;
using FoldMode = StateChangeBaseComp::ControlMode;

// The folds are watched through a position kind whose state i puts its target at x = i, so
// every applied state is seen, repeats included.
class StateChangeBaseCompTest : public orvessa_testing::ScriptFixture {
 protected:
  StatePositionComp* MakeWatched(const std::string& name) {
    engine::SceneObject* object = Make(name);
    auto* comp = object->AddComponent<StatePositionComp>();
    for (int i = 0; i < 10; ++i) comp->states.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    comp->target = object->GetTransform();
    object->GetTransform()->SetLocalPosition(engine::Vector3(-1.0f, 0.0f, 0.0f));
    return comp;
  }
  static int Shown(const StatePositionComp* comp) {
    return static_cast<int>(comp->target->LocalPosition().x);
  }
};

TEST_F(StateChangeBaseCompTest, VotesFoldByModeWithSlotsMadeOnTheFirstVote) {
  struct Vote {
    int32_t state;
    int32_t ctrlId;
  };
  struct Case {
    const char* what;
    FoldMode mode;
    std::vector<Vote> votes;
    std::vector<int> shown;  // after each vote
    std::vector<int32_t> slots;
  };
  const Case cases[] = {
      {"the larger vote wins, then falls back",
       FoldMode::TwoUseBiggest,
       {{1, 0}, {2, 1}, {0, 1}},
       {1, 2, 1},
       {1, 0}},
      {"a controller that has not voted counts as 0",
       FoldMode::TwoUseSmallest,
       {{1, 1}},
       {0},
       {0, 1}},
      {"three slots, minimum of the three",
       FoldMode::ThreeUseSmallest,
       {{4, 0}, {5, 1}, {6, 2}},
       {0, 0, 3},
       {4, 5, 6}},
      {"a minimum never exceeds the slot count",
       FoldMode::TwoUseSmallest,
       {{5, 0}, {7, 1}},
       {0, 2},
       {5, 7}},
      {"an id past the slots stores nothing but folds again",
       FoldMode::TwoUseSmallest,
       {{1, 0}, {1, 1}, {4, 3}},
       {0, 1, 1},
       {1, 1}},
      {"a negative id stores nothing either",
       FoldMode::ThreeUseBiggest,
       {{3, -1}, {2, 2}},
       {0, 2},
       {0, 0, 2}},
      {"a maximum never goes below 0", FoldMode::ThreeUseBiggest, {{-4, 0}}, {0}, {-4, 0, 0}},
      {"one controller: straight through, no slots", FoldMode::One, {{4, 7}, {-3, 0}}, {4, 4}, {}},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StatePositionComp* comp = MakeWatched("Watched" + std::to_string(made++));
    comp->ctrlMode = c.mode;
    std::vector<int> shown;
    for (const Vote& vote : c.votes) {
      comp->ChangeStateByCtrl(vote.state, vote.ctrlId);
      shown.push_back(Shown(comp));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(comp->stateBuffer, c.slots);
  }
}

// Before any vote there are no slots to reset; afterwards a reset sets every slot, shows
// nothing, and the next vote folds against the reset slots.
TEST_F(StateChangeBaseCompTest, ResetStateBufferSetsEverySlotWithoutApplying) {
  StatePositionComp* comp = MakeWatched("Label");
  comp->ctrlMode = FoldMode::TwoUseBiggest;
  const auto results = Run(R"(
    local comp = Label:GetComponent('StatePositionComp')
    comp:ResetStateBuffer(3)
    local before = #comp.stateBuffer
    comp:ChangeStateByCtrl(1, 0)
    comp:ResetStateBuffer(4)
    local x = Label.Transform.LocalPosition.x
    local slots = comp.stateBuffer
    comp:ChangeStateByCtrl(2, 0)
    return before, x, slots[1], slots[2], Label.Transform.LocalPosition.x
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 0) << "no slots before the first vote";
  EXPECT_EQ(results[1].AsNumber(), 1.0) << "the reset applied nothing";
  EXPECT_EQ(results[2].AsInteger(), 4);
  EXPECT_EQ(results[3].AsInteger(), 4);
  EXPECT_EQ(results[4].AsNumber(), 4.0) << "controller 1's reset slot outvotes 2";
}

// Scripts may set the slots; the next vote folds against them. No mode has more than three
// controllers, so a longer array is refused and the slots stay as they were.
TEST_F(StateChangeBaseCompTest, ScriptsSetTheSlotsUpToThree) {
  StatePositionComp* comp = MakeWatched("Label");
  comp->ctrlMode = FoldMode::ThreeUseBiggest;
  const auto results = Run(R"(
    local comp = Label:GetComponent('StatePositionComp')
    comp.stateBuffer = {1, 5, 2}
    comp:ChangeStateByCtrl(0, 0)
    local folded = Label.Transform.LocalPosition.x
    local ok, err = pcall(function() comp.stateBuffer = {1, 2, 3, 4} end)
    local slots = comp.stateBuffer
    return folded, ok, tostring(err), #slots, slots[2]
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsNumber(), 5.0) << "the script's slot 5 outvotes the new 0";
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_NE(results[2].AsString().find("at most 3 slots"), std::string::npos)
      << results[2].AsString();
  EXPECT_EQ(results[3].AsInteger(), 3) << "the refused array changed nothing";
  EXPECT_EQ(results[4].AsInteger(), 5);
}

// Serial numbers are taken at wake, so a component on an inactive object has none until the
// object is first activated, and numbers are never handed out twice.
TEST_F(StateChangeBaseCompTest, EachComponentTakesTheNextSerialNumberAtWake) {
  engine::SceneObject* first = Make("First");
  engine::SceneObject* sleeper = Make("Sleeper");
  sleeper->SetActive(false);
  const int32_t start = StateChangeBaseComp::maxID;
  auto* a = first->AddComponent<StatePositionComp>();
  auto* b = sleeper->AddComponent<StatePositionComp>();
  EXPECT_EQ(a->CurrentID(), start + 1);
  EXPECT_EQ(b->CurrentID(), 0) << "not woken yet";
  const auto results = Run(R"(
    local later = First:AddComponent('StateObjectComp')
    Sleeper:SetActive(true)
    local sleeping = Sleeper:GetComponent('StatePositionComp')
    return later.CurrentID, sleeping.CurrentID, sleeping.currentID, StateChangeBaseComp.maxID
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), start + 2);
  EXPECT_EQ(results[1].AsInteger(), start + 3);
  EXPECT_EQ(results[2].AsInteger(), start + 3);
  EXPECT_EQ(results[3].AsInteger(), start + 3);
  StateChangeBaseComp::maxID = start;
}

}  // namespace
