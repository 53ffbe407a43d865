#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraMoveXY.h"
#include "camera/DispatcherScene.h"
#include "camera/FingerDownOnUIDetector.h"
#include "camera/SceneManager.h"
#include "camera/TouchInputSupport.h"
#include "camera/TouchPassThrough.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using orvessa::FingerDownOnUIDetector;
using orvessa::TouchInputSupport;

// The dispatcher's world scene on a 1280 x 720 touch screen, an overlay canvas "UIRoot" with
// the scene's event system, and TouchInputSupport on its own object.
class TouchOverInterface : public dispatcher_test::DispatcherFixture {
 protected:
  TouchOverInterface() {
    engine::Screen::Configure({});
    uiRoot_ = SceneObject::Create("UIRoot");
    uiRoot_->AddComponent<engine::ui::Canvas>()->UpdateLayout();
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }
  ~TouchOverInterface() override { engine::Screen::Reset(); }

  void Make() {
    MakeScene();
    mover_ = host_->GetTransform()
                 ->Find("Main")
                 ->GetSceneObject()
                 ->GetComponent<orvessa::CameraMoveXY>();
    support_ = SceneObject::Create("TouchSupport")->AddComponent<TouchInputSupport>();
    Step();
  }

  // An interface element with an image whose lower-left corner is at `corner` on the screen.
  SceneObject* Window(const std::string& name, Vector2 corner, Vector2 size) {
    SceneObject* window = SceneObject::Create(name);
    window->GetTransform()->SetParent(uiRoot_->GetTransform(), false);
    auto* rect = window->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({corner.x + size.x / 2 - 640.0F, corner.y + size.y / 2 - 360.0F});
    window->AddComponent<engine::ui::Image>();
    return window;
  }

  static std::string Pixel(Vector2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

  // A finger from `from` to `to` in four moves, lifted unless asked not to. It stays down
  // for a second, too long for a swipe, so the camera does not slide on afterwards.
  void Stroke(Vector2 from, Vector2 to, bool lift = true) {
    std::vector<std::pair<int, std::string>> lines = {{0, "touch-began 0 " + Pixel(from)}};
    for (int i = 1; i <= 4; ++i) {
      const float t = static_cast<float>(i) / 4.0F;
      lines.emplace_back(i, "touch-moved 0 " + Pixel(from + (to - from) * t));
    }
    if (lift) lines.emplace_back(50, "touch-ended 0 " + Pixel(to));
    Play(lines);
  }
  void Lift(Vector2 at) { Play({{0, "touch-ended 0 " + Pixel(at)}}); }

  // Whether a stroke over the map starting at `from` moved the camera.
  bool StrokeMovesCamera(Vector2 from) {
    const Vector3 before = mover_->IdealPos();
    Stroke(from, from + Vector2(200.0F, 0.0F));
    return !(mover_->IdealPos() == before);
  }

  bool SceneInputOn() const { return drag_->IsEnabled() && tap_->IsEnabled(); }

  SceneObject* uiRoot_ = nullptr;
  orvessa::CameraMoveXY* mover_ = nullptr;
  TouchInputSupport* support_ = nullptr;
};

// A finger that begins on a window with freezing on holds scene input off while it slides onto
// the map, and the camera stays put; lifting it brings input back, and the next stroke on the
// map drags the camera again.
TEST_F(TouchOverInterface, AFingerFromAWindowOntoTheMapNeverDragsTheCamera) {
  Make();
  Window("Popup", {0, 0}, {200, 200});
  Lua("TouchInputSupport.SetDragOutUIFrezonCamera(true)");
  const Vector3 before = mover_->IdealPos();

  Stroke({100, 100}, {700, 400}, /*lift=*/false);
  EXPECT_FALSE(SceneInputOn());
  EXPECT_EQ(mover_->IdealPos(), before);

  Lift({700, 400});
  EXPECT_TRUE(SceneInputOn());
  EXPECT_EQ(mover_->IdealPos(), before);
  EXPECT_TRUE(StrokeMovesCamera({600, 400}));
}

// The global filter: a touch that begins over an element never reaches the recognizers, unless
// the element is the pass-through object; a pass-through touch does not freeze scene input.
TEST_F(TouchOverInterface, OnlyThePassThroughObjectLetsATouchReachTheMap) {
  struct Case {
    const char* name;
    bool passThrough;
    bool freezing;
    bool freezes;
    bool movesCamera;
  };
  const Case cases[] = {
      {"ElementWithoutFreezing", false, false, false, false},
      {"ElementWithFreezing", false, true, true, false},
      {"PassThroughElement", true, true, false, true},
  };
  Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* window = Window(c.name, {400, 200}, {480, 320});
    if (c.passThrough) window->AddComponent<orvessa::TouchPassThrough>();
    TouchInputSupport::SetDragOutUIFrezonCamera(c.freezing);

    Stroke({500, 300}, {700, 300}, /*lift=*/false);
    EXPECT_EQ(SceneInputOn(), !c.freezes);
    Lift({700, 300});
    EXPECT_TRUE(SceneInputOn());
    EXPECT_EQ(StrokeMovesCamera({500, 300}), c.movesCamera);
    engine::DestroyImmediate(window);
    TouchInputSupport::SetDragOutUIFrezonCamera(false);
  }
}

