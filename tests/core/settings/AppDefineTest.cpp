/*
 * Pins down the bit-mask log switches, the file-log setting, the start values of the AppDefine
 * statics and the per-second refresh counters. These are statics shared by the whole program, so
 * the two fixtures guard them differently: AppDefineSwitches saves and restores what it touches,
 * while AppDefineProfiling zeroes the counters before a test begins. The start values are checked
 * from a copy, not from the live switches. The profiling tests drive time by hand through the
 * player fixture's clock, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/settings/AppDefine.h"
#include "support/PlayerFixture.h"

using orvessa::AppDefine;
using orvessa::AppLogMask;

namespace {

// The switches are process-wide: each test puts back what it changed.
class AppDefineSwitches : public ::testing::Test {
 protected:
  ~AppDefineSwitches() override {
    AppDefine::LogDev = logDev_;
    AppDefine::LogToFile = logToFile_;
    AppDefine::LogToFileFull = logToFileFull_;
  }

 private:
  // These initializers run while the fixture object is built, ahead of the test body, and
  // GoogleTest builds a new object per test. The destructor therefore has the values from before
  // the body ran.
  int32_t logDev_ = AppDefine::LogDev;
  bool logToFile_ = AppDefine::LogToFile;
  bool logToFileFull_ = AppDefine::LogToFileFull;
};

TEST_F(AppDefineSwitches, LogHasIsTrueWhenAnyBitOfTheMaskIsSet) {
  struct Case {
    int32_t logDev;
    int32_t mask;
    bool expected;
  };
  // One shared bit is enough: 1 against mask 9 (8 + 1) passes, while 6 (4 + 2) against 9 shares
  // none and fails. -1 has every bit set, so it matches 64, and a mask of 0 matches nothing even
  // with 127.
  for (const Case& item :
       {Case{9, 8, true}, Case{16, 8, false}, Case{0, 8, false}, Case{4, 4, true}, Case{1, 9, true},
        Case{6, 9, false}, Case{-1, 64, true}, Case{127, 0, false}}) {
    AppDefine::LogDev = item.logDev;
    EXPECT_EQ(AppDefine::LogHas(item.mask), item.expected)
        << "LogDev " << item.logDev << " mask " << item.mask;
  }
}

TEST_F(AppDefineSwitches, NamedChecksReadTheirOwnBits) {
  struct Case {
    int32_t logDev;
    bool luaImport, resLoad, launch;
  };
  // 25 is 1 + 8 + 16 and turns on the three checks together. The last case sets four other bits
  // and must leave them off.
  for (const Case& item :
       {Case{1, true, false, false}, Case{8, false, true, false}, Case{16, false, false, true},
        Case{25, true, true, true}, Case{2 | 4 | 32 | 64, false, false, false}}) {
    AppDefine::LogDev = item.logDev;
    EXPECT_EQ(AppDefine::LogHasLuaImport(), item.luaImport) << item.logDev;
    EXPECT_EQ(AppDefine::LogHasResLoad(), item.resLoad) << item.logDev;
    EXPECT_EQ(AppDefine::LogHasLaunch(), item.launch) << item.logDev;
  }
  AppDefine::LogDev = 32;
  EXPECT_TRUE(AppDefine::LogHas(AppLogMask::ProfileCheck));
  EXPECT_FALSE(AppDefine::LogHas(AppLogMask::VideoPlay));
}

TEST_F(AppDefineSwitches, LogToFileTakesABooleanOrALevel) {
  struct Case {
    bool flag;
    int32_t level;
    bool logToFile, full;
  };
  // Either argument can turn logging on, so true with level 0 logs. The full log depends on the
  // level and starts at 2: level 1 logs without it, and -1 counts as off.
  for (const Case& item :
       {Case{true, 0, true, false}, Case{false, 2, true, true}, Case{false, 1, true, false},
        Case{false, 0, false, false}, Case{true, 3, true, true}, Case{false, -1, false, false}}) {
    AppDefine::SetLogToFile(item.flag, item.level);
    EXPECT_EQ(AppDefine::LogToFile, item.logToFile) << item.flag << " " << item.level;
    EXPECT_EQ(AppDefine::LogToFileFull, item.full) << item.flag << " " << item.level;
  }
}

// The switches as the program starts, copied during static initialization: before main, so
// before any test, in whatever order the tests run, can change them. The switches themselves
// are initialized first, being defined ahead of this copy in this file.
struct StartValues {
  int32_t uiLog = AppDefine::UILog;
  int32_t errorPanel = AppDefine::ErrorPanel;
  int32_t atlasLog = AppDefine::AtlasLog;
  int32_t atlasMode = AppDefine::AtlasMode;
  bool useUIRes = AppDefine::UseUIRes;
  std::string dataSplitReturn = AppDefine::DataSplitReturn;
  std::string dataSplitVertical = AppDefine::DataSplitVertical;
};
const StartValues kStartValues;

TEST(AppDefineDefaults, HoldTheirStartValues) {
  EXPECT_EQ(kStartValues.uiLog, 1);
  EXPECT_EQ(kStartValues.errorPanel, 1);
  EXPECT_EQ(kStartValues.atlasLog, 1);
  EXPECT_EQ(kStartValues.atlasMode, 2);
  EXPECT_TRUE(kStartValues.useUIRes);
  EXPECT_EQ(kStartValues.dataSplitReturn, "\n");
  EXPECT_EQ(kStartValues.dataSplitVertical, "|");
}

class AppDefineProfiling : public testing_support::PlayerFixture {
 protected:
  AppDefineProfiling() {
    // Counts left by one test would otherwise be added to those of the next.
    for (auto& counter : AppDefine::PrefileCounters) counter = {};
    AppDefine::PrefileSecond = 0;
  }
};

TEST_F(AppDefineProfiling, CountsPerWholeSecondOfRealTime) {
  Clock().AdvanceMonotonic(0.2);
  for (int i = 0; i < 3; ++i) AppDefine::PrefileUpdateRefresh(0);
  EXPECT_EQ(AppDefine::PrefileCounters[0].current, 3);

  Clock().AdvanceMonotonic(1.0);  // 1.2 s: a new second
  // The first call in a new second moves the finished count of 3 to lastSecond, then counts
  // itself, so current is 1 and not 0.
  AppDefine::PrefileUpdateRefresh(0);
  EXPECT_EQ(AppDefine::PrefileCounters[0].lastSecond, 3);
  EXPECT_EQ(AppDefine::PrefileCounters[0].current, 1);
  EXPECT_EQ(AppDefine::PrefileSecond, 1);

  Clock().AdvanceMonotonic(0.7);  // 1.9 s: the same second
  AppDefine::PrefileUpdateRefresh(0);
  EXPECT_EQ(AppDefine::PrefileCounters[0].current, 2);
  EXPECT_EQ(AppDefine::PrefileCounters[0].lastSecond, 3);
}

TEST_F(AppDefineProfiling, IndicesOutsideTheSlotsDoNothing) {
  Clock().AdvanceMonotonic(5.0);
  // Slot 2 is accepted below and 3 is not. PrefileSecond staying 0 at 5 s shows that a refused
  // index does not even roll the second over.
  AppDefine::PrefileUpdateRefresh(-1);
  AppDefine::PrefileUpdateRefresh(3);
  EXPECT_EQ(AppDefine::PrefileSecond, 0);
  for (const auto& counter : AppDefine::PrefileCounters) EXPECT_EQ(counter.current, 0);
  AppDefine::PrefileUpdateRefresh(2);
  EXPECT_EQ(AppDefine::PrefileCounters[2].current, 1);
  EXPECT_EQ(AppDefine::PrefileUpdateGetCount(), "");
}

}  // namespace
