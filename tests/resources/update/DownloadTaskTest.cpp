/*
 * Drives download tasks from Lua against a local test server and checks what they store, report
 * and log. A test passes address and path as script globals, creates a task, attaches reporting
 * functions and starts it, then in the usual case steps frames until IsFinshed turns true. The
 * script functions add lines to an event list, which is compared along with the stored files and
 * the server's request count. Finish code 1 stands for success and 2 for a failed or refused
 * transfer; an empty path keeps the body in memory.
 */
#include "resources/update/DownloadTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"
#include "resources/update/UpdateRequestSettings.h"
#include "resources/update/UpdateTaskFixture.h"
#include "support/ScopedSettings.h"

namespace update_test {
namespace {

using DownloadTaskTest = UpdateTaskFixture;

// An empty path gives 3 whatever the length. With a file the limit is 10 below 1 MiB (1048576), 60
// from there to just below 10 MiB (10485760), and 0 from 10 MiB up. The last row is 2 to the power
// of 32: cut to 32 bits it would become 0 and give 10.
TEST_F(DownloadTaskTest, TheTimeLimitFollowsTheTargetAndTheExpectedLength) {
  struct Case {
    std::string path;
    int64_t len;
    int64_t timeout;
  };
  const Case cases[] = {
      {"", 0, 3},
      {"", 50000000, 3},
      {"a.bin", 0, 10},
      {"a.bin", 1048575, 10},
      {"a.bin", 1048576, 60},
      {"a.bin", 2000000, 60},
      {"a.bin", 10485759, 60},
      {"a.bin", 10485760, 0},
      {"a.bin", 4294967296, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + std::to_string(c.len));
    SetText("p", c.path);
    const auto results = Run("return DownLoadHelper.GenerateDownloadTask('http://h/x', p, " +
                             std::to_string(c.len) + ").webTimeout");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].AsInteger(), c.timeout);
  }
}

TEST_F(DownloadTaskTest, AFileDownloadIsStoredAndReportedOnceWithItsFullPath) {
  server_.Serve("/f.bin", "0123456789ab");
  WriteFile(Persistent() / "dl/f.bin", "older");
  // The query belongs to the request alone; neither the stored name nor the reported path contains
  // it.
  SetText("url", Url("/f.bin?token=secret"));
  Run(R"(
    t = DownLoadHelper.GenerateDownloadTask(url, 'dl/f.bin', 12)
    DownLoadHelper.SetTaskUpdateFunc(t, Progress('t'))
    DownLoadHelper.SetTaskFinishedFunc(t, Finished('t'))
    t:Start()
  )");
  ASSERT_TRUE(StepUntil([&] { return Run("return t.IsFinshed")[0].AsBool(); }));
  StepFrames(3);

  EXPECT_EQ(ReadFile(Persistent() / "dl/f.bin"), "0123456789ab");
  // The finished file is the one thing in the folder: no partial or temporary file stays beside
  // it.
  EXPECT_EQ(FilesBelow(Persistent()), std::vector<std::string>{"dl/f.bin"});
  const std::vector<std::string> events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "t:finished 1 " + (Persistent() / "dl/f.bin").string());
  EXPECT_EQ(EventsOf("t", "finished").size(), 1u);
  EXPECT_EQ(events[events.size() - 2], "t:progress dl/f.bin 100");
  EXPECT_TRUE(Run("return t:GetData() == nil")[0].AsBool());
  EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(DownloadTaskTest, ProgressIsReportedInPercentAtMostEveryThreeTenthsOfASecond) {
  server_.ServeSlowly("/slow.bin", std::string(400000, 's'), 40000, std::chrono::milliseconds(30));
  SetText("url", Url("/slow.bin"));
  Run(R"(
    t = DownLoadHelper.GenerateDownloadTask(url, 'slow.bin', 400000)
    t:SetUpdateAction(Progress('t'))
    t:Start()
  )");
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] {
    ++frames;
    return Run("return t.IsFinshed")[0].AsBool();
  }));
  std::vector<int64_t> values;
  for (const std::string& line : EventsOf("t", "progress")) {
    values.push_back(std::stoll(line.substr(line.rfind(' '))));
  }
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 100);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_GE(values.front(), 0);
  // A frame is 0.02 s: one report in 15 frames at most, and the closing 100.
  EXPECT_LE(static_cast<int>(values.size()), frames / 15 + 1);
  // With 15 frames (0.3 s) or fewer, the closing 100 could be the sole report and the checks above
  // would prove little. For 45 frames the bound is 45 / 15 + 1 = 4 reports.
  EXPECT_GT(frames, 15) << "the transfer was too quick to see a report on the way";
  EXPECT_GT(values.size(), 1u);
}

