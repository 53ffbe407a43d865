/*
 * Checks the process-wide registry of named hooks by adding, removing and running functions under
 * a name. Small owner objects write their calls into the fixture's journal, so a test can compare
 * the order of the calls as well as the result that running the name gives. The owners are locals
 * of a test while the registry lives on, so a name must not be run again once its test has ended.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/KHook.h"
#include "support/LogCapture.h"

namespace {

using orvessa::ObjectArray;
using Hook = orvessa::KHook::HookDelegate;

// A hook owner: answers with a fixed result and notes its calls (a const member function, as
// hooks that only read their owner are).
class Answer {
 public:
  Answer(std::vector<std::string>& journal, std::string name, bool result)
      : journal_(journal), name_(std::move(name)), result_(result) {}
  bool OnHook(const ObjectArray& args) const {
    journal_.push_back(name_ + ":" + std::to_string(args.size()));
    return result_;
  }
  // Builds a new delegate on every call from the same object and member function. Removal relies
  // on two such delegates comparing equal, so a test need not keep the one it added.
  Hook AsHook() { return Hook(this, &Answer::OnHook); }

 private:
  // Refers to the fixture's journal, so that several owners write into one list and their relative
  // order shows.
  std::vector<std::string>& journal_;
  std::string name_;
  bool result_;
};

// The registry is process-wide: every test uses names of its own.
class KHook : public ::testing::Test {
 protected:
  std::vector<std::string> journal_;
  testing_support::LogCapture log_;
};

// A name that was never added and a name whose last function was removed give the same false; the
// empty journal shows that the removed function did not run.
TEST_F(KHook, NameWithoutFunctionsReturnsFalse) {
  EXPECT_FALSE(orvessa::KHook::DoHook("KHook.none", {}));
  Answer yes(journal_, "yes", true);
  orvessa::KHook::AddHook("KHook.emptied", yes.AsHook());
  orvessa::KHook::RemoveHook("KHook.emptied", yes.AsHook());
  EXPECT_FALSE(orvessa::KHook::DoHook("KHook.emptied", {}));
  EXPECT_TRUE(journal_.empty());
}

TEST_F(KHook, CallsEveryFunctionInOrderAndReturnsTheLastResult) {
  struct Case {
    const char* name;
    std::vector<bool> results;
    bool expected;
  };
  const Case cases[] = {
      {"KHook.last.true-false", {true, false}, false},
      {"KHook.last.false-true", {false, true}, true},
      {"KHook.last.one", {true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal_.clear();
    std::vector<std::unique_ptr<Answer>> answers;
    std::vector<std::string> expectedJournal;
    for (size_t i = 0; i < c.results.size(); ++i) {
      // Each owner is allocated on its own because its hook points at it: the vector may move its
      // elements when it grows, but the owners stay where they are.
      answers.push_back(std::make_unique<Answer>(journal_, std::to_string(i), c.results[i]));
      orvessa::KHook::AddHook(c.name, answers.back()->AsHook());
      // The call below passes two arguments, so the results {true, false} lead to the journal
      // "0:2", "1:2".
      expectedJournal.push_back(std::to_string(i) + ":2");
    }
    EXPECT_EQ(orvessa::KHook::DoHook(c.name, ObjectArray{1, std::string("two")}), c.expected);
    EXPECT_EQ(journal_, expectedJournal);
  }
}

TEST_F(KHook, RemoveTakesOutOneEqualFunction) {
  Answer a(journal_, "a", true);
  Answer b(journal_, "b", false);
  orvessa::KHook::AddHook("KHook.remove", a.AsHook());
  orvessa::KHook::AddHook("KHook.remove", b.AsHook());
  // The list is now a, b, a. Removing one a takes the first, which leaves b, a: the journal reads
  // b then a, and the result is a's true. Had the last one gone, b would have ended the run with
  // false.
  orvessa::KHook::AddHook("KHook.remove", a.AsHook());
  orvessa::KHook::RemoveHook("KHook.remove", a.AsHook());
  // This lambda equals no entry. Under a known name that changes nothing, whereas an unknown name
  // throws.
  orvessa::KHook::RemoveHook("KHook.remove", Hook([](const ObjectArray&) { return true; }));
  EXPECT_TRUE(orvessa::KHook::DoHook("KHook.remove", {}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"b:0", "a:0"}));
}

TEST_F(KHook, RemovingFromANameNeverRegisteredThrows) {
  Answer a(journal_, "a", true);
  EXPECT_THROW(orvessa::KHook::RemoveHook("KHook.never", a.AsHook()), std::out_of_range);
}

TEST_F(KHook, HookMayChangeTheHooksWhileTheyRun) {
  Answer later(journal_, "later", false);
  bool changed = false;
  const Hook changer([this, &later, &changed](const ObjectArray&) {
    journal_.push_back("changer");
    // The exchange gives false on the first run and true afterwards, so the swap happens once. If
    // it were repeated on every run, the new entry would be put off each time and would never be
    // called.
    if (!std::exchange(changed, true)) {
      orvessa::KHook::RemoveHook("KHook.change", later.AsHook());
      orvessa::KHook::AddHook("KHook.change", later.AsHook());
    }
    return true;
  });
  orvessa::KHook::AddHook("KHook.change", changer);
  orvessa::KHook::AddHook("KHook.change", later.AsHook());
  // The removed function is skipped and its new entry waits for the next call.
  EXPECT_TRUE(orvessa::KHook::DoHook("KHook.change", {}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"changer"}));
  journal_.clear();
  EXPECT_FALSE(orvessa::KHook::DoHook("KHook.change", {}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"changer", "later:0"}));
}

TEST_F(KHook, EmptyFunctionIsRefusedWithALogLine) {
  orvessa::KHook::AddHook("KHook.empty", Hook());
  EXPECT_TRUE(log_.Contains("KHook.AddHook: an empty function for the hook KHook.empty"));
  EXPECT_FALSE(orvessa::KHook::DoHook("KHook.empty", {}));
}

}  // namespace