// Scripts name the pass-through object by assigning the write-only property: a touch on that
// element then reaches the map, and nil takes it back. The C++ writer is no second way in.
TEST_F(TouchOverInterface, ScriptsAssignThePassThroughObject) {
  Make();
  Window("Through", {400, 200}, {480, 320});
  EXPECT_FALSE(StrokeMovesCamera({500, 300}));
  Lua(R"(
    READ = { TouchInputSupport.Instance.SetThroughUIObj }
    TouchInputSupport.Instance.ThroughUIObj = SceneObject.Find('Through')
    READ[2] = TouchInputSupport.Instance.ThroughUIObj
  )");
  EXPECT_TRUE(Lua("return READ[1] == nil and READ[2] == nil").AsBool());
  EXPECT_TRUE(StrokeMovesCamera({500, 300}));
  Lua("TouchInputSupport.Instance.ThroughUIObj = nil");
  EXPECT_FALSE(StrokeMovesCamera({500, 300}));
}

// A pop-up's callback runs once per touch that begins outside the interface, at touch down,
// and not for a touch that begins on the pop-up.
TEST_F(TouchOverInterface, ThePopUpCallbackRunsOnceAtATouchOutsideTheInterface) {
  Make();
  Window("Popup", {0, 0}, {200, 200});
  Lua(R"(
    OUTSIDE = 0
    TouchInputSupport.SetDragStartOutUIAction(function() OUTSIDE = OUTSIDE + 1 end)
  )");
  Stroke({600, 400}, {800, 400}, /*lift=*/false);
  EXPECT_EQ(Lua("return OUTSIDE").AsInteger(), 1);
  Lift({800, 400});
  Stroke({100, 100}, {700, 400});
  EXPECT_EQ(Lua("return OUTSIDE").AsInteger(), 1);

  Lua("TouchInputSupport.SetDragStartOutUIAction(nil)");
  Stroke({600, 400}, {800, 400});
  EXPECT_EQ(Lua("return OUTSIDE").AsInteger(), 1);
}

// Disabling either of two pass-through objects empties the slot, even when the other one set
// it last: touches on the remaining one are interface touches again.
TEST_F(TouchOverInterface, DisablingEitherOfTwoPassThroughObjectsClearsTheSlot) {
  Make();
  SceneObject* first = Window("First", {0, 0}, {1280, 720});
  first->AddComponent<orvessa::TouchPassThrough>();
  SceneObject* second = Window("Second", {0, 0}, {1280, 720});
  auto* secondPass = second->AddComponent<orvessa::TouchPassThrough>();
  EXPECT_TRUE(StrokeMovesCamera({500, 300}));

  first->GetComponent<orvessa::TouchPassThrough>()->SetEnabled(false);
  EXPECT_FALSE(StrokeMovesCamera({500, 300}));

  secondPass->SetEnabled(false);
  secondPass->SetEnabled(true);
  EXPECT_TRUE(StrokeMovesCamera({500, 300}));
}

