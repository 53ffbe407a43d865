/*
 * Checks the verdict that HandlerUpdate gives once a transfer has ended. The handler gets a code
 * and a task: a failure code is passed on, while on success it checks and stores the body in
 * memory or reads the file already stored. The result goes to the callback, with the MD5 sum on
 * success, and into the task's finished code: 1 for success, 2 for a failed transfer, 3 for a file
 * that cannot be stored or read, 4 for a wrong length.
 */
#include "resources/update/HandlerUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/Md5Hex.h"
#include "resources/update/UpdateTaskFixture.h"

namespace update_test {
namespace {

// A task of another kind that keeps a body in memory under a path of its own.
class BodyTask : public orvessa::TaskBase {
 public:
  BodyTask(std::string path, int64_t len, std::string body)
      : path_(std::move(path)),
        len_(len),
        data_(std::make_shared<const std::vector<uint8_t>>(body.begin(), body.end())) {}
  const std::string& path() const override { return path_; }
  int64_t len() const override { return len_; }
  int32_t finishedCode() const override { return code_; }
  void SetfinishedCode(int32_t code) override { code_ = code; }
  void Start() override {}
  orvessa::TaskData GetData() const override { return data_; }
  void SetUpdateAction(lua::LuaFunction) override {}
  void SetFinishedAction(lua::LuaFunction) override {}

 private:
  std::string path_;
  int64_t len_;
  orvessa::TaskData data_;
  // Zero is none of the verdicts compared below, so a handler that sets nothing is noticed.
  int32_t code_ = 0;
};

// Runs the global task `t` (made by `make`) with a finished function and a HandlerUpdate, and
// steps until it has finished.
class HandlerUpdateTest : public UpdateTaskFixture {
 protected:
  // The expression in make ends up in the global t, where FinishedCode finds it afterwards. Both
  // functions are attached before Start, and the two extra frames leave room for a late second
  // report.
  void RunTask(const std::string& make) {
    Run("events = {}");
    Run("t = " + make + R"(
      DownLoadHelper.SetTaskFinishedFunc(t, Finished('t'))
      DownLoadHelper.SetTaskCallBack(t, Callback('t'))
      t:Start()
    )");
    ASSERT_TRUE(StepUntil([&] { return Run("return t.IsFinshed")[0].AsBool(); }));
    StepFrames(2);
  }
  int64_t FinishedCode() { return Run("return t.finishedCode")[0].AsInteger(); }
};

// Ten bytes arrive. An expected length of 12 or 9 gives 4; 10 passes that check, but the empty
// path names no file to store to, so the result is 3 with a warning.
TEST_F(HandlerUpdateTest, AnInMemoryBodyOfTheWrongLengthIsFourAndTheRightOneCannotBeStored) {
  server_.Serve("/mem", "ten bytes!");
  SetText("url", Url("/mem"));
  struct Case {
    int64_t len;
    int64_t code;
    size_t warnings;
  };
  const Case cases[] = {{12, 4, 0}, {9, 4, 0}, {10, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.len);
    log_.Clear();
    RunTask("DownLoadHelper.GenerateDownloadTask(url, '', " + std::to_string(c.len) + ")");
    // The handler reports the check first; the finished function the transfer.
    EXPECT_EQ(Events(), (std::vector<std::string>{"t:callback " + std::to_string(c.code) + " ",
                                                  "t:finished 1 "}));
    // The verdict is what stays in the task, although the finished function was given the
    // transfer's own 1.
    EXPECT_EQ(FinishedCode(), c.code);
    ASSERT_EQ(log_.Warnings().size(), c.warnings);
    if (c.warnings > 0) {
      // Two blanks in a row, because the empty path stands between them.
      EXPECT_EQ(log_.Warnings()[0].rfind("Dnfile  failed, ", 0), 0u);
    }
  }
  EXPECT_TRUE(FilesBelow(Persistent()).empty());
}

// Missing parent folders are created. A folder in place of the file and a path that leads out of
// the persistent folder both end in 3.
TEST_F(HandlerUpdateTest, ABodyWithAPathIsStoredInPlaceOfTheOldFile) {
  WriteFile(Persistent() / "store/a.bin", "old content");
  std::filesystem::create_directories(Persistent() / "folder");
  struct Case {
    std::string path;
    std::string result;
    size_t warnings;
  };
  const std::vector<Case> cases = {
      {"store/a.bin", "1 " + orvessa::Md5Hex(std::string("ten bytes!")), 0},
      {"new/deeper/b.bin", "1 " + orvessa::Md5Hex(std::string("ten bytes!")), 0},
      {"folder", "3 ", 1},
      {"../out.bin", "3 ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log_.Clear();
    Run("events = {}");
    orvessa::HandlerUpdate handler(Run("return Callback('h')")[0].AsFunction());
    BodyTask task(c.path, 10, "ten bytes!");
    // Handle returns false for success and failure alike, so the outcome has to be read from the
    // callback or from the task.
    EXPECT_FALSE(handler.Handle(1, task));
    EXPECT_EQ(Events(), std::vector<std::string>{"h:callback " + c.result});
    EXPECT_EQ(task.finishedCode(), std::stoi(c.result));
    ASSERT_EQ(log_.Warnings().size(), c.warnings);
    if (c.warnings > 0) {
      EXPECT_EQ(log_.Warnings()[0].rfind("Dnfile " + c.path + " failed, ", 0), 0u);
    } else {
      EXPECT_EQ(ReadFile(Persistent() / c.path), "ten bytes!");
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(Persistent() / "folder"));
  EXPECT_EQ(FilesBelow(Persistent()),
            (std::vector<std::string>{"new/deeper/b.bin", "store/a.bin"}));
}

TEST_F(HandlerUpdateTest, AFileDownloadReportsTheSumOfTheStoredFile) {
  const std::string body(300000, 'z');
  server_.Serve("/f.bin", body);
  SetText("url", Url("/f.bin"));
  RunTask("DownLoadHelper.GenerateDownloadTask(url, 'up/f.bin', 300000)");
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"t:callback 1 " + orvessa::Md5Hex(body),
                                      "t:finished 1 " + (Persistent() / "up/f.bin").string()}));
  EXPECT_EQ(FinishedCode(), 1);

