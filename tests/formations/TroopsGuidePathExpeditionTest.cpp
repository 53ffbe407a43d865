// The long press on empty land and the expedition drag from the player's own city or buildings:
// the zoom level they run at, their timing, what ends them, what a release reports and the
// formation screen's line.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsGuidePathFixture.h"
#include "platform/engine/time/Time.h"
#include "world/World.h"

namespace {

using engine::Vector3;
using orvessa::EnumGameEvent;
using orvessa::TroopsGuidePathAccess;
using troops_guide_test::TroopsGuidePathFixture;
using Lines = std::vector<std::string>;

constexpr char kDragRuns[] = "EVT.CSToLua.BuildEXTroopsing true";
constexpr char kDragCleared[] = "EVT.CSToLua.BuildEXTroopsing false";
constexpr char kReport[] = "EVT.MapTroop.BuildExpedition";
constexpr char kPressStart[] = "EVT.CsToLua.WorldMap.EmptyLongPress.Start";
constexpr char kPressComplete[] = "CSToLuaEvent.EmptyLandLongPressComplete";

// The own city 40 (registered with the world) stands at (-3, 0, 3), a foreign city 41 at
// (3, 0, -3); the own building 55 at (2, 0, 2) and a building 77 at (-5, 0, -5). The cities and
// the building 77 carry pickable "Collider" boxes with their tags.
class TroopsGuidePathExpeditionTest : public TroopsGuidePathFixture {
 protected:
  static constexpr int64_t kOwnCity = 40;
  static constexpr int64_t kForeignCity = 41;
  static constexpr int64_t kOwnBuilding = 55;
  static constexpr int64_t kTargetBuilding = 77;

  TroopsGuidePathExpeditionTest() {
    orvessa::World::SetHotCityID(kOwnCity);
    Run(R"lua(
      function printd() end
      World.AddCity(40, {info = {x = -500, y = 500}}, {})
      World.AddCity(41, {info = {x = 500, y = -500}}, {})
    )lua");
    Tagged(ownCity_, orvessa::ElementTagType::City, kOwnCity);
    Tagged(foreignCity_, orvessa::ElementTagType::City, kForeignCity);
    Tagged(targetBuilding_, orvessa::ElementTagType::Building, kTargetBuilding);
  }
  void TearDown() override {
    // The cities hold their script tables until the world goes.
    orvessa::World::ResetStatics();
    TroopsGuidePathFixture::TearDown();
  }

  void SetUp() override {
    ASSERT_NE(orvessa::World::GetCityByID(kOwnCity), nullptr);
    ASSERT_EQ(orvessa::World::Coord2Pos(-500, 500, 0), ownCity_);
  }

  // One frame of `seconds` of game time.
  void Frame(float seconds) {
    engine::Time::SetFixedFrameDelta(seconds);
    Step();
    engine::Time::SetFixedFrameDelta(static_cast<float>(kFrameDelta));
  }
  // A pickable collider at the point, tagged with the kind and id.
  void Tagged(const Vector3& at, orvessa::ElementTagType kind, int64_t id) {
    auto* tag = Box("Collider", at, {2, 0.02f, 2})->AddComponent<orvessa::ElementTag>();
    tag->SetElementType(kind);
    tag->SetID(id);
  }
  // The finger held on the own city or building `id` (kind 1 or 2) at `at`, as the scripts
  // report it.
  void HoldOn(int64_t id, int kind, const Vector3& at) {
    Run("TroopsMgr.OnMapSelfBuidFingerDownFromLua(" + std::to_string(id) + ", " +
        std::to_string(kind) + ", Vector3.New(" + std::to_string(at.x) + ", 0, " +
        std::to_string(at.z) + "))");
  }
  // The events of the list whose names start with one of the prefixes.
  static Lines Only(const Lines& events, const std::vector<std::string>& prefixes) {
    Lines kept;
    for (const std::string& event : events) {
      for (const std::string& prefix : prefixes) {
        if (event.rfind(prefix, 0) == 0) {
          kept.push_back(event);
          break;
        }
      }
    }
    return kept;
  }
  void UsePhone() {
    engine::ApplicationSettings phone;
    phone.platform = engine::PlatformKind::Android;
    engine::Application::Configure(phone);
  }

