#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoleModelFixture.h"
#include "battle/CRoleShowPlayer.h"
#include "battle/KERoleAction.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace {

using orvessa::CRoleShowPlayer;
using orvessa::KERoleAction;
using ShowAction = KERoleAction::Action;

constexpr int Value(ShowAction action) {
  return static_cast<int>(action);
}

// The show-room object holds the player; the role model lies below it.
class RoleShowPlayer : public testing_support::RoleModelFixture {
 protected:
  void MakeShowRoom(float clipLength) {
    room_ = engine::SceneObject::Create("Room");
    roots_.push_back(room_);
    MakeModel(clipLength);
    model_->GetTransform()->SetParent(room_->GetTransform(), false);
    model_ = nullptr;  // destroyed with the room
    player_ = room_->AddComponent<CRoleShowPlayer>();
  }

  engine::SceneObject* room_ = nullptr;
  CRoleShowPlayer* player_ = nullptr;
};

TEST_F(RoleShowPlayer, RestingStatesStoreTheStateAndPlayItsAction) {
  MakeShowRoom(0.0f);
  struct StateCase {
    ShowAction state;
    ShowAction played;
  };
  const StateCase cases[] = {{ShowAction::victory, ShowAction::idel},
                             {ShowAction::dead, ShowAction::dead},
                             {ShowAction::stun, ShowAction::stun},
                             {ShowAction::dead2, ShowAction::idel}};
  for (const StateCase& c : cases) {
    // From another action, so no case replays the action that runs (see the reset rules).
    player_->RoleAction()->SetAction(Value(ShowAction::hit));
    player_->ChangeState(Value(c.state));
    EXPECT_EQ(player_->TransActionState(), Value(c.state));
    EXPECT_EQ(Parameter(), Value(c.played)) << Value(c.state);
  }
  player_->PlayerDeadAction();
  EXPECT_EQ(Parameter(), Value(ShowAction::dead));
  player_->PlayerStunAction();
  EXPECT_EQ(Parameter(), Value(ShowAction::stun));
  EXPECT_EQ(player_->TransActionState(), Value(ShowAction::dead2)) << "those leave the state";
}

TEST_F(RoleShowPlayer, RoundRobinPlaysTheSequencesInTurnAndLogsEach) {
  MakeShowRoom(0.0f);
  const std::vector<int> expected = {Value(ShowAction::attack),  Value(ShowAction::happy),
                                     Value(ShowAction::up),      Value(ShowAction::run),
                                     Value(ShowAction::victory), Value(ShowAction::attack)};
  for (size_t i = 0; i < expected.size(); ++i) {
    player_->ChangeAction(false);
    EXPECT_EQ(Parameter(), expected[i]) << "call " << i + 1;
    EXPECT_TRUE(log_.Contains("Role show idx=" + std::to_string(i % 5) + " count=5"));
  }
  for (int i = 0; i < 20; ++i) {
    player_->ChangeAction(true);
    const int played = Parameter();
    EXPECT_TRUE(played == 7 || played == 15 || played == 17 || played == 3 || played == 16)
        << played;
  }
}

TEST_F(RoleShowPlayer, AnAttackReturnsToIdelAFrameAfterItsEnd) {
  MakeShowRoom(0.0f);
  player_->ChangeAction(false);
  Enter(Value(ShowAction::attack), 0.990f);
  StepFrames(2);
  EXPECT_EQ(Parameter(), Value(ShowAction::attack));
  Enter(Value(ShowAction::attack), 0.992f);
  Step();
  EXPECT_EQ(Parameter(), Value(ShowAction::attack));
  Step();
  EXPECT_EQ(Parameter(), Value(ShowAction::idel));
  // The follow-up of idel is none: the chain ends there.
  EXPECT_FALSE(player_->RoleAction()->InProgressing());
}

// A sequence holds the model until 5 s of game time after its start; then the resting state
// comes back, and again every 5 s while nothing else happens.
TEST_F(RoleShowPlayer, TheRestingStateReturnsFiveSecondsAfterTheLastChange) {
  MakeShowRoom(1.0f);
  StepFrames(10);
  player_->ChangeState(Value(ShowAction::stun));
  for (int i = 0; i < 4; ++i) player_->ChangeAction(false);  // the fourth plays run
  ASSERT_EQ(Parameter(), Value(ShowAction::run));
  Enter(Value(ShowAction::run));
  StepFrames(249);  // 4.98 s
  EXPECT_EQ(Parameter(), Value(ShowAction::run)) << "a run sequence keeps running";
  StepFrames(2);
  EXPECT_EQ(Parameter(), Value(ShowAction::stun));
  Enter(Value(ShowAction::stun));
  animator_->SetInteger("Action", 0);
  StepFrames(245);
  EXPECT_EQ(Parameter(), 0);
  StepFrames(10);
  // Played again 5 s later: replaying the running stun goes through the reset action.
  EXPECT_EQ(Parameter(), Value(ShowAction::attack));
  EXPECT_EQ(player_->TransActionState(), Value(ShowAction::stun));
}

TEST_F(RoleShowPlayer, WithoutARoleActionEveryCallDoesNothing) {
  room_ = engine::SceneObject::Create("Empty");
  roots_.push_back(room_);
  player_ = room_->AddComponent<CRoleShowPlayer>();
  StepFrames(300);  // the resting check runs every frame and returns at once
  player_->ChangeAction(false);
  player_->ChangeState(Value(ShowAction::dead));
  EXPECT_EQ(player_->TransActionState(), 0);
  EXPECT_EQ(player_->RoleAction(), nullptr);
  EXPECT_FALSE(log_.Contains("Role show"));
  // A role action added later is found on next use.
  MakeModel(0.0f);
  model_->GetTransform()->SetParent(room_->GetTransform(), false);
  model_ = nullptr;
  player_->ChangeState(Value(ShowAction::dead));
  EXPECT_EQ(Parameter(), Value(ShowAction::dead));
}

}  // namespace
