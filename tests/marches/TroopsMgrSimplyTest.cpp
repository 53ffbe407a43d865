// Simply mode: the automatic start once a run when the march count reaches its threshold, and
// the scripts' switch.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrFixture.h"

namespace {

using orvessa::TroopsMgr;
using orvessa::TroopsMgrSettingsAccess;

class TroopsMgrSimplyTest : public troops_mgr_test::TroopsMgrFixture {
 protected:
  // Registers marches first to last and applies a creation's simply-mode step to each.
  void Create(int64_t first, int64_t last) {
    for (int64_t id = first; id <= last; ++id) {
      TroopsMgrSettingsAccess::Register(*manager_, id, std::make_shared<orvessa::TroopsItem>());
      TroopsMgrSettingsAccess::UpdateTroopItemSimplyMode(*manager_, id, true);
    }
  }
  bool SimplyMode() { return Run("return TroopsMgr.GetSimplyMode()")[0].AsBool(); }

  static constexpr const char* kStarted = "EVT.Troops.SimplyMode.Changed=true";
};

TEST_F(TroopsMgrSimplyTest, TheTwentiethMarchStartsSimplyModeOnceARun) {
  Create(1, 19);
  EXPECT_FALSE(SimplyMode());
  EXPECT_EQ(TakeEmitted(), "");
  EXPECT_TRUE(TroopsMgrSettingsAccess::RefreshSimply(*manager_).empty());

  Create(20, 20);
  EXPECT_TRUE(SimplyMode());
  EXPECT_EQ(TakeEmitted(), kStarted);
  // Every registered march was refreshed, the new one included.
  const std::set<int64_t>& refreshed = TroopsMgrSettingsAccess::RefreshSimply(*manager_);
  EXPECT_EQ(refreshed.size(), 20u);
  EXPECT_EQ(*refreshed.rbegin(), 20);

  // Switched off by the scripts, it does not start by itself again.
  Run("TroopsMgr.SetSimplyMode(false, false)");
  EXPECT_FALSE(SimplyMode());
  Create(21, 22);
  EXPECT_FALSE(SimplyMode());
  EXPECT_EQ(TakeEmitted(), "");
}

TEST_F(TroopsMgrSimplyTest, TheThresholdIsTheUserSettingAndARemovalChangesNothing) {
  TroopsMgr::SimplyTroopsNum = 3;
  Create(1, 2);
  // A march leaving (isAdd false) never starts the mode, whatever the count.
  TroopsMgrSettingsAccess::Register(*manager_, 3, std::make_shared<orvessa::TroopsItem>());
  TroopsMgrSettingsAccess::UpdateTroopItemSimplyMode(*manager_, 3, false);
  EXPECT_FALSE(SimplyMode());
  TroopsMgrSettingsAccess::UpdateTroopItemSimplyMode(*manager_, 3, true);
  EXPECT_TRUE(SimplyMode());
  EXPECT_TRUE(TroopsMgrSettingsAccess::SimplyAllow());
  EXPECT_EQ(TakeEmitted(), kStarted);
}

TEST_F(TroopsMgrSimplyTest, AnInitialSwitchOffLeavesASwitchedOnModeAlone) {
  struct Case {
    bool onBefore;
    bool isActive;
    bool isInit;
    bool onAfter;
  } const cases[] = {
      {true, false, true, true},    // the scripts' initial switch-off keeps an automatic start
      {true, false, false, false},  // a later switch-off takes it
      {false, true, true, true},    // an initial switch-on is applied
      {false, false, true, false}, {true, true, false, true},
  };
  for (const Case& c : cases) {
    Run(std::string("TroopsMgr.SetSimplyMode(") + (c.onBefore ? "true" : "false") + ", false)");
    Run(std::string("TroopsMgr.SetSimplyMode(") + (c.isActive ? "true" : "false") + ", " +
        (c.isInit ? "true" : "false") + ")");
    EXPECT_EQ(SimplyMode(), c.onAfter) << c.onBefore << " " << c.isActive << " " << c.isInit;
  }
  // The switch is the scripts' own: it sends no event.
  EXPECT_EQ(TakeEmitted(), "");
}

TEST_F(TroopsMgrSimplyTest, TheDumpCountsTheRegisteredMarchesAndTheRefreshedOnes) {
  TroopsMgr::SimplyTroopsNum = 2;
  Create(1, 3);
  manager_->PrintSimplyInfo();
  EXPECT_TRUE(log_.Contains("SimplyInfo: troops:3 can/simplied 0/0 refreshQ:2\n"));
  // The dump has no script form.
  EXPECT_TRUE(Run("return TroopsMgr.Instance.PrintSimplyInfo == nil")[0].AsBool());
}

}  // namespace
