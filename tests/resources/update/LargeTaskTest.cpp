/*
 * Follows a scripted task that downloads a file and then hashes it, using the fixture's server.
 * StartTask creates the task and attaches the recorders; the tests step frames until a finished
 * event appears, step a little further, and then compare events, files and log. Both phases share
 * one progress scale up to 10000, with the download below 9000 and the hashing above it. Code 1
 * means both phases succeeded, 2 that the download failed and 3 that the downloaded file could not
 * be hashed.
 */
#include "resources/update/LargeTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/helper/Md5Hex.h"
#include "resources/update/UpdateTaskFixture.h"

namespace update_test {
namespace {

// The progress values of the recorded "t:progress" events, in order.
std::vector<int64_t> ProgressValues(const std::vector<std::string>& events) {
  std::vector<int64_t> values;
  for (const std::string& line : events) {
    // With position 0, rfind can match only at the start, which makes this a prefix test. The
    // value is whatever follows the last space, so "t:progress x 9000" gives 9000.
    if (line.rfind("t:progress ", 0) == 0)
      values.push_back(std::stoll(line.substr(line.rfind(' '))));
  }
  return values;
}

class LargeTaskTest : public UpdateTaskFixture {
 protected:
  // Starts the global large download `t` of `url` to `path` with the recorders and a handler.
  void StartTask(const std::string& url, const std::string& path, int64_t len) {
    // Finished() looks through all recorded events. Without this reset, a second task in the same
    // test would seem finished because of the first one's event.
    Run("events = {}");
    SetText("url", url);
    SetText("p", path);
    Run("t = LargeTask.New(url, p, " + std::to_string(len) + ")\n" + R"(
      t:SetUpdateAction(Progress('t'))
      t:SetFinishedAction(Finished('t'))
      t:SetCallback(HandlerUpdate.New(Callback('t')))
      t:Start()
    )");
  }
  bool Finished() { return !EventsOf("t", "finished").empty(); }
};

TEST_F(LargeTaskTest, ALargeFileIsDownloadedThenHashedWithProgressInTenThousandths) {
  // 3145728 bytes in pieces of 262144 make 12 pieces. With the pauses between them the transfer
  // spans several frames, so progress values between the two ends can be seen.
  std::string body(3145728, '\0');
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 % 251);
  server_.ServeSlowly("/large.bin", body, 262144, std::chrono::milliseconds(15));
  StartTask(Url("/large.bin?key=k1"), "big/large.bin", 3145728);
  ASSERT_TRUE(StepUntil([&] { return Finished(); }));
  // The wait ends at the finished event; the extra frames let the callback and any surplus event
  // arrive before the last two are checked.
  StepFrames(2);

  const std::string md5 = orvessa::Md5Hex(body);
  const std::vector<std::string> events = Events();
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[events.size() - 2], "t:finished 1 " + md5);
  EXPECT_EQ(events.back(), "t:callback 1 " + md5);
  const std::vector<int64_t> values = ProgressValues(events);
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values.back(), 10000);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  // The download's share ends at 9000, reported once it is through; hashing fills the rest.
  const auto downloaded = std::find(values.begin(), values.end(), 9000);
  ASSERT_NE(downloaded, values.end());
  for (auto v = values.begin(); v != downloaded; ++v) EXPECT_LE(*v, 9000);
  for (auto v = downloaded; v != values.end(); ++v) EXPECT_GE(*v, 9000);
  EXPECT_EQ(ReadFile(Persistent() / "big/large.bin"), body);
  // The target must be the only file, so a temporary one left by the download would fail here.
  EXPECT_EQ(FilesBelow(Persistent()), std::vector<std::string>{"big/large.bin"});
  EXPECT_EQ(Run("return t.finishedCode")[0].AsInteger(), 1);
  EXPECT_EQ(Run("return t.errorInfo")[0].AsString(), "");
  EXPECT_TRUE(log_.Contains("--- LargeTask url:" + Url("/large.bin") + " path:big/large.bin"));
  // The query part of the address stays out of the log.
  EXPECT_FALSE(log_.Contains("key=k1"));
  EXPECT_TRUE(log_.Contains("Successfully downloaded and saved to big/large.bin"));
}

TEST_F(LargeTaskTest, AFailedDownloadReportsTwoWithoutAChecksumAndKeepsTheOldFile) {
  server_.ServeCut("/cut", "abc", 100);
  server_.Serve("/short", "abc");
  struct Case {
    const char* what;
    std::string url;
    int64_t len;
    bool errorInfo;
  };
  // The server sends 3 bytes for "/short", so an expected length of 4 fails the third row. The
  // last row passes 0 for the length, which leaves the target path as its only reason to fail.
  const Case cases[] = {
      {"not found", Url("/status/404"), 0, true},
      {"cut off", Url("/cut"), 0, true},
      {"shorter than expected", Url("/short"), 4, true},
      {"a target leading out", Url("/short"), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(Persistent() / "old.bin", "old");
    // The refused target is derived from the missing error text, so a new row with errorInfo false
    // would also be sent to "../old.bin".
    const bool refused = c.errorInfo == false;
    StartTask(c.url, refused ? "../old.bin" : "old.bin", c.len);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    StepFrames(2);
    EXPECT_EQ(EventsOf("t", "finished"), std::vector<std::string>{"t:finished 2 "});
    EXPECT_EQ(EventsOf("t", "callback"), std::vector<std::string>{"t:callback 2 "});
    // A failed task still runs its progress to the end, so 10000 says nothing about success.
    EXPECT_EQ(ProgressValues(Events()).back(), 10000);
    EXPECT_EQ(Run("return t.errorInfo")[0].AsString().empty(), !c.errorInfo);
    EXPECT_EQ(ReadFile(Persistent() / "old.bin"), "old");
    EXPECT_EQ(FilesBelow(Persistent()), std::vector<std::string>{"old.bin"});
  }
}

TEST_F(LargeTaskTest, AFileGoneBeforeHashingIsThreeAndAnEmptyAddressDoesNothing) {
  server_.Serve("/x.bin", "xyz");
  StartTask(Url("/x.bin"), "x.bin", 3);
  // The download's end reports 9000 and starts the checksum, which opens the file a frame later.
  ASSERT_TRUE(StepUntil([&] {
    // Stops in the frame where the download has ended and the file is not yet open. Stepping
    // further could let hashing open it before it is removed.
    const std::vector<int64_t> values = ProgressValues(Events());
    return !values.empty() && values.back() == 9000;
  }));
  std::filesystem::remove(Persistent() / "x.bin");
  ASSERT_TRUE(StepUntil([&] { return Finished(); }));
  StepFrames(2);
  EXPECT_EQ(EventsOf("t", "finished"), std::vector<std::string>{"t:finished 3 "});
  EXPECT_EQ(EventsOf("t", "callback"), std::vector<std::string>{"t:callback 3 "});

  // No event and no request may follow; the one request counted below belongs to the first
  // download.
  StartTask("", "y.bin", 0);
  StepFrames(5);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(server_.RequestCount(), 1u);
}

}  // namespace
}  // namespace update_test
