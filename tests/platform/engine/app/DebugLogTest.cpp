/*
 * Follows a message from the Debug functions to its three receivers: the sink, the MessageReceived
 * hook and the MessageReceivedThreaded hook. The fixture replaces the sink through LogCapture and
 * records what both hooks deliver, along with the thread each listener ran on. The tests then
 * compare the three records for messages from the main thread, from a worker and from inside a
 * listener. The hooks are reached through static functions, so listeners added in a test have to
 * be removed again before the objects they capture are gone.
 */
#include "platform/engine/app/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/app/Application.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// A closing newline adds no empty last entry: "a\nb\n" gives two lines, so the size can serve as a
// count of stack frames.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Received {
  std::string message;
  std::string stackText;
  LogType type;
  // The thread the listener ran on, taken inside the listener itself.
  std::thread::id thread;
};

// Captures the sink and both hooks; removes its listeners at the end.
class DebugLog : public testing::Test {
 protected:
  void SetUp() override {
    // Needs no lock: this hook is expected to fire on the main thread alone, which is also where
    // the tests read main_.
    mainId_ = Debug::MessageReceived().Add(
        [this](const std::string& message, const std::string& stack, LogType type) {
          main_.push_back({message, stack, type, std::this_thread::get_id()});
        });
    threadedId_ = Debug::MessageReceivedThreaded().Add(
        [this](const std::string& message, const std::string& stack, LogType type) {
          // This hook runs on whichever thread logs, so two listeners' calls may overlap.
          std::lock_guard lock(threadedMutex_);
          threaded_.push_back({message, stack, type, std::this_thread::get_id()});
        });
  }
  void TearDown() override {
    // The listeners capture this, so they must be gone before the fixture is destroyed.
    Debug::MessageReceived().Remove(mainId_);
    Debug::MessageReceivedThreaded().Remove(threadedId_);
  }

  testing_support::LogCapture log_;
  std::vector<Received> main_;
  std::mutex threadedMutex_;
  std::vector<Received> threaded_;
  // Zero is what Add returns for a refused listener, so it can stand for "none".
  LogHook::ListenerId mainId_ = 0;
  LogHook::ListenerId threadedId_ = 0;
};

struct LogCall {
  void (*log)(const std::string&);
  LogType type;
  bool hasStack;
};

// One row per kind; errors, assertions and exceptions carry a stack, plain messages and warnings
// do not. The cast on LogException picks the overload that takes a string.
const LogCall LogCalls[] = {
    {&Debug::Log, LogType::Log, false},
    {&Debug::LogWarning, LogType::Warning, false},
    {&Debug::LogError, LogType::Error, true},
    {&Debug::LogAssertion, LogType::Assert, true},
    {static_cast<void (*)(const std::string&)>(&Debug::LogException), LogType::Exception, true},
};

TEST_F(DebugLog, EachKindWritesOneLineAndRaisesBothHooksOnTheMainThread) {
  ASSERT_TRUE(Application::IsMainThread());
  for (const LogCall& call : LogCalls) {
    const std::string text = std::string("message of kind ") + LogTypeName(call.type);
    call.log(text);
    ASSERT_FALSE(log_.Lines().empty());
    EXPECT_EQ(log_.Lines().back().type, call.type);
    EXPECT_EQ(log_.Lines().back().message, text);
    ASSERT_FALSE(main_.empty());
    EXPECT_EQ(main_.back().message, text);
    EXPECT_EQ(main_.back().type, call.type);
    EXPECT_EQ(main_.back().stackText.empty(), !call.hasStack) << text;
    ASSERT_FALSE(threaded_.empty());
    EXPECT_EQ(threaded_.back().stackText, main_.back().stackText);
  }
  // Five rows, one call each: an exact total shows that no call produced a second line or a second
  // raise.
  EXPECT_EQ(log_.Count(), 5u);
  EXPECT_EQ(main_.size(), 5u);
  EXPECT_EQ(threaded_.size(), 5u);
}

TEST_F(DebugLog, AnotherThreadRaisesOnlyTheThreadedHookOnItself) {
  std::thread::id workerId;
  std::thread worker([&workerId] {
    workerId = std::this_thread::get_id();
    Debug::LogError("from the worker");
  });
  // Joining first makes the worker's writes to workerId and threaded_ visible here, so the checks
  // can read them without the lock.
  worker.join();
  EXPECT_TRUE(main_.empty());
  ASSERT_EQ(threaded_.size(), 1u);
  EXPECT_EQ(threaded_[0].message, "from the worker");
  EXPECT_EQ(threaded_[0].thread, workerId);
  EXPECT_FALSE(threaded_[0].stackText.empty());
  EXPECT_EQ(log_.CountContaining("from the worker"), 1);
}

