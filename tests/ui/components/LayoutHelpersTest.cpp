#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/PlayerFixture.h"
#include "ui/components/UIAutoExpandSizer.h"
#include "ui/components/UIAutoExpandTarget.h"
#include "ui/components/UILayoutGroupActivator.h"
#include "ui/components/UILayoutOffset.h"
#include "ui/components/UINoRenderGraphic.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using orvessa::UIAutoExpandSizer;
using orvessa::UIAutoExpandTarget;

class LayoutHelpersTest : public testing_support::PlayerFixture {
 protected:
  LayoutHelpersTest() { orvessa::app::RegisterSubsystems(); }

  static SceneObject* Child(SceneObject* parent, const char* name) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
};

// A frame after it is enabled the sizer is as high as its group's active targets times the
// cell size (all of them for group 0); inactive targets do not count; its width stays.
TEST_F(LayoutHelpersTest, TheSizerCountsTheActiveTargetsOfItsGroup) {
  SceneObject* list = SceneObject::Create("List");
  const int groups[] = {2, 1, 2, 3, 0};
  for (int group : groups) Child(list, "Item")->AddComponent<UIAutoExpandTarget>()->groupId = group;
  SceneObject* hiddenItem = Child(list, "Hidden");
  hiddenItem->AddComponent<UIAutoExpandTarget>()->groupId = 2;
  hiddenItem->SetActive(false);

  struct Case {
    int group;
    float height;
  };
  const Case cases[] = {{2, 500.0f}, {0, 1250.0f}, {3, 250.0f}, {7, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    SceneObject* panel = SceneObject::Create("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    rect->SetSizeDelta({320.0f, 10.0f});
    panel->SetActive(false);
    auto* sizer = panel->AddComponent<UIAutoExpandSizer>();
    sizer->targetParent = list;
    sizer->groupId = c.group;
    panel->SetActive(true);
    EXPECT_TRUE(sizer->needRefresh);
    EXPECT_EQ(rect->GetSizeDelta(), Vector2(320.0f, 10.0f));
    Step();
    EXPECT_FALSE(sizer->needRefresh);
    EXPECT_EQ(rect->GetSizeDelta(), Vector2(320.0f, c.height));
  }
}

// The sizer refreshes once per enable: later changes wait for the next enable.
TEST_F(LayoutHelpersTest, TheSizerRefreshesOncePerEnable) {
  SceneObject* list = SceneObject::Create("List");
  Child(list, "Item")->AddComponent<UIAutoExpandTarget>();
  SceneObject* panel = SceneObject::Create("Panel");
  auto* rect = panel->AddComponent<RectTransform>();
  auto* sizer = panel->AddComponent<UIAutoExpandSizer>();
  sizer->targetParent = list;
  sizer->cellSize = 40;
  Step();
  EXPECT_EQ(rect->GetSizeDelta().y, 40.0f);
  Child(list, "Second")->AddComponent<UIAutoExpandTarget>();
  Step();
  EXPECT_EQ(rect->GetSizeDelta().y, 40.0f);
  sizer->SetEnabled(false);
  sizer->SetEnabled(true);
  Step();
  EXPECT_EQ(rect->GetSizeDelta().y, 80.0f);
}

// The offset scales with the layout element's preferred width over the design width.
TEST_F(LayoutHelpersTest, TheOffsetFollowsTheLayoutElementsWidth) {
  auto* offset = SceneObject::Create("Offset")->AddComponent<orvessa::UILayoutOffset>();
  EXPECT_EQ(offset->ogrinWidth, 100.0f);
  offset->offsetPos = {10.0f, 0.0f, 0.0f};
  EXPECT_EQ(offset->GetOffsetPos(), Vector3(10.0f, 0.0f, 0.0f));

  auto* element = SceneObject::Create("Element")->AddComponent<engine::ui::LayoutElement>();
  element->SetPreferredWidth(150.0f);
  offset->layoutMain = element;
  EXPECT_EQ(offset->GetOffsetPos(), Vector3(15.0f, 0.0f, 0.0f));
  // A design width of 0 scales nothing rather than dividing by it.
  offset->ogrinWidth = 0.0f;
  EXPECT_EQ(offset->GetOffsetPos(), Vector3(10.0f, 0.0f, 0.0f));
}

// At start the layout group and the size fitter on the object are switched on; with
// isRefresh the rectangle is laid out at once.
TEST_F(LayoutHelpersTest, TheActivatorSwitchesTheLayoutOnAtStart) {
  for (bool refresh : {false, true}) {
    SCOPED_TRACE(refresh);
    SceneObject* row = SceneObject::Create("Row");
    auto* rect = row->AddComponent<RectTransform>();
    rect->SetSizeDelta({0.0f, 10.0f});
    auto* group = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    auto* fitter = row->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    group->SetEnabled(false);
    fitter->SetEnabled(false);
    for (int i = 0; i < 2; ++i) {
      SceneObject* cell = Child(row, "Cell");
      cell->AddComponent<RectTransform>()->SetSizeDelta({30.0f, 10.0f});
    }
    row->AddComponent<orvessa::UILayoutGroupActivator>()->isRefresh = refresh;
    EXPECT_EQ(rect->GetSizeDelta().x, 0.0f);
    Step();
    EXPECT_TRUE(group->IsEnabled());
    EXPECT_TRUE(fitter->IsEnabled());
    // No canvas lays the row out: only the activator's own rebuild sizes it.
    EXPECT_EQ(rect->GetSizeDelta().x, refresh ? 60.0f : 0.0f);
  }
}

// The invisible graphic takes pointer ray casts like any other graphic, and its mesh stays
// empty at every rebuild.
TEST_F(LayoutHelpersTest, TheNoRenderGraphicCatchesRayCasts) {
  engine::Screen::Configure({});
  SceneObject* root = SceneObject::Create("UIRoot");
  root->AddComponent<engine::ui::Canvas>();
  SceneObject* area = Child(root, "TouchArea");
  auto* rect = area->AddComponent<RectTransform>();
  rect->SetSizeDelta({100.0f, 100.0f});
  auto* graphic = area->AddComponent<orvessa::UINoRenderGraphic>();
  engine::ui::Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(graphic->CanBeHit());
  EXPECT_TRUE(graphic->ContainsScreenPoint({640.0f, 360.0f}));
  EXPECT_FALSE(graphic->ContainsScreenPoint({10.0f, 10.0f}));
  graphic->Rebuild();
  EXPECT_EQ(graphic->GetMesh().GetCurrentVertCount(), 0);
  engine::Screen::Reset();
}

}  // namespace
