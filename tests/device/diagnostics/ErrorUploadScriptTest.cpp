#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "device/diagnostics/CrashReporter.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "platform/crash/CrashService.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using engine::crash::CrashService;
using engine::crash::DependencyStatus;
using ::testing::HasSubstr;

// The error reporter and the crash reporter as the scripts reach them, through the real
// bindings.
using ErrorUploadScripts = ScriptFixture;

TEST_F(ErrorUploadScripts, AScriptCollectsErrorsAndReadsTheReportersState) {
  const auto results = Run(R"(
    local reporter = ErrorLogReportHelper.New(SceneObject.New('ErrorReport'))
    reporter.needReport = true
    reporter:ReportErrorLog('Boom', 'at Boom()', true)
    reporter:ReportErrorLog('Boom', 'at Other()', true)
    reporter:ReportErrorLog(nil, nil, true)
    local pending = reporter.errorCountMap
    return ErrorLogReportHelper.ERROR_LOG_PREFIX, ErrorLogReportHelper.MAX_LOG_COUNT,
           ErrorLogReportHelper.MAX_INTERVAL_TIME, ErrorLogReportHelper.MAX_RETRY_COUNT,
           pending.Boom, reporter.retryCount, reporter.isCountTime, reporter.countTimeStart > 0
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsString(), "S1 Error Log:");
  EXPECT_EQ(results[1].AsInteger(), 10);
  EXPECT_EQ(results[2].AsInteger(), 600);
  EXPECT_EQ(results[3].AsInteger(), 3);
  EXPECT_EQ(results[4].AsString(), "Boom\nat Boom()");
  EXPECT_EQ(results[5].AsInteger(), 3);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_TRUE(results[7].AsBool());

  // A table written back replaces the pending errors; values that are not texts are skipped.
  Run(R"(
    local reporter = ErrorLogReportHelper.Instance
    reporter.errorCountMap = { b = 'b\ns', a = 'a\ns', c = 7 }
    reporter.retryCount = 1
    reporter.isCountTime = false
    reporter.countTimeStart = 12
  )");
  const orvessa::ErrorLogReportHelper* reporter = orvessa::ErrorLogReportHelper::Instance();
  ASSERT_NE(reporter, nullptr);
  ASSERT_EQ(reporter->errorCountMap.Size(), 2u);
  EXPECT_EQ(reporter->errorCountMap.Entries()[0].first, "a");
  EXPECT_EQ(reporter->errorCountMap.Entries()[1].second, "b\ns");
  EXPECT_EQ(reporter->retryCount, 1);
  EXPECT_FALSE(reporter->isCountTime);
  EXPECT_EQ(reporter->countTimeStart, 12);
}

TEST_F(ErrorUploadScripts, TheCrashReporterIsOneObjectWhoseOperationsReachTheService) {
  const testing_support::ScopedValue<bool> switchOn(orvessa::AppDefine::FireBaseLogOpen, true);
  CrashService::Reset();
  orvessa::CrashReporter::Instance()->reporterInitialized = false;
  Run("CrashReporter.Instance:InitReporter()");
  CrashService::AnswerDependencyChecks(DependencyStatus::Available);
  StepFrames(1);
  const auto results = Run(R"(
    local reporter = CrashReporter.Instance
    reporter:SetPid('g1', 'p1')
    reporter:WriteCustomLog('from a script')
    reporter:LogCaughtException('script failure')
    reporter:HandleLogCallBack('cond', 'stack\n', 1)
    return reporter.reporterInitialized, CrashReporter.Instance == reporter,
           CrashReporter.TrimNewLineChars
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), "\n\r");
  const CrashService::Records records = CrashService::Snapshot();
  EXPECT_EQ(records.userId, "g1");
  EXPECT_EQ(records.customKeys.at("pid"), "p1");
  EXPECT_EQ(records.exceptions, std::vector<std::string>{"script failure"});
  EXPECT_EQ(records.logLines,
            (std::vector<std::string>{"from a script", "Assert:cond   \n trace:stack"}));
  EXPECT_THAT(ErrorOf("CrashReporter.Instance = nil"), HasSubstr("read-only"));
  orvessa::CrashReporter::Instance()->reporterInitialized = false;
  CrashService::Reset();
}

}  // namespace
}  // namespace orvessa_testing
