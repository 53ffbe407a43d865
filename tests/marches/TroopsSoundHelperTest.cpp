#include "marches/TroopsSoundHelper.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace {

using orvessa::MapArmyStatus;
using orvessa::TroopsSoundHelper;

// A march object with the sound helper, driven from the scripts as the game drives it; every
// script event goes to the list `emitted` as "<name>=<id>".
class TroopsSoundHelperTest : public orvessa_testing::ScriptFixture {
 protected:
  TroopsSoundHelperTest() {
    Run(R"(
      emitted = {}
      Events = {Emit = function(self, name, value)
        emitted[#emitted + 1] = name:gsub('CS.EVI.TroopsSound.', '') .. '=' .. tostring(value)
      end}
      march = SceneObject.New('March')
      sound = TroopsSoundHelper.New(march)
    )");
    helper_ = Run("return sound")[0].AsObject().As<TroopsSoundHelper>().Get();
  }

  // The events sent since the last take, as "Play=5003,Stop=5003".
  std::string TakeEmitted() {
    return Run("local text = table.concat(emitted, ',') emitted = {} return text")[0].AsString();
  }

  TroopsSoundHelper* helper_ = nullptr;
};

TEST_F(TroopsSoundHelperTest, EachStatusHasTheMarchSoundTheBattleSoundOrNone) {
  struct Case {
    MapArmyStatus status;
    int sound;  // 0: none
  } const cases[] = {
      {MapArmyStatus::ARMY_MOVE, 5003},
      {MapArmyStatus::ARMY_DEAD, 5003},
      {MapArmyStatus::ARMY_MOVE_RALLY_GO, 5003},
      {MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK, 5003},
      {MapArmyStatus::ARMY_STAY_BATTLE, 5004},
      {MapArmyStatus::ARMY_MOVE_BATTLE, 5004},
      {MapArmyStatus::ARMY_REINFORCE_BATTLE, 5004},
      {MapArmyStatus::ARMY_COLLECT_BATTLE, 5004},
      {MapArmyStatus::ARMY_MOVE_RALLY_BATTLE, 5004},
      {MapArmyStatus::ARMY_REINFORCE_BUILDING_BATTLE, 5004},
      {MapArmyStatus::ARMY_STAY, 0},
      {MapArmyStatus::ARMY_COLLECT, 0},
      {MapArmyStatus::ARMY_BACK, 0},
      {MapArmyStatus::None, 0},
  };
  for (const Case& c : cases) {
    const auto number = std::to_string(static_cast<int>(c.status));
    // Shown with the status, then hidden: its sound plays and stops.
    Run("sound:SetActive(true, " + number + ") sound:SetActive(false, " + number + ")");
    const std::string sound = std::to_string(c.sound);
    EXPECT_EQ(TakeEmitted(), c.sound ? "Play=" + sound + ",Stop=" + sound : "") << number;
  }
}

TEST_F(TroopsSoundHelperTest, AStatusChangeStopsTheOldSoundAndPlaysTheNewOne) {
  Run("sound:OnStatusChanged(4)");
  EXPECT_EQ(TakeEmitted(), "Play=5003");
  Run("sound:OnStatusChanged(4)");
  EXPECT_EQ(TakeEmitted(), "") << "the same status again changes nothing";
  Run("sound:OnStatusChanged(1028)");
  EXPECT_EQ(TakeEmitted(), "Stop=5003,Play=5004");
  EXPECT_FALSE(helper_->MoveFlag);
  EXPECT_TRUE(helper_->BattleFlag);
  EXPECT_EQ(helper_->status, MapArmyStatus::ARMY_MOVE_BATTLE);
  EXPECT_EQ(Run("return sound.status")[0].AsInteger(), 1028);
}

TEST_F(TroopsSoundHelperTest, APlayingSoundIsOnlyCountedAndPlaysAgainAfterItsStop) {
  Run("sound:Play(5004) sound:Play(5004)");
  EXPECT_EQ(TakeEmitted(), "Play=5004");
  EXPECT_EQ(helper_->BattleSoundTimer, 2);
  EXPECT_EQ(helper_->MoveSoundTimer, 0);
  Run("sound:Stop(5004) sound:Stop(5004)");
  EXPECT_EQ(TakeEmitted(), "Stop=5004") << "a stopped sound is not stopped again";
  Run("sound:Play(5004)");
  EXPECT_EQ(TakeEmitted(), "Play=5004");
  EXPECT_EQ(Run("return sound.BattleSoundTimer")[0].AsInteger(), 3);
  // Another sound id is the scripts' own: passed on every time, with no flag.
  Run("sound:Play(7) sound:Play(7) sound:Stop(7)");
  EXPECT_EQ(TakeEmitted(), "Play=7,Play=7,Stop=7");

  // Each call writes its error line, with the flags as they were before it.
  log_.Clear();
  Run("sound:Play(5003)");
  EXPECT_EQ(log_.Errors(), (std::vector<std::string>{"~~~ Play:5003 - MoveFlag:False - "
                                                     "BattleFlag:True"}));
  log_.Clear();
  Run("sound:Stop(5003)");
  EXPECT_EQ(log_.Errors(), (std::vector<std::string>{"~~~ Stop:5003"}));
}

TEST_F(TroopsSoundHelperTest, ShowingPlaysTheNewStatusAndHidingStopsTheCurrentOne) {
  Run("sound:SetActive(true, 16388)");
  EXPECT_EQ(TakeEmitted(), "Play=5003");
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{"~~~ SetActive:True - newStatus:ARMY_MOVE_RALLY_GO",
                                      "~~~ Play:5003 - MoveFlag:False - BattleFlag:False"}));
  // Hidden: the sound stops and the status stays, whatever status comes with the call.
  log_.Clear();
  Run("sound:SetActive(false, 1025)");
  EXPECT_EQ(TakeEmitted(), "Stop=5003");
  EXPECT_EQ(helper_->status, MapArmyStatus::ARMY_MOVE_RALLY_GO);
  EXPECT_EQ(log_.Errors().front(), "~~~ SetActive:False - newStatus:ARMY_STAY_BATTLE");
  // A value several names share reads as the first; one without a name as its number.
  struct Case {
    const char* status;
    const char* name;
  } const names[] = {{"4", "ARMY_MOVE"}, {"2", "TRUCK_IN_HOME_BUILD"}, {"3", "3"}};
  for (const Case& c : names) {
    log_.Clear();
    Run(std::string("sound:SetActive(false, ") + c.status + ")");
    EXPECT_EQ(log_.Errors().front(), std::string("~~~ SetActive:False - newStatus:") + c.name);
  }
}

TEST_F(TroopsSoundHelperTest, DestroyStopsTheSoundAndForgetsTheStatus) {
  Run("sound:OnStatusChanged(3074) sound:Destroy()");
  EXPECT_EQ(TakeEmitted(), "Play=5004,Stop=5004");
  EXPECT_EQ(helper_->status, MapArmyStatus::None);
  // The next status starts from none: nothing to stop.
  Run("sound:OnStatusChanged(8)");
  EXPECT_EQ(TakeEmitted(), "Play=5003");
}

}  // namespace
