#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "core/settings/QualityManager.h"
#include "device/window/SelfSafeArea.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/RectTransform.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using engine::ScreenOrientation;
using engine::Vector2;
using engine::ui::RectTransform;
using orvessa::SelfSafeArea;
using orvessa::SelfSafeAreaMgr;

// A manager and two elements that hug the screen edges: "LeftEdge" anchored at x 0 with an
// anchored x of 10, "RightEdge" anchored at x 1 on both sides with an anchored x of -20. The
// screen is recorded 1600 wide at start-up and is then 2400 x 1080.
class SelfSafeAreaTest : public ScriptFixture {
 protected:
  SelfSafeAreaTest() {
    orvessa::AppDefine::UILog = 0;
    SelfSafeAreaMgr::SafeAreaOffset = 0;
    ConfigureScreen(1600, 720, ScreenOrientation::LandscapeLeft, {});
    orvessa::QualityManager::InitScreen();
    ConfigureScreen(2400, 1080, ScreenOrientation::LandscapeLeft, {});
    manager_ = Make("SelfSafeAreaMgr")->AddComponent<SelfSafeAreaMgr>();
    left_ = MakeElement("LeftEdge", 0.0f, 0.0f, 10.0f);
    right_ = MakeElement("RightEdge", 1.0f, 1.0f, -20.0f);
  }
  ~SelfSafeAreaTest() override {
    SelfSafeAreaMgr::SafeAreaOffset = 0;
    engine::Screen::Reset();
    orvessa::QualityManager::InitScreen();
  }

  static void ConfigureScreen(int width, int height, ScreenOrientation orientation,
                              std::optional<engine::Rect> safeArea) {
    engine::ScreenSettings settings;
    settings.width = width;
    settings.height = height;
    settings.orientation = orientation;
    settings.safeArea = safeArea;
    engine::Screen::Configure(settings);
  }

  SelfSafeArea* MakeElement(const std::string& name, float anchorMinX, float anchorMaxX, float x) {
    engine::SceneObject* object = Make(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({anchorMinX, 0.5f});
    rect->SetAnchorMax({anchorMaxX, 0.5f});
    rect->SetAnchoredPosition({x, 33.0f});
    return object->AddComponent<SelfSafeArea>();
  }

  static Vector2 Position(SelfSafeArea* element) {
    return element->GetSceneObject()->GetComponent<RectTransform>()->GetAnchoredPosition();
  }

  // Manual mode: the offset and the orientation, then one frame.
  void Manual(int32_t offset, ScreenOrientation orientation) {
    SelfSafeAreaMgr::SafeAreaOffset = offset;
    engine::Screen::SetOrientation(orientation);
    Step();
  }

  testing_support::ScopedValue<int32_t> uiLog_{orvessa::AppDefine::UILog};
  SelfSafeAreaMgr* manager_ = nullptr;
  SelfSafeArea* left_ = nullptr;
  SelfSafeArea* right_ = nullptr;
};

TEST_F(SelfSafeAreaTest, AutomaticModeScalesTheSafeAreaToTheStartupWidth) {
  ConfigureScreen(2400, 1080, ScreenOrientation::LandscapeLeft,
                  engine::Rect(90.0f, 0.0f, 2220.0f, 1080.0f));
  Step();
  EXPECT_EQ(manager_->optOffset, engine::Vector2Int(60, -60));
  EXPECT_EQ(Position(left_), Vector2(70.0f, 33.0f));
  EXPECT_EQ(Position(right_), Vector2(-80.0f, 33.0f));

  // The same safe area again is no change: an element moved meanwhile stays where it is.
  right_->GetSceneObject()->GetComponent<RectTransform>()->SetAnchoredPosition({5.0f, 33.0f});
  Step();
  EXPECT_EQ(Position(right_), Vector2(5.0f, 33.0f));

  // A narrower notch: 45 screen pixels on each side are 30 at the start-up width.
  ConfigureScreen(2400, 1080, ScreenOrientation::LandscapeLeft,
                  engine::Rect(45.0f, 0.0f, 2310.0f, 1080.0f));
  Step();
  EXPECT_EQ(manager_->optOffset, engine::Vector2Int(30, -30));
  EXPECT_EQ(Position(left_), Vector2(40.0f, 33.0f));
  EXPECT_EQ(Position(right_), Vector2(-50.0f, 33.0f));
}

TEST_F(SelfSafeAreaTest, ManualOffsetsGoToTheNotchSideOfTheOrientation) {
  struct Case {
    int32_t offset;
    ScreenOrientation orientation;
    engine::Vector2Int expected;
  };
  const Case cases[] = {
      {50, ScreenOrientation::LandscapeLeft, {50, 0}},
      {50, ScreenOrientation::LandscapeRight, {0, -50}},
      {-50, ScreenOrientation::LandscapeLeft, {0, -50}},
      {-50, ScreenOrientation::LandscapeRight, {50, 0}},
      {50, ScreenOrientation::Portrait, {0, 0}},
      {-50, ScreenOrientation::PortraitUpsideDown, {0, 0}},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.offset) + " at orientation " +
                             std::to_string(static_cast<int>(c.orientation));
    // Whatever the case before it left, this one computes afresh.
    manager_->lastOriOffset = -1;
    Manual(c.offset, c.orientation);
    EXPECT_EQ(manager_->optOffset, c.expected) << what;
    EXPECT_EQ(Position(left_), Vector2(10.0f + static_cast<float>(c.expected.x), 33.0f)) << what;
    EXPECT_EQ(Position(right_), Vector2(-20.0f + static_cast<float>(c.expected.y), 33.0f)) << what;
    EXPECT_EQ(manager_->lastOrientation, c.orientation) << what;
    EXPECT_EQ(manager_->lastOriOffset, c.offset) << what;
  }
}

