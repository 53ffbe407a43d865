#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsMgrInputFixture.h"

namespace {

using engine::Vector3;
using orvessa::ElementTagType;

class TroopsMgrInputFingerTest : public troops_input_test::TroopsMgrInputFixture {
 protected:
  // Whether the scripts heard the building manager's tap on the own city's building since the
  // last look.
  bool CityBuildingTapped() {
    return Run(R"(
      local tapped = false
      for _, line in ipairs(emitted) do
        if line == "EVT.Build.TapBuilding=3" then tapped = true end
      end
      emitted = {}
      return tapped)")[0]
        .AsBool();
  }
};

// A finger down raises the touch control's event for what lies under it; the finger up then
// raises event 3 in every case.
TEST_F(TroopsMgrInputFingerTest, AFingerDownTellsTheTouchControlWhatLiesUnderTheFinger) {
  const Vector3 spot(-5, 1, 5);
  struct Case {
    const char* name;
    std::function<void()> place;
    Vector3 where;
    const char* down;
  };
  const std::vector<Case> cases = {
      // Beyond the city's tile collider only the open map is under the finger.
      {"open map", [] {}, {9.5f, 0, 9.5f}, "0(t0 e0/0)"},
      {"an own building", [&] { TaggedCollider(spot, ElementTagType::City, 55); }, spot,
       "1(t0 e55/1)"},
      // A tagged collider of another kind is a map element: its id is not passed on.
      {"a resource", [&] { TaggedCollider(spot, ElementTagType::Element, 77); }, spot,
       "0(t0 e0/2)"},
      {"the city's tile collider", [] {}, spot, "0(t0 e0/2)"},
      {"troops_abc",
       [&] {
         Box("troops_abc", spot, {2, 1, 2});
       },
       spot, ""},
      {"a far-zoom symbol",
       [&] {
         Box("troops_sym_5", spot, {2, 1, 2});
       },
       spot, ""},
      {"a march root without its march",
       [&] {
         Box("troops_42", spot, {2, 1, 2});
       },
       spot, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.place();
    Press(c.where);
    EXPECT_EQ(Heard(), c.down);
    Release();
    EXPECT_EQ(Heard(), "3");
    ClearProbes();
  }
}

// A foreign march standing on the own city, seen from nearest, passes the tap on to the city's
// building under it; anywhere else, from farther out, or the own march, it is selected.
TEST_F(TroopsMgrInputFingerTest, AForeignMarchOnTheOwnCityHandsTheTapToTheCity) {
  struct Case {
    const char* name;
    int64_t id;
    const char* changes;
    int level;
    int cityCoordX;
    const char* heard;
    bool cityTapped;
  };
  const Case cases[] = {
      {"foreign, 4.998 units, level 0", 9, "{}", 0, 833, "3", true},
      {"foreign, 4.998 units, level 1", 10, "{}", 1, 833, "0(t10 e0/0) 3", false},
      {"foreign, 7.002 units, level 0", 11, "{}", 0, 1167, "0(t11 e0/0) 3", false},
      {"own, 4.998 units, level 0", 12, "{info = {id = 12, status = 4, pid = 'p1', x = 0, y = 0}}",
       0, 833, "0(t12 e0/0) 3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(CreateReady(c.id, c.changes), nullptr);
    Run("TroopsMgr.SetCityCoord({CityCoordX = " + std::to_string(c.cityCoordX) +
        ", CityCoordY = 0, CityID = 7})");
    ZoomTo(c.level);
    Heard();
    Run("emitted = {}");
    Click(Vector3());
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(CityBuildingTapped(), c.cityTapped);
    EXPECT_FALSE(orvessa::TroopsMgrInputAccess::TapPending(*manager_)) << "the tap was used";
    Run("TroopsMgr.Instance:RemoveTroops(" + std::to_string(c.id) + ")");
    StepFrames(3);
  }
}

// A camera drag between the finger down on the march and the tap drops the tap for the city.
TEST_F(TroopsMgrInputFingerTest, ACameraDragDropsTheTapForTheCity) {
  ASSERT_NE(CreateReady(9), nullptr);
  Press(Vector3());
  EXPECT_TRUE(orvessa::TroopsMgrInputAccess::TapPending(*manager_));
  PlayInput({{0, "mouse-move " + At({3, 0, 0})},
             {1, "mouse-move " + At({6, 0, 0})},
             {2, "mouse-move " + At({9, 0, 0})}});
  EXPECT_FALSE(orvessa::TroopsMgrInputAccess::TapPending(*manager_));
  Release();
  EXPECT_FALSE(CityBuildingTapped());
  EXPECT_EQ(Heard(), "16 17 3");
}

// Camera drags and pinches reach the touch control; the scripts' camera freeze holds back the
// drag start only. A finger up unfreezes the dispatcher's camera but keeps the scripts' flag.
TEST_F(TroopsMgrInputFingerTest, CameraGesturesAreForwardedAndTheScriptsFreezeHoldsTheDragStart) {
  const auto drag = [&] {
    PlayInput({{0, "mouse-move " + At({9, 0, 9})},
               {0, "mouse-down left"},
               {1, "mouse-move " + At({6, 0, 9})},
               {2, "mouse-move " + At({3, 0, 9})},
               {3, "mouse-up left"}});
  };
  drag();
  EXPECT_EQ(Heard(), "0(t0 e0/0) 16 17 3");
  manager_->OnPinch(1.0f, Vector3(), 2);
  EXPECT_EQ(Heard(), "18");

  Run("TroopsMgr.SetFrezonCamera(true)");
  EXPECT_TRUE(dispatcher_->FrezonCamera());
  drag();
  EXPECT_EQ(Heard(), "0(t0 e0/0) 17 3");
  EXPECT_FALSE(dispatcher_->FrezonCamera());
  EXPECT_TRUE(Run("return TroopsMgr.B_MTS_SR_FC")[0].AsBool());
}

// While the arena, a dungeon or the guide is shown, no gesture or finger event is forwarded and
// taps do not reach the city.
TEST_F(TroopsMgrInputFingerTest, NothingIsForwardedWhileTheArenaADungeonOrTheGuideIsShown) {
  ASSERT_NE(CreateReady(9), nullptr);
  for (bool* shown : {&orvessa::ArenaMgr::B_INARENA, &orvessa::DungeonMgr::B_INDUNGEON,
                      &orvessa::DungeonMgr::B_INGUIDE}) {
    *shown = true;
    Click(Vector3());
    Click({9, 0, 9});
    PlayInput({{0, "mouse-down left"},
               {1, "mouse-move " + At({3, 0, 9})},
               {2, "mouse-move " + At({-3, 0, 9})},
               {3, "mouse-up left"}});
    manager_->OnPinch(1.0f, Vector3(), 2);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(orvessa::TroopsMgrInputAccess::TapPending(*manager_));
    *shown = false;
  }
  EXPECT_FALSE(CityBuildingTapped());
}

}  // namespace
