// The touch control of marches answering the march manager's bus events: what a release commits,
// what the pick reports, double taps, a second finger, the finger-up close of the expedition
// interface, removals and a march that changes hands during a drag.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsGuidePathFixture.h"

namespace {

using engine::Vector3;
using orvessa::EnumGameEvent;
using orvessa::TroopsGuidePathAccess;
using troops_guide_test::TroopsGuidePathFixture;
using Lines = std::vector<std::string>;

class TroopsGuidePathTest : public TroopsGuidePathFixture {
 protected:
  // A script-started drag of the march from its position with a receiver noting its arguments
  // in `received`.
  void ScriptDrag(int64_t id, const Vector3& from) {
    orvessa::TroopsOPEventArgs args;
    args.troopsID = id;
    args.sp = from;
    args.ep = from;
    args.endCallback = [this](const Vector3& end, int64_t march, int64_t target, int type) {
      received_.push_back(std::to_string(march) + " " + std::to_string(target) + " " +
                          std::to_string(type) + " (" + std::to_string(std::lround(end.x)) + ", " +
                          std::to_string(std::lround(end.z)) + ")");
    };
    orvessa::GameEventMgr::Call(EnumGameEvent::MapTroopsStartDrag, args);
  }
  // A city tagged 40 whose "Collider" stands at the point.
  void AddCity(const Vector3& at) {
    engine::SceneObject* city = Make("City40");
    city->GetTransform()->SetPosition(at);
    engine::SceneObject* collider = Box("Collider", at, {2, 0.02f, 2}, city);
    auto* tag = collider->AddComponent<orvessa::ElementTag>();
    tag->SetElementType(orvessa::ElementTagType::City);
    tag->SetID(40);
  }

