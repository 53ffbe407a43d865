#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/helper/Md5Hex.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ToolkitSettings.h"
#include "core/settings/SeedRandom.h"
#include "platform/engine/app/StoredPreferences.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/Time.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using Tools = orvessa::KEGUITools;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

constexpr int64_t kDay = 86'400'000;
// 2020-01-01 00:00:00 UTC, where the fixture's clock starts.
constexpr int64_t kStartMilliseconds = 1'577'836'800'000;

class KEGUITools : public ScriptFixture {
 protected:
  KEGUITools() {
    // The scripts' log functions write each call as "<arguments joined by |>#<count>".
    Run(R"(
      printed = {}
      local function record(...)
        printed[#printed + 1] = table.concat({...}, '|') .. '#' .. select('#', ...)
      end
      printd = record
      warning = record
    )");
  }

  std::vector<std::string> Printed() {
    std::vector<std::string> lines;
    const lua::LuaTable table = Global("printed").AsTable();
    for (int64_t i = 1; i <= table.Length(); ++i) lines.push_back(table.Get(i).AsString());
    return lines;
  }

  // Moves both clocks (UTC follows monotonic time).
  void Advance(double seconds) { Clock().AdvanceMonotonic(seconds); }
};

TEST_F(KEGUITools, LuaLogHandsTheMessageOverAsTextWhateverItHolds) {
  struct Case {
    const char* message;
    const char* printed;
  };
  const std::vector<Case> cases = {
      {"plain", "plain#1"},
      {"]] error(\"escaped\") --[[", "]] error(\"escaped\") --[[#1"},
      {"say \"hi\"); os.exit(", "say \"hi\"); os.exit(#1"},
      {"it's", "it s#1"},
      {"c:\\dir\\file", "c:_dir_file#1"},
      {"100%d",
       "100\xEF\xBC\x85"
       "d#1"},
      {"two\nlines", "two\nlines#1"},
  };
  for (const Case& c : cases) Tools::LuaLog(c.message);
  std::vector<std::string> expected;
  expected.reserve(std::size(cases));
  for (const Case& c : cases) expected.push_back(c.printed);
  EXPECT_EQ(Printed(), expected);
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(KEGUITools, LuaWarningPassesTheMessageUnchanged) {
  Tools::LuaWarning("it's 100% ]] \\");
  EXPECT_THAT(Printed(), ElementsAre("it's 100% ]] \\#1"));
}

TEST_F(KEGUITools, PrintingWithoutTheScriptFunctionRaisesToTheCaller) {
  Run("printd = nil warning = 5");
  try {
    Tools::LuaLog("x");
    ADD_FAILURE() << "no error";
  } catch (const lua::LuaException& error) {
    EXPECT_STREQ(error.what(), "attempt to call a nil value (global 'printd')");
  }
  EXPECT_THROW(Tools::LuaWarning("x"), lua::LuaException);
  EXPECT_THAT(ErrorOf("KEGUITools.LuaWarning('x')"),
              HasSubstr("attempt to call a number value (global 'warning')"));
  Run("function printd() error('print broke') end");
  EXPECT_THAT(ErrorOf("KEGUITools.LuaLog('x')"), HasSubstr("print broke"));
  orvessa::SetToolkitLuaState(nullptr);
  EXPECT_THROW(Tools::LuaLog("x"), lua::LuaException);
}

TEST_F(KEGUITools, LuaLogErrorCallsErrordOnlyWhenItIsAFunction) {
  Tools::LuaLogError("nobody listens");
  Run("errord = 'text'");
  Tools::LuaLogError("still nobody");
  Run("function errord(message, extra) got = message; extraArg = extra end");
  Tools::LuaLogError("bad thing");
  EXPECT_EQ(Global("got").AsString(), "bad thing");
  EXPECT_TRUE(Global("extraArg").IsNil());
  Run("function errord() error('errord broke') end");
  Tools::LuaLogError("again");
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0].message, HasSubstr("errord broke"));
}

TEST_F(KEGUITools, HierarchyIsTheNamesFromTheRootJoinedByBackslashes) {
  engine::SceneObject* a = engine::SceneObject::Create("A");
  engine::SceneObject* b = engine::SceneObject::Create("B");
  engine::SceneObject* c = engine::SceneObject::Create("C");
  b->GetTransform()->SetParent(a->GetTransform());
  c->GetTransform()->SetParent(b->GetTransform());
  EXPECT_EQ(Tools::GetHierarchy(c), "A\\B\\C ");
  EXPECT_EQ(Tools::GetHierarchy(a), "A ");
  EXPECT_EQ(Tools::GetHierarchy(nullptr), "");
  state_.SetGlobal("c", lua::Value(c));
  EXPECT_EQ(Run("return KEGUITools.GetHierarchy(c), KEGUITools.GetHierarchy(nil)")[0].AsString(),
            "A\\B\\C ");
}

