#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/entry/QuietEntry.h"
#include "core/helper/Helper.h"
#include "core/helper/HelperConfig.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "core/settings/SettingHelper.h"
#include "device/diagnostics/Debugger.h"
#include "device/diagnostics/DebuggerWorker.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/diagnostics/FpsWatcher.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/ui/Text.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

namespace fs = std::filesystem;
using engine::Debug;
using orvessa::AppDefine;
using orvessa::Debugger;
using testing_support::ScopedValue;

// 2024-01-31 21:59:59 UTC, 23:59:59 at the local offset of +2 h the tests use.
constexpr int64_t kLastOfJanuaryUtc = 638423351990000000;
constexpr int64_t kTwoHours = 2 * engine::Clock::TicksPerHour;
const std::string kLastOfJanuaryName = "output_log_240131235959.txt";

std::string LogFileText(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// How many threads of this process the system knows by `name` (its first 15 bytes).
int ThreadsNamed(const std::string& name) {
  int count = 0;
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
    std::string comm = LogFileText(task.path() / "comm");
    if (!comm.empty() && comm.back() == '\n') comm.pop_back();
    if (comm == name.substr(0, 15)) ++count;
  }
  return count;
}

std::string RepeatPiece(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A real player and Lua state whose persistent folder receives the log files; the wall clock
// reads 23:59:59 local on 2024-01-31 until a test moves it.
class DebuggerTest : public ScriptFixture {
 protected:
  DebuggerTest() {
    fs::create_directories(Persistent());
    Clock().SetUtcTicks(kLastOfJanuaryUtc);
    Clock().FreezeUtc(true);
    Clock().SetFixedOffset(kTwoHours);
  }

  static fs::path Persistent() { return engine::Application::PersistentDataPath(); }
  static fs::path FileNamed(const std::string& name) { return Persistent() / name; }

  // A new object "Debugger" (not made through Make, whose global would hide the class table).
  static engine::SceneObject* MakeDebuggerObject(engine::SceneObject* parent = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create("Debugger");
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  }
  // A started log-file writer on a new object "Debugger".
  Debugger* StartDebugger() {
    auto* debugger = MakeDebuggerObject()->AddComponent<Debugger>();
    Step();
    return debugger;
  }

  // The log files in the persistent folder, by name.
  static std::vector<std::string> LogFileNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Persistent())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("output_log_")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Steps until the file holds exactly `expected`.
  void ExpectFileHolds(const fs::path& path, const std::string& expected) {
    StepUntil([&] { return LogFileText(path) == expected; });
    EXPECT_EQ(LogFileText(path), expected);
  }

  ScopedValue<bool> full_{AppDefine::LogToFileFull, false};
  ScopedValue<int32_t> logDev_{AppDefine::LogDev, 0};
  ScopedValue<int32_t> errorPanel_{AppDefine::ErrorPanel, 0};
};

struct CaptureCase {
  const char* label;
  engine::LogType type;
  std::string message;
  std::string line;
};

// Each message of one frame becomes its entry text and a line feed, in logging order, in one
// append after the frame.
TEST_F(DebuggerTest, EachMessageReachesTheFileAsItsEntryText) {
  StartDebugger();
  const CaptureCase cases[] = {
      {"3000 characters keep their first 1024", engine::LogType::Log, std::string(3000, 'x'),
       std::string(1024, 'x')},
      {"characters, not bytes, are counted", engine::LogType::Log, RepeatPiece("\xC3\xA9", 1500),
       RepeatPiece("\xC3\xA9", 1024)},
      {"a pair cut in half is dropped", engine::LogType::Log,
       std::string(1023, 'a') + "\xF0\x9F\x98\x80" + "tail", std::string(1023, 'a')},
      {"the cut comes before the line-end trim", engine::LogType::Log,
       std::string(1022, 'n') + "\n\n" + "more", std::string(1022, 'n')},
      {"a warning keeps its first line before a traceback", engine::LogType::Warning,
       "careful\nstack traceback:\n\t[C]: in ?", "careful"},
      {"a warning that begins with the traceback stays whole", engine::LogType::Warning,
       "\nstack traceback:\n\tmain.lua:1\n", "\nstack traceback:\n\tmain.lua:1"},
      {"trailing line ends go", engine::LogType::Log, "done\r\n\r\n", "done"},
  };
  std::string expected;
  for (const CaptureCase& c : cases) {
    Debug::Write(c.type, c.message);
    expected += c.line + "\n";
  }
  Step();
  ExpectFileHolds(FileNamed(kLastOfJanuaryName), expected);
}