TEST_F(DebugLog, ListenersMayRemoveThemselvesAndOthersWhileFiring) {
  LogHook& hook = Debug::MessageReceived();
  int selfCalls = 0;
  int victimCalls = 0;
  LogHook::ListenerId self = 0;
  LogHook::ListenerId victim = 0;
  // The lambda captures by reference because both ids are assigned after the listener has been
  // built; by the first raise they hold their final values.
  self = hook.Add([&](const std::string&, const std::string&, LogType) {
    ++selfCalls;
    EXPECT_TRUE(hook.Remove(self));
    EXPECT_TRUE(hook.Remove(victim));  // added after this one: must not run in this raise
  });
  victim = hook.Add([&](const std::string&, const std::string&, LogType) { ++victimCalls; });

  Debug::Log("one");
  Debug::Log("two");
  // The first raise runs self, which removes both listeners; the second finds neither. That leaves
  // one call for self and none for victim.
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(main_.size(), 2u);  // the fixture's listener saw both
  // The id was already removed during the first raise, so a second removal reports false.
  EXPECT_FALSE(hook.Remove(self));
}

TEST_F(DebugLog, AListenerThatLogsReachesTheSinkWithoutRecursing) {
  int calls = 0;
  const auto id = Debug::MessageReceivedThreaded().Add(
      [&calls](const std::string& message, const std::string&, LogType) {
        // A plain int is enough: the main thread's message is finished before the worker starts,
        // and the worker is joined before the count is read.
        ++calls;
        Debug::LogWarning("seen: " + message);
      });
  Debug::Log("outer");
  std::thread worker([] { Debug::Log("outer from worker"); });
  worker.join();
  // Removed before "after" is logged, so that message adds nothing to calls, which is a local
  // variable.
  Debug::MessageReceivedThreaded().Remove(id);

  EXPECT_EQ(calls, 2);
  // Matches both "seen: outer" and "seen: outer from worker".
  EXPECT_EQ(log_.CountContaining("seen: outer"), 2);
  // Two outer messages plus one warning from the listener for each. The warnings reach the sink
  // but raise no hook, so threaded_ holds 2 entries and main_ holds just the main thread's 1.
  EXPECT_EQ(log_.Count(), 4u);
  EXPECT_EQ(main_.size(), 1u);
  EXPECT_EQ(threaded_.size(), 2u);
  // Later messages raise the hooks again: the guard ends with the listener.
  Debug::Log("after");
  EXPECT_EQ(main_.size(), 2u);
}

TEST_F(DebugLog, StackTextStartsAtTheCaller) {
  // The argument is the number of frames to leave out at the top. The second text is therefore the
  // first without its first line, and above[0] equals here[1].
  const std::vector<std::string> here = SplitLines(Debug::CurrentStackText(0));
  const std::vector<std::string> above = SplitLines(Debug::CurrentStackText(1));
  ASSERT_GE(here.size(), 2u);
  ASSERT_EQ(above.size() + 1, here.size());
  EXPECT_EQ(above[0], here[1]);

  Debug::LogError("with a stack");
  ASSERT_EQ(main_.size(), 1u);
  const std::vector<std::string> logged = SplitLines(main_[0].stackText);
  // Frame 0 is this test at the log call; the frames above it are the same as here.
  ASSERT_EQ(logged.size(), here.size());
  // Compared from index 1, since frame 0 may differ: the log call stands at another place in this
  // function than the CurrentStackText call.
  EXPECT_EQ(logged[1], here[1]);
}

TEST(DebugLogHook, EmptyListenersAndUnknownIdsAreRefused) {
  LogHook hook;
  // A null pointer becomes an empty std::function, which is refused with id 0 and not stored.
  EXPECT_EQ(hook.Add(nullptr), 0u);
  EXPECT_EQ(hook.Count(), 0u);
  EXPECT_FALSE(hook.Remove(12345));
  const auto first = hook.Add([](const std::string&, const std::string&, LogType) {});
  const auto second = hook.Add([](const std::string&, const std::string&, LogType) {});
  EXPECT_NE(first, second);
  EXPECT_EQ(hook.Count(), 2u);
  hook.Clear();
  EXPECT_EQ(hook.Count(), 0u);
}

}  // namespace
}  // namespace engine