TEST_F(SelfSafeAreaTest, AnOffsetSetAgainWaitsForARefreshOrAnOrientationChange) {
  RectTransform* leftRect = left_->GetSceneObject()->GetComponent<RectTransform>();
  Manual(50, ScreenOrientation::LandscapeLeft);
  ASSERT_EQ(Position(left_), Vector2(60.0f, 33.0f));

  // A changed offset re-applies in the next frame.
  Manual(30, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Position(left_), Vector2(40.0f, 33.0f));

  // The same value again does nothing.
  leftRect->SetAnchoredPosition({999.0f, 33.0f});
  Manual(30, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Position(left_), Vector2(999.0f, 33.0f));

  // Refresh takes effect after the end of the frame it was asked in, so the frame after applies.
  SelfSafeAreaMgr::Refresh();
  EXPECT_EQ(manager_->lastOriOffset, 30);
  Step();
  EXPECT_EQ(manager_->lastOriOffset, -1);
  EXPECT_EQ(Position(left_), Vector2(999.0f, 33.0f));
  Step();
  EXPECT_EQ(Position(left_), Vector2(40.0f, 33.0f));

  // So does an orientation change: the notch moves to the right.
  leftRect->SetAnchoredPosition({999.0f, 33.0f});
  Manual(30, ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Position(left_), Vector2(10.0f, 33.0f));
  EXPECT_EQ(Position(right_), Vector2(-50.0f, 33.0f));

  // Back to automatic mode: the safe area (the whole screen, never seen before) recomputes.
  Manual(0, ScreenOrientation::LandscapeRight);
  EXPECT_EQ(manager_->optOffset, engine::Vector2Int(0, 0));
  EXPECT_EQ(Position(right_), Vector2(-20.0f, 33.0f));
}

TEST_F(SelfSafeAreaTest, OnlyAnElementAnchoredAtOneOnBothSidesIsARightOne) {
  struct Case {
    float anchorMinX, anchorMaxX;
    orvessa::LayoutMode expected;
  };
  const Case cases[] = {
      {1.0f, 1.0f, orvessa::LayoutMode::Right},
      {0.0f, 1.0f, orvessa::LayoutMode::Left},
      {1.0f, 0.999f, orvessa::LayoutMode::Left},
      {0.5f, 0.5f, orvessa::LayoutMode::Left},
  };
  for (const Case& c : cases) {
    SelfSafeArea* element = MakeElement("Edge", c.anchorMinX, c.anchorMaxX, 4.0f);
    Step();
    EXPECT_EQ(element->layoutMode, c.expected) << c.anchorMinX << ".." << c.anchorMaxX;
    EXPECT_FLOAT_EQ(element->_left, 4.0f);
  }
}

TEST_F(SelfSafeAreaTest, AnElementThatStartsLaterTakesTheCurrentOffsets) {
  Manual(50, ScreenOrientation::LandscapeLeft);
  SelfSafeArea* late = MakeElement("Late", 0.0f, 0.0f, 1.0f);
  Step();
  EXPECT_EQ(Position(late), Vector2(51.0f, 33.0f));

  // A disabled element is left out of later changes; enabled again it is back in.
  late->SetEnabled(false);
  Manual(20, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Position(late), Vector2(51.0f, 33.0f));
  EXPECT_EQ(manager_->hash().size(), 2u);
  late->SetEnabled(true);
  Manual(25, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Position(late), Vector2(26.0f, 33.0f));
}

TEST_F(SelfSafeAreaTest, TheFlowIsLoggedAboveInterfaceLogLevelZero) {
  struct Case {
    int32_t uiLog;
    bool logged;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    orvessa::AppDefine::UILog = c.uiLog;
    manager_->lastOrientation = ScreenOrientation::AutoRotation;
    manager_->lastOriOffset = -1;
    log_.Clear();
    Manual(50, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(log_.Contains("--- ApplySafeArea ori: AutoRotation->LandscapeLeft"), c.logged);
    // Safe area 2400 wide, screen 2400, start-up 1600, the offset twice; the screen less 50
    // pixels on the left.
    EXPECT_EQ(log_.Contains("--- SafeArea change! sa:2400->s:2400, full:1600  offset:50/50, "
                            "r:(50.00, 0.00) (2350.00, 1080.00)"),
              c.logged);
    EXPECT_EQ(log_.Contains("--- ApplySafeArea leftOffset:50 rightOffset:0 2400, 1080"), c.logged);
  }
}

}  // namespace
}  // namespace orvessa_testing