// Errors carry the current call stack (the capture's own innermost frames skipped): the
// stored stack ends in the same outer frames as the stack the log saw.
TEST_F(DebuggerTest, AnErrorCarriesTheCurrentCallStack) {
  StartDebugger();
  std::string seenStack;
  const auto listener = Debug::MessageReceivedThreaded().Add(
      [&](const std::string& message, const std::string& stackText, engine::LogType) {
        if (message == "boom\n") seenStack = stackText;
      });
  Debug::LogError("boom\n");
  Debug::MessageReceivedThreaded().Remove(listener);
  Step();
  const fs::path path = FileNamed(kLastOfJanuaryName);
  StepUntil([&] { return !LogFileText(path).empty(); });
  const std::string text = LogFileText(path);
  ASSERT_TRUE(text.starts_with("boom\n")) << text;
  const std::string stored = text.substr(5);
  ASSERT_FALSE(seenStack.empty());
  ASSERT_TRUE(stored.ends_with("\n\n")) << "the stack's own line end, then the entry's";
  auto outermost = [](const std::string& stack) {
    const std::string lines = stack.substr(0, stack.find_last_not_of('\n') + 1);
    return lines.substr(lines.rfind('\n') + 1);
  };
  EXPECT_EQ(outermost(stored), outermost(seenStack)) << "stored:\n" << stored;
  EXPECT_GT(stored.size(), outermost(stored).size() + 2) << "more than one frame";
}

// Of everything the capture takes, only logged errors go to the error reporter: as their cut
// text, with the call stack the file gets.
TEST_F(DebuggerTest, OnlyLoggedErrorsReachTheErrorReporter) {
  StartDebugger();
  auto* reporter = engine::SceneObject::Create(orvessa::ErrorLogReportHelper::ChildName)
                       ->AddComponent<orvessa::ErrorLogReportHelper>();
  reporter->needReport = true;
  Step();
  Debug::Log("plain\n");
  Debug::LogWarning("careful\n");
  Debug::LogAssertion("assumed\n");
  Debug::LogException("thrown\n");
  Debug::LogError("boom\n");
  Step();
  ASSERT_EQ(reporter->errorCountMap.Size(), 1u);
  const auto& [message, value] = reporter->errorCountMap.Entries().front();
  EXPECT_EQ(message, "boom");
  ASSERT_TRUE(value.starts_with("boom\n")) << value;
  EXPECT_GT(value.size(), std::string("boom\n").size()) << "the stack follows the message";
}

