/*
 * Drives the process-wide crash reporter against a crash service whose dependency answer the tests
 * choose, and reads what arrived from the service's snapshot. A start takes three steps in order:
 * InitReporter asks, the service answers, and a frame lets the answer take effect. The tests cover
 * the closed states, the moment of becoming ready, the shape of forwarded log lines and logging
 * from two threads. Reporter and service outlive a test, so the fixture resets both before and
 * after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/settings/AppDefine.h"
#include "device/diagnostics/CrashReporter.h"
#include "platform/crash/CrashService.h"
#include "platform/engine/app/Debug.h"
#include "support/PlayerFixture.h"
#include "support/ScopedSettings.h"

namespace crash_testing {
namespace {

using engine::LogType;
using engine::crash::CrashService;
using engine::crash::DependencyStatus;
using orvessa::AppDefine;
using orvessa::CrashReporter;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using testing_support::ScopedValue;

// The one reporter over a fresh crash-service stand-in, with the crash-reporter switch on.
// The reporter lives for the process (its log hook too), so each test starts it not ready.
class CrashReporting : public testing_support::PlayerFixture {
 protected:
  CrashReporting() {
    CrashService::Reset();
    // Members are initialised before this body, so reporter_ already points at the instance and
    // the switch is already on. Clearing the flag undoes what an earlier test left on the shared
    // reporter.
    reporter_->reporterInitialized = false;
  }
  ~CrashReporting() override {
    reporter_->reporterInitialized = false;
    CrashService::Reset();
  }

  // Starts the reporter and lets the service answer `status` on the next frame.
  void StartWith(DependencyStatus status) {
    reporter_->InitReporter();
    // The answer can only follow the request made by InitReporter. With the switch off no check
    // was made, and this call leaves the reporter as it was.
    CrashService::AnswerDependencyChecks(status);
    StepFrames(1);
  }
  // Everything the wrapper can hand to the service.
  void UseEveryOperation() {
    reporter_->SetPid("g42", "p7");
    reporter_->WriteCustomLog("custom line");
    reporter_->LogCaughtException(std::runtime_error("caught"));
    // Goes through the engine's log, not the wrapper, so it reaches the service only by way of the
    // reporter's log hook.
    engine::Debug::LogError("an error line");
  }

  ScopedValue<bool> switchOn_{AppDefine::FireBaseLogOpen, true};
  CrashReporter* reporter_ = CrashReporter::Instance();
};

TEST_F(CrashReporting, OneInstanceIsMadeEvenWhenManyThreadsAskFirst) {
  // Sized up front so that each thread writes an element of its own: nothing is reallocated and no
  // lock is needed. The index is captured by value because the loop goes on changing it.
  std::vector<CrashReporter*> seen(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = CrashReporter::Instance(); });
  }
  // All threads are joined before the results are read; reading earlier would race with their
  // writes.
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(seen, Each(reporter_));
  EXPECT_EQ(std::string(CrashReporter::TrimNewLineChars), "\n\r");
}

TEST_F(CrashReporting, WithTheSwitchOffOrTheServiceUnavailableNothingReachesTheService) {
  struct Case {
    bool switchOn;
    DependencyStatus answer;
    int checks;
  };
  const Case cases[] = {
      {false, DependencyStatus::Available, 0},
      {true, DependencyStatus::UnavailableMissing, 1},
      {true, DependencyStatus::UnavailableUpdating, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::crash::DependencyStatusName(c.answer));
    // Each case starts from empty records, so the third expects 1 check and not 2.
    CrashService::Reset();
    AppDefine::FireBaseLogOpen = c.switchOn;
    StartWith(c.answer);
    UseEveryOperation();
    EXPECT_FALSE(reporter_->reporterInitialized);
    const CrashService::Records records = CrashService::Snapshot();
    EXPECT_EQ(records.dependencyChecks, c.checks);
    EXPECT_FALSE(records.collectionEnabled);
    EXPECT_EQ(records.userId, "");
    EXPECT_THAT(records.customKeys, IsEmpty());
    EXPECT_THAT(records.logLines, IsEmpty());
    EXPECT_THAT(records.exceptions, IsEmpty());
  }
  // The log is not cleared between cases: the two unavailable answers write one line each, and the
  // switched-off case writes none because it never asks.
  EXPECT_EQ(log_.CountContaining("the crash service is not available"), 2);
}

TEST_F(CrashReporting, AnAvailableServiceIsReadyOnlyOnceItsAnswerRunsOnTheMainThread) {
  reporter_->InitReporter();
  reporter_->SetPid("early", "early");  // before the service is ready: no effect
  CrashService::AnswerDependencyChecks(DependencyStatus::Available);
  EXPECT_FALSE(reporter_->reporterInitialized) << "the answer waits for a frame";
  StepFrames(1);
  ASSERT_TRUE(reporter_->reporterInitialized);

  UseEveryOperation();
  const CrashService::Records records = CrashService::Snapshot();
  EXPECT_TRUE(records.collectionEnabled);
  EXPECT_EQ(records.userId, "g42");
  // The first argument of SetPid serves twice, as user id and as the "gid" key; the second becomes
  // "pid".
  EXPECT_EQ(records.customKeys,
            (std::map<std::string, std::string>{{"gid", "g42"}, {"pid", "p7"}}));
  EXPECT_EQ(records.exceptions, std::vector<std::string>{"caught"});
  // The two lines are the custom one and the logged error, in the order of UseEveryOperation. The
  // caught exception is recorded apart, under exceptions.
  ASSERT_EQ(records.logLines.size(), 2u);
  EXPECT_EQ(records.logLines[0], "custom line");
  // Only the start is compared, since the stack after "trace:" is that of the running call.
  EXPECT_THAT(records.logLines[1], StartsWith("Error:an error line   \n trace:"));
}

TEST_F(CrashReporting, TheHookForwardsErrorsAssertsAndExceptionsWithoutTrailingLineEnds) {
  StartWith(DependencyStatus::Available);
  ASSERT_TRUE(reporter_->reporterInitialized);
  struct Case {
    const char* condition;
    const char* stack;
    LogType type;
    const char* line;  // nullptr: not forwarded
  };
  // Only the stack is trimmed, of any trailing mix of \r and \n: "s\r\n\r\n" becomes "s" and
  // "\n\r\n" becomes nothing. The condition keeps its own line end, as in the "m\n" row, and so do
  // line ends inside the stack.
  const Case cases[] = {
      {"m", "at A()\nat B()\n", LogType::Error, "Error:m   \n trace:at A()\nat B()"},
      {"m", "s\r\n\r\n", LogType::Assert, "Assert:m   \n trace:s"},
      {"m\n", "", LogType::Exception, "Exception:m\n   \n trace:"},
      {"m", "\n\r\n", LogType::Error, "Error:m   \n trace:"},
      {"w", "s\n", LogType::Warning, nullptr},
      {"l", "s\n", LogType::Log, nullptr},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // Called directly instead of through a logged message, so that the stack is exactly the row's
    // text.
    reporter_->HandleLogCallBack(c.condition, c.stack, c.type);
    if (c.line) expected.emplace_back(c.line);
  }
  // Comparing the whole list also proves the absence of the warning and the log: six calls, four
  // lines, in call order.
  EXPECT_EQ(CrashService::Snapshot().logLines, expected);
}

TEST_F(CrashReporting, ErrorsLoggedOnTwoThreadsAtOnceArriveWhole) {
  StartWith(DependencyStatus::Available);
  ASSERT_TRUE(reporter_->reporterInitialized);
  constexpr int kPerThread = 200;
  auto logMany = [](const std::string& name) {
    for (int i = 0; i < kPerThread; ++i) {
      engine::Debug::LogError(name + " " + std::to_string(i));
      // Mixed in to show that warnings stay out under load too; they add nothing to the expected
      // total.
      engine::Debug::LogWarning(name + " warning");
    }
  };
  std::thread first(logMany, std::string("first"));
  std::thread second(logMany, std::string("second"));
  first.join();
  second.join();

  const std::vector<std::string> lines = CrashService::Snapshot().logLines;
  // Two threads with 200 errors each give 400 lines. No frame is stepped after the joins, so
  // forwarding must not depend on one.
  ASSERT_EQ(lines.size(), 2u * kPerThread);
  int fromFirst = 0;
  for (const std::string& line : lines) {
    EXPECT_THAT(line, StartsWith("Error:"));
    EXPECT_THAT(line, Not(EndsWith("\n")));
    EXPECT_THAT(line, Not(EndsWith("\r")));
    // rfind with position 0 can match only at the start of the line. With 400 lines in all, 200
    // from the first thread leave 200 for the second.
    if (line.rfind("Error:first ", 0) == 0) ++fromFirst;
  }
  EXPECT_EQ(fromFirst, kPerThread);
}

}  // namespace
}  // namespace crash_testing
