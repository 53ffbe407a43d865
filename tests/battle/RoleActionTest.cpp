/*
 * Drives a KERoleAction on a test model and checks when setting an action writes the animator's
 * Action parameter, when its callbacks fire and what becomes of their lists. The usual path is
 * MakeModel, then SetAction, then Enter to put the animator in a state at a chosen normalized
 * time, then Step so that the role action sees it. A point passes in one frame and its callback
 * runs in the next, so a test has to step twice before points_ shows it. A model made with 0 keeps
 * the time Enter gave it; one made with 1 advances 0.02 a frame.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RoleModelFixture.h"
#include "battle/KERoleAction.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::KERoleAction;
using Action = KERoleAction::Action;

// The role action takes plain ints, because values outside the enum such as 40 are legal input
// too.
constexpr int A(Action action) {
  return static_cast<int>(action);
}

// Adds a recording callback to the model fixture. The recorder captures the fixture itself, so it
// must not be called after the test has ended.
class RoleAction : public testing_support::RoleModelFixture {
 protected:
  // A callback that writes down each point it is called with.
  KERoleAction::ActionCallback Recorder() {
    return [this](KERoleAction& role, float point) {
      EXPECT_EQ(&role, role_);
      points_.push_back(point);
    };
  }
  // Points in the order their callbacks ran, as fractions: 50 percent arrives as 0.5.
  std::vector<float> points_;
};

// Written into the Action parameter before a call under test; finding it afterwards proves that
// the call did not write the parameter. It must stay outside the action values.
constexpr int kUntouched = 99;

// Setting the action that plays already: through the reset action, restarted in place, or
// simply set again.
struct ReplayCase {
  // Becomes part of the test's name, so only letters, digits and underscores will do.
  const char* name;
  Action playing;
  // Actions that restart in place when set again, instead of going through attack.
  std::vector<int> restartArray;
  int parameterAtOnce;      // right after SetAction (kUntouched: not set)
  bool restartsAtZero;      // the playing state was played again from time 0
  int parameterAfterReset;  // one frame after the reset state (attack) was entered
};

class RoleActionReplay : public RoleAction, public ::testing::WithParamInterface<ReplayCase> {};

// Only the idel case without a restart array takes the detour through attack; the other two must
// settle within the SetAction call itself.
TEST_P(RoleActionReplay, FollowsTheResetRules) {
  const ReplayCase& c = GetParam();
  MakeModel(0.0f);
  role_->SetNeedResetAction(c.restartArray);
  // A freshly enabled role action stands at idel already.
  if (role_->CurrentAction() != A(c.playing)) role_->SetAction(A(c.playing));
  // Any time but 0 would do: the model stands still, so a later 0 can only come from the state
  // being played again.
  Enter(A(c.playing), 0.6f);
  Step();
  animator_->SetInteger("Action", kUntouched);
  role_->SetAction(A(c.playing), Recorder());
  EXPECT_EQ(Parameter(), c.parameterAtOnce);
  EXPECT_EQ(animator_->GetLayerState(0).normalizedTime == 0.0f, c.restartsAtZero);
  // True for the detour alone: in the in-place case the parameter is still 99, and attack is its
  // own reset state.
  if (c.parameterAtOnce == A(Action::attack) && c.playing != Action::attack) {
    Step();
    EXPECT_EQ(Parameter(), A(Action::attack)) << "nothing before the reset state is entered";
    Enter(A(Action::attack));
    Step();  // the point at 0 is passed, its routine waits a frame
    EXPECT_EQ(Parameter(), A(Action::attack));
    Step();
  }
  EXPECT_EQ(Parameter(), c.parameterAfterReset);
  EXPECT_EQ(role_->CurrentAction(), A(c.playing));
  // The completion belongs to the re-entered state: the reset state's end does not call it.
  Enter(A(Action::attack), 0.995f);
  // 0.995 + 0.009 is above 1, so a completion waiting on attack passes in the first frame and is
  // called in the second. With idel set again, the same attack state must leave it uncalled.
  StepFrames(2);
  EXPECT_EQ(points_.empty(), c.playing != Action::attack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoleActionReplay,
    ::testing::Values(
        ReplayCase{"AttackWhileAttackIsOnlySetAgain", Action::attack, {}, 7, false, 7},
        ReplayCase{"IdelWhileIdelGoesThroughAttack", Action::idel, {}, 7, false, 0},
        ReplayCase{"IdelInTheRestartArrayRestartsInPlace",
                   Action::idel,
                   {A(Action::idel)},
                   kUntouched,
                   true,
                   kUntouched}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoleAction, APointFiresAFrameAfterTheFrameItsTimePlusTheMarginPassesIt) {
  MakeModel(0.0f);
  role_->SetAction(A(Action::skill), KERoleAction::CreateActionCallData(Recorder(), 50));
  // 0.9 is well past the 0.5 point, yet nothing passes because hit is not the state of the action
  // that was set.
  Enter(A(Action::hit), 0.9f);  // still in the transition: another state
  StepFrames(2);
  EXPECT_TRUE(role_->InProgressing());
  Enter(A(Action::skill), 0.490f);
  StepFrames(2);
  EXPECT_TRUE(points_.empty()) << "0.490 + 0.009 is not above 0.5";
  // 0.492 + 0.009 = 0.501 is above 0.5, so the point passes in the next frame.
  Enter(A(Action::skill), 0.492f);
  Step();
  EXPECT_TRUE(points_.empty()) << "the callback waits a frame";
  // Progress ends when the last point passes, not when its callback has run.
  EXPECT_FALSE(role_->InProgressing());
  Step();
  EXPECT_EQ(points_, std::vector<float>{0.5f});
  // The state stays beyond 0.5, but a passed point is gone and cannot fire again.
  StepFrames(3);
  EXPECT_EQ(points_.size(), 1u);
}

TEST_F(RoleAction, PointsPassInOrderAsTheAnimatorAdvancesTheState) {
  MakeModel(1.0f);  // 50 frames per action at speed 1
  // Read before the list is taken, so the last check can tell that setting the action gave it
  // back.
  const int free = KERoleAction::ActionCallDataPool().FreeCount();
  auto list = KERoleAction::CreateActionCallData(Recorder(), 20);
  // A point without a callback is allowed: it passes at 0.4, leaves no record and does not hold up
  // the one at 1.0.
  KERoleAction::AddActionCallData(list, nullptr, 40);
  KERoleAction::AddActionCallData(list, Recorder(), 100);
  role_->SetActionWithCallback(A(Action::skill2), list);
  Enter(A(Action::skill2));
  StepFrames(10);  // 0.2 + 0.009 passes the 20 % point; its callback runs a frame later
  EXPECT_TRUE(points_.empty());
  Step();
  EXPECT_EQ(points_, std::vector<float>{0.2f});
  StepFrames(38);  // 0.98: not yet at 0.991
  EXPECT_EQ(points_.size(), 1u);
  // Frame 50 brings the time to 1.0 and passes the last point; frame 51 runs its callback.
  StepFrames(2);
  EXPECT_EQ(points_, (std::vector<float>{0.2f, 1.0f}));
  EXPECT_EQ(KERoleAction::ActionCallDataPool().FreeCount(), free) << "the list went back";
}

// A looping state has no end to report, so its points are discarded once it is entered, and
// progress is over without a call.
TEST_F(RoleAction, ALoopingStateDropsItsPointsUncalled) {
  MakeModel(1.0f);
  role_->SetAction(A(Action::run), Recorder());
  Enter(A(Action::run), 0.995f);
  Step();
  EXPECT_FALSE(role_->InProgressing());
  EXPECT_TRUE(role_->IsCurrentLoop());
  // 120 frames are 2.4 rounds of the loop, enough to show that no later round fires the point
  // either.
  StepFrames(120);
  EXPECT_TRUE(points_.empty());
}

TEST_F(RoleAction, OnlyTheLastStartedCallbackRoutineCanBeStopped) {
  MakeModel(0.0f);
  auto list = KERoleAction::CreateActionCallData(Recorder(), 10);
  KERoleAction::AddActionCallData(list, Recorder(), 20);
  role_->SetActionWithCallback(A(Action::skill3), list);
  Enter(A(Action::skill3), 0.5f);
  Step();  // both points pass in one frame: two routines
  // Only the routine for 0.2, started second, is remembered and stopped; the one for 0.1 can no
  // longer be reached and still runs.
  role_->StopActionCallback();
  Step();
  EXPECT_EQ(points_, std::vector<float>{0.1f});
}

TEST_F(RoleAction, TheSpeedRuleFollowsTheActionAttackSpeedAndFrozen) {
  MakeModel(1.0f);
  Step();  // starting applies the rule for idel
  role_->SetAttackSpeed(1.5f);
  struct SpeedCase {
    int action;
    bool frozen;
    float speed;
  };
  // Attack and attack2 run at the attack speed, run stays at 1, and frozen gives 0 whatever the
  // action. The order matters, since each step starts from the state the one before left.
  const SpeedCase steps[] = {{A(Action::attack), false, 1.5f}, {A(Action::attack), true, 0.0f},
                             {A(Action::attack), false, 1.5f}, {A(Action::attack2), false, 1.5f},
                             {A(Action::run), false, 1.0f},    {A(Action::run), true, 0.0f}};
  for (const SpeedCase& step : steps) {
    // Skipped when the action stays the same, so that changing frozen alone has to update the
    // speed.
    if (role_->CurrentAction() != step.action) role_->SetAction(step.action);
    role_->SetFrozen(step.frozen);
    EXPECT_FLOAT_EQ(animator_->GetSpeed(), step.speed)
        << KERoleAction::GetRoleActionName(step.action) << " frozen " << step.frozen;
  }
  // The speed scales the state's progress.
  role_->SetFrozen(false);
  role_->SetAction(A(Action::attack));
  Enter(A(Action::attack));
  // 10 frames × 0.02 × attack speed 1.5 = 0.3.
  StepFrames(10);
  EXPECT_NEAR(animator_->GetLayerState(0).normalizedTime, 0.3f, 1e-4f);
}

TEST_F(RoleAction, TheVocabularyQueries) {
  struct NameCase {
    std::string name;
    int value;
  };
  // Names are matched by exact case, and an unknown or empty one gives 0, which is also idel: the
  // result cannot tell the two apart.
  for (const NameCase& c : std::vector<NameCase>{
           {"victory", 16}, {"idel", 0}, {"skill6", 31}, {"Victory", 0}, {"", 0}, {"fly", 0}}) {
    EXPECT_EQ(KERoleAction::GetRoleAction(c.name), c.value) << c.name;
  }
  for (const auto& [value, name] : std::vector<std::pair<int, std::string>>{
           {-1, ""}, {32, ""}, {16, "victory"}, {19, "biggestAK"}}) {
    EXPECT_EQ(KERoleAction::GetRoleActionName(value), name) << value;
  }
  // 0 leads back to idel; -1 means that no action follows, as for dead, run and victory, and also
  // for a value outside the vocabulary.
  for (const auto& [action, next] : std::vector<std::pair<Action, int>>{{Action::skill5, 0},
                                                                        {Action::dead, -1},
                                                                        {Action::run, -1},
                                                                        {Action::up, 0},
                                                                        {Action::victory, -1},
                                                                        {Action::attack2, 0}}) {
    EXPECT_EQ(KERoleAction::GetNextAction(A(action)), next) << A(action);
  }
  EXPECT_EQ(KERoleAction::GetNextAction(40), -1);
  EXPECT_EQ(KERoleAction::GetStateHash(A(Action::happy)), engine::Animator::StringToHash("happy"));
  EXPECT_EQ(KERoleAction::GetStateHash(32), 0);
  EXPECT_TRUE(KERoleAction::IsActionHash(A(Action::up), engine::Animator::StringToHash("up")));
  EXPECT_FALSE(KERoleAction::IsActionHash(A(Action::up), engine::Animator::StringToHash("down")));
  // Goes through the whole vocabulary, so an action wrongly added to either group shows up as well
  // as a missing one.
  for (int action = 0; action < KERoleAction::kActionCount; ++action) {
    EXPECT_EQ(KERoleAction::IsAttackAction(action), action == 7 || action == 8) << action;
    EXPECT_EQ(KERoleAction::IsDeadAction(action), action == 14 || action == 23) << action;
  }
}

TEST_F(RoleAction, AnActionOutsideTheVocabularySetsTheParameterAndNeverFires) {
  MakeModel(0.0f);
  role_->SetAction(40, Recorder());
  EXPECT_EQ(Parameter(), 40);
  // Time 1.0 would complete a known action, but no state belongs to 40, so its completion never
  // passes.
  Enter(A(Action::idel2), 1.0f);
  StepFrames(3);
  EXPECT_TRUE(points_.empty());
}

TEST_F(RoleAction, AReplacedDelayedActionFiresOnUnscaledTimeOnly) {
  MakeModel(0.0f);
  Step();
  engine::Time::SetTimeScale(0.0f);  // paused game: the delay still runs
  role_->SetActionDelay(A(Action::run), 0.1f, KERoleAction::CallData());
  role_->SetActionDelay(A(Action::happy), 0.2f, Recorder());
  StepFrames(8);
  // After 8 frames, 0.16 s, the first delay of 0.1 s would have fired had the second not replaced
  // it; the second is due at 0.2 s.
  EXPECT_EQ(Parameter(), 0);
  StepFrames(3);
  EXPECT_EQ(Parameter(), A(Action::happy));
  EXPECT_TRUE(role_->InProgressing()) << "its completion came with it";
  // Disabling drops a pending delayed action.
  role_->SetActionDelay(A(Action::jump), 0.1f, KERoleAction::CallData());
  role_->SetEnabled(false);
  role_->SetEnabled(true);
  // 0.2 s is twice the dropped delay, so jump would have shown by now.
  StepFrames(10);
  EXPECT_EQ(Parameter(), A(Action::happy));
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(RoleAction, WakingHidesTheSkeletonAndFlatteningKeepsTheListedBones) {
  engine::SceneObject* model = engine::SceneObject::Create("Hero");
  roots_.push_back(model);
  auto* animator = model->AddComponent<engine::Animator>();
  std::vector<engine::Transform*> children;
  for (const char* name : {"Bip001", "Mesh", "bip002"}) {
    auto* child = engine::SceneObject::Create(name);
    child->GetTransform()->SetParent(model->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    children.push_back(child->GetTransform());
  }
  // The component wakes as it is added and moves the skeleton then, so the children must be in
  // place before this line.
  auto* role = model->AddComponent<KERoleAction>();
  EXPECT_FLOAT_EQ(children[0]->LocalPosition().y, -1000000.0f);
  EXPECT_FLOAT_EQ(children[1]->LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(children[2]->LocalPosition().y, 2.0f) << "the prefix is case-sensitive";
  EXPECT_FALSE(animator->IsHierarchyOptimized());
  // The list takes effect on the next enabling, hence the switch off and on; until then the
  // hierarchy is not flattened.
  role->SetNeedExposedTrans({children[1]});
  role->SetEnabled(false);
  role->SetEnabled(true);
  EXPECT_TRUE(role->AnimatorOptimized());
  EXPECT_EQ(animator->GetExposedBones(), std::vector<std::string>{"Mesh"});
  Step();
  EXPECT_EQ(animator->GetCullingMode(), engine::AnimatorCullingMode::AlwaysAnimate);
}

TEST_F(RoleAction, CallListsComeFromThePoolAndGoBackCleared) {
  auto& pool = KERoleAction::ActionCallDataPool();
  const int free = pool.FreeCount();
  EXPECT_GE(free, 16);
  auto list = KERoleAction::CreateActionCallData(nullptr, 30);
  KERoleAction::AddActionCallData(
      list, [](KERoleAction&, float) {}, 60);
  // The second pair went into the same list, so only one was taken from the pool.
  EXPECT_EQ(pool.FreeCount(), free - 1);
  std::vector<std::shared_ptr<KERoleAction::ActionCallback>> callbacks;
  std::vector<float> points;
  // Parsing divides the percents by 100, then empties the list and returns it to the pool. The
  // caller's pointer stays valid, but the list may be handed out again and must not be filled any
  // more.
  KERoleAction::ParseActionCallData(list, callbacks, points);
  EXPECT_EQ(points, (std::vector<float>{0.3f, 0.6f}));
  ASSERT_EQ(callbacks.size(), 2u);
  EXPECT_EQ(callbacks[0], nullptr);
  EXPECT_NE(callbacks[1], nullptr);
  EXPECT_EQ(pool.FreeCount(), free);
  EXPECT_EQ(list->Count(), 0);
  // No list adds nothing and keeps what the outputs already hold; parsing appends, as the four
  // points below show.
  KERoleAction::ParseActionCallData(nullptr, callbacks, points);
  EXPECT_EQ(points.size(), 2u);
  // A pair whose percent is no number is left out with a warning; the rest is read.
  auto scripted = KERoleAction::CreateActionCallData(nullptr, 10);
  // A pair is the percent, then the callback. This one sits at positions 2 and 3, and the warning
  // names the position of its percent.
  scripted->Add(std::string("soon"));
  scripted->Add(orvessa::MixedValue());
  KERoleAction::AddActionCallData(scripted, nullptr, 90);
  KERoleAction::ParseActionCallData(scripted, callbacks, points);
  EXPECT_EQ(points, (std::vector<float>{0.3f, 0.6f, 0.1f, 0.9f}));
  EXPECT_TRUE(log_.Contains("KERoleAction: call data 2 is no percent"));
}

// Scripts build call lists with their own functions and reach the statics on the class table.
TEST_F(RoleAction, ScriptsSetActionsWithListsAndFunctions) {
  MakeModel(0.0f);
  lua::LuaState lua;
  testing_support::GameScriptScope scripts(lua, true);
  lua.SetGlobal("role", role_);
  // A script list has the same layout, percent before function. The function also compares its
  // first argument with the global role, so the text "true0.5" proves both identity and point.
  testing_support::RunChunk(lua, R"(
    got = {}
    local list = NewList.Create()
    list:Insert(50)
    list:Insert(function(r, point) got[#got + 1] = tostring(r == role) .. point end)
    role:SetActionWithCallback(KERoleAction.Action.skill, list)
    victory = KERoleAction.GetRoleAction('victory')
    unknown = KERoleAction.GetRoleActionName(-1)
  )");
  EXPECT_EQ(lua.GetGlobal("victory").AsInteger(), 16);
  EXPECT_EQ(lua.GetGlobal("unknown").AsString(), "");
  Enter(A(Action::skill), 0.6f);
  StepFrames(2);
  EXPECT_EQ(testing_support::RunChunk(lua, "return got[1]")[0].AsString(), "true0.5");
  // The second call sets attack again with nil, which takes away the completion given by the
  // first.
  testing_support::RunChunk(lua, R"(
    role:SetAction(7, function(r, point) got[#got + 1] = 'end ' .. point end)
    role:SetAction(7, nil)
    role.Frozen = true
    speed = role.animator.Speed
  )");
  EXPECT_FALSE(role_->InProgressing()) << "nil is no completion; the first was replaced";
  EXPECT_EQ(lua.GetGlobal("speed").AsNumber(), 0.0);
}

}  // namespace