TEST_F(DebuggerTest, FilesAreNamedAfterTheLocalTimeOfEachActivation) {
  engine::SceneObject* object = MakeDebuggerObject();
  object->SetActive(false);
  object->AddComponent<Debugger>();
  object->SetActive(true);
  Step();
  Debug::Log("first");
  Step();
  ExpectFileHolds(FileNamed(kLastOfJanuaryName), "first\n");

  // On the system's clock the name is what `date` gives for the same second.
  const std::shared_ptr<engine::ClockSource> manual = engine::Clock::Source();
  engine::Clock::SetSource(std::make_shared<engine::SystemClockSource>());
  auto dateNow = [] {
    std::array<char, 32> out{};
    FILE* pipe = popen("date +%y%m%d%H%M%S", "r");
    if (!pipe) return std::string("no date");
    const std::string stamp = fgets(out.data(), out.size(), pipe) ? out.data() : "";
    pclose(pipe);
    return stamp.substr(0, 12);
  };
  object->SetActive(false);
  const std::string before = dateNow();
  object->SetActive(true);
  const std::string after = dateNow();
  engine::Clock::SetSource(manual);
  Debug::Log("second");
  Step();
  StepUntil([] { return LogFileNames().size() == 2; });
  std::vector<std::string> names = LogFileNames();
  ASSERT_EQ(names.size(), 2u);
  names.erase(std::find(names.begin(), names.end(), kLastOfJanuaryName));
  const std::string stamp = names[0].substr(11, 12);
  EXPECT_TRUE(stamp == before || stamp == after) << names[0] << " vs " << before << "/" << after;
  EXPECT_EQ(names[0], "output_log_" + stamp + ".txt");
  ExpectFileHolds(FileNamed(names[0]), "second\n");
}

// The file is the messages' own UTF-8 bytes: no byte-order mark, no header.
TEST_F(DebuggerTest, TheFileStartsWithTheFirstMessagesOwnBytes) {
  StartDebugger();
  Debug::Log("\xC3\xA9t\xC3\xA9");
  Step();
  ExpectFileHolds(FileNamed(kLastOfJanuaryName), "\xC3\xA9t\xC3\xA9\n");
  const std::string text = LogFileText(FileNamed(kLastOfJanuaryName));
  ASSERT_GE(text.size(), 3u);
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xC3);
}

// Four runs, an hour apart: the fourth run's start deletes the first run's file.
TEST_F(DebuggerTest, TheLastThreeRunsKeepTheirFiles) {
  const std::vector<std::string> names = {kLastOfJanuaryName, "output_log_240201005959.txt",
                                          "output_log_240201015959.txt",
                                          "output_log_240201025959.txt"};
  for (int run = 1; run <= 4; ++run) {
    SCOPED_TRACE(run);
    Debugger* debugger = StartDebugger();
    Debug::Log("run " + std::to_string(run));
    Step();
    ExpectFileHolds(FileNamed(names[run - 1]), "run " + std::to_string(run) + "\n");
    engine::DestroyImmediate(debugger->GetSceneObject());
    Clock().AdvanceUtc(engine::Clock::TicksPerHour);
  }
  EXPECT_EQ(LogFileNames(), (std::vector<std::string>{names[1], names[2], names[3]}));
  const std::string record = LogFileText(Persistent() / orvessa::Helper::LogDefineFile);
  EXPECT_NE(record.find(names[3]), std::string::npos) << record;
  EXPECT_EQ(record.find(names[0]), std::string::npos) << record;
}

// What was queued after the frame's last pass is written when the writer stops, before the
// stop returns, and the writer thread is gone afterwards.
TEST_F(DebuggerTest, StoppingTheWriterWritesWhatIsQueued) {
  struct StopCase {
    const char* label;
    bool destroy;
  } const cases[] = {{"disabled", false}, {"destroyed", true}};
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.label);
    Debugger* debugger = StartDebugger();
    // The thread names itself once it runs.
    EXPECT_TRUE(StepUntil([] { return ThreadsNamed(Debugger::Worker::ThreadName) == 1; }));
    Debug::Log("written by a pass");
    Step();
    ExpectFileHolds(FileNamed(kLastOfJanuaryName), "written by a pass\n");
    Debug::Log("queued one");
    Debug::LogWarning("queued two");
    if (c.destroy) {
      engine::DestroyImmediate(debugger->GetSceneObject());
    } else {
      debugger->GetSceneObject()->SetActive(false);
    }
    EXPECT_EQ(LogFileText(FileNamed(kLastOfJanuaryName)),
              "written by a pass\nqueued one\nqueued two\n");
    EXPECT_EQ(ThreadsNamed(Debugger::Worker::ThreadName), 0);
    if (!c.destroy) engine::DestroyImmediate(debugger->GetSceneObject());
    fs::remove(FileNamed(kLastOfJanuaryName));
  }
}

