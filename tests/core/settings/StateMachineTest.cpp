/*
 * Checks when CStateMachine calls its handlers' hooks and which states or handler lists it
 * refuses. The fixture's handlers write into one shared journal, which Take() drains so that it
 * can be compared as an ordered list of lines. SetState records a change in CurState, LastState
 * and a flag, while the hooks wait for Update, so the journal is looked at on both sides of a
 * tick.
 */
#include "core/settings/CStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using orvessa::CState;
using orvessa::CStateMachine;

enum class Phase { Idle, Run, Done, Count };

struct Owner {};

// Writes every hook call into a shared journal as "<hook> <state>".
class JournalState : public CState<Phase> {
 public:
  JournalState(Phase state, std::string name, std::vector<std::string>& journal)
      : CState<Phase>(state), name_(std::move(name)), journal_(journal) {}

  void OnInit() override { journal_.push_back("init " + name_); }
  void OnEnter() override { journal_.push_back("enter " + name_); }
  void OnExit() override { journal_.push_back("exit " + name_); }
  void OnBreathe() override { journal_.push_back("breathe " + name_); }

 private:
  std::string name_;
  // Refers to the fixture's vector, so a handler must not outlive the fixture. The machines
  // holding the handlers are locals of the test bodies and go first.
  std::vector<std::string>& journal_;
};

using Machine = CStateMachine<Owner, Phase>;

class StateMachineTest : public ::testing::Test {
 protected:
  std::shared_ptr<CState<Phase>> Handler(Phase state, const char* name) {
    return std::make_shared<JournalState>(state, name, journal_);
  }
  std::vector<std::shared_ptr<CState<Phase>>> AllHandlers() {
    return {Handler(Phase::Idle, "idle"), Handler(Phase::Run, "run"), Handler(Phase::Done, "done")};
  }
  // The journal since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // Swapping empties the journal but keeps the vector object that the handlers refer to.
    taken.swap(journal_);
    return taken;
  }
  using Lines = std::vector<std::string>;

  Owner owner_;
  std::vector<std::string> journal_;
  testing_support::LogCapture log_;
};

TEST_F(StateMachineTest, BuildingInitialisesEveryHandlerInOrderAndEntersNothing) {
  Machine machine(&owner_, Phase::Run, AllHandlers());
  EXPECT_EQ(Take(), (Lines{"init idle", "init run", "init done"}));
  EXPECT_EQ(machine.CurState, Phase::Run);
  EXPECT_EQ(machine.LastState, Phase::Run);
  EXPECT_EQ(machine.Object_, &owner_);
  // A new machine has no change pending, so its first tick breathes in the starting state with no
  // enter before it.
  machine.Update();
  EXPECT_EQ(Take(), (Lines{"breathe run"}));
}

TEST_F(StateMachineTest, TransitionsExitThenEnterOnTheNextUpdate) {
  Machine machine(&owner_, Phase::Idle, AllHandlers());
  Take();
  struct Step {
    const char* what;
    std::vector<Phase> set;  // SetState calls before the Update
    Lines hooks;
  };
  // The rows share one machine and each starts in the state the row above left, so their order
  // matters.
  const Step steps[] = {
      {"a change", {Phase::Run}, {"exit idle", "enter run", "breathe run"}},
      {"no change", {}, {"breathe run"}},
      {"the same state again", {Phase::Run}, {"exit run", "enter run", "breathe run"}},
      // The state set in between was never entered, and it is the one that is exited.
      {"two changes", {Phase::Idle, Phase::Done}, {"exit idle", "enter done", "breathe done"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (Phase state : step.set) machine.SetState(state);
    EXPECT_TRUE(Take().empty());  // nothing runs before the tick
    machine.Update();
    EXPECT_EQ(Take(), step.hooks);
  }
  EXPECT_EQ(machine.CurState, Phase::Done);
  // LastState holds the value CurState had just before the latest SetState: Run, then Idle, then
  // Done leaves Idle here.
  EXPECT_EQ(machine.LastState, Phase::Idle);
  EXPECT_FALSE(machine.stateChangedFlag);
}

TEST_F(StateMachineTest, AStateWithoutAHandlerIsRefused) {
  // Two handlers serve Run (the later one replaces the first), so Done has none.
  Machine machine(
      &owner_, Phase::Idle,
      {Handler(Phase::Idle, "idle"), Handler(Phase::Run, "run"), Handler(Phase::Run, "run2")});
  Take();
  // 7 lies beyond Count, which is 3, so the loop covers a real state that lacks a handler and a
  // value outside the enum.
  for (Phase unknown : {Phase::Done, static_cast<Phase>(7)}) {
    log_.Clear();
    machine.SetState(unknown);
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(machine.CurState, Phase::Idle);
    EXPECT_FALSE(machine.stateChangedFlag);
  }
  machine.SetState(Phase::Run);
  machine.Update();
  EXPECT_EQ(Take(), (Lines{"exit idle", "enter run2", "breathe run2"}));
}

TEST_F(StateMachineTest, BuildingAssertsOneHandlerPerStateAndAnOwner) {
  EXPECT_THROW(Machine(&owner_, Phase::Idle, {Handler(Phase::Idle, "idle")}),
               orvessa::AssertFailedException);
  EXPECT_THROW(Machine(nullptr, Phase::Idle, AllHandlers()), orvessa::AssertFailedException);
  // Three entries match the number of states, so it is the null one that trips the assert.
  EXPECT_THROW(Machine(&owner_, Phase::Idle,
                       {Handler(Phase::Idle, "idle"), nullptr, Handler(Phase::Done, "done")}),
               orvessa::AssertFailedException);
  // The log is not cleared between the attempts, so this adds up one line from each of the three.
  EXPECT_EQ(log_.CountContaining("Assert Failed! "), 3);
}

}  // namespace
