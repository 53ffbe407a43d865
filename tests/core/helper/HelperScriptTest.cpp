#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/helper/Log.h"
#include "core/lua/ScriptFixture.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using orvessa::Log;
using orvessa::LogLevel;
using ::testing::HasSubstr;

// The toolbox, the logger and the checks as the scripts reach them.
class HelperScript : public ScriptFixture {
 protected:
  testing_support::ScopedValue<LogLevel> level_{Log::LogLevel, LogLevel::Info};
};

TEST_F(HelperScript, CodecsLeaveDataWithoutTheirSignatureAsItIs) {
  const auto results = Run(R"(
    local plain = 'not packed\0at all'
    return Helper.TryZipDecompress(plain) == plain, Helper.TryR1Decrypt(plain, #plain) == plain,
           Helper.IsCanR1Decrypt(plain, -1), Helper.IsCanR1Decrypt(plain),
           Helper.ZipDecompress(Helper.ZipCompress(plain)) == plain,
           #Helper.DecryptLuaCrc == 1 and math.type(Helper.DecryptLuaCrc[1]) == 'integer'
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_FALSE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool()) << "the enciphered scripts' digests read as an array";
}

TEST_F(HelperScript, LogFileNamesAndExceptionReports) {
  const auto results = Run(R"(
    Helper.HandleException('the script broke', 'Tag')
    return Helper.LogDefineFile, Helper.IsLogFileName('output_log_250101120000.txt'),
           Helper.IsLogFileName('../output_log_250101120000.txt')
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsString(), "userlocallog.txt");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_TRUE(log_.Contains("Tag"));
  EXPECT_TRUE(log_.Contains("the script broke"));
}

TEST_F(HelperScript, TheLoggerFormatsOnlyTheLinesItWrites) {
  Run(R"(
    Log.Info('{0} of {1} at {2:F1}, {3}', 3, 7, 0.25, true)
    Log.Debug('{not a format')  -- filtered out before any formatting
    Log.LogLevel = LogLevel.Error
    Log.Info('hidden')
    Log.LogLevel = 99
  )");
  EXPECT_TRUE(log_.Contains("3 of 7 at 0.3, True"));
  EXPECT_FALSE(log_.Contains("hidden"));
  EXPECT_EQ(Log::LogLevel, LogLevel::Error);  // 99 was refused with an error line
  EXPECT_TRUE(log_.Contains("99 is no log level"));
  EXPECT_THAT(ErrorOf("Log.Error('{0')"), HasSubstr("unclosed placeholder"));

  Log::LogLevel = LogLevel::Info;
  Run(R"(
    local logger = Logger.New()
    logger:Info('through {0}', 'Logger')
    logger.LogLevel = LogLevel.Warning
    logger:Info('hidden by the logger')
    logger:LogErrorWithStack('stacked')
  )");
  EXPECT_TRUE(log_.Contains("through Logger"));
  EXPECT_FALSE(log_.Contains("hidden by the logger"));
  EXPECT_TRUE(log_.Contains("stacked"));
  EXPECT_EQ(Log::LogLevel, LogLevel::Warning);  // a logger's level is the one threshold
  EXPECT_THAT(ErrorOf("Logger.New().Info(nil, 'x')"), HasSubstr("Logger expected, got nil"));
  Log::LogLevel = LogLevel::Info;
  EXPECT_EQ(Run("return LogLevel.Warning, Log.LogLevel")[0].AsInteger(), 4);
  // The editor flag is a value, on the class and on a logger.
  const auto flags = Run("return Log.IsEditorHost, Logger.New().IsEditorHost");
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0].GetKind(), lua::Value::Kind::Boolean);
  EXPECT_EQ(flags[0].AsBool(), Log::IsEditorHost());
  EXPECT_EQ(flags[1].AsBool(), Log::IsEditorHost());
}

TEST_F(HelperScript, AssertionsFailAsScriptErrorsWithTheirMessage) {
  struct Case {
    const char* call;
    bool fails;
  };
  const Case cases[] = {
      {"Debuger.Assert(true)", false},
      {"Debuger.Assert(1 == 1, 'fine')", false},
      {"Debuger.Assert(SceneObject.New('A'))", false},
      {"Debuger.Assert(7)", false},
      {"Debuger.Assert(false)", true},
      {"Debuger.Assert(nil)", true},
      {"Debuger.Assert(0)", true},
      {"Debuger.Assert(0.0)", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf(c.call).empty(), !c.fails) << c.call;
  }
  EXPECT_THAT(ErrorOf("Debuger.Assert(false, 'lost {0} of {1}', 2, 'units')"),
              HasSubstr("Assert Failed! lost 2 of units"));
}

}  // namespace
}  // namespace orvessa_testing