TEST_F(DebuggerTest, OverAThousandInOneFrameKeepTheNewest901) {
  StartDebugger();
  std::string expected;
  for (int i = 1; i <= 1001; ++i) {
    Debug::Log("m" + std::to_string(i));
    if (i > 100) expected += "m" + std::to_string(i) + "\n";
  }
  Step();
  ExpectFileHolds(FileNamed(kLastOfJanuaryName), expected);
}

// The scripts' switch: off before the first frame (no queue yet), on after it, and while off
// nothing is captured.
TEST_F(DebuggerTest, TheScriptsSwitchCaptureThroughEnableLog) {
  auto* debugger = MakeDebuggerObject()->AddComponent<Debugger>();
  EXPECT_EQ(Run("return Debugger.TrimNewLineChars")[0].AsString(), "\n\r");
  state_.SetGlobal("debugger", lua::Value(debugger));
  EXPECT_FALSE(Run("debugger.EnableLog = true return debugger.EnableLog")[0].AsBool());
  Step();
  EXPECT_TRUE(debugger->EnableLog());
  Run("debugger.EnableLog = false");
  Debug::Log("not captured");
  Step();
  Run("debugger.EnableLog = true");
  Debug::Log("captured");
  Step();
  ExpectFileHolds(FileNamed(kLastOfJanuaryName), "captured\n");
}

