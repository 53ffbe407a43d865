#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Canvas.h"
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

class UIRectAutoSizeTest : public testing_support::PlayerFixture {
 protected:
  UIRectAutoSizeTest() {
    orvessa::app::RegisterSubsystems();
    engine::Screen::Configure({});  // 1280 x 720
    root_ = SceneObject::Create("UIRoot");
    root_->AddComponent<Canvas>();
  }
  ~UIRectAutoSizeTest() override { engine::Screen::Reset(); }

  // A rectangle below `parent` with the given anchors and a 100 x 100 size delta.
  static RectTransform* Panel(SceneObject* parent, const char* name, Vector2 anchorMin,
                              Vector2 anchorMax) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({100.0f, 100.0f});
    return rect;
  }

  static void Widen() {
    engine::ScreenSettings wide;
    wide.width = 1920;
    wide.height = 1080;
    engine::Screen::Configure(wide);
    Canvas::ForceUpdateCanvases();
  }

  SceneObject* root_ = nullptr;
};

// Whatever its anchors span of its parent, the rectangle ends as large as the root canvas on
// its first tick, and again only on the tick after a refresh is asked for.
TEST_F(UIRectAutoSizeTest, TheRectangleTakesTheRootCanvasSizeOnItsFirstTickAndWhenAsked) {
  RectTransform* half = Panel(root_, "Half", {0.0f, 0.0f}, {1.0f, 0.5f});
  RectTransform* centred =
      Panel(Panel(root_, "Frame", {0.25f, 0.25f}, {0.75f, 0.75f})->GetSceneObject(), "Centred",
            {0.5f, 0.5f}, {0.5f, 0.5f});
  for (RectTransform* rect : {half, centred}) {
    rect->GetSceneObject()->AddComponent<UIRectAutoSize>();
  }
  Canvas::ForceUpdateCanvases();
  StepFrames(1);
  for (RectTransform* rect : {half, centred}) {
    EXPECT_EQ(rect->GetRect().Size(), Vector2(1280.0f, 720.0f))
        << rect->GetSceneObject()->GetName();
  }

  Widen();
  StepFrames(1);
  // Not refitted without a refresh: the stretched one keeps its size delta (0, 360).
  EXPECT_EQ(half->GetRect().Size(), Vector2(1920.0f, 900.0f));
  auto* autoSize = centred->GetSceneObject()->GetComponent<UIRectAutoSize>();
  EXPECT_EQ(centred->GetRect().Size(), Vector2(1280.0f, 720.0f));
  autoSize->SetRefreshFlag();
  EXPECT_TRUE(autoSize->IsRefreshPending());
  StepFrames(1);
  EXPECT_FALSE(autoSize->IsRefreshPending());
  EXPECT_EQ(centred->GetRect().Size(), Vector2(1920.0f, 1080.0f));
}

// A window's first tick asks every active auto-sizer below it to fit again; inactive ones
// and those of other windows are left as they are.
TEST_F(UIRectAutoSizeTest, AWindowsFirstTickRefitsTheActiveAutoSizersBelowIt) {
  SceneObject* window = Panel(root_, "Window", {0.0f, 0.0f}, {1.0f, 1.0f})->GetSceneObject();
  RectTransform* active = Panel(window, "Active", {0.5f, 0.5f}, {0.5f, 0.5f});
  RectTransform* hidden = Panel(window, "Hidden", {0.5f, 0.5f}, {0.5f, 0.5f});
  RectTransform* other = Panel(root_, "Other", {0.5f, 0.5f}, {0.5f, 0.5f});
  for (RectTransform* rect : {active, hidden, other}) {
    rect->GetSceneObject()->AddComponent<UIRectAutoSize>();
  }
  Canvas::ForceUpdateCanvases();
  StepFrames(1);
  hidden->GetSceneObject()->SetActive(false);

  Widen();
  window->AddComponent<orvessa::UIWindowAsset>();
  StepFrames(2);
  EXPECT_EQ(active->GetRect().Size(), Vector2(1920.0f, 1080.0f));
  EXPECT_EQ(other->GetRect().Size(), Vector2(1280.0f, 720.0f));
  EXPECT_FALSE(hidden->GetSceneObject()->GetComponent<UIRectAutoSize>()->IsRefreshPending());
}

}  // namespace
