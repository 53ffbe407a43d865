/*
 * Tests the download queue through the script interface against a local server, watching how many
 * requests the HTTP client has open. Tasks are created and queued in Lua, Start begins one at
 * once, and each later frame starts one more until the limit is reached. Held addresses keep their
 * slots occupied, so the request count shows the limit directly, while finished tasks show up as
 * events or through IsFinshed. Stop has to end both the open requests and the stepping, or a later
 * start would not find its slots free.
 */
#include "resources/update/DownLoadAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownloadTask.h"
#include "resources/update/UpdateTaskFixture.h"

namespace update_test {
namespace {

using orvessa::DownLoadHelper;
using orvessa::DownloadTask;

class DownLoadActionTest : public UpdateTaskFixture {
 protected:
  static size_t InFlight() { return engine::http::HttpClient::Instance().ActiveCount(); }
  // Queues `count` downloads of held addresses through the scripts (globals task1...).
  void QueueHeld(int first, int count) {
    // Each task gets its own global and its own address: QueueHeld(1, 2) makes task1 and task2
    // with /hold?n=1 and /hold?n=2.
    for (int i = first; i < first + count; ++i) {
      SetText("url", Url("/hold?n=" + std::to_string(i)));
      Run("task" + std::to_string(i) + " = DownLoadHelper.GenerateDownloadTask(url, '', 0)\n" +
          "task" + std::to_string(i) + ":SetFinishedAction(Finished('task" + std::to_string(i) +
          "'))\n" + "DownLoadHelper.AddTask(task" + std::to_string(i) + ")");
    }
  }
};

// Ten tasks meet the default limit of 5. Task 3 is the one that can end, so at most five starts
// are allowed before its end and six after it.
TEST_F(DownLoadActionTest, TheLimitHoldsUntilAStartedTaskHasFinished) {
  server_.Serve("/quick", "q");
  // Tasks 1, 2, 4, 5 and 6 to 10 wait on the server; task 3 ends as soon as it can.
  QueueHeld(1, 2);
  SetText("url", Url("/quick"));
  Run("task3 = DownLoadHelper.GenerateDownloadTask(url, '', 1) DownLoadHelper.AddTask(task3)");
  QueueHeld(4, 7);

  Run("DownLoadHelper.Start()");
  // One start a frame, the first inside Start.
  EXPECT_EQ(InFlight(), 1u);
  for (size_t started = 2; started <= 3; ++started) {
    Step();
    // A finished download no longer counts as in flight, so the end of task 3 is added back to get
    // the number of starts.
    EXPECT_EQ(InFlight() + (Run("return task3.IsFinshed")[0].AsBool() ? 1 : 0), started);
  }
  // Task 3 may end from here on; count the starts by the requests made and the ends seen.
  auto started = [&] { return InFlight() + (Run("return task3.IsFinshed")[0].AsBool() ? 1u : 0u); };
  int frame = 3;
  int finishedFrame = 0;
  int sixthFrame = 0;
  ASSERT_TRUE(StepUntil([&] {
    ++frame;
    // The end is noted before the limit is checked, so a sixth start seen in the same frame is
    // already allowed.
    if (!finishedFrame && Run("return task3.IsFinshed")[0].AsBool()) finishedFrame = frame;
    EXPECT_LE(started(), finishedFrame ? 6u : 5u) << "frame " << frame;
    if (started() == 6) sixthFrame = frame;
    return sixthFrame != 0;
  }));
  EXPECT_GE(frame, 5);
  // The queue sees the end in the frame it happens or the next, and starts the sixth after it.
  EXPECT_GE(sixthFrame, finishedFrame + 1);
  EXPECT_LE(sixthFrame, finishedFrame + 2);
  StepFrames(10);
  // Tasks 1, 2, 4, 5 and 6 now hold all five slots, so ten more frames must not start a seventh.
  EXPECT_EQ(started(), 6u);
}

TEST_F(DownLoadActionTest, StopAbortsSilentlyAndALaterStartHasEverySlot) {
  QueueHeld(1, 8);
  Run("DownLoadHelper.Start()");
  StepFrames(10);
  ASSERT_EQ(InFlight(), 5u);
  // Waits until the requests have reached the server, so that Stop interrupts downloads that are
  // really under way.
  ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 5; }));

  Run("DownLoadHelper.Stop()");
  EXPECT_EQ(InFlight(), 0u);
  StepFrames(5);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(Run("return task1.IsFinshed or task5.IsFinshed")[0].AsBool());

  // The waiting ones were dropped; five new tasks get five slots.
  QueueHeld(20, 6);
  // Six tasks are queued for five slots: a slot lost in Stop would give fewer than 5, a limit lost
  // with it would give 6.
  Run("DownLoadHelper.Start()");
  StepFrames(10);
  EXPECT_EQ(InFlight(), 5u);
}