TEST_F(KEGUITools, AProfilerSlotCollectsItsStepsUntilItEnds) {
  StepFrames(3);
  const std::string frame = std::to_string(engine::Time::FrameCount());
  Tools::StartProfiler(2, "load {0}");
  Advance(0.25);
  Tools::UpdateProfiler(2, "atlas");
  Advance(1234.5);
  Tools::EndProfiler(2, "done");
  const std::string expected = "== Profiler tick:" + frame + " cost:0.000s Start load {0}\n" +
                               "== Profiler tick:" + frame + " cost:0.250s Pluse atlas \n" +
                               "== Profiler tick:" + frame + " cost:1,234.750s End done\n";
  EXPECT_EQ(log_.CountContaining(expected), 1);

  // Ended: the next round starts from zero with an empty text.
  log_.Clear();
  Tools::StartProfiler(2, "again");
  Tools::EndProfiler(2, "");
  EXPECT_EQ(log_.CountContaining("cost:0.000s Start again\n== Profiler tick:" + frame +
                                 " cost:0.000s End \n"),
            1);
}

TEST_F(KEGUITools, ProfilerCallsOutsideTheSlotsOrOnUnstartedSlotsDoNothing) {
  Tools::StartProfiler(5, "x");
  Tools::StartProfiler(-1, "x");
  Tools::UpdateProfiler(3, "x");
  Tools::EndProfiler(3, "x");
  Tools::EndProfiler(5, "x");
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(KEGUITools, TheProfilerFilterHoldsTheNamesGiven) {
  Tools::AddProfilerUIFilter({"LoginUI"});
  Run("KEGUITools.AddProfilerUIFilter({'MainUI', 'BagUI'}) KEGUITools.AddProfilerUIFilter(nil)");
  EXPECT_TRUE(Tools::CheckProfilerUI("LoginUI"));
  EXPECT_TRUE(Run("return KEGUITools.CheckProfilerUI('BagUI')")[0].AsBool());
  EXPECT_FALSE(Tools::CheckProfilerUI("ShopUI"));
}

TEST_F(KEGUITools, ServerTimeRunsOnTheLocalClockFromItsLastSetting) {
  Clock().SetFixedOffset(8 * engine::Clock::TicksPerHour);
  EXPECT_EQ(Tools::NowTime(), kStartMilliseconds);  // the local epoch cancels the offset
  EXPECT_EQ(Tools::GetServerTime(), Tools::NowTime());
  Tools::SetServerTime(kStartMilliseconds + 5000);
  EXPECT_EQ(Tools::GetServerTime(), kStartMilliseconds + 5000);
  Advance(1.5);
  EXPECT_EQ(Tools::GetServerTime(), kStartMilliseconds + 6500);
  EXPECT_EQ(Tools::GetNativeTimeMillisecond(), kStartMilliseconds + 1500);
}

TEST_F(KEGUITools, TheNextDayStartMovesOnOneDayPerCallOnceReached) {
  Tools::SetServerTime(kStartMilliseconds);
  Tools::SetServerNextDayZeroTime(kStartMilliseconds - 2 * kDay);
  EXPECT_EQ(Tools::GetServerNextDayZeroTime(), kStartMilliseconds - kDay);
  EXPECT_EQ(Tools::GetServerNextDayZeroTime(), kStartMilliseconds);
  EXPECT_EQ(Tools::GetServerNextDayZeroTime(), kStartMilliseconds + kDay);
  EXPECT_EQ(Tools::GetServerNextDayZeroTime(), kStartMilliseconds + kDay);
}

TEST_F(KEGUITools, MidnightsAreCountedInLocalAndUtcTime) {
  Advance(10 * 3600 + 0.5);  // 10:00:00.5 UTC
  Clock().SetFixedOffset(2 * engine::Clock::TicksPerHour);
  EXPECT_EQ(Tools::UntilZeroSecond(), 86'400 - 12 * 3600);
  const int64_t midnight = Tools::UntilUTCZeroTimeMillisecond();
  EXPECT_EQ(midnight, kStartMilliseconds + kDay);
  EXPECT_EQ(midnight % kDay, 0);
}

TEST_F(KEGUITools, UtcDatesAndHoursBecomeTimeStamps) {
  Advance(10 * 3600);
  EXPECT_EQ(Tools::GetUTCSharpTimeMillisecond(2020, 1, 1), kStartMilliseconds);
  EXPECT_EQ(Tools::GetUTCSharpTimeMillisecond(1970, 1, 1), 0);
  EXPECT_EQ(Tools::GetUTCSharpTimeMillisecond(5), kStartMilliseconds + int64_t{5} * 3'600'000);
  EXPECT_THROW(Tools::GetUTCSharpTimeMillisecond(2021, 2, 29), std::out_of_range);
  EXPECT_THROW(Tools::GetUTCSharpTimeMillisecond(24), std::out_of_range);
  const auto results =
      Run("return KEGUITools.GetUTCSharpTimeMillisecond(2020, 1, 2), "
          "KEGUITools.GetUTCSharpTimeMillisecond(1)");
  EXPECT_EQ(results[0].AsInteger(), kStartMilliseconds + kDay);
  EXPECT_EQ(results[1].AsInteger(), kStartMilliseconds + 3'600'000);
  EXPECT_THAT(ErrorOf("KEGUITools.GetUTCSharpTimeMillisecond(2020, 13, 1)"),
              HasSubstr("2020-13-1 is not a date"));
}

TEST_F(KEGUITools, FormatTimeReadsTheUtcFieldsWithoutZone) {
  Clock().SetFixedOffset(5 * engine::Clock::TicksPerHour);
  const int64_t stamp = kStartMilliseconds + 3'723'000;  // 01:02:03 on a Wednesday
  EXPECT_EQ(Tools::FormatTime("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2} day {6}", stamp),
            "2020-01-01 01:02:03 day 3");
  EXPECT_EQ(Tools::FormatTime("{2}/{1}", stamp), "1/1");
}

TEST_F(KEGUITools, ParesStrToDateReadsExactlyThePattern) {
  struct Case {
    const char* text;
    const char* pattern;
    int64_t milliseconds;
  };
  const std::vector<Case> cases = {
      {"2020-01-01 00:00:00", "yyyy-MM-dd HH:mm:ss", kStartMilliseconds},
      {"01/02/1970 10:30", "MM/dd/yyyy HH:mm", kDay + 37'800'000},
      {"1970-01-01T00:00:00.250", "yyyy-MM-dd'T'HH:mm:ss.fff", 250},
      {"2 Jan 1970 12:05 AM", "d MMM yyyy hh:mm tt", kDay + 300'000},
      {"1 January 1970 1:00 PM", "d MMMM yyyy h:mm tt", int64_t{13} * 3'600'000},
      {"Thursday 1970-01-01", "dddd yyyy-MM-dd", 0},
      {"20200101", "yyyyMMdd", kStartMilliseconds},
      {"69-12-31", "yy-MM-dd", -kDay},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tools::ParesStrToDate(c.text, c.pattern), c.milliseconds) << c.text;
  }
  const std::vector<std::pair<const char*, const char*>> mismatches = {
      {"2020-13-01", "yyyy-MM-dd"},
      {"2020-02-30", "yyyy-MM-dd"},
      {"2020-01-01 extra", "yyyy-MM-dd"},
      {"2020-1-01", "yyyy-MM-dd"},
      {"Monday 2020-01-01", "dddd yyyy-MM-dd"},
      {"13:00 PM", "hh:mm tt"},
  };
  for (const auto& [text, pattern] : mismatches) {
    EXPECT_THROW(Tools::ParesStrToDate(text, pattern), std::invalid_argument) << text;
  }
  EXPECT_THAT(ErrorOf("KEGUITools.ParesStrToDate('soon', 'yyyy')"),
              HasSubstr("String 'soon' was not recognized as a valid DateTime."));
}

TEST_F(KEGUITools, ParesStrToDateComplainsAboutAnEmptyArgument) {
  EXPECT_EQ(Tools::ParesStrToDate("", "yyyy"), -1);
  EXPECT_EQ(Run("return KEGUITools.ParesStrToDate('2020', nil)")[0].AsInteger(), -1);
  EXPECT_THAT(Printed(), ElementsAre("!Input param1 timeStr or formatStr is null.#1",
                                     "!Input param1 timeStr or formatStr is null.#1"));
}

TEST_F(KEGUITools, TheDeviceIdIsMadeOnceAndKeptInThePreferences) {
  engine::StoredPreferences::Reset();
  const std::string id = Tools::GetUUID();
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Tools::GetUUID(), id);
  EXPECT_EQ(engine::StoredPreferences::GetString("tolvar_device_uid"), id);

  const std::string dashed = "123e4567-e89b-12d3-a456-426614174000";
  engine::StoredPreferences::SetString(Tools::UUIDKEY, dashed);
  EXPECT_EQ(Tools::GetUUID(), dashed);
  engine::StoredPreferences::SetString(Tools::UUIDKEY, "too-short");
  const std::string replaced = Tools::GetUUID();
  EXPECT_THAT(replaced, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(engine::StoredPreferences::GetString(Tools::UUIDKEY), replaced);
  engine::StoredPreferences::Reset();
}

TEST_F(KEGUITools, NewIdsEndWithTheCheckOfTheirHeadAndTheSalt) {
  const std::string salt = "ABCDEFGHIJ0123456789";
  const testing_support::ScopedSettings<orvessa::ToolkitSettings> settings({{}, salt});
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string id = Tools::NewUUID();
    ASSERT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(id.substr(26), orvessa::Md5Hex(id.substr(0, 26) + salt).substr(0, 6));
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST_F(KEGUITools, EncodersAndDigests) {
  EXPECT_EQ(Tools::StrToBase64("h\xC3\xA9llo"), "aMOpbGxv");
  EXPECT_EQ(Tools::Base64ToStr("aMOpbGxv"), "h\xC3\xA9llo");
  EXPECT_THROW(Tools::Base64ToStr("***"), std::invalid_argument);
  EXPECT_THAT(ErrorOf("KEGUITools.Base64ToStr('a=b')"), HasSubstr("not a valid Base64"));

  EXPECT_EQ(Tools::ConvertMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Each character outside ASCII counts as one "?", whatever its length in UTF-8.
  EXPECT_EQ(Tools::ConvertMD5("a\xC3\xA9"
                              "b\xF0\x9F\x98\x80"),
            orvessa::Md5Hex("a?b?"));
}

TEST_F(KEGUITools, SeededDrawsRepeatAndStayInTheirBounds) {
  struct Case {
    int64_t seed;
    int32_t minimum;
    int32_t maximum;
  };
  const std::vector<Case> cases = {
      {7, 5, 5},
      {7, 5, 4},
      {12345, 0, 100},
      {-3, -50, 50},
      {99, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}};
  for (const Case& c : cases) {
    const int32_t drawn = Tools::GetRandomNumBySeed(c.seed, c.minimum, c.maximum);
    EXPECT_EQ(Tools::GetRandomNumBySeed(c.seed, c.minimum, c.maximum), drawn);
    if (c.maximum < c.minimum) {
      EXPECT_EQ(drawn, 0);
    } else if (c.maximum == c.minimum) {
      EXPECT_EQ(drawn, c.minimum);
    } else {
      orvessa::SeedRandom random(c.seed);
      const int64_t v = random.Value();
      EXPECT_EQ(drawn, c.minimum + ((v * (int64_t{c.maximum} - c.minimum)) >> 31)) << c.seed;
      EXPECT_GE(drawn, c.minimum);
      EXPECT_LT(drawn, c.maximum);
    }
  }
}

TEST_F(KEGUITools, ProcessQueriesAndRequests) {
  EXPECT_EQ(Tools::IsAndroid64bit(), sizeof(void*) == 8);
  EXPECT_EQ(Tools::NewLine(), "\n");
  Tools::QuitGame();
  EXPECT_TRUE(log_.Contains("==== Quit ===="));

  engine::SceneObject* window = engine::SceneObject::Create("NoticeWindow");
  Tools::DontDestroyWindow("NoticeWindow");
  EXPECT_EQ(window->GetScene().GetName(), "KeepAcrossSceneLoads");
  Tools::DontDestroyWindow("NoSuchWindow");
  EXPECT_TRUE(log_.Contains("DontDestroyWindow: no object named 'NoSuchWindow'"));
}

TEST_F(KEGUITools, ScriptsReadAndWriteTheToolkitsFields) {
  Run("KEGUITools.IntMinValue = -5 KEGUITools.EnableInternlEvent = true KEGUITools.foo1()");
  EXPECT_EQ(Tools::IntMinValue, -5);
  EXPECT_TRUE(Tools::EnableInternlEvent);
  const auto results =
      Run("return KEGUITools.IntMaxValue, KEGUITools.UUIDKEY, KEGUITools.ProfilerMax, "
          "KEGUITools.IsAndroid64bit()");
  EXPECT_EQ(results[0].AsInteger(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(results[1].AsString(), "tolvar_device_uid");
  EXPECT_EQ(results[2].AsInteger(), 5);
  EXPECT_THAT(ErrorOf("KEGUITools.UUIDKEY = 'other'"),
              HasSubstr("field 'UUIDKEY' of KEGUITools is read-only"));
}

}  // namespace
}  // namespace orvessa_testing
