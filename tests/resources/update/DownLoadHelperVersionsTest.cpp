/*
 * Runs DownLoadHelper's version functions from Lua and checks what they leave in the script
 * globals, in native settings and on disk. A test writes the build and update records, calls
 * LoadLocalVersion or SaveLocalVersion in a script, and then reads the results back. A load can do
 * without the build record but not without the update record, whose copy in the persistent folder
 * comes first. Saving writes just such a copy and leaves the globals as they were, so new values
 * reach the scripts with the next load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "VersionFilesFixture.h"
#include "core/helper/Helper.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppVersionData.h"
#include "resources/update/DownLoadHelper.h"
#include "support/ScopedSettings.h"

namespace {

using lua_host_testing::Copy;
using orvessa::DownLoadHelper;
using version_testing::VersionFilesFixture;
namespace fs = std::filesystem;

// The eight globals LoadLocalVersion sets, in the order it sets them, as one line.
constexpr const char* kGlobalsLine =
    "local out = {}\n"
    "for _, name in ipairs({'APP_VERSION', 'LOCAL_VERSION', 'CLIENT_CHANNEL', 'LOCALBUILDNAME',\n"
    "    'LOCALVERSION_BUILD', 'LOCALVERSION_UPGRADE', 'LOCALVERSION_CHECK', 'IS_MINI_BUILD'}) do\n"
    "  local v = _G[name]\n"
    "  out[#out + 1] = math.type(v) == 'float' and 'float' or tostring(v)\n"
    "end\n"
    "return table.concat(out, '|')";

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the line ends as they were written, so exact comparisons hold. A file that
  // cannot be opened reads as an empty string and shows up as a mismatch.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class DownLoadHelperVersions : public VersionFilesFixture {};

struct LoadCase {
  const char* name;
  std::optional<std::string> build;  // none: no build record at all
  std::string upgrade;
  std::optional<std::string> hotUpgrade;  // the hot-update copy of the update record
  // APP_VERSION|LOCAL_VERSION|CLIENT_CHANNEL|LOCALBUILDNAME|LOCALVERSION_BUILD|
  // LOCALVERSION_UPGRADE|LOCALVERSION_CHECK|IS_MINI_BUILD
  const char* globals;
  int32_t channel;
  const char* entryPoint;
};

class DownLoadHelperLoadLocalVersion : public VersionFilesFixture,
                                       public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DownLoadHelperLoadLocalVersion, SetsTheGlobalsAndTheChannelFromBothRecords) {
  const LoadCase& item = GetParam();
  // No value and an empty text are two different inputs: the first writes no file, the second an
  // empty one.
  if (item.build) WriteBuildVersion(*item.build);
  WriteUpgradeVersion(item.upgrade);
  if (item.hotUpgrade) WriteUpgradeVersion(*item.hotUpgrade, Copy::Persistent);

  Lua("DownLoadHelper.LoadLocalVersion()");

  // kGlobalsLine prints 'float' for a Lua float, so a version stored as 10000.0 instead of the
  // integer 10000 fails this comparison.
  EXPECT_EQ(Lua(kGlobalsLine).AsString(), item.globals);
  EXPECT_EQ(orvessa::Helper::Channel, item.channel);
  EXPECT_EQ(orvessa::LuaModule::InitEntryPoint, item.entryPoint);
  EXPECT_TRUE(log_.Warnings().empty());
  EXPECT_TRUE(log_.Errors().empty());
}

// LOCAL_VERSION is the larger of the two records: 12000 from the build and 11000 from the update
// give 12000, while LOCALVERSION_BUILD and LOCALVERSION_UPGRADE keep the separate numbers. A
// missing or unreadable version counts as 10000; 9999999999 does not fit an int32_t and 1.5 is no
// integer, so both end there, without a warning. An empty LuaEntryPoint gives Init, as a missing
// one does. An empty build record behaves like none at all, down to channel 0.
INSTANTIATE_TEST_SUITE_P(
    DownLoadHelper, DownLoadHelperLoadLocalVersion,
    ::testing::Values(
        // Without an application version the build name serves for both.
        LoadCase{"BuildNameServesAsAppVersion", "BuildName=b1\n",
                 "VERSION_CHECK=10010\nLOCAL_VERSION=10020\n", std::nullopt,
                 "b1|10020|1|b1|10000|10020|10010|false", 1, "Init"},
        LoadCase{"TheLargerVersionWins",
                 "BuildName=rel\nAppVersionNum=1.2.3\nLocalVersionBuild=12000\nClientChannel=7\n"
                 "MiniBuild=true\nLuaEntryPoint=Boot\n",
                 "LOCAL_VERSION=11000\n", std::nullopt, "1.2.3|12000|7|rel|12000|11000|10000|true",
                 7, "Boot"},
        // Channel 0, not the key's own default 1, when there is no build record.
        LoadCase{"NoBuildRecord", std::nullopt, "LOCAL_VERSION=10500\nVERSION_CHECK=3\n",
                 std::nullopt, "0.1.0|10500|0|unkown|10000|10500|3|false", 0, "Init"},
        LoadCase{"EmptyBuildRecord", "", "LOCAL_VERSION=10500\n", std::nullopt,
                 "0.1.0|10500|0|unkown|10000|10500|10000|false", 0, "Init"},
        LoadCase{"EmptyUpgradeRecord", "BuildName=b\nClientChannel=11\nLuaEntryPoint=\n", "",
                 std::nullopt, "b|10000|11|b|10000|10000|10000|false", 11, "Init"},
        LoadCase{"UnreadableNumbersTakeTheDefaults",
                 "BuildName=b\nLocalVersionBuild=many\nClientChannel=x\n",
                 "LOCAL_VERSION=9999999999\nVERSION_CHECK=1.5\n", std::nullopt,
                 "b|10000|1|b|10000|10000|10000|false", 1, "Init"},
        // The hot-update copy of the update record comes first.
        LoadCase{"HotUpdateCopyFirst", "BuildName=b\n", "LOCAL_VERSION=10100\n",
                 "LOCAL_VERSION=10300\nVERSION_CHECK=10001\n",
                 "b|10300|1|b|10000|10300|10001|false", 1, "Init"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A build record alone is not enough: the load raises, and neither LOCAL_VERSION nor
// CLIENT_CHANNEL has been set by then.
TEST_F(DownLoadHelperVersions, AnUpdateRecordFoundNowhereFailsTheCallerAndSetsNothing) {
  WriteBuildVersion("BuildName=b\nClientChannel=11\n");
  const lua::Value message =
      Lua("local ok, err = pcall(DownLoadHelper.LoadLocalVersion)\n"
          "return (not ok) and tostring(err) or 'no error'");
  EXPECT_NE(message.AsString().find("Not exist Lua: Lua/UpgradeVersion.lua.bytes"),
            std::string::npos)
      << message.AsString();
  EXPECT_TRUE(Lua("return LOCAL_VERSION == nil and CLIENT_CHANNEL == nil").AsBool());
  // Still -5, not the 11 from the build record: the failed load leaves the native channel alone as
  // well.
  EXPECT_EQ(orvessa::Helper::Channel, -5);
}

// The check version comes from the global, not from the record on disk: the script holds 10010,
// the file 10001, and 10010 is written. The local version is the third argument.
TEST_F(DownLoadHelperVersions, SaveWritesExactlyTheTwoLinesAndLeavesTheGlobals) {
  WriteUpgradeVersion("LOCAL_VERSION=10020\nVERSION_CHECK=10001\n");
  Lua("LOCAL_VERSION, LOCALVERSION_CHECK = 10020, 10010");
  // An older, longer record is replaced as a whole.
  fs::create_directories(SavedRecord().parent_path());
  // The new text has 40 bytes against these 200, so old bytes left behind would show in the
  // comparison.
  std::ofstream(SavedRecord(), std::ios::binary) << std::string(200, 'x');
  // The log line expected below depends on this setting; the next test sets 0 and expects none.
  testing_support::ScopedValue<int32_t> uiLog(orvessa::AppDefine::UILog, 1);

  Lua("DownLoadHelper.SaveLocalVersion('1.2.3', 7, 10050)");

  EXPECT_EQ(ReadFile(SavedRecord()), "VERSION_CHECK=10010\nLOCAL_VERSION=10050\n");
  EXPECT_TRUE(log_.Contains("==== Write UpgradeVersion To " + SavedRecord().string()));
  EXPECT_EQ(Lua("return LOCAL_VERSION").AsInteger(), 10020);
  EXPECT_EQ(Lua("return LOCALVERSION_CHECK").AsInteger(), 10010);
  // The scripts read the new values by loading; the hot-update copy is taken.
  Lua("DownLoadHelper.LoadLocalVersion()");
  EXPECT_EQ(Lua("return LOCAL_VERSION .. '|' .. LOCALVERSION_UPGRADE").AsString(), "10050|10050");
}

TEST_F(DownLoadHelperVersions, SaveTakesTheCheckVersionOfTheScriptsAndKeepsTheDefaultWithoutOne) {
  testing_support::ScopedValue<int32_t> uiLog(orvessa::AppDefine::UILog, 0);
  struct Case {
    const char* setCheck;
    const char* text;
  };
  // Without a check version in the script 10000 is written, the same default that a load falls
  // back to.
  for (const Case& item :
       {Case{"LOCALVERSION_CHECK = 42", "VERSION_CHECK=42\nLOCAL_VERSION=3\n"},
        Case{"LOCALVERSION_CHECK = nil", "VERSION_CHECK=10000\nLOCAL_VERSION=3\n"}}) {
    SCOPED_TRACE(item.setCheck);
    Lua(item.setCheck);
    // Neither the application version nor the channel appears in the record; its two lines come
    // from the global and the last argument.
    Lua("DownLoadHelper.SaveLocalVersion('', 0, 3)");
    EXPECT_EQ(ReadFile(SavedRecord()), item.text);
  }
  EXPECT_FALSE(log_.Contains("Write UpgradeVersion"));
}

TEST_F(DownLoadHelperVersions, InTheEditorTheBundleExtensionIsAppended) {
  BecomeEditorHost();
  Lua("LOCALVERSION_CHECK = 5 DownLoadHelper.SaveLocalVersion('1.0', 1, 10001)");
  EXPECT_EQ(ReadFile(SavedRecord()), "VERSION_CHECK=5\nLOCAL_VERSION=10001\n");
  EXPECT_FALSE(fs::exists(SavedRecord().parent_path() / "UpgradeVersion.lua"));
}

TEST_F(DownLoadHelperVersions, AFailedWriteGoesBackToTheCallingScript) {
  // A folder where the record belongs cannot be written as a file.
  fs::create_directories(SavedRecord());
  // pcall turns the native failure into a returned error value. If nothing fails, the text 'no
  // error' makes the search below fail instead.
  const lua::Value message =
      Lua("local ok, err = pcall(DownLoadHelper.SaveLocalVersion, '1.0', 1, 10001)\n"
          "return (not ok) and tostring(err) or 'no error'");
  EXPECT_NE(message.AsString().find("SaveLocalVersion: cannot write"), std::string::npos)
      << message.AsString();
  EXPECT_TRUE(fs::is_directory(SavedRecord()));
}

TEST_F(DownLoadHelperVersions, TheFlagsAreFieldsTheScriptsReadAndWrite) {
  struct Flag {
    const char* name;
    bool& value;
  };
  const Flag flags[] = {
      {"IsDownloading", DownLoadHelper::IsDownloading},
      {"IsUpdatedI18N", DownLoadHelper::IsUpdatedI18N},
      {"IsUpdatedManifest", DownLoadHelper::IsUpdatedManifest},
      {"IsUpdateServData", DownLoadHelper::IsUpdateServData},
      {"IsNewInstall", DownLoadHelper::IsNewInstall},
      {"IsGameLoggedIn", DownLoadHelper::IsGameLoggedIn},
      {"IsGameReady", DownLoadHelper::IsGameReady},
      {"IsMainLoaded", DownLoadHelper::IsMainLoaded},
      {"IsUpdateBundleDict", DownLoadHelper::IsUpdateBundleDict},
      {"IsFirstSceneInitFinished", DownLoadHelper::IsFirstSceneInitFinished},
      {"IsReloadLuaModule", DownLoadHelper::IsReloadLuaModule},
  };
  for (const Flag& flag : flags) {
    SCOPED_TRACE(flag.name);
    testing_support::ScopedValue<bool> saved(flag.value, false);
    const std::string field = std::string("DownLoadHelper.") + flag.name;
    EXPECT_EQ(Lua("return " + field).AsBool(), false);
    Lua(field + " = true");
    EXPECT_TRUE(flag.value);
    // Cleared from the native side and read again by script, which would still give true if the
    // script kept a copy. The loop at the end needs the other flags to be false already when the
    // test begins.
    flag.value = false;
    EXPECT_EQ(Lua("return " + field).AsBool(), false);
    // Only this flag moved.
    for (const Flag& other : flags) EXPECT_FALSE(other.value) << other.name;
  }
  // A number in spite of its name; -1 shows that the sign survives the way from Lua to C++.
  testing_support::ScopedValue<int32_t> reconnect(DownLoadHelper::IsReconnectCoroutine, 0);
  Lua("DownLoadHelper.IsReconnectCoroutine = -1");
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, -1);
  DownLoadHelper::IsReconnectCoroutine = 2;
  EXPECT_EQ(Lua("return DownLoadHelper.IsReconnectCoroutine").AsInteger(), 2);
}

// The last part of the text follows the global, not the records: with 12000 and 11000 on disk it
// says 10000 until a load sets LOCAL_VERSION to 12000. The trailing blank belongs to the text.
TEST_F(DownLoadHelperVersions, TheVersionTextFollowsTheLocalVersionOfTheScripts) {
  WriteBuildVersion("BuildName=b\nAppVersionNum=1.0\nLocalVersionBuild=12000\n");
  WriteUpgradeVersion("LOCAL_VERSION=11000\n");
  EXPECT_EQ(orvessa::AppVersionData::GetAppVersion(), "1.0_b_10000 ");
  Lua("DownLoadHelper.LoadLocalVersion()");
  EXPECT_EQ(orvessa::AppVersionData::GetAppVersion(), "1.0_b_12000 ");
  struct Case {
    const char* set;
    const char* text;
  };
  // A string that is no number and a nil both fall back to 10000, and a changed global shows at
  // the next call.
  for (const Case& item : {Case{"LOCAL_VERSION = 12345", "1.0_b_12345 "},
                           Case{"LOCAL_VERSION = 'many'", "1.0_b_10000 "},
                           Case{"LOCAL_VERSION = nil", "1.0_b_10000 "}}) {
    SCOPED_TRACE(item.set);
    Lua(item.set);
    EXPECT_EQ(orvessa::AppVersionData::GetAppVersion(), item.text);
  }
}

}  // namespace
