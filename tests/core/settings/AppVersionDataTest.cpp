/*
 * Checks how the version text is assembled as version_build_hotupdate, a space, and then the
 * developer flag letters. The first two parts come from BuildVersion.txt in a temporary resources
 * folder, the third from a reader callback, and the letters from ChangeDevFlag. A test sets up
 * those sources first and then calls GetAppVersion. Problems in the record show up as warnings in
 * the captured log, and the text is still built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/settings/AppVersionData.h"
#include "platform/engine/assets/Resources.h"
#include "support/PlayerFixture.h"

using orvessa::AppVersionData;
using DevFlag = orvessa::AppVersionData::DevFlag;
namespace fs = std::filesystem;

namespace {

// A player whose resources folder may hold a build record; the developer flags and the
// local-version reader are process-wide and put back after each test.
class AppVersionDataTest : public testing_support::PlayerFixture {
 protected:
  AppVersionDataTest() {
    // The folder has to exist before WriteBuildRecord runs, because an output stream creates a
    // file but not its directory.
    fs::create_directories(Resources());
    engine::Resources::SetFolder(Resources().string());
  }
  ~AppVersionDataTest() override {
    engine::Resources::SetFolder("");
    // The letters and the flag sum are stored separately, so both are reset; clearing one alone
    // would leave them disagreeing in the next test.
    AppVersionData::devflag.clear();
    AppVersionData::flagTotal = 0;
    AppVersionData::SetLocalVersionReader(nullptr);
  }

  fs::path Resources() const { return Folder() / "resources"; }
  void WriteBuildRecord(const std::string& text) {
    // Binary mode keeps line ends such as \r\n as written on every platform. The temporary stream
    // closes at the end of the statement, so the text is in the file before it is read.
    std::ofstream(Resources() / "BuildVersion.txt", std::ios::binary) << text;
  }
};

struct RecordCase {
  const char* name;
  std::optional<std::string> record;  // none: no resource at all
  const char* version;
  int warnings;
};

class AppVersionDataRecords : public AppVersionDataTest,
                              public ::testing::WithParamInterface<RecordCase> {};

TEST_P(AppVersionDataRecords, BuildTheVersionTextFromTheBuildRecord) {
  const RecordCase& item = GetParam();
  if (item.record) WriteBuildRecord(*item.record);
  EXPECT_EQ(AppVersionData::GetAppVersion(), item.version);
  EXPECT_EQ(static_cast<int>(log_.Warnings().size()), item.warnings);
  EXPECT_TRUE(log_.Errors().empty());
}

// A missing record and an empty one give the same text, but only the empty one warns. "0.1.0"
// stands in just for those two; a record with content but neither key gives "unkown" twice. Spaces
// around the equals sign, a trailing \r and a line starting with a semicolon are accepted without
// a warning. The case names become part of the test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    AppVersionData, AppVersionDataRecords,
    ::testing::Values(
        RecordCase{"NoRecord", std::nullopt, "0.1.0_unkown_10000 ", 0},
        RecordCase{"FullRecord", "BuildName=release\nAppVersionNum=1.2.3\nOther=x\n",
                   "1.2.3_release_10000 ", 0},
        RecordCase{"WithoutAppVersionNumTheNameServesTwice", "BuildName = nightly\r\n",
                   "nightly_nightly_10000 ", 0},
        RecordCase{"WithoutBuildName", ";record\nAppVersionNum=2.0\n", "2.0_unkown_10000 ", 0},
        RecordCase{"EmptyRecordIsReported", "", "0.1.0_unkown_10000 ", 1},
        RecordCase{"GarbageIsReportedAndReadAsWithoutKeys", "1.2.3\n", "unkown_unkown_10000 ", 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AppVersionDataTest, GarbageInTheRecordIsReportedWithItsLine) {
  WriteBuildRecord("BuildName=b\nnot a setting\n");
  // The bad second line does not void the first: BuildName is still used, for both parts.
  EXPECT_EQ(AppVersionData::GetAppVersion(), "b_b_10000 ");
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings()[0].find("'BuildVersion': line 2"), std::string::npos)
      << log_.Warnings()[0];
}

TEST_F(AppVersionDataTest, TheHotUpdateVersionComesFromTheScriptsWhenTheyHaveOne) {
  WriteBuildRecord("BuildName=b\nAppVersionNum=1.0\n");
  AppVersionData::SetLocalVersionReader([] { return std::optional<int32_t>(12345); });
  EXPECT_EQ(AppVersionData::GetAppVersion(), "1.0_b_12345 ");
  // A reader that returns no number gives the same 10000 as having no reader. The number is asked
  // for again on each call, so the change shows at once.
  AppVersionData::SetLocalVersionReader([] { return std::optional<int32_t>(); });
  EXPECT_EQ(AppVersionData::GetAppVersion(), "1.0_b_10000 ");
}

TEST_F(AppVersionDataTest, DeveloperFlagsAddTheirLettersInValueOrder) {
  EXPECT_EQ(AppVersionData::devflag, "");
  struct Step {
    DevFlag flag;
    bool enabled;
    const char* devflag;
  };
  // The steps build on one another, so their order matters. Letters come out as d, f, g however
  // they were switched on. With the last flag off a single space remains, not the empty text of
  // the start, and switching off a flag that is already off changes nothing.
  for (const Step& step :
       {Step{DevFlag::EnableDebug, true, " g"}, Step{DevFlag::EnableDev, true, " dg"},
        Step{DevFlag::EnableFullFlow, true, " dfg"}, Step{DevFlag::EnableFullFlow, false, " dg"},
        Step{DevFlag::EnableDebug, false, " d"}, Step{DevFlag::EnableDev, false, " "},
        Step{DevFlag::EnableDev, false, " "}}) {
    AppVersionData::ChangeDevFlag(step.flag, step.enabled);
    EXPECT_EQ(AppVersionData::devflag, step.devflag);
  }
  EXPECT_EQ(AppVersionData::flagTotal, 0);
  AppVersionData::ChangeDevFlag(DevFlag::EnableFullFlow, true);
  EXPECT_EQ(AppVersionData::flagTotal, 2);
  // Two spaces are right here: one ends the version text and the other leads the flag letters.
  EXPECT_EQ(AppVersionData::GetAppVersion(), "0.1.0_unkown_10000  f");
}

}  // namespace
