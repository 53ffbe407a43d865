#include "overlays/MinMapTriggerListener.h"

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "world/World.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using orvessa::MinMapTriggerListener;
using orvessa::World;
using testing::ElementsAre;

// The default map: 40 x 40 tiles of 180 world units, 1,200,000 coordinates along each edge.
constexpr float kMapEdge = 7200.0f;
constexpr int32_t kLastCoord = 1'199'999;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A 1280 x 720 screen with an overlay canvas and its event system, a camera rig whose minimap
// camera looks down at the map tilted 60 degrees (orthographic, so a ground point's depth grows
// with its screen height), and a minimap rectangle of 420 x 420 whose marker child starts hidden.
// The scripts' "CS.MiniMap.Dragging" events are kept in `dragged`.
class MinMapTest : public orvessa_testing::ScriptFixture {
 protected:
  MinMapTest() {
    World::ResetStatics();
    engine::Screen::Configure({});
    camera_test::MakeSightRig();
    camera_ = Make("MiniMapCamera")->AddComponent<engine::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(4000.0f);
    camera_->SetTargetTexture(engine::RenderTexture::Create(512, 512, 0));
    camera_->GetTransform()->SetRotation(engine::Quaternion::Euler({60.0f, 0.0f, 0.0f}));
    // Back from the map's centre along the view, so the whole map lies in front.
    camera_->GetTransform()->SetPosition(Vector3(kMapEdge / 2, 0.0f, kMapEdge / 2) -
                                         camera_->GetTransform()->Forward() * 5000.0f);
    orvessa::CameraManager::Instance()->SetMiniMapCamera(camera_);

    engine::SceneObject* root = Make("UIRoot");
    canvas_ = root->AddComponent<engine::ui::Canvas>();
    engine::SceneObject* holder = Make("EventSystem");
    holder->AddComponent<engine::ui::EventSystem>();
    holder->AddComponent<engine::ui::PointerInputModule>();

    map_ = Make("MiniMap", root);
    map_->SetActive(false);
    rect_ = map_->AddComponent<engine::ui::RectTransform>();
    rect_->SetSizeDelta({420.0f, 420.0f});
    rect_->SetAnchoredPosition({300.0f, 50.0f});
    map_->AddComponent<engine::ui::Image>();
    marker_ = Make("Marker", map_);
    marker_->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({8.0f, 8.0f});
    marker_->SetActive(false);
    listener_ = map_->AddComponent<MinMapTriggerListener>();
    map_->SetActive(true);
    canvas_->UpdateLayout();

    Run(R"(
      dragged = {}
      Events = {}
      function Events:Emit(name, x, y, ...)
        dragged[#dragged + 1] = {name = name, x = x, y = y, count = select('#', ...) + 2}
      end
    )");
  }
  ~MinMapTest() override {
    World::ResetStatics();
    engine::Screen::Reset();
  }

  // The rectangle's centre on the screen: the screen's centre moved by its anchored position.
  static constexpr Vector2 kMapCentre{640.0f + 300.0f, 360.0f + 50.0f};

  void Swipe(Vector2 from, Vector2 to) {
    Player().Inputs().TouchBegan(0, from);
    Step();
    for (int i = 1; i <= 4; ++i) {
      const float t = static_cast<float>(i) / 4.0f;
      Player().Inputs().TouchMoved(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Step();
    }
    Player().Inputs().TouchEnded(0, to);
    Step();
  }

  struct Dragged {
    int64_t x;
    int64_t y;
  };
  // The coordinates of every event, after checking that each is the minimap's with its third
  // argument nil.
  std::vector<Dragged> DraggedEvents() {
    std::vector<Dragged> events;
    const auto count = Run("return #dragged")[0].AsInteger();
    for (int64_t i = 1; i <= count; ++i) {
      const std::string entry = "dragged[" + std::to_string(i) + "]";
      EXPECT_EQ(Run("return " + entry + ".name")[0].AsString(), "CS.MiniMap.Dragging");
      EXPECT_EQ(Run("return " + entry + ".count")[0].AsInteger(), 3);
      events.push_back({Run("return " + entry + ".x")[0].AsInteger(),
                        Run("return " + entry + ".y")[0].AsInteger()});
    }
    return events;
  }

  engine::Camera* camera_ = nullptr;
  engine::ui::Canvas* canvas_ = nullptr;
  engine::SceneObject* map_ = nullptr;
  engine::SceneObject* marker_ = nullptr;
  engine::ui::RectTransform* rect_ = nullptr;
  MinMapTriggerListener* listener_ = nullptr;
};

// The set-up fits the map's picture into the rectangle less 10 units on each side, each axis on
// its own, centred on the rectangle; on a canvas scaled 2 that is 800 world units across, while
// the placement without the canvas scale stays in the rectangle's own 400 units.
TEST_F(MinMapTest, TheMapFillsTheRectangleLessItsMargins) {
  canvas_->SetScaleFactor(2.0f);
  canvas_->UpdateLayout();
  const Vector3 centre = map_->GetTransform()->Position();

  const Vector3 far = listener_->World2UIPos(Vector3(kMapEdge, 0.0f, kMapEdge), true);
  ASSERT_TRUE(listener_->cameraInited);
  ExpectNear(far, centre + Vector3(400.0f, 400.0f, 0.0f), 1e-2f, "far corner");
  ExpectNear(listener_->box[0], centre + Vector3(-400.0f, -400.0f, 0.0f), 1e-2f, "box[0]");
  ExpectNear(listener_->box[1], centre + Vector3(400.0f, -400.0f, 0.0f), 1e-2f, "box[1]");
  ExpectNear(listener_->box[3], centre + Vector3(-400.0f, 400.0f, 0.0f), 1e-2f, "box[3]");
  ExpectNear(listener_->World2UIPos(Vector3(kMapEdge, 0.0f, kMapEdge), false),
             centre + Vector3(200.0f, 200.0f, 0.0f), 1e-2f, "without the canvas scale");
  EXPECT_TRUE(log_.Contains("-- canvas:2\n"));
  EXPECT_TRUE(log_.Contains(" center:"));

  // Set up once: moving the rectangle changes nothing until the projection is reset.
  rect_->SetAnchoredPosition({0.0f, 0.0f});
  ExpectNear(listener_->World2UIPos(Vector3(kMapEdge, 0.0f, kMapEdge), true), far, 1e-3f,
             "before the reset");
  listener_->ResetCameraProp();
  ExpectNear(listener_->World2UIPos(Vector3(kMapEdge, 0.0f, kMapEdge), true),
             map_->GetTransform()->Position() + Vector3(400.0f, 400.0f, 0.0f), 1e-2f,
             "after the reset");
}

// A ground point goes to the minimap and back to itself, the depth for its screen height
// coming from the map picture's near and far edges (so beyond those edges the depth is held);
// a point left of the map stays there.
TEST_F(MinMapTest, AGroundPointComesBackFromTheMinimap) {
  for (const Vector3 point :
       {Vector3(0.0f, 0.0f, 0.0f), Vector3(1800.0f, 0.0f, 5400.0f), Vector3(7000.0f, 0.0f, 100.0f),
        Vector3(3600.0f, 0.0f, 7200.0f), Vector3(-500.0f, 0.0f, 3000.0f)}) {
    const Vector3 onMap = listener_->World2UIPos(point, true);
    ExpectNear(listener_->MinMapToWorldPos(onMap), point, 0.05f, point.ToString());
  }
  const engine::Bounds& picture = listener_->fullBounds;
  EXPECT_GT(picture.Max().z - picture.Min().z, 1000.0f) << "the tilted view sees depths";
  EXPECT_FLOAT_EQ(listener_->CalcauteZ(picture.Min().y - 50.0f), picture.Min().z);
  EXPECT_FLOAT_EQ(listener_->CalcauteZ(picture.Max().y + 50.0f), picture.Max().z);
}

// The drag report is the map coordinate under the finger, held to the home block: a tap on the
// centre reports the map's centre (set up at the tap: no marker was placed before), dragging past
// the far edges the last coordinate (never 0, the opposite edge), past the near edges 0. Every step
// of a drag reports, and the marker is shown.
TEST_F(MinMapTest, DraggingPastTheMapReportsTheClampedEdge) {
  struct Case {
    const char* what;
    Vector2 to;
    int64_t x;
    int64_t y;
  };
  for (const Case& c : {
           Case{"a tap on the centre", kMapCentre, 600'000, 600'000},
           Case{"past the far corner",
                {kMapCentre.x + 300.0f, kMapCentre.y + 300.0f},
                kLastCoord,
                kLastCoord},
           Case{"past the near corner", {kMapCentre.x - 300.0f, kMapCentre.y - 300.0f}, 0, 0},
           Case{"past the right edge", {kMapCentre.x + 205.0f, kMapCentre.y}, kLastCoord, 600'000},
       }) {
    Run("dragged = {}");
    Swipe(kMapCentre, c.to);
    const std::vector<Dragged> events = DraggedEvents();
    ASSERT_GE(events.size(), c.to == kMapCentre ? 1u : 3u) << c.what << ": a click, or steps";
    EXPECT_NEAR(events.back().x, c.x, 2) << c.what;
    EXPECT_NEAR(events.back().y, c.y, 2) << c.what;
    for (const Dragged& e : events) {
      EXPECT_TRUE(e.x >= 0 && e.x <= kLastCoord && e.y >= 0 && e.y <= kLastCoord) << c.what;
    }
  }
  EXPECT_TRUE(marker_->ActiveInHierarchy());
}

// A map picture without area (a camera that sees the ground edge-on) or a rectangle no bigger
// than its margins leaves the projection at its defaults with a warning; the conversions and a
// tap still give finite answers inside the map.
TEST_F(MinMapTest, ADegenerateSetUpKeepsTheDefaults) {
  struct Case {
    const char* what;
    bool edgeOn;
    Vector2 rectSize;
  };
  for (const Case& c : {Case{"rectangle of its margins", false, {20.0f, 20.0f}},
                        Case{"edge-on camera", true, {420.0f, 420.0f}}}) {
    log_.Clear();
    if (c.edgeOn) {
      camera_->GetTransform()->SetRotation(engine::Quaternion::Identity());
      camera_->GetTransform()->SetPosition({kMapEdge / 2, 0.0f, -5000.0f});
    }
    rect_->SetSizeDelta(c.rectSize);
    listener_->ResetCameraProp();
    EXPECT_EQ(log_.CountContaining("does not fit the minimap"), 1) << c.what;
    EXPECT_EQ(listener_->fullScale, Vector2(1.0f, 1.0f)) << c.what;
    EXPECT_EQ(listener_->fullScaleNoCanvas, Vector3(1.0f, 1.0f, 1.0f)) << c.what;
    EXPECT_EQ(listener_->fullCenter, Vector3::Zero()) << c.what;
    EXPECT_EQ(listener_->fullOffset, Vector3::Zero()) << c.what;
    const Vector3 onMap = listener_->World2UIPos(Vector3(100.0f, 0.0f, 200.0f), true);
    EXPECT_TRUE(IsFinite(onMap)) << c.what;
    EXPECT_TRUE(IsFinite(listener_->MinMapToWorldPos(onMap))) << c.what;
    EXPECT_TRUE(std::isfinite(listener_->CalcauteZ(123.0f))) << c.what;

    Run("dragged = {}");
    Swipe(kMapCentre, kMapCentre);
    for (const Dragged& e : DraggedEvents()) {
      EXPECT_TRUE(e.x >= 0 && e.x <= kLastCoord && e.y >= 0 && e.y <= kLastCoord) << c.what;
    }
  }
}

// The scripts fold points into the home block: with two blocks per edge a point past both comes
// back by one block's extent, a point inside them to its place in the first, a negative one
// stays; the projection's members are reached on the object.
TEST_F(MinMapTest, ScriptsFoldPointsIntoTheHomeBlock) {
  World::SetServerCount(2);
  const std::vector<lua::Value> folded = Run(R"(
    local p = MinMapTriggerListener.WorldPos2MapPos({x = 16000, y = 3, z = 9000})
    return p.x, p.y, p.z, MinMapTriggerListener.Dock2MapValue(-5, 7200, 14400),
           MinMapTriggerListener.Dock2MapValue(14400, 7200, 14400)
  )");
  EXPECT_THAT(folded, ElementsAre(lua::Value(8800.0), lua::Value(3.0), lua::Value(1800.0),
                                  lua::Value(-5.0), lua::Value(7200.0)));
  state_.SetGlobal("listener", lua::Value(listener_));
  const std::vector<lua::Value> read = Run(R"(
    local ui = listener:World2UIPos({x = 3600, y = 0, z = 3600}, true)
    return listener.cameraInited, listener.space.x, #listener.box, listener:CalcauteZ(0) ~= nil
  )");
  EXPECT_THAT(read, ElementsAre(lua::Value(true), lua::Value(10.0), lua::Value(int64_t{4}),
                                lua::Value(true)));
}

}  // namespace
