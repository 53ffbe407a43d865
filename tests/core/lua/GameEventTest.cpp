/*
 * Exercises the static event bus GameEventMgr: adding, removing and calling callbacks, and what
 * happens when a callback throws, changes the bus or raises the event again. The bus is shared by
 * the whole process, so the GameEvent fixture clears it before and after a test, and the
 * table-driven tests clear it again for each case. Handlers write their names to a journal, and
 * comparing that journal with an expected list checks both who ran and in what order. Callbacks
 * are rebuilt with Handler::Bound whenever they are needed, which relies on the bus comparing them
 * by object and method.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/GameEventMgr.h"
#include "support/LogCapture.h"

namespace {

using orvessa::EnumGameEvent;
using orvessa::GameEventMgr;
using orvessa::GEventArgs;
using orvessa::ObjectArray;
using Callback = GameEventMgr::EventCallback;

constexpr EnumGameEvent kEvent = EnumGameEvent::MapTroopsRemove;

// A handler object in the way the route lines register theirs: member functions bound to it.
class Handler {
 public:
  // The journal is held by reference, so several handlers can share one and their calls interleave
  // in the order they ran. It must outlive the handler.
  explicit Handler(std::vector<std::string>& journal, std::string name = "handler")
      : journal_(journal), name_(std::move(name)) {}
  // The name is recorded before `then` runs, so a handler that throws or raises the event again
  // already has its entry in the journal. A nested call therefore logs after its raiser.
  void OnEvent(const GEventArgs& args) {
    journal_.push_back(name_);
    // Only the address is kept. It can be read as long as the argument object lives, which is why
    // the array test inspects it from inside `then`, during the dispatch.
    last = &args;
    if (then) then();
  }
  void OnOther(const GEventArgs&) { journal_.push_back(name_ + ".other"); }

  // Makes a new Callback on each call. Remove(h.Bound()) finds what Add(h.Bound()) stored because
  // the two compare equal, not because they are one object.
  Callback Bound() { return Callback(this, &Handler::OnEvent); }

  const GEventArgs* last = nullptr;
  std::function<void()> then;

 private:
  std::vector<std::string>& journal_;
  std::string name_;
};

// Typed argument objects derive from GEventArgs in their own subsystems.
struct MarchArgs : GEventArgs {
  int64_t troopsID = 0;
};

// A free function has no object to keep state in, so its calls are counted in a global. The test
// that reads the count sets it to zero first.
int g_freeCalls = 0;
void FreeHandler(const GEventArgs&) {
  ++g_freeCalls;
}
void OtherFreeHandler(const GEventArgs&) {}

class GameEvent : public ::testing::Test {
 protected:
  // Handlers are locals of the test bodies and are gone by the time the destructor runs. Clearing
  // there drops callbacks that would otherwise still point at them when the next test calls the
  // bus.
  GameEvent() { GameEventMgr::Clear(); }
  ~GameEvent() override { GameEventMgr::Clear(); }

  std::vector<std::string> journal_;
  testing_support::LogCapture log_;
};

// The result of Call says whether a set exists for the event, not whether a callback ran. Remove
// and RemoveAll leave an empty set behind even when nothing was added, so Call then returns true
// with an empty journal. Clear drops the sets themselves, and Call is back to false.
TEST_F(GameEvent, CallReportsWhetherTheEventHasASet) {
  struct Case {
    const char* name;
    std::function<void(Handler&)> prepare;
    bool expected;
  };
  const Case cases[] = {
      {"never registered", [](Handler&) {}, false},
      {"removed without adding", [](Handler& h) { GameEventMgr::Remove(kEvent, h.Bound()); }, true},
      {"remove-all without adding", [](Handler&) { GameEventMgr::RemoveAll(kEvent); }, true},
      {"added then removed",
       [](Handler& h) {
         GameEventMgr::Add(kEvent, h.Bound());
         GameEventMgr::Remove(kEvent, h.Bound());
       },
       true},
      {"added then cleared",
       [](Handler& h) {
         GameEventMgr::Add(kEvent, h.Bound());
         GameEventMgr::Clear();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameEventMgr::Clear();
    journal_.clear();
    Handler handler(journal_);
    c.prepare(handler);
    EXPECT_EQ(GameEventMgr::Call(kEvent, ObjectArray{}), c.expected);
    EXPECT_TRUE(journal_.empty());
  }
}

TEST_F(GameEvent, EqualCallbacksAreKeptOnce) {
  Handler a(journal_, "a");
  Handler b(journal_, "b");
  // Stored once as a Callback so that both columns of its case are copies of the same delegate.
  // Wrapping the lambda text twice would give two delegates that do not compare equal, as the last
  // case shows.
  const Callback lambda([this](const GEventArgs&) { journal_.push_back("lambda"); });
  struct Case {
    const char* name;
    Callback first;
    Callback second;
    bool equal;
  };
  const Case cases[] = {
      {"same object, same method", a.Bound(), Callback(&a, &Handler::OnEvent), true},
      {"other object", a.Bound(), b.Bound(), false},
      {"other method", a.Bound(), Callback(&a, &Handler::OnOther), false},
      {"same free function", Callback(&FreeHandler), Callback(&FreeHandler), true},
      {"other free function", Callback(&FreeHandler), Callback(&OtherFreeHandler), false},
      {"copies of one lambda delegate", lambda, lambda, true},
      {"two delegates of the same lambda text", Callback([](const GEventArgs&) {}),
       Callback([](const GEventArgs&) {}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameEventMgr::Clear();
    EXPECT_TRUE(GameEventMgr::Add(kEvent, c.first));
    // Add returns false when an equal callback is already in the set, which is the only way to see
    // the duplicate from outside.
    EXPECT_EQ(GameEventMgr::Add(kEvent, c.second), !c.equal);
    // Removing the second removes the first too when they are equal.
    EXPECT_TRUE(GameEventMgr::Remove(kEvent, c.second));
    // With equal callbacks the set held one entry and the previous Remove took it, so nothing is
    // left to remove and the result is false. With different ones the first is still there.
    EXPECT_EQ(GameEventMgr::Remove(kEvent, c.first), !c.equal);
  }
  // Beyond the return values, a callback added twice must also run once per call: two Adds and one
  // Call leave a single "a".
  GameEventMgr::Clear();
  journal_.clear();
  GameEventMgr::Add(kEvent, a.Bound());
  GameEventMgr::Add(kEvent, a.Bound());
  GameEventMgr::Call(kEvent, ObjectArray{});
  EXPECT_EQ(journal_, (std::vector<std::string>{"a"}));
}

TEST_F(GameEvent, ArrayArgumentsArriveInASequenceArgument) {
  Handler handler(journal_);
  std::optional<ObjectArray> seen;
  bool isSequence = false;
  // Runs inside the dispatch and copies the array out, because the argument object that Call
  // builds from an ObjectArray is not the test's to keep.
  handler.then = [&] {
    seen = handler.last->args;
    isSequence = dynamic_cast<const GameEventMgr::SequenceEventArgs*>(handler.last) != nullptr;
  };
  GameEventMgr::Add(kEvent, handler.Bound());

  ASSERT_TRUE(GameEventMgr::Call(kEvent, ObjectArray{}));
  EXPECT_FALSE(seen.has_value()) << "an empty array arrives as no args";

  // 9007199254740993 is 2^53 + 1, which a double cannot represent. Reading it back exactly proves
  // that the integer did not pass through floating point on its way to the callback.
  ASSERT_TRUE(GameEventMgr::Call(kEvent, ObjectArray{int64_t{9007199254740993}, std::string("x")}));
  ASSERT_TRUE(seen.has_value());
  ASSERT_EQ(seen->size(), 2u);
  EXPECT_EQ(std::any_cast<int64_t>((*seen)[0]), 9007199254740993);
  EXPECT_EQ(std::any_cast<std::string>((*seen)[1]), "x");
  EXPECT_TRUE(isSequence);

  EXPECT_FALSE(GameEventMgr::GetEventArgs(ObjectArray{}).args.has_value());
  EXPECT_EQ(GameEventMgr::GetEventArgs(ObjectArray{1}).args->size(), 1u);
}

TEST_F(GameEvent, TypedArgumentReachesEveryCallbackUnchanged) {
  Handler first(journal_, "first");
  Handler second(journal_, "second");
  GameEventMgr::Add(kEvent, first.Bound());
  GameEventMgr::Add(kEvent, second.Bound());
  MarchArgs args;
  args.troopsID = 42;
  ASSERT_TRUE(GameEventMgr::Call(kEvent, args));
  EXPECT_EQ(journal_, (std::vector<std::string>{"first", "second"}));
  // Comparing addresses shows that the caller's own object is handed on without a copy. A copy
  // into a plain GEventArgs would lose troopsID, and the cast below would yield null.
  EXPECT_EQ(first.last, &args);
  EXPECT_EQ(second.last, &args);
  EXPECT_EQ(dynamic_cast<const MarchArgs*>(second.last)->troopsID, 42);
}

TEST_F(GameEvent, ThrowingCallbackStopsTheDispatchAndReachesTheRaiser) {
  Handler first(journal_, "first");
  Handler second(journal_, "second");
  first.then = [] { throw std::runtime_error("handler failed"); };
  GameEventMgr::Add(kEvent, first.Bound());
  GameEventMgr::Add(kEvent, second.Bound());
  // The exception passes through Call to the raiser and the remaining callbacks are skipped, so
  // "second" is missing from the journal.
  EXPECT_THROW(GameEventMgr::Call(kEvent, ObjectArray{}), std::runtime_error);
  EXPECT_EQ(journal_, (std::vector<std::string>{"first"}));
}

// What the first handler does to the bus while the event is dispatched, and which handlers
// run in that dispatch and in the next one.
TEST_F(GameEvent, CallbacksMayChangeTheBusDuringDispatch) {
  struct Case {
    const char* name;
    std::function<void(Handler& self, Handler& later, Handler& extra)> change;
    std::vector<std::string> thisDispatch;
    std::vector<std::string> nextDispatch;
    bool nextReturns;
  };
  // A removal takes effect at once: a later handler removed during the dispatch is skipped. An
  // addition waits for the next call, so "extra" does not run in the current one. Removing and
  // adding again counts as a new addition, which is why "later" misses this dispatch and returns
  // in the next.
  const Case cases[] = {
      {"removes a later handler",
       [](Handler&, Handler& later, Handler&) { GameEventMgr::Remove(kEvent, later.Bound()); },
       {"self"},
       {"self"},
       true},
      {"removes itself",
       [](Handler& self, Handler&, Handler&) { GameEventMgr::Remove(kEvent, self.Bound()); },
       {"self", "later"},
       {"later"},
       true},
      {"adds a handler",
       [](Handler&, Handler&, Handler& extra) { GameEventMgr::Add(kEvent, extra.Bound()); },
       {"self", "later"},
       {"self", "later", "extra"},
       true},
      {"removes a later handler and adds it again",
       [](Handler&, Handler& later, Handler&) {
         GameEventMgr::Remove(kEvent, later.Bound());
         GameEventMgr::Add(kEvent, later.Bound());
       },
       {"self"},
       {"self", "later"},
       true},
      {"removes every handler",
       [](Handler&, Handler&, Handler&) { GameEventMgr::RemoveAll(kEvent); },
       {"self"},
       {},
       true},
      {"clears the bus",
       [](Handler&, Handler&, Handler&) { GameEventMgr::Clear(); },
       {"self"},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameEventMgr::Clear();
    std::vector<std::string> journal;
    Handler self(journal, "self");
    Handler later(journal, "later");
    Handler extra(journal, "extra");
    bool changed = false;
    // The flag limits the change to the first dispatch. The second Call then shows the set as the
    // change left it, without altering it once more.
    self.then = [&] {
      if (changed) return;
      changed = true;
      c.change(self, later, extra);
    };
    GameEventMgr::Add(kEvent, self.Bound());
    GameEventMgr::Add(kEvent, later.Bound());

    // The result is true even in the case that clears the bus from inside, since the set existed
    // when the call began. Only the next call reports false there.
    EXPECT_TRUE(GameEventMgr::Call(kEvent, ObjectArray{}));
    EXPECT_EQ(journal, c.thisDispatch);
    journal.clear();
    EXPECT_EQ(GameEventMgr::Call(kEvent, ObjectArray{}), c.nextReturns);
    EXPECT_EQ(journal, c.nextDispatch);
  }
}

TEST_F(GameEvent, CallbackMayRaiseTheSameEventAgain) {
  Handler outer(journal_, "outer");
  Handler inner(journal_, "inner");
  int depth = 0;
  // Only the first run raises the event again, as depth is 0 then and 1 on the nested run. The
  // nested call finishes before the first one goes on: outer, then nested outer and inner, then
  // the first call's inner.
  outer.then = [&] {
    if (depth++ == 0) GameEventMgr::Call(kEvent, ObjectArray{});
  };
  GameEventMgr::Add(kEvent, outer.Bound());
  GameEventMgr::Add(kEvent, inner.Bound());
  EXPECT_TRUE(GameEventMgr::Call(kEvent, ObjectArray{}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"outer", "outer", "inner", "inner"}));
}

TEST_F(GameEvent, EventsKeepSeparateSets) {
  Handler handler(journal_);
  GameEventMgr::Add(EnumGameEvent::SkillCreate, handler.Bound());
  // A handler on SkillCreate does not give SkillDestroy a set, so the call finds nothing.
  EXPECT_FALSE(GameEventMgr::Call(EnumGameEvent::SkillDestroy, ObjectArray{}));
  g_freeCalls = 0;
  GameEventMgr::Add(EnumGameEvent::SkillDestroy, Callback(&FreeHandler));
  EXPECT_TRUE(GameEventMgr::Call(EnumGameEvent::SkillDestroy, ObjectArray{}));
  EXPECT_EQ(g_freeCalls, 1);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(GameEvent, EmptyCallbackIsRefusedWithALogLine) {
  EXPECT_FALSE(GameEventMgr::Add(kEvent, Callback()));
  // The log line names the event by number, so the 20 here is tied to the value of kEvent and has
  // to change with it.
  EXPECT_TRUE(log_.Contains("empty callback for event 20"));
  // A refused Add creates no set, unlike a Remove without a matching entry.
  EXPECT_FALSE(GameEventMgr::Call(kEvent, ObjectArray{}));
}

}  // namespace