  Lines received_;
};

// What the release of a drag commits: a script drag told to a receiver only when it is long
// enough and ends on a target; otherwise the march itself is sent (Move) or aimed (SelectTarget).
TEST_F(TroopsGuidePathTest, AReleaseCommitsToTheReceiverOrTheMarch) {
  struct Case {
    const char* what;
    bool scripted;   // a script-started drag with a receiver, else a drag from a press
    Vector3 to;      // where the finger is let go
    float minimum;   // TroopsMgr.MIN_MOVE_CHECK_DISTANCE
    Lines calls;     // the march's script calls at the release
    Lines received;  // the receiver's calls
  };
  const Vector3 from(2, 0, 2);
  const Case cases[] = {
      {"a script drag shorter than the minimum", true, {4, 0, 2}, 5.0f, {"Move 1 (4.0, 2.0)"}, {}},
      {"a script drag released on ground", true, {6, 0, 6}, 0.1f, {"Move 1 (6.0, 6.0)"}, {}},
      {"a script drag released on the city", true, {-5, 0, -5}, 0.1f, {}, {"1 40 1 (-5, -5)"}},
      {"a short script drag on the city",
       true,
       {-5, 0, -5},
       50.0f,
       {"SelectTarget 1 40 1 (-5.0, -5.0)"},
       {}},
      {"a press drag to the city",
       false,
       {-5, 0, -5},
       0.1f,
       {"SelectTarget 1 40 1 (-5.0, -5.0)"},
       {}},
  };
  AddMarch(1, from);
  AddCity({-5, 0, -5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    orvessa::TroopsMgr::MIN_MOVE_CHECK_DISTANCE = c.minimum;
    if (c.scripted) {
      PointAt(from);
      ScriptDrag(1, from);
      PointAt(c.to);
    } else {
      DragMarch(1, from, c.to);
    }
    Take("calls");
    FingerUp();
    EXPECT_EQ(Take("calls"), c.calls);
    EXPECT_EQ(received_, c.received);
    EXPECT_FALSE(TroopsGuidePathAccess::Dragging(Control()));
    EXPECT_FALSE(line_->GetSceneObject()->ActiveSelf());
    received_.clear();
    Raise(EnumGameEvent::MapCameraEndDrag);
  }
}

// A creature under the finger is reported with kind 4 (a march) or 5 (a monster) while the
// drag's target kind stays -1, which is what the march is aimed with.
TEST_F(TroopsGuidePathTest, ACreatureIsReportedByKindButTargetedAsMinusOne) {
  struct Case {
    const char* what;
    int64_t id;
    orvessa::UnitType type;
    std::string reported;
  };
  const Case cases[] = {
      {"a foreign march", 7, orvessa::UnitType::Troop, "EVT.CSToLua.TroopSelectTarget 7 4"},
      {"a monster", 8, orvessa::UnitType::Monster, "EVT.CSToLua.TroopSelectTarget 8 5"},
  };
  AddMarch(1, {2, 0, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddMarch(c.id, {-4, 0, 4}, "p2", c.type);
    engine::SceneObject* root = Make("troops_" + std::to_string(c.id));
    root->GetTransform()->SetPosition({-4, 0, 4});
    engine::SceneObject* body = Make("Body", root);
    body->GetTransform()->SetPosition({-4, 0, 4});
    body->AddComponent<orvessa::MapBiologyOperation>()->id = c.id;
    body->AddComponent<engine::BoxCollider>()->SetSize({2, 0.02f, 2});
    DragMarch(1, {2, 0, 2}, {-4, 0, 4});
    const Lines events = Take("events");
    EXPECT_TRUE(Holds(events, c.reported + " (-4.0, 4.0)")) << testing::PrintToString(events);
    EXPECT_EQ(TroopsGuidePathAccess::TargetID(Control()), c.id);
    EXPECT_EQ(TroopsGuidePathAccess::TargetType(Control()), -1);
    Take("calls");
    FingerUp();
    EXPECT_EQ(Take("calls"), Lines{"SelectTarget 1 " + std::to_string(c.id) + " -1 (-4.0, 4.0)"});
    Raise(EnumGameEvent::MapCameraEndDrag);
    engine::DestroyImmediate(root);
    StepFrames(1);
  }
}

// At the far zoom level 2 a symbol's kind comes from its id's top byte; nearer, nothing is
// picked from a symbol.
TEST_F(TroopsGuidePathTest, AFarZoomSymbolTakesItsKindFromTheTopByte) {
  struct Case {
    int level;
    int64_t topByte;
    int32_t kind;  // -1: nothing picked
  };
  const Case cases[] = {{2, 1, 4}, {2, 4, 3}, {0, 1, -1}};
  AddMarch(1, {2, 0, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", top byte " << c.topByte);
    ZoomTo(c.level);
    // Far out the camera's near plane lies far ahead: the camera stands high above the map.
    orvessa::CameraManager::GetMainCamera()->GetTransform()->SetLocalPosition({0, 100, 0});
    const int64_t id = (c.topByte << 56) | 9;
    engine::SceneObject* symbol = Box("Collider", {-3, 0, -3}, {2, 2, 2});
    Make("Flag", symbol)->AddComponent<orvessa::MapBiologyOperation>()->id = id;
    DragMarch(1, {2, 0, 2}, {-3, 0, -3});
    EXPECT_EQ(TroopsGuidePathAccess::TargetType(Control()), c.kind);
    EXPECT_EQ(TroopsGuidePathAccess::TargetID(Control()), c.kind == -1 ? 0 : id);
    FingerUp();
    Raise(EnumGameEvent::MapCameraEndDrag);
    engine::DestroyImmediate(symbol);
  }
}

// A second tap on the same own march within 0.3 s is a double tap; after it, a new window opens.
TEST_F(TroopsGuidePathTest, TwoTapsWithinTheWindowAreADoubleTap) {
  struct Case {
    int framesBetween;  // 0.02 s each
    bool doubleTap;
  };
  const Case cases[] = {{5, true}, {20, false}};
  AddMarch(1, {2, 0, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framesBetween);
    Tap(1, {2, 0, 2});
    StepFrames(c.framesBetween);
    Take("calls");
    Tap(1, {2, 0, 2});
    EXPECT_EQ(Holds(Take("calls"), "OnDoubleClick 1"), c.doubleTap);
    StepFrames(20);
    FingerDownOnGround({6, 0, 6});
    FingerUp();
  }
}

// On a phone a finger down while a second finger is down resets the selection instead of
// pressing the march.
TEST_F(TroopsGuidePathTest, ASecondFingerInAPressResetsTheSelection) {
  struct Case {
    int fingers;
    Lines calls;
  };
  const Case cases[] = {{1, {"OnFingerDown 1", "OnClick 1"}}, {2, {}}};
  engine::ApplicationSettings phone;
  phone.platform = engine::PlatformKind::Android;
  engine::Application::Configure(phone);
  AddMarch(1, {2, 0, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fingers);
    for (int finger = 0; finger < c.fingers; ++finger) {
      Player().Inputs().TouchBegan(finger, {100.0f + 40.0f * static_cast<float>(finger), 100});
    }
    Step();
    FingerDownOnMarch(1, {2, 0, 2});
    EXPECT_EQ(TroopsGuidePathAccess::SelectID(Control()), c.fingers == 1 ? 1 : 0);
    FingerUp();
    EXPECT_EQ(Take("calls"), c.calls);
    for (int finger = 0; finger < c.fingers; ++finger) Player().Inputs().TouchEnded(finger, {});
    StepFrames(20);
  }
}

// A finger up at most 10 pixels from its finger down closes the expedition interface.
TEST_F(TroopsGuidePathTest, AFingerUpNearItsFingerDownClosesTheExpeditionInterface) {
  struct Case {
    float moved;
    bool closes;
  };
  const Case cases[] = {{10, true}, {11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    PointAtScreen({200, 200});
    FingerDownOnGround({0, 0, 0});
    PointAtScreen({200 + c.moved, 200});
    Take("events");
    FingerUp();
    EXPECT_EQ(Holds(Take("events"), "CS.EUI.TroopsExpeditionUI.Close nil"), c.closes);
  }
}

// Removing a multi-selected march other than the dragged one drops only its line; removing the
// dragged one ends the drag and the multi-selection.
TEST_F(TroopsGuidePathTest, RemovingAMultiSelectedMarchDropsItsLine) {
  AddMarch(1, {2, 0, 2});
  AddMarch(2, {4, 0, 2});
  AddMarch(3, {6, 0, 2});
  orvessa::TroopsMSOPEventArgs multi;
  for (int64_t id : {2, 3}) {
    auto record = std::make_shared<orvessa::TroopsOPEventArgs>();
    record->troopsID = id;
    multi.msopList.push_back(record);
  }
  orvessa::GameEventMgr::Call(EnumGameEvent::SetMultiSelectTroops, multi);
  DragMarch(1, {2, 0, 2}, {-2, 0, -6});
  const auto& lines = TroopsGuidePathAccess::ExtraLines(Control());
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    EXPECT_EQ(line->GetSceneObject()->GetName(), "msLineRenderer");
    EXPECT_TRUE(line->GetSceneObject()->ActiveSelf());
  }
  EXPECT_EQ(lines[1]->GetPosition(0), Vector3(6, 0, 2));

  orvessa::GameEventMgr::Call(EnumGameEvent::MapTroopsRemove, orvessa::ObjectArray{int64_t{3}});
  EXPECT_TRUE(lines[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(lines[1]->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(TroopsGuidePathAccess::Dragging(Control()));
  EXPECT_EQ(TroopsGuidePathAccess::SelectID(Control()), 1);

  orvessa::GameEventMgr::Call(EnumGameEvent::MapTroopsRemove, orvessa::ObjectArray{int64_t{1}});
  EXPECT_FALSE(lines[0]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(TroopsGuidePathAccess::SelectID(Control()), 0);
  EXPECT_TRUE(Holds(Take("events"), "EVT.Troops.MultiSelect.Clear nil"));
}

// A dragged march that stops being the player's ends the drag without any result.
TEST_F(TroopsGuidePathTest, AMarchThatChangesHandsEndsTheDragWithoutResult) {
  const std::shared_ptr<troops_guide_test::FakeMarch> march = AddMarch(1, {2, 0, 2});
  DragMarch(1, {2, 0, 2}, {6, 0, 6});
  ASSERT_TRUE(TroopsGuidePathAccess::Dragging(Control()));
  march->troopsData()->pid = "p2";
  Step();
  EXPECT_FALSE(TroopsGuidePathAccess::Dragging(Control()));
  Take("calls");
  FingerUp();
  EXPECT_EQ(Take("calls"), Lines{});
}

}  // namespace

namespace {

// A map drag that takes no march releases the camera this control froze at a press, but not one
// another handler froze for its own drag (a building site being moved).
TEST_F(TroopsGuidePathTest, AMapDragReleasesOnlyTheControlsOwnFreeze) {
  struct Case {
    const char* what;
    bool pressForeignMarch;  // else the camera was frozen by someone else
    bool frozenAfter;
  };
  const Case cases[] = {
      {"a press on a foreign march", true, false},
      {"another handler's freeze", false, true},
  };
  AddMarch(5, {4, 0, 4}, "p2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointAt({4, 0, 4});
    if (c.pressForeignMarch) {
      FingerDownOnMarch(5, {4, 0, 4});
    } else {
      dispatcher_->SetFrezonCamera(true);
    }
    ASSERT_TRUE(dispatcher_->FrezonCamera());
    Raise(EnumGameEvent::MapCameraStartDrag);
    EXPECT_FALSE(TroopsGuidePathAccess::Dragging(Control()));
    EXPECT_EQ(dispatcher_->FrezonCamera(), c.frozenAfter);
    Raise(EnumGameEvent::MapCameraEndDrag);
    FingerUp();
  }
}

}  // namespace
