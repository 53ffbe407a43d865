#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/net/NetRecorder.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::KEGUITools;
using orvessa::NetRecorder;

// Far from the local clock, so a record stamped with local time would show.
constexpr int64_t kServerTime = 1'700'000'000'000;
const std::string kTitle = "PID    \tMSGID    \tTIME    \r\n";
const std::string kNoPid = "unkown_pid    ";

std::string Line(const std::string& pid, int id, const std::string& direction, int64_t time) {
  return pid + "\t" + std::to_string(id) + "\t" + direction + std::to_string(time) + "\n";
}

class NetRecorderTest : public testing_support::PlayerFixture {
 protected:
  void SetUp() override { KEGUITools::SetServerTime(kServerTime); }
  void TearDown() override { KEGUITools::ResetStatics(); }

  static fs::path RecordPath() {
    return fs::path(engine::Application::PersistentDataPath()) / "output_net_1.txt";
  }

  static std::string ReadRecord() {
    std::ifstream in(RecordPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static NetRecorder* AddRecorder() {
    return engine::SceneObject::Create("NetRecorder")->AddComponent<NetRecorder>();
  }

  // One frame, then the wait for the write pass its late tick opened.
  void StepAndWaitForPass(NetRecorder* recorder) {
    Step();
    ASSERT_NE(RecorderWorkerOf(*recorder), nullptr);
    RecorderWorkerOf(*recorder)->WaitOne();
  }
};

TEST_F(NetRecorderTest, IgnoredIdsAreNeverWrittenEitherWay) {
  NetRecorder* recorder = AddRecorder();
  const int64_t time = KEGUITools::GetServerTime();
  for (int id : {6010, 1010, 202, 203}) {
    recorder->OnRecv(id);
    recorder->OnSend(id);
  }
  recorder->OnRecv(7);  // shows that the pass ran
  StepAndWaitForPass(recorder);
  EXPECT_EQ(ReadRecord(), Line(kNoPid, 7, "> ", time));
}

TEST_F(NetRecorderTest, RecordsKeepReportOrderWithDirectionAndServerTime) {
  NetRecorder* recorder = AddRecorder();
  const int64_t time = KEGUITools::GetServerTime();
  recorder->OnRecv(11);
  recorder->OnSend(12);
  recorder->OnSend(13);
  recorder->OnRecv(14);
  StepAndWaitForPass(recorder);
  EXPECT_EQ(ReadRecord(), Line(kNoPid, 11, "> ", time) + Line(kNoPid, 12, "< ", time) +
                              Line(kNoPid, 13, "< ", time) + Line(kNoPid, 14, "> ", time));
  EXPECT_GE(time, kServerTime);
}

TEST_F(NetRecorderTest, LinesStartWithThePlaceholderUntilAPidIsSet) {
  NetRecorder* recorder = AddRecorder();
  const int64_t first = KEGUITools::GetServerTime();
  recorder->OnRecv(5);
  StepAndWaitForPass(recorder);
  recorder->SetPid("778899");
  const int64_t second = KEGUITools::GetServerTime();
  recorder->OnSend(6);
  StepAndWaitForPass(recorder);
  EXPECT_EQ(ReadRecord(), Line(kNoPid, 5, "> ", first) + Line("778899", 6, "< ", second));
}

// A report in a frame's tick is written by that frame's late-tick pass; one after the late
// tick waits for the running pass and is written by the next frame's pass.
TEST_F(NetRecorderTest, RecordsReachTheFileWithTheNextLateTickPass) {
  NetRecorder* recorder = AddRecorder();
  const int64_t beforeFrame = KEGUITools::GetServerTime();
  recorder->OnRecv(20);  // before the first frame: queued, nothing written
  EXPECT_FALSE(fs::exists(RecordPath()));

  bool reportInFrame = true;
  int64_t inTick = 0;
  int64_t afterLateTick = 0;
  Player().AddPhaseHook(engine::FramePhase::Tick, [&] {
    if (!reportInFrame) return;
    inTick = KEGUITools::GetServerTime();
    recorder->OnRecv(21);
  });
  Player().AddPhaseHook(engine::FramePhase::EndOfFrame, [&] {
    if (!reportInFrame) return;
    afterLateTick = KEGUITools::GetServerTime();
    recorder->OnSend(22);
    reportInFrame = false;
  });
  StepAndWaitForPass(recorder);
  const std::string firstFrame =
      Line(kNoPid, 20, "> ", beforeFrame) + Line(kNoPid, 21, "> ", inTick);
  EXPECT_EQ(ReadRecord(), firstFrame);

  StepAndWaitForPass(recorder);
  EXPECT_EQ(ReadRecord(), firstFrame + Line(kNoPid, 22, "< ", afterLateTick));
}

TEST_F(NetRecorderTest, TitleOnlyBeforeTheRecordsOfALaterRun) {
  NetRecorder* firstRun = AddRecorder();
  const int64_t time = KEGUITools::GetServerTime();
  firstRun->OnRecv(1);
  StepAndWaitForPass(firstRun);
  const int64_t second = KEGUITools::GetServerTime();
  firstRun->OnSend(2);
  StepAndWaitForPass(firstRun);
  const std::string firstLines = Line(kNoPid, 1, "> ", time) + Line(kNoPid, 2, "< ", second);
  EXPECT_EQ(ReadRecord(), firstLines);
  engine::DestroyImmediate(firstRun->GetSceneObject());

  NetRecorder* secondRun = AddRecorder();
  EXPECT_EQ(ReadRecord(), firstLines + kTitle);
  const int64_t later = KEGUITools::GetServerTime();
  secondRun->OnRecv(3);
  StepAndWaitForPass(secondRun);
  StepAndWaitForPass(secondRun);
  EXPECT_EQ(ReadRecord(), firstLines + kTitle + Line(kNoPid, 3, "> ", later));
}

TEST_F(NetRecorderTest, WriterRunsOnItsNamedThread) {
  NetRecorder* recorder = AddRecorder();
  StepAndWaitForPass(recorder);
  std::vector<std::string> names;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "Log Net Thread"), names.end());
}

