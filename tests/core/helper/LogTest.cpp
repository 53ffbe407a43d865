#include "core/helper/Log.h"

#include <gtest/gtest.h>

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/Helper.h"
#include "platform/engine/app/Application.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::Log;
using orvessa::LogLevel;
using testing_support::LogCapture;

// A fresh player (frame counter and real-time clock start at 0, 0.02 s per frame) with the
// logger's threshold back at its default, and a recorder of the error event.
class LogFixture : public testing_support::PlayerFixture {
 protected:
  LogFixture() {
    Log::LogLevel = LogLevel::Info;
    listener_ = orvessa::LogErrorEvent().Add(
        [this](const std::string& message) { events_.push_back(message); });
  }
  ~LogFixture() override {
    orvessa::LogErrorEvent().Remove(listener_);
    Log::LogLevel = LogLevel::Info;
  }

  // Lines as the engine log received them.
  std::vector<LogCapture::Line> Lines() const { return log_.Lines(); }

  void ExpectOneLine(engine::LogType type, const std::string& message) {
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, type);
    EXPECT_EQ(lines[0].message, message);
  }

  std::vector<std::string> events_;

 private:
  int listener_ = 0;
};

TEST_F(LogFixture, InfoWhilePlayingCarriesFrameAndClock) {
  StepFrames(3);
  Log::Info("hello {0}", 5);
  ExpectOneLine(engine::LogType::Log, "[3|0.060]hello 5\n");
}

TEST_F(LogFixture, ClockHasThreeDecimalsAndGroups) {
  StepFrames(1);
  Clock().AdvanceMonotonic(1234.5);
  StepFrames(1);
  Log::Debug("x");  // filtered at the default threshold
  Log::LogLevel = LogLevel::Debug;
  Log::Debug("x");
  ExpectOneLine(engine::LogType::Log, "[2|1,234.540]x\n");
}

TEST_F(LogFixture, OutsidePlayModeTheLineIsTheMessage) {
  engine::ApplicationSettings settings;
  settings.isPlaying = false;
  engine::Application::Configure(settings);
  StepFrames(2);
  Log::Info("plain");
  ExpectOneLine(engine::LogType::Log, "plain\n");
}

// Which calls write a line at each threshold: Trace and Warning never do, Error always does.
TEST_F(LogFixture, ThresholdTable) {
  struct Case {
    LogLevel threshold;
    bool debug;
    bool info;
  };
  const std::vector<Case> cases = {
      {LogLevel::All, true, true},       {LogLevel::Trace, true, true},
      {LogLevel::Debug, true, true},     {LogLevel::Info, false, true},
      {LogLevel::Warning, false, false}, {LogLevel::Error, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.threshold));
    Log::LogLevel = c.threshold;
    log_.Clear();
    Log::Trace("trace");
    Log::Debug("debug");
    Log::Info("info");
    Log::Warning("warning");
    Log::LogWarning("warning2");
    Log::Error("error");
    EXPECT_EQ(log_.Contains("debug"), c.debug);
    EXPECT_EQ(log_.Contains("info"), c.info);
    EXPECT_FALSE(log_.Contains("trace"));
    EXPECT_FALSE(log_.Contains("warning"));
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(log_.Count(), 1u + (c.debug ? 1u : 0u) + (c.info ? 1u : 0u));
  }
}

TEST_F(LogFixture, ErrorLineCarriesTheCallersPosition) {
  StepFrames(2);
  Log::LogLevel = LogLevel::Error;
  Log::Info("dropped");
  const int line = __LINE__ + 1;
  Log::Error("boom {0}", 7);
  const std::string method = std::source_location::current().function_name();
  ExpectOneLine(engine::LogType::Error, "[2|0.040][ERROR]boom 7\n\n" + std::string(__FILE__) + ":" +
                                            std::to_string(line) + "\t" + method + "\n");
  EXPECT_EQ(events_, std::vector<std::string>{"boom 7"});
}

TEST_F(LogFixture, LogErrorIsTheSameAsError) {
  const int line = __LINE__ + 1;
  Log::LogError("{0}-{1}", "a", 2);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, engine::LogType::Error);
  EXPECT_NE(lines[0].message.find("[ERROR]a-2\n\n"), std::string::npos);
  EXPECT_NE(lines[0].message.find(":" + std::to_string(line) + "\t"), std::string::npos);
  EXPECT_EQ(events_, std::vector<std::string>{"a-2"});
}

