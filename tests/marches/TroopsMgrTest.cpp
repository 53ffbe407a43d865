#include "marches/TroopsMgr.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptFixture.h"

namespace {

using orvessa::TroopsMgr;

// The scripts' event table records every "EVI.CSTOLUA.TROOP_SOUND_SWITCH" it receives.
class TroopsMgrSoundTest : public orvessa_testing::ScriptFixture {
 protected:
  TroopsMgrSoundTest() {
    orvessa::app::RegisterSubsystems();
    TroopsMgr::ResetStatics();
    Run(R"(
      emitted = {}
      Events = {Emit = function(self, name, on) emitted[#emitted + 1] = name .. "=" .. tostring(on) end}
    )");
  }
  ~TroopsMgrSoundTest() override { TroopsMgr::ResetStatics(); }

  std::string Emitted() { return Run("return table.concat(emitted, ',')")[0].AsString(); }
};

TEST_F(TroopsMgrSoundTest, TheSwitchFollowsTheDistanceAcrossItsThresholdAndIsSentOnEachChange) {
  TroopsMgr::CONFIG_TROOP_SOUND_SWITCH = true;
  TroopsMgr::TROOP_SOUND_SWITCH_Distance = 100.0f;
  struct Step {
    float distance;
    bool on;
    bool sent;
  };
  const Step steps[] = {
      {50.0f, false, true},    // the first call sets and sends
      {60.0f, false, false},   // larger, still at or below the threshold
      {150.0f, true, true},    // larger and above: on
      {120.0f, true, false},   // smaller but above: stays on
      {100.0f, false, true},   // smaller and at the threshold: off
      {100.0f, false, false},  // unchanged
  };
  std::string expected;
  for (const Step& step : steps) {
    TroopsMgr::UpdateDistance(step.distance, 0.0f);
    EXPECT_EQ(TroopsMgr::TROOP_SOUND_SWITCH, step.on) << "distance " << step.distance;
    if (step.sent) {
      if (!expected.empty()) expected += ",";
      expected += std::string("EVI.CSTOLUA.TROOP_SOUND_SWITCH=") + (step.on ? "true" : "false");
    }
    EXPECT_EQ(Emitted(), expected) << "distance " << step.distance;
  }
}

TEST_F(TroopsMgrSoundTest, WithTheDefaultsTheSwitchTurnsAtSeventeenAndRemembersTheLastDistance) {
  // Switched on, at 17, from the start; the scripts see the same defaults.
  EXPECT_EQ(Run("return tostring(TroopsMgr.CONFIG_TROOP_SOUND_SWITCH) .. ' ' .. "
                "TroopsMgr.TROOP_SOUND_SWITCH_Distance .. ' ' .. TroopsMgr.GetCurrCarmerDist()")[0]
                .AsString(),
            "true 17.0 0.0");
  struct Step {
    float distance;
    const char* sent;  // what the scripts have heard after the step
  } const steps[] = {
      {10.0f, "EVI.CSTOLUA.TROOP_SOUND_SWITCH=false"},  // the first call always tells
      {20.0f, "EVI.CSTOLUA.TROOP_SOUND_SWITCH=false,EVI.CSTOLUA.TROOP_SOUND_SWITCH=true"},
      {15.0f,
       "EVI.CSTOLUA.TROOP_SOUND_SWITCH=false,EVI.CSTOLUA.TROOP_SOUND_SWITCH=true,"
       "EVI.CSTOLUA.TROOP_SOUND_SWITCH=false"},  // 15 <= 17
      {16.0f,
       "EVI.CSTOLUA.TROOP_SOUND_SWITCH=false,EVI.CSTOLUA.TROOP_SOUND_SWITCH=true,"
       "EVI.CSTOLUA.TROOP_SOUND_SWITCH=false"},  // larger, but not above 17
  };
  for (const Step& step : steps) {
    Run("TroopsMgr.UpdateDistance(" + std::to_string(step.distance) + ", 99)");
    EXPECT_EQ(Emitted(), step.sent) << "distance " << step.distance;
    EXPECT_EQ(TroopsMgr::GetCurrCarmerDist(), step.distance);
  }
}

TEST_F(TroopsMgrSoundTest, ADistanceThatIsNoNumberIsRefusedAndLeavesTheSwitchFollowing) {
  TroopsMgr::UpdateDistance(10.0f, 0.0f);
  TroopsMgr::UpdateDistance(std::nanf(""), 0.0f);
  EXPECT_TRUE(log_.Contains("TroopsMgr.UpdateDistance: the distance"));
  EXPECT_EQ(TroopsMgr::GetCurrCarmerDist(), 10.0f);
  // Without the guard the stored distance would stay NaN and never compare again.
  TroopsMgr::UpdateDistance(20.0f, 0.0f);
  EXPECT_TRUE(TroopsMgr::TROOP_SOUND_SWITCH);
  EXPECT_EQ(Emitted(), "EVI.CSTOLUA.TROOP_SOUND_SWITCH=false,EVI.CSTOLUA.TROOP_SOUND_SWITCH=true");
}

TEST_F(TroopsMgrSoundTest, WithoutTheConfigurationFlagNothingIsTrackedOrSent) {
  TroopsMgr::CONFIG_TROOP_SOUND_SWITCH = false;
  TroopsMgr::TROOP_SOUND_SWITCH_Distance = 100.0f;
  TroopsMgr::UpdateDistance(500.0f, 0.0f);
  EXPECT_FALSE(TroopsMgr::TROOP_SOUND_SWITCH);
  EXPECT_EQ(Emitted(), "");
  // Switched on later, the next call is the first one.
  TroopsMgr::CONFIG_TROOP_SOUND_SWITCH = true;
  TroopsMgr::UpdateDistance(500.0f, 0.0f);
  EXPECT_EQ(Emitted(), "EVI.CSTOLUA.TROOP_SOUND_SWITCH=true");
}

TEST_F(TroopsMgrSoundTest, TheManagerIsInitialisedOnceWokenAndNoneOnceDestroyed) {
  EXPECT_FALSE(TroopsMgr::IsInit());
  const auto results = Run(R"(
    local obj = SceneObject.New("Marches")
    local troops = TroopsMgr.New(obj)
    local symbols = TroopsItemLod2.New(obj)
    local init = TroopsMgr.IsInit()
    troops:OnLodChanged(1, 3)
    local level = symbols.currLod
    Object.DestroyImmediate(obj)
    return init, level, TroopsMgr.Instance == nil, TroopsMgr.IsInit()
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 3);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_FALSE(results[3].AsBool());
}

}  // namespace