  SetText("url", Url("/status/404"));
  RunTask("DownLoadHelper.GenerateDownloadTask(url, 'up/g.bin', 0)");
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"t:callback 2 ",
                                      "t:finished 2 " + (Persistent() / "up/g.bin").string()}));
  EXPECT_EQ(FinishedCode(), 2);
}

// Success is confirmed by reading the file, so a missing one turns 1 into 3. Codes 2 and 3 pass
// through unchanged even though have.bin is there.
TEST_F(HandlerUpdateTest, HandleChecksTheFileOfATaskWithoutABody) {
  WriteFile(Persistent() / "have.bin", "abc");
  struct Case {
    const char* path;
    int code;
    std::string result;
  };
  const Case cases[] = {
      {"have.bin", 1, "1 " + orvessa::Md5Hex(std::string("abc"))},
      {"missing.bin", 1, "3 "},
      {"../outside.bin", 1, "3 "},
      {"have.bin", 2, "2 "},
      {"have.bin", 3, "3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Run("events = {}");
    SetText("p", c.path);
    // The finished code stands after the Handle call in the list, so it shows what Handle stored.
    // HandleDirect adds no event of its own.
    const auto results =
        Run("local t = DownloadTask.New('http://h/x', p, 3)\n"
            "local h = HandlerUpdate.New(Callback('h'))\n"
            "return h:Handle(" +
            std::to_string(c.code) + ", t), t.finishedCode, h:HandleDirect('x')");
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].AsBool());
    EXPECT_EQ(results[1].AsInteger(), std::stoi(c.result));
    EXPECT_FALSE(results[2].AsBool());
    EXPECT_EQ(Events(), std::vector<std::string>{"h:callback " + c.result});
  }
}

}  // namespace
}  // namespace update_test