  const Vector3 ownCity_{-3, 0, 3};
  const Vector3 foreignCity_{3, 0, -3};
  const Vector3 ownBuilding_{2, 0, 2};
  const Vector3 targetBuilding_{-5, 0, -5};
  const Vector3 openGround_{6, 0, 6};
};

// A finger down on empty land starts a long press only at zoom level 1; at the other levels the
// long press is ended at once and the camera released.
TEST_F(TroopsGuidePathExpeditionTest, ALongPressStartsOnlyAtLevelOne) {
  struct Case {
    int level;
    Lines atFingerDown;
    bool frozenAfter;
    bool pressEffect;  // the start event after 0.31 s
  };
  const Case cases[] = {
      {0, {"EVT.CsToLua.WorldMap.EmptyLongPress.End false"}, false, false},
      {1, {}, true, true},
      {2, {"EVT.CsToLua.WorldMap.EmptyLongPress.End false"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Control().OnLodChanged(orvessa::TroopsGuidePath::m_currLod, c.level);
    PointAt(openGround_);
    dispatcher_->SetFrezonCamera(true);
    Take("events");
    FingerDownOnGround(openGround_);
    EXPECT_EQ(Take("events"), c.atFingerDown);
    EXPECT_EQ(dispatcher_->FrezonCamera(), c.frozenAfter);
    EXPECT_EQ(TroopsGuidePathAccess::LongPressRunning(Control()), c.pressEffect);
    Frame(0.31f);
    EXPECT_EQ(Holds(Take("events"), std::string(kPressStart) + " (6.0, 6.0)"), c.pressEffect);
    FingerUp();
  }
}

// At level 1 the press effect starts at 0.3 s and the long press completes at 0.8 s with the
// pressed point and the pointer; one long frame past both sends both, the start first.
TEST_F(TroopsGuidePathExpeditionTest, ALongPressShowsItsEffectThenCompletes) {
  struct Case {
    const char* what;
    std::vector<float> frames;
    Lines events;  // the long press's events after the frames
  };
  const std::string start = std::string(kPressStart) + " (3.0, -2.0)";
  const std::string complete = std::string(kPressComplete) + " (3.0, -2.0) (200.0, 0.0) nil";
  const std::string end = "EVT.CsToLua.WorldMap.EmptyLongPress.End false";
  const Case cases[] = {
      {"just short of the effect", {0.29f}, {}},
      {"just past the effect", {0.29f, 0.02f}, {start}},
      {"just short of completion", {0.29f, 0.02f, 0.48f}, {start}},
      {"just past completion", {0.29f, 0.02f, 0.48f, 0.02f}, {start, complete, end}},
      {"0.25 s, then a frame of 0.6 s", {0.25f, 0.6f}, {start, complete, end}},
  };
  Control().OnLodChanged(0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointAtScreen({200, 150});
    FingerDownOnGround({3, 0, -2});
    Take("events");
    for (const float seconds : c.frames) Frame(seconds);
    EXPECT_EQ(Only(Take("events"),
                   {kPressStart, kPressComplete, "EVT.CsToLua.WorldMap.EmptyLongPress.End"}),
              c.events);
    FingerUp();
  }
}

// What ends a running long press, and whether it reports the camera as moved.
TEST_F(TroopsGuidePathExpeditionTest, WhatEndsALongPress) {
  struct Case {
    const char* what;
    void (*end)(orvessa::TroopsGuidePath&);
    bool cameraMoved;
  };
  const Case cases[] = {
      {"a pinch", [](orvessa::TroopsGuidePath&) { Raise(EnumGameEvent::MapCameraOnPinch); }, false},
      {"a map drag", [](orvessa::TroopsGuidePath&) { Raise(EnumGameEvent::MapCameraStartDrag); },
       true},
      {"a zoom change", [](orvessa::TroopsGuidePath& control) { control.OnLodChanged(1, 2); },
       true},
      {"the finger up", [](orvessa::TroopsGuidePath&) { FingerUp(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control().OnLodChanged(orvessa::TroopsGuidePath::m_currLod, 1);
    PointAt(openGround_);
    FingerDownOnGround(openGround_);
    Frame(0.1f);
    Take("events");
    c.end(Control());
    const Lines ends = Only(Take("events"), {"EVT.CsToLua.WorldMap.EmptyLongPress.End"});
    EXPECT_EQ(ends, Lines{std::string("EVT.CsToLua.WorldMap.EmptyLongPress.End ") +
                          (c.cameraMoved ? "true" : "false")});
    EXPECT_FALSE(TroopsGuidePathAccess::LongPressRunning(Control()));
    Frame(0.3f);
    EXPECT_FALSE(Holds(Take("events"), std::string(kPressStart) + " (6.0, 6.0)"));
    FingerUp();
  }
}

// Held 1 s on an own building or the own city, the finger pulls the expedition line; the
// release reports the start, the target under the finger and the end point, except over the own
// city the drag started from, which cancels it.
TEST_F(TroopsGuidePathExpeditionTest, AHoldStartsTheExpeditionAndTheReleaseReportsIt) {
  struct Case {
    const char* what;
    int64_t startID;
    int kind;
    Vector3 from;
    std::string pressEffect;  // where the press effect shows
    Vector3 releaseAt;
    Lines released;  // the report or the close events
  };
  const Case cases[] = {
      {"a building to a building",
       kOwnBuilding,
       2,
       ownBuilding_,
       "(2.0, 2.0)",
       targetBuilding_,
       {"EVT.MapTroop.BuildExpedition 55 2 77 3 (-5.0, -5.0)"}},
      {"a building to open ground",
       kOwnBuilding,
       2,
       ownBuilding_,
       "(2.0, 2.0)",
       openGround_,
       {"EVT.MapTroop.BuildExpedition 55 2 0 -1 (6.0, 6.0)"}},
      {"a building to the own city",
       kOwnBuilding,
       2,
       ownBuilding_,
       "(2.0, 2.0)",
       ownCity_,
       {"EVT.MapTroop.BuildExpedition 55 2 40 1 (-3.0, 3.0)"}},
      {"the own city to a building",
       kOwnCity,
       1,
       ownCity_,
       "(-3.5, 3.5)",
       targetBuilding_,
       {"EVT.MapTroop.BuildExpedition -1 1 77 3 (-5.0, -5.0)"}},
      {"the own city back to itself",
       kOwnCity,
       1,
       ownCity_,
       "(-3.5, 3.5)",
       ownCity_,
       {"EUI.EmptyLandPopInfo.Close true", "EUI.MapEmptyLandPopInfo.Close nil"}},
  };
  Control().OnLodChanged(0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointAt(c.from);
    Take("events");
    HoldOn(c.startID, c.kind, c.from);
    EXPECT_TRUE(TroopsGuidePathAccess::Holding(Control()));
    Frame(0.98f);
    EXPECT_FALSE(TroopsGuidePathAccess::ExpeditionRunning(Control()));
    Frame(0.04f);
    const Lines held = Take("events");
    EXPECT_TRUE(Holds(held, std::string(kPressStart) + " " + c.pressEffect))
        << testing::PrintToString(held);
    EXPECT_EQ(Only(held, {"EVT.CSToLua.BuildEXTroopsing", "EVT.CsToLua.DragScrollScreen"}),
              (Lines{kDragRuns, "EVT.CsToLua.DragScrollScreen true"}));
    EXPECT_TRUE(line_->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(dispatcher_->FrezonCamera());

    // The map drag the moving finger makes leaves the expedition running; the line follows.
    Raise(EnumGameEvent::MapCameraStartDrag);
    PointAt(c.releaseAt);
    ASSERT_TRUE(TroopsGuidePathAccess::ExpeditionRunning(Control()));
    ASSERT_EQ(line_->GetPositionCount(), 2);
    EXPECT_EQ(line_->GetPosition(0), c.from);
    EXPECT_NEAR(line_->GetPosition(1).x, c.releaseAt.x, 0.05f);
    EXPECT_NEAR(line_->GetPosition(1).z, c.releaseAt.z, 0.05f);
    Take("events");
    FingerUp();
    Raise(EnumGameEvent::MapCameraEndDrag);
    const Lines released = Take("events");
    EXPECT_EQ(Only(released, {kReport, "EUI."}), c.released);
    EXPECT_TRUE(Holds(released, kDragCleared));
    EXPECT_FALSE(TroopsGuidePathAccess::ExpeditionRunning(Control()));
    EXPECT_FALSE(line_->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(dispatcher_->FrezonCamera());
  }
}

// A hold on a city that is not the player's, or that the world does not know, starts nothing.
TEST_F(TroopsGuidePathExpeditionTest, AHoldOnAnotherCityClearsTheExpedition) {
  struct Case {
    const char* what;
    int64_t city;
  };
  const Case cases[] = {{"a foreign city", kForeignCity}, {"an unknown city", 42}};
  Control().OnLodChanged(0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointAt(foreignCity_);
    Take("events");
    HoldOn(c.city, 1, foreignCity_);
    EXPECT_EQ(Take("events"), Lines{kDragCleared});
    EXPECT_FALSE(TroopsGuidePathAccess::Holding(Control()));
    Frame(1.1f);
    EXPECT_FALSE(Holds(Take("events"), kDragRuns));
    EXPECT_FALSE(TroopsGuidePathAccess::ExpeditionRunning(Control()));
    FingerUp();
    EXPECT_TRUE(Only(Take("events"), {kReport, "EUI."}).empty());
  }
}

// On a phone, a second finger during a hold drops the expedition, before its drag begins or
// while it runs.
TEST_F(TroopsGuidePathExpeditionTest, ASecondFingerDuringAHoldClearsTheExpedition) {
  struct Case {
    const char* what;
    float secondFingerAt;  // seconds into the hold
    bool holdAgain;        // the second finger lands on the building too
    bool mapDrag;          // the two fingers drag the map
  };
  const Case cases[] = {
      {"the second finger on the building", 0.5f, true, false},
      {"two fingers dragging the map while the drag runs", 1.1f, false, true},
      {"two fingers down when the hold time ends", 0.5f, false, false},
  };
  UsePhone();
  Control().OnLodChanged(0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player().Inputs().TouchBegan(0, {100, 100});
    Step();
    HoldOn(kOwnBuilding, 2, ownBuilding_);
    ASSERT_TRUE(TroopsGuidePathAccess::Holding(Control()));
    Frame(c.secondFingerAt);
    Player().Inputs().TouchBegan(1, {140, 100});
    Step();
    Take("events");
    if (c.holdAgain) HoldOn(kOwnBuilding, 2, ownBuilding_);
    if (c.mapDrag) Raise(EnumGameEvent::MapCameraStartDrag);
    // A second finger that reports itself ends the hold at once; a silent one when it is up.
    EXPECT_EQ(TroopsGuidePathAccess::Holding(Control()), !c.holdAgain && !c.mapDrag);
    Frame(0.6f);
    const Lines events = Take("events");
    EXPECT_TRUE(Holds(events, kDragCleared));
    EXPECT_FALSE(Holds(events, kDragRuns));
    EXPECT_FALSE(TroopsGuidePathAccess::Holding(Control()));
    EXPECT_FALSE(TroopsGuidePathAccess::ExpeditionRunning(Control()));
    Player().Inputs().TouchEnded(0, {});
    Player().Inputs().TouchEnded(1, {});
    Step();
    FingerUp();
    EXPECT_TRUE(Only(Take("events"), {kReport}).empty());
  }
}

// A zoom change drops an expedition begun by a hold, while holding or dragging, and nothing is
// reported at the release.
TEST_F(TroopsGuidePathExpeditionTest, AZoomChangeEndsAHoldDragWithoutReport) {
  struct Case {
    const char* what;
    float heldFor;
  };
  const Case cases[] = {{"while holding", 0.5f}, {"while dragging", 1.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control().OnLodChanged(orvessa::TroopsGuidePath::m_currLod, 1);
    PointAt(ownBuilding_);
    HoldOn(kOwnBuilding, 2, ownBuilding_);
    Frame(c.heldFor);
    PointAt(targetBuilding_);
    Take("events");
    Control().OnLodChanged(1, 2);
    EXPECT_TRUE(Holds(Take("events"), kDragCleared));
    EXPECT_FALSE(TroopsGuidePathAccess::Holding(Control()));
    EXPECT_FALSE(TroopsGuidePathAccess::ExpeditionRunning(Control()));
    Frame(1.0f);
    FingerUp();
    const Lines released = Take("events");
    EXPECT_FALSE(Holds(released, kDragRuns));
    EXPECT_TRUE(Only(released, {kReport}).empty()) << testing::PrintToString(released);
  }
}

// The formation screen's line starts at its point without any event; from zoom level 1 on it
// follows the finger, it is kept through zoom changes (no hold began it) and it is reported at
// the release without a start.
TEST_F(TroopsGuidePathExpeditionTest, TheFormationScreensLineFollowsTheFinger) {
  PointAt(openGround_);
  line_->GetSceneObject()->SetActive(false);
  Take("events");
  Run("TroopsMgr.CreateForMainUIFormatin(Vector3.New(1, 0, 1))");
  EXPECT_EQ(Take("events"), Lines{});
  EXPECT_TRUE(line_->GetSceneObject()->ActiveSelf());
  ASSERT_EQ(line_->GetPositionCount(), 2);
  EXPECT_EQ(line_->GetPosition(0), Vector3(1, 0, 1));
  EXPECT_EQ(line_->GetPosition(1), Vector3(1, 0, 1));
  EXPECT_TRUE(dispatcher_->FrezonCamera());
  EXPECT_FALSE(TroopsGuidePathAccess::Holding(Control()));
  Step();
  EXPECT_EQ(line_->GetPosition(1), Vector3(1, 0, 1)) << "level 0: the line stays";

  Control().OnLodChanged(0, 1);
  Step();
  EXPECT_EQ(line_->GetPosition(0), Vector3(1, 0, 1));
  EXPECT_NEAR(line_->GetPosition(1).x, 6.0f, 0.05f);
  EXPECT_NEAR(line_->GetPosition(1).z, 6.0f, 0.05f);

  Control().OnLodChanged(1, 2);
  EXPECT_TRUE(TroopsGuidePathAccess::ExpeditionRunning(Control()));
  PointAt(targetBuilding_);
  Take("events");
  FingerUp();
  EXPECT_EQ(Only(Take("events"), {kReport}),
            Lines{"EVT.MapTroop.BuildExpedition -1 -1 77 3 (-5.0, -5.0)"});
  EXPECT_FALSE(line_->GetSceneObject()->ActiveSelf());
}

}  // namespace
