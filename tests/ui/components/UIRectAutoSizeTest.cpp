#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "support/PlayerFixture.h"
#include "ui/components/UIRectAutoSize.h"
#include "ui/window/UIWindowAsset.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::Canvas;
using engine::ui::RectTransform;
using orvessa::UIRectAutoSize;

// A root canvas on a screen of the given size (no scaler: its rectangle is the screen).
class UIRectAutoSizeTest : public testing_support::PlayerFixture {
 protected:
  UIRectAutoSizeTest() {
    orvessa::app::RegisterSubsystems();
    Resize(2400, 1000);
    root_ = SceneObject::Create("UIRoot");
    root_->AddComponent<Canvas>();
  }
  ~UIRectAutoSizeTest() override { engine::Screen::Reset(); }

  static void Resize(int width, int height) {
    engine::ScreenSettings screen;
    screen.width = width;
    screen.height = height;
    engine::Screen::Configure(screen);
    Canvas::ForceUpdateCanvases();
  }

  // A centred 100 x 100 rectangle below `parent`.
  static RectTransform* Panel(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta({100.0f, 100.0f});
    return rect;
  }

  SceneObject* root_ = nullptr;
};

// On a canvas wider than the design the width follows the canvas; on a narrower one the
// height does; either way the aspect stays and the rectangle goes to its refresh position.
TEST_F(UIRectAutoSizeTest, TheDesignSizeIsScaledToCoverTheCanvas) {
  struct Case {
    int width;
    int height;
    Vector2 size;
  };
  const Case cases[] = {
      // Aspect 2.4 > 3413 / 1440: scale 2.4 x 1440 / 3413.
      {2400, 1000, {3456.0f, 1458.1f}},
      // Aspect 16 / 9: the height of the canvas, 720 / 1440.
      {1280, 720, {1706.5f, 720.0f}},
  };
  RectTransform* background = Panel(root_, "Background");
  auto* autoSize = background->GetSceneObject()->AddComponent<UIRectAutoSize>();
  autoSize->offsetRefresh = {5.0f, -5.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Resize(c.width, c.height);
    Step();
    EXPECT_NEAR(background->GetSizeDelta().x, c.size.x, 0.1f);
    EXPECT_NEAR(background->GetSizeDelta().y, c.size.y, 0.1f);
    EXPECT_NEAR(autoSize->usedScale, c.size.y / 1440.0f, 1e-4f);
    EXPECT_EQ(autoSize->prevRect,
              Vector2(static_cast<float>(c.width), static_cast<float>(c.height)));
    EXPECT_EQ(background->GetAnchoredPosition(), Vector2(5.0f, -5.0f));
    EXPECT_EQ(autoSize->self.Get(), background);
    EXPECT_EQ(autoSize->root.Get(), root_->GetComponent<Canvas>());
  }
}

// Below the design aspect the height is that of the canvas scaler's rectangle.
TEST_F(UIRectAutoSizeTest, ANarrowCanvasTakesTheScalersHeight) {
  Resize(1000, 1000);
  SceneObject* scaled = SceneObject::Create("Scaled");
  scaled->AddComponent<Canvas>();
  auto* scaler = scaled->AddComponent<engine::ui::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ui::ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(2.0f);
  Canvas::ForceUpdateCanvases();
  RectTransform* background = Panel(scaled, "Background");
  background->GetSceneObject()->AddComponent<UIRectAutoSize>();
  Step();
  // The scaled canvas is 500 x 500: 3413 x 500 / 1440 wide.
  EXPECT_NEAR(background->GetSizeDelta().y, 500.0f, 0.01f);
  EXPECT_NEAR(background->GetSizeDelta().x, 3413.0f * 500.0f / 1440.0f, 0.05f);
}

// A design size without area has no aspect to fit: the rectangle keeps its last size instead
// of taking an endless or undefined one, and fits again once the design size is whole.
TEST_F(UIRectAutoSizeTest, ADesignSizeWithoutAreaKeepsTheLastSize) {
  RectTransform* background = Panel(root_, "Background");
  auto* autoSize = background->GetSceneObject()->AddComponent<UIRectAutoSize>();
  Step();
  const Vector2 fitted = background->GetSizeDelta();
  ASSERT_NEAR(fitted.x, 3456.0f, 0.1f);

  for (const Vector2 design : {Vector2(3413.0f, 0.0f), Vector2(0.0f, 1440.0f)}) {
    autoSize->olSize = design;
    autoSize->SetRefreshFlag();
    Step();
    EXPECT_EQ(background->GetSizeDelta(), fitted);
  }

  autoSize->olSize = {3413.0f, 1440.0f};
  Resize(1280, 720);
  Step();
  EXPECT_NEAR(background->GetSizeDelta().y, 720.0f, 0.01f);
}

// Only a change of the canvas's pixel size or a refresh asked for refits; outside play (an
// editor preview) nothing does.
TEST_F(UIRectAutoSizeTest, ItRefitsOnAPixelSizeChangeOrWhenAskedAndOnlyWhilePlaying) {
  RectTransform* background = Panel(root_, "Background");
  auto* autoSize = background->GetSceneObject()->AddComponent<UIRectAutoSize>();
  Step();
  ASSERT_NEAR(background->GetSizeDelta().x, 3456.0f, 0.1f);

  background->SetSizeDelta({10.0f, 10.0f});
  Step();
  EXPECT_EQ(background->GetSizeDelta(), Vector2(10.0f, 10.0f));
  autoSize->SetRefreshFlag();
  EXPECT_TRUE(autoSize->needRefrsh);
  Step();
  EXPECT_FALSE(autoSize->needRefrsh);
  EXPECT_NEAR(background->GetSizeDelta().x, 3456.0f, 0.1f);

  engine::ApplicationSettings editor;
  editor.isEditor = true;
  editor.isPlaying = false;
  engine::Application::Configure(editor);
  Resize(1280, 720);
  autoSize->SetRefreshFlag();
  Step();
  EXPECT_NEAR(background->GetSizeDelta().x, 3456.0f, 0.1f);
  EXPECT_TRUE(autoSize->needRefrsh);
  editor.isPlaying = true;
  engine::Application::Configure(editor);
  Step();
  EXPECT_NEAR(background->GetSizeDelta().y, 720.0f, 0.01f);
}

// A window's start asks every active auto-sizer below it to refit; inactive ones and those of
// other windows are left as they are.
TEST_F(UIRectAutoSizeTest, AWindowsStartRefitsTheActiveAutoSizersBelowIt) {
  SceneObject* window = Panel(root_, "Window")->GetSceneObject();
  RectTransform* active = Panel(window, "Active");
  RectTransform* hidden = Panel(window, "Hidden");
  RectTransform* other = Panel(root_, "Other");
  for (RectTransform* rect : {active, hidden, other}) {
    rect->GetSceneObject()->AddComponent<UIRectAutoSize>();
  }
  Step();
  hidden->GetSceneObject()->SetActive(false);
  for (RectTransform* rect : {active, hidden, other}) rect->SetSizeDelta({1.0f, 1.0f});

  window->AddComponent<orvessa::UIWindowAsset>();
  Step();
  Step();
  EXPECT_NEAR(active->GetSizeDelta().x, 3456.0f, 0.1f);
  EXPECT_EQ(other->GetSizeDelta(), Vector2(1.0f, 1.0f));
  EXPECT_FALSE(hidden->GetSceneObject()->GetComponent<UIRectAutoSize>()->needRefrsh);
}

}  // namespace