// Before the first tick there is no detector: the static switches change nothing, and the
// filter is not installed yet.
TEST_F(TouchOverInterface, TheFilterAndTheDetectorComeWithTheFirstTick) {
  MakeScene();
  EXPECT_FALSE(engine::gestures::GestureLibrary::HasGlobalTouchFilter());
  auto* support = SceneObject::Create("TouchSupport")->AddComponent<TouchInputSupport>();
  TouchInputSupport::SetDragOutUIFrezonCamera(true);
  Step();
  EXPECT_TRUE(engine::gestures::GestureLibrary::HasGlobalTouchFilter());
  Window("Popup", {0, 0}, {200, 200});
  Stroke({100, 100}, {700, 400}, /*lift=*/false);
  EXPECT_TRUE(SceneInputOn()) << "freezing was switched on before the detector existed";
  Lift({700, 400});

  engine::DestroyImmediate(support->GetSceneObject());
  EXPECT_FALSE(engine::gestures::GestureLibrary::HasGlobalTouchFilter());
}

// Destroying the support while a frozen touch is down brings scene input back; a second
// support stays idle and does not take the filter away when it goes.
TEST_F(TouchOverInterface, DestroyingTheSupportMidTouchReleasesSceneInput) {
  Make();
  auto* second = SceneObject::Create("Second")->AddComponent<TouchInputSupport>();
  EXPECT_EQ(TouchInputSupport::Instance(), support_);
  engine::DestroyImmediate(second->GetSceneObject());
  EXPECT_TRUE(engine::gestures::GestureLibrary::HasGlobalTouchFilter());

  Window("Popup", {0, 0}, {200, 200});
  TouchInputSupport::SetDragOutUIFrezonCamera(true);
  Stroke({100, 100}, {700, 400}, /*lift=*/false);
  ASSERT_FALSE(SceneInputOn());
  engine::DestroyImmediate(support_->GetSceneObject());
  EXPECT_TRUE(SceneInputOn());
  Lift({700, 400});
}

// The detector on its own, stepped frame by frame against scripted touches.
class FingerDownOnUIDetectorTest : public TouchOverInterface {
 protected:
  // Plays the lines, calling the detector once after every frame.
  void Follow(const std::vector<std::pair<int, std::string>>& lines) {
    const int last = LoadInput(lines);
    for (int i = 0; i <= last + 1; ++i) {
      Step();
      detector_.UpdateTouchDetect();
    }
  }

  FingerDownOnUIDetector detector_;
};