// The retry stays hidden from the script: two requests reach the server, yet one finish report
// arrives, with code 1.
TEST_F(DownloadTaskTest, AFirstFailureIsTriedOnceMoreAndTheBodyKeptInMemory) {
  server_.Serve("/flaky", "body bytes");
  server_.FailNext("/flaky", 1);
  SetText("url", Url("/flaky"));
  Run(R"(
    t = DownLoadHelper.GenerateDownloadTask(url, '', 10)
    t:SetFinishedAction(Finished('t'))
    t:Start()
  )");
  ASSERT_TRUE(StepUntil([&] { return Run("return t.IsFinshed")[0].AsBool(); }));
  StepFrames(3);
  EXPECT_EQ(EventsOf("t", "finished"), std::vector<std::string>{"t:finished 1 "});
  EXPECT_EQ(Run("return t:GetData()")[0].AsString(), "body bytes");
  EXPECT_EQ(server_.RequestCount(), 2u);
}

// An in-memory body longer than the deployment's answer cap fails each attempt as it arrives,
// with a warning: the task finishes with 2 and keeps nothing. The cap bounds memory only; a
// file download is bounded by its expected length instead.
TEST_F(DownloadTaskTest, AnInMemoryBodyOverTheAnswerCapFailsWithTwo) {
  orvessa::UpdateRequestSettings capped;
  // The limit is inclusive: a body of exactly 8 bytes passes, one of 12 does not.
  capped.maxAnswerBytes = 8;
  testing_support::ScopedSettings<orvessa::UpdateRequestSettings> cap(capped);
  server_.Serve("/eight", "12345678");
  server_.Serve("/twelve", "0123456789ab");
  struct Case {
    const char* url;
    const char* path;
    int64_t code;
    int tooLong;  // warnings naming the cap
  };
  // The task is told to expect 12 bytes in each row, and the 8 of the first still finish with 1:
  // the task does not hold a body in memory to its expected length. The 2 warnings of the second
  // row are one for each attempt.
  const Case cases[] = {
      {"/eight", "", 1, 0},
      {"/twelve", "", 2, 2},
      {"/twelve", "file.bin", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " to '" + c.path + "'");
    Run("events = {}");
    log_.Clear();
    SetText("url", Url(c.url));
    SetText("p", c.path);
    Run(R"(
      t = DownLoadHelper.GenerateDownloadTask(url, p, 12)
      t:SetFinishedAction(Finished('t'))
      t:Start()
    )");
    ASSERT_TRUE(StepUntil([&] { return Run("return t.IsFinshed")[0].AsBool(); }));
    const std::vector<std::string> finished = EventsOf("t", "finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].rfind("t:finished " + std::to_string(c.code), 0), 0u) << finished[0];
    EXPECT_EQ(log_.CountContaining("DownloadTask " + Url(c.url) +
                                   ": the answer is longer than the limit of 8 bytes"),
              c.tooLong);
    if (c.code == 2) {
      EXPECT_TRUE(Run("return t:GetData() == nil")[0].AsBool());
    }
  }
}

// The outcome is the same whatever the cause: two attempts with a warning each, one closing
// progress report and one finish report with 2.
TEST_F(DownloadTaskTest, TransfersThatFailTwiceReportTwoAndLeaveTheOldFile) {
  server_.ServeCut("/cut", "0123", 12);
  // Ten bytes where the task expects twelve: even a complete answer fails if a file download has
  // the wrong length.
  server_.Serve("/short", "0123456789");
  testing_support::RefusingPort refusing;
  struct Case {
    const char* what;
    std::string url;
  };
  const Case cases[] = {
      {"not found", Url("/status/404?sig=abc")},
      {"cut off", Url("/cut")},
      {"shorter than expected", Url("/short")},
      {"refused", refusing.Url("/x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("events = {}");
    log_.Clear();
    WriteFile(Persistent() / "keep.bin", "good");
    SetText("url", c.url);
    Run(R"(
      t = DownLoadHelper.GenerateDownloadTask(url, 'keep.bin', 12)
      t:SetUpdateAction(Progress('t'))
      t:SetFinishedAction(Finished('t'))
      t:Start()
    )");
    ASSERT_TRUE(StepUntil([&] { return Run("return t.IsFinshed")[0].AsBool(); }));
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The closing 100 comes on failure too, so a script must take success from the finish code and
    // not from the progress.
    EXPECT_EQ(events[0], "t:progress keep.bin 100");
    EXPECT_EQ(events[1], "t:finished 2 " + (Persistent() / "keep.bin").string());
    EXPECT_EQ(ReadFile(Persistent() / "keep.bin"), "good");
    EXPECT_EQ(FilesBelow(Persistent()), std::vector<std::string>{"keep.bin"});
    EXPECT_EQ(log_.Warnings().size(), 2u);
    // The query of an address must not reach the log; the first row carries one to look for.
    for (const std::string& line : log_.Warnings()) {
      EXPECT_EQ(line.find("sig=abc"), std::string::npos) << line;
    }
  }
}

// These tasks end inside Start: IsFinshed is read without a frame in between. An empty address
// ends quietly, while a target outside the persistent folder logs an error.
TEST_F(DownloadTaskTest, NoAddressOrARefusedTargetFinishesWithTwoAndNoRequest) {
  struct Case {
    const char* what;
    std::string url;
    std::string path;
    size_t errors;
  };
  const Case cases[] = {
      {"no address", "", "a.bin", 0},
      {"a path leading out", Url("/x"), "../outside.bin", 1},
      {"a full path elsewhere", Url("/x"), "/etc/passwd", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("events = {}");
    log_.Clear();
    SetText("url", c.url);
    SetText("p", c.path);
    Run(R"(
      t = DownLoadHelper.GenerateDownloadTask(url, p, 0)
      t:SetFinishedAction(Finished('t'))
      t:Start()
    )");
    EXPECT_TRUE(Run("return t.IsFinshed")[0].AsBool());
    ASSERT_EQ(EventsOf("t", "finished").size(), 1u);
    EXPECT_EQ(EventsOf("t", "finished")[0].rfind("t:finished 2 ", 0), 0u);
    EXPECT_EQ(log_.Errors().size(), c.errors);
  }
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(DownloadTaskTest, KillAbortsTheRequestAndReportsNothing) {
  SetText("url", Url("/hold"));
  Run(R"(
    t = DownLoadHelper.GenerateDownloadTask(url, 'held.bin', 0)
    t:SetUpdateAction(Progress('t'))
    t:SetFinishedAction(Finished('t'))
    t:Start()
  )");
  // Kill has to meet a request that is under way, so the test waits until the server has received
  // it.
  ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
  EXPECT_EQ(engine::http::HttpClient::Instance().ActiveCount(), 1u);
  Run("t:Kill() t:Kill()");
  EXPECT_EQ(engine::http::HttpClient::Instance().ActiveCount(), 0u);
  server_.Release();
  StepFrames(20);
  // A killed task does not count as finished, so a script that polls IsFinshed after Kill would
  // wait without end.
  EXPECT_FALSE(Run("return t.IsFinshed")[0].AsBool());
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(FilesBelow(Persistent()).empty());
}

// Two of the three Start calls are refused, one while the task runs and one after it has finished.
// Each refusal logs a warning and sends no request.
TEST_F(DownloadTaskTest, ARunningOrFinishedTaskIsNotStartedAgain) {
  server_.Serve("/once", "1");
  SetText("url", Url("/once"));
  Run(R"(
    t = DownLoadHelper.GenerateDownloadTask(url, '', 1)
    t:SetFinishedAction(Finished('t'))
    t:Start()
    t:Start()
  )");
  ASSERT_TRUE(StepUntil([&] { return Run("return t.IsFinshed")[0].AsBool(); }));
  Run("t:Start()");
  StepFrames(10);
  EXPECT_EQ(Events(), std::vector<std::string>{"t:finished 1 "});
  EXPECT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(log_.Warnings().size(), 2u);
}

}  // namespace
}  // namespace update_test