// The record path is taken by a folder: the title and the first pass fail and say so; once
// the path is free again the records of the failed pass are written with the next one.
TEST_F(NetRecorderTest, FailedWritesAreLoggedAndKeepTheirRecords) {
  fs::create_directories(RecordPath());
  NetRecorder* recorder = AddRecorder();
  const std::string path = RecordPath().string();
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings()[0].find(path), std::string::npos);

  const int64_t time = KEGUITools::GetServerTime();
  recorder->OnRecv(31);
  StepAndWaitForPass(recorder);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find(path), std::string::npos);

  fs::remove(RecordPath());
  const int64_t later = KEGUITools::GetServerTime();
  recorder->OnSend(32);
  StepAndWaitForPass(recorder);
  EXPECT_EQ(ReadRecord(), Line(kNoPid, 31, "> ", time) + Line(kNoPid, 32, "< ", later));
  EXPECT_EQ(log_.Errors().size(), 1u);
}

// The path stays taken for many frames: the streak logs one line and keeps at most
// MaxKeptBytes of records (the first ones); once the file can be written the kept records come
// first, followed by those of that pass; a later failure starts a new streak with its line.
TEST_F(NetRecorderTest, AFailureStreakLogsOnceAndKeepsABoundedPrefix) {
  fs::create_directories(RecordPath());
  NetRecorder* recorder = AddRecorder();
  const int64_t first = KEGUITools::GetServerTime();
  const std::string firstLine = Line(kNoPid, 100, "> ", first);
  const size_t reports = NetRecorder::MaxKeptBytes / firstLine.size() * 2;
  for (size_t done = 0; done < reports;) {
    for (int i = 0; i < 2000; ++i, ++done) recorder->OnRecv(100);
    StepAndWaitForPass(recorder);
  }
  EXPECT_EQ(log_.Errors().size(), 1u);

  fs::remove(RecordPath());
  const int64_t later = KEGUITools::GetServerTime();
  recorder->OnSend(101);
  StepAndWaitForPass(recorder);
  const std::string record = ReadRecord();
  const std::string lastLine = Line(kNoPid, 101, "< ", later);
  ASSERT_GT(record.size(), lastLine.size());
  const std::string kept = record.substr(0, record.size() - lastLine.size());
  EXPECT_EQ(record.substr(kept.size()), lastLine);
  EXPECT_EQ(kept.substr(0, firstLine.size()), firstLine);
  EXPECT_LE(kept.size(), NetRecorder::MaxKeptBytes);
  EXPECT_GT(kept.size(), NetRecorder::MaxKeptBytes - 2 * firstLine.size());
  EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n') * firstLine.size(), kept.size())
      << "only whole lines are kept";

  fs::remove(RecordPath());
  fs::create_directories(RecordPath());
  for (int frame = 0; frame < 3; ++frame) {
    recorder->OnRecv(102);
    StepAndWaitForPass(recorder);
  }
  EXPECT_EQ(log_.Errors().size(), 2u);
}

TEST_F(NetRecorderTest, EnsureUnderCreatesTheRecorderOnlyWhenTheChildIsMissing) {
  engine::Transform* root = engine::SceneObject::Create("Game")->GetTransform();
  EXPECT_EQ(NetRecorder::EnsureUnder(nullptr), nullptr);

  NetRecorder* created = NetRecorder::EnsureUnder(root);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetTransform()->GetParent(), root);
  EXPECT_EQ(created->GetName(), "NetRecorder");
  EXPECT_EQ(NetRecorder::Instance(), created);
  EXPECT_EQ(NetRecorder::EnsureUnder(root), nullptr);
  EXPECT_EQ(root->ChildCount(), 1);

  // A child of that name counts whatever it carries.
  engine::Transform* otherRoot = engine::SceneObject::Create("Other")->GetTransform();
  engine::SceneObject::Create("NetRecorder")->GetTransform()->SetParent(otherRoot, false);
  EXPECT_EQ(NetRecorder::EnsureUnder(otherRoot), nullptr);
  EXPECT_EQ(otherRoot->ChildCount(), 1);
  EXPECT_EQ(otherRoot->GetChild(0)->GetSceneObject()->GetComponent<NetRecorder>(), nullptr);
}

// Destroying the recorder writes what is still queued, whether or not its writer ever ran,
// and returns only once the writer has ended.
class NetRecorderDestroyTest : public NetRecorderTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(NetRecorderDestroyTest, PendingRecordsAreWrittenBeforeTheRecorderGoes) {
  const bool writerStarted = GetParam();
  NetRecorder* recorder = AddRecorder();
  if (writerStarted) {
    StepAndWaitForPass(recorder);
    ASSERT_NE(RecorderWorkerOf(*recorder), nullptr);
  }
  const int64_t time = KEGUITools::GetServerTime();
  recorder->OnRecv(41);
  recorder->OnSend(42);
  engine::DestroyImmediate(recorder->GetSceneObject());
  EXPECT_EQ(NetRecorder::Instance(), nullptr);
  EXPECT_EQ(ReadRecord(), Line(kNoPid, 41, "> ", time) + Line(kNoPid, 42, "< ", time));
  EXPECT_TRUE(log_.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(WriterStartedOrNot, NetRecorderDestroyTest, ::testing::Bool());

}  // namespace