// The 10-pixel start rule: a jitter within 10 pixels on both axes does not start the move; a
// move beyond it does, and from then on every changed pixel is recorded.
TEST_F(FingerDownOnUIDetectorTest, TheMoveStartsBeyondTenPixels) {
  struct Case {
    const char* name;
    std::vector<Vector2> moves;
    bool moving;
    int lastX;
    int lastY;
  };
  const Case cases[] = {
      {"NinePixelJitter", {{109, 209}, {91, 191}, {100.7F, 200.2F}}, false, 100, 200},
      {"ElevenPixelsRight", {{111, 200}}, true, 111, 200},
      {"ElevenPixelsDown", {{100, 189}}, true, 100, 189},
      {"EveryPixelAfterTheStart", {{111, 200}, {112, 200}, {112, 201}}, true, 112, 201},
      {"OffTheScreenIsIgnored", {{111, 200}, {111, -5}}, true, 111, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, std::string>> lines = {{0, "touch-began 0 100.6 200.9"}};
    int frame = 0;
    for (const Vector2& move : c.moves) lines.emplace_back(++frame, "touch-moved 0 " + Pixel(move));
    Follow(lines);
    EXPECT_TRUE(detector_.isTouching());
    EXPECT_EQ(detector_.isMoving(), c.moving);
    EXPECT_EQ(detector_.lastTouchX(), c.lastX);
    EXPECT_EQ(detector_.lastTouchY(), c.lastY);
    Follow({{0, "touch-ended 0 0 0"}});
    EXPECT_FALSE(detector_.isTouching());
    EXPECT_FALSE(detector_.isMoving());
  }
}

// A touch down off the screen is ignored; the screen is 1280 wide and 720 tall, so a y above
// 720 is off it even though it is below the width. Both edges belong to the screen.
TEST_F(FingerDownOnUIDetectorTest, ATouchDownOffTheScreenIsIgnored) {
  struct Case {
    Vector2 at;
    bool followed;
  };
  const Case cases[] = {
      {{100, 721}, false}, {{100, 1000}, false}, {{1281, 100}, false},
      {{-1, 100}, false},  {{1280, 720}, true},  {{0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Pixel(c.at));
    Follow({{0, "touch-began 0 " + Pixel(c.at)}, {1, "touch-moved 0 640 360"}});
    EXPECT_EQ(detector_.isTouching(), c.followed);
    EXPECT_EQ(detector_.isMoving(), c.followed);
    Follow({{0, "touch-ended 0 500 500"}});
    EXPECT_FALSE(detector_.isTouching());
  }
}

// Whether the pointer counts as over the interface.
TEST_F(FingerDownOnUIDetectorTest, WhatCountsAsATouchOnTheInterface) {
  SceneObject* popup = Window("Popup", {0, 0}, {200, 200});
  SceneObject* plain = SceneObject::Create("Plain");
  struct Case {
    const char* name;
    Vector2 at;
    SceneObject* selected;
    bool ignorePopup;
    bool overUI;
  };
  const Case cases[] = {
      {"OnTheElement", {100, 100}, nullptr, false, true},
      {"BesideIt", {600, 400}, nullptr, false, false},
      {"ASelectedControlMakesEveryTouchCount", {600, 400}, popup, false, true},
      {"ASelectedObjectOutsideTheCanvasDoesNot", {600, 400}, plain, false, false},
      {"TheIgnoredTopmostElement", {100, 100}, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ui::EventSystem::Current()->SetSelectedGameObject(c.selected);
    detector_.SetIgnoreTouchOnUIChek(
        c.ignorePopup ? FingerDownOnUIDetector::IgnoreTouchOnUIChek(
                            [popup](SceneObject* object) { return object == popup; })
                      : nullptr);
    Follow({{0, "touch-began 0 " + Pixel(c.at)}});
    EXPECT_EQ(detector_.IsTouchedUI(), c.overUI);
    EXPECT_EQ(detector_.isTouchDownOverUI, c.overUI);
    Follow({{0, "touch-ended 0 " + Pixel(c.at)}});
  }
  engine::ui::EventSystem::Current()->SetSelectedGameObject(nullptr);
  engine::DestroyImmediate(engine::ui::EventSystem::Current()->GetSceneObject());
  Follow({{0, "touch-began 0 100 100"}});
  EXPECT_FALSE(detector_.IsTouchedUI()) << "without an event system nothing is interface";
  Follow({{0, "touch-ended 0 100 100"}});
}

// Without a dispatcher a frozen touch still sets and clears the detector's own flag; the Lua
// form of the detector follows the mouse's left button the same way.
TEST_F(FingerDownOnUIDetectorTest, WithoutADispatcherFreezingOnlyFlipsTheFlag) {
  Window("Popup", {0, 0}, {200, 200});
  detector_.SetEnableFrezonCamera(true);
  Follow({{0, "touch-began 0 100 100"}});
  EXPECT_TRUE(detector_.frezonCamera());
  Follow({{0, "touch-ended 0 100 100"}});
  EXPECT_FALSE(detector_.frezonCamera());

  Lua(R"(
    D = FingerDownOnUIDetector.New()
    D.EnableFrezonCamera = true
    D:SetIgnoreTouchOnUIChek(function(obj) return obj.Name == "Popup" end)
  )");
  Player().Inputs().SetTouchSupported(false);
  Play({{0, "mouse-move 100 100"}, {1, "mouse-down 0"}});
  EXPECT_TRUE(Lua("return FingerDownOnUIDetector.GetTouching()").AsBool());
  EXPECT_FALSE(Lua("return FingerDownOnUIDetector.GetTouchDown()").AsBool());
  EXPECT_FALSE(Lua("return D:IsTouchedUI()").AsBool()) << "the predicate ignores the pop-up";
  Lua("D:SetIgnoreTouchOnUIChek(nil)");
  EXPECT_TRUE(Lua("return D:IsTouchedUI()").AsBool());
  Play({{0, "mouse-up 0"}});
}

}  // namespace