// An exception reaches the overlay's warning panel whether or not capture is on.
TEST_F(DebuggerTest, ExceptionsReachTheWarningPanelEvenWithCaptureOff) {
  AppDefine::ErrorPanel = 1;
  orvessa::AppEngine::New(engine::SceneObject::Create("Host"), {});
  Debugger* debugger = StartDebugger();
  debugger->SetEnableLog(false);
  Debug::LogException("kaboom");
  ASSERT_NE(orvessa::AppEngine::RenderWatcher, nullptr);
  EXPECT_EQ(orvessa::AppEngine::RenderWatcher->WarningText->GetText(), "kaboom");
  Debug::LogError("an error is not shown");
  EXPECT_EQ(orvessa::AppEngine::RenderWatcher->WarningText->GetText(), "kaboom");
  debugger->SetEnableLog(true);
  Debug::LogException("second");
  EXPECT_EQ(orvessa::AppEngine::RenderWatcher->WarningText->GetText(), "second");
  Step();
  // The host's own start-up lines may come first; only what capture saw is there.
  StepUntil([&] {
    return LogFileText(FileNamed(kLastOfJanuaryName)).find("second\n") != std::string::npos;
  });
  const std::string text = LogFileText(FileNamed(kLastOfJanuaryName));
  EXPECT_NE(text.find("second\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("kaboom"), std::string::npos) << text;
  EXPECT_EQ(text.find("an error is not shown"), std::string::npos) << text;
  orvessa::AppEngine::RenderWatcher.reset();
}

// An append the file system stops half-way keeps exactly the bytes that did not reach the
// file, and they go out in front of the next pass's entries: nothing lost, nothing twice.
TEST_F(DebuggerTest, APartialAppendWritesOnlyTheRestLater) {
  StartDebugger();
  const fs::path path = FileNamed(kLastOfJanuaryName);
  Debug::Log(std::string(100, 'a'));
  Step();
  ExpectFileHolds(path, std::string(100, 'a') + "\n");
  {
    testing_support::FileSizeLimit limit(150);
    ASSERT_TRUE(limit.Applied());
    Debug::Log(std::string(100, 'b'));
    Step();
    EXPECT_TRUE(StepUntil([&] { return log_.Contains("Debugger: cannot append to"); }));
    EXPECT_EQ(fs::file_size(path), 150u);
  }
  EXPECT_TRUE(log_.Contains("52 bytes wait"));
  Debug::Log(std::string(10, 'c'));
  Step();
  ExpectFileHolds(path, std::string(100, 'a') + "\n" + std::string(100, 'b') + "\n" +
                            std::string(10, 'c') + "\n");
}

// A writer stuck in a write (here: opening a pipe nobody reads) holds the main thread for the
// writer's bound at a time, never longer; what it holds reaches the file once it moves again.
TEST_F(DebuggerTest, AStuckWriterDoesNotHoldTheMainThread) {
  const fs::path path = FileNamed(kLastOfJanuaryName);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  Debugger* debugger = StartDebugger();
  Debug::Log("first");
  Step();  // the pass now waits for a reader
  Debug::Log("second");
  EXPECT_TRUE(log_.Contains("Debugger: the log writer has been busy for 2 s"));
  Debug::Log("third");
  engine::DestroyImmediate(debugger->GetSceneObject());
  EXPECT_TRUE(log_.Contains("Debugger: the log writer did not finish within 2 s"));

  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string received;
  // The stop's own warning was captured after the writer was left, and is written too.
  const std::string expected =
      "first\nsecond\nthird\nDebugger: the log writer did not finish within 2 s; it ends on its "
      "own\n";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (received != expected && std::chrono::steady_clock::now() < giveUp) {
    std::array<char, 256> chunk{};
    const ssize_t count = read(reader, chunk.data(), chunk.size());
    if (count > 0) {
      received.append(chunk.data(), static_cast<size_t>(count));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  close(reader);
  EXPECT_EQ(received, expected);
  // Its last pass done, the thread that was left ends on its own.
  EXPECT_TRUE(StepUntil([] { return ThreadsNamed(Debugger::Worker::ThreadName) == 0; }));
}

// Switching file logging off and on again through the scripts' configuration resumes capture
// into a new file with a new writer; what was logged while off is in neither file.
TEST_F(DebuggerTest, SwitchingFileLoggingOnAgainResumesInANewFile) {
  ScopedValue<bool> logToFile{AppDefine::LogToFile};
  orvessa::ResetGameConfigTable();
  orvessa::SettingHelper::Instance()->Init();
  engine::SceneObject* entry = Make("GameEntry");
  entry->AddComponent<testing_support::QuietEntry>();
  engine::SceneObject* child = MakeDebuggerObject(entry);
  child->AddComponent<Debugger>();
  child->SetActive(false);

  Run("Helper.SetGameConfig({ LogToFile = true })");
  Step();
  Debug::Log("before the switch-off");
  Step();
  Clock().AdvanceUtc(engine::Clock::TicksPerMinute);
  Run("Helper.SetGameConfig({ LogToFile = false })");
  Debug::Log("while off");
  Step();
  Clock().AdvanceUtc(engine::Clock::TicksPerMinute);
  Run("Helper.SetGameConfig({ LogToFile = true })");
  // The thread names itself once it runs.
  EXPECT_TRUE(StepUntil([] { return ThreadsNamed(Debugger::Worker::ThreadName) == 1; }));
  Debug::Log("after the switch-on");
  Step();

  const fs::path first = FileNamed(kLastOfJanuaryName);
  const fs::path second = FileNamed("output_log_240201000159.txt");
  StepUntil([&] { return LogFileText(second).find("after the switch-on") != std::string::npos; });
  EXPECT_NE(LogFileText(first).find("before the switch-off\n"), std::string::npos);
  EXPECT_NE(LogFileText(second).find("after the switch-on\n"), std::string::npos);
  EXPECT_EQ(LogFileText(first).find("while off"), std::string::npos);
  EXPECT_EQ(LogFileText(second).find("while off"), std::string::npos);
  EXPECT_EQ(LogFileNames().size(), 2u);
  orvessa::ResetGameConfigTable();
}

}  // namespace
}  // namespace orvessa_testing