TEST_F(LogFixture, ErrorTextAlsoGoesToStandardOutput) {
  ::testing::internal::CaptureStdout();
  Log::LogErrorWithStack("to console");
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[ERROR]to console\n\n"), std::string::npos);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

TEST_F(LogFixture, BracesAreDoubledInFormatsButFinishedErrorTextsStayUnchanged) {
  Log::Info("{{0}} {0}", 1);
  EXPECT_TRUE(log_.Contains("{0} 1\n"));
  log_.Clear();
  Log::LogErrorWithStack("raw {text} {0");
  EXPECT_TRUE(log_.Contains("[ERROR]raw {text} {0\n\n"));
  EXPECT_EQ(events_, std::vector<std::string>{"raw {text} {0"});
}

TEST_F(LogFixture, MalformedFormatFailsTheCallWithoutWriting) {
  EXPECT_THROW(Log::Info("{0"), orvessa::FormatError);
  EXPECT_THROW(Log::Error("{1}", 1), orvessa::FormatError);
  EXPECT_THROW(Log::Warning("}"), orvessa::FormatError);
  // Filtered calls format nothing, so they cannot fail.
  EXPECT_NO_THROW(Log::Debug("{0"));
  EXPECT_NO_THROW(Log::Trace("{0"));
  Log::LogLevel = LogLevel::All;
  EXPECT_THROW(Log::Trace("{0"), orvessa::FormatError);
  EXPECT_EQ(log_.Count(), 0u);
  EXPECT_TRUE(events_.empty());
}

TEST_F(LogFixture, ExceptionLine) {
  try {
    try {
      throw std::runtime_error("inner {x}");
    } catch (...) {
      std::throw_with_nested(std::logic_error("outer"));
    }
  } catch (const std::exception& exception) {
    Log::LogException(exception);
  }
  Log::LogException(std::runtime_error("plain"));
  EXPECT_EQ(events_, (std::vector<std::string>{"Exception: outer InnerException: inner {x} , ",
                                               "Exception: plain , "}));
  ASSERT_EQ(log_.Errors().size(), 2u);
  EXPECT_NE(log_.Errors()[1].find("[ERROR]Exception: plain , \n\n" + std::string(__FILE__)),
            std::string::npos);
}

TEST_F(LogFixture, EditorHostFollowsTheEditorAndNoEditorKey) {
  struct Case {
    bool editor;
    bool noEditor;
    bool expected;
  };
  const std::vector<Case> cases = {
      {false, false, false}, {false, true, false}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "editor " << c.editor << " NoEditor " << c.noEditor);
    engine::ApplicationSettings settings;
    settings.isEditor = c.editor;
    engine::Application::Configure(settings);
    Log::SetNoEditorLookup([&c] { return c.noEditor; });
    EXPECT_EQ(Log::IsEditorHost(), c.expected);
  }
  // A lookup that fails counts as the key not set.
  ::testing::internal::CaptureStdout();
  Log::SetNoEditorLookup([]() -> bool { throw std::runtime_error("no configuration"); });
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Log Static Constructor Failed!"),
            std::string::npos);
  EXPECT_TRUE(Log::IsEditorHost());
  engine::Application::Reset();
  Log::SetNoEditorLookup(nullptr);
  EXPECT_FALSE(Log::IsEditorHost());
}

TEST_F(LogFixture, ConsoleLinesGoToStandardOutputOutsideTheEditor) {
  Log::SetNoEditorLookup(nullptr);
  ::testing::internal::CaptureStdout();
  Log::LogConsole_MultiThread("console {0}", 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "console 1\n");
  EXPECT_EQ(log_.Count(), 0u);

  engine::ApplicationSettings settings;
  settings.isEditor = true;
  engine::Application::Configure(settings);
  Log::SetNoEditorLookup(nullptr);
  StepFrames(1);
  Log::LogConsole_MultiThread("console {0}", 2);
  ExpectOneLine(engine::LogType::Log, "[1|0.020]console 2\n");
  engine::Application::Reset();
  Log::SetNoEditorLookup(nullptr);
}

TEST_F(LogFixture, LoggerIsAnInstantiableLog) {
  orvessa::Logger logger;
  (void)logger;
  orvessa::Logger::Info("via logger");
  EXPECT_TRUE(log_.Contains("via logger"));
}

TEST_F(LogFixture, TickPrefixes) {
  EXPECT_EQ(orvessa::Helper::Tick(), "[0|0]");
  StepFrames(3);
  EXPECT_EQ(orvessa::Helper::Tick(), "[3|0.06]");
  EXPECT_EQ(orvessa::Helper::Tick1(), "[3]");
  Clock().AdvanceMonotonic(1.0 / 3.0);
  StepFrames(1);
  // Real-time seconds in the general form of a float: up to seven significant digits.
  EXPECT_EQ(orvessa::Helper::Tick(), "[4|0.4133333]");
}

}  // namespace