// The limit is raised to 8 so that it does not hide the pace: both starts begin one task each, and
// the next frame adds two more. The tasks queued after Stop have no Start of their own, so a
// request among them would come from an old routine.
TEST_F(DownLoadActionTest, TwoStartsStepTwiceAFrameUntilStopEndsBoth) {
  QueueHeld(1, 8);
  Run("DownLoadHelper.SetMaxDownloadTaskNum(8) DownLoadHelper.Start() DownLoadHelper.Start()");
  EXPECT_EQ(InFlight(), 2u);
  Step();
  EXPECT_EQ(InFlight(), 4u);
  Run("DownLoadHelper.Stop()");
  EXPECT_EQ(InFlight(), 0u);
  QueueHeld(10, 3);
  StepFrames(5);
  EXPECT_EQ(InFlight(), 0u) << "a stepping routine outlived Stop";
}

// With a limit of 1 the tasks run strictly in turn, so the last one can finish only if the four
// before it gave their slot back. That also fixes the order of the events.
TEST_F(DownLoadActionTest, EveryKindOfTaskGivesItsSlotBack) {
  server_.Serve("/last", "done");
  WriteFile(Persistent() / "a.bin", "aaaa");
  SetText("file", (Persistent() / "a.bin").string());
  SetText("url", Url("/last"));
  Run(R"(
    DownLoadHelper.SetMaxDownloadTaskNum(1)
    local first = DownLoadHelper.GenerateMD5Task(file, 4)
    first:SetFinishedAction(Finished('md5a'))
    local second = LargeMD5Task.New(file, 4)
    second:SetFinishedAction(Finished('md5b'))
    local large = LargeTask.New(url, 'large.bin', 4)
    large:SetFinishedAction(Finished('large'))
    -- Without an address a large download does nothing, and still gives its slot back.
    local nothing = LargeTask.New('', 'nothing.bin', 4)
    nothing:SetFinishedAction(Finished('nothing'))
    last = DownLoadHelper.GenerateDownloadTask(url, '', 4)
    last:SetFinishedAction(Finished('last'))
    DownLoadHelper.AddTaskList({first, second, large, nothing, last})
    DownLoadHelper.Start()
  )");
  ASSERT_TRUE(StepUntil([&] { return Run("return last.IsFinshed")[0].AsBool(); }));
  const std::vector<std::string> events = Events();
  // Five tasks give four events, because the one without an address reports nothing. Searching
  // backwards from position 0 tests whether an event starts with the given text.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].rfind("md5a:finished 1 ", 0), 0u);
  EXPECT_EQ(events[1].rfind("md5b:finished 1 ", 0), 0u);
  EXPECT_EQ(events[2].rfind("large:finished 1 ", 0), 0u);
  EXPECT_EQ(events[3], "last:finished 1 ");
}

// The limit is held between 1 and 256 whether it is set by the function or by assignment: 0 and -3
// become 1, 1000 and 300 become 256, and 7 stays as it is.
TEST_F(DownLoadActionTest, TheLimitIsClampedAndBadTasksAreRefused) {
  struct Case {
    const char* set;
    int64_t stored;
  };
  const Case cases[] = {
      {"DownLoadHelper.SetMaxDownloadTaskNum(0)", 1},
      {"DownLoadHelper.SetMaxDownloadTaskNum(1000)", 256},
      {"DownLoadHelper.SetMaxDownloadTaskNum(7)", 7},
      {"DownLoadHelper.maxDownloadTask = -3", 1},
      {"DownLoadHelper.maxDownloadTask = 300", 256},
  };
  EXPECT_EQ(Run("return DownLoadHelper.maxDownloadTask")[0].AsInteger(), 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    Run(c.set);
    EXPECT_EQ(Run("return DownLoadHelper.maxDownloadTask")[0].AsInteger(), c.stored);
  }

  log_.Clear();
  Run(R"(
    DownLoadHelper.AddTask(nil)
    DownLoadHelper.AddTaskList({'not a task', 42})
    DownLoadHelper.SetTaskUpdateFunc(nil, function() end)
    DownLoadHelper.SetTaskCallBack(nil, function() end)
    DownLoadHelper.SetTaskCallBack(LargeMD5Task.New('x', 0), function() end)
    DownLoadHelper.Start()
  )");
  EXPECT_EQ(log_.Warnings().size(), 4u);
  EXPECT_TRUE(log_.Errors().empty());
  // Two reads of the property must compare equal in Lua, so scripts can hold the queue and compare
  // it later.
  EXPECT_TRUE(
      Run("return DownLoadHelper.downLoadAction == DownLoadHelper.downLoadAction")[0].AsBool());
}

// A queue made by a script has to be started by itself and runs its task without DownLoadHelper.
TEST_F(DownLoadActionTest, AQueueOfItsOwnRunsAsTheToolkitsDoes) {
  server_.Serve("/a", "a");
  SetText("url", Url("/a"));
  Run(R"(
    q = DownLoadAction.New()
    t = DownloadTask.New(url, '', 1)
    t:SetFinishedAction(Finished('t'))
    q:AddTask(t)
    q:Start(0)
  )");
  ASSERT_TRUE(StepUntil([&] { return Run("return t.IsFinshed")[0].AsBool(); }));
  EXPECT_EQ(Events(), std::vector<std::string>{"t:finished 1 "});
  // Stops the queue before clearing both globals, so no script variable keeps it or its task
  // afterwards.
  Run("q:Stop() q = nil t = nil");
}

}  // namespace
}  // namespace update_test
