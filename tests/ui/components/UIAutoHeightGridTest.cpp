#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "support/PlayerFixture.h"
#include "ui/components/UIAutoHeightGrid.h"

namespace {

using engine::SceneObject;
using engine::ui::RectTransform;

class UIAutoHeightGridTest : public testing_support::PlayerFixture {};

// Columns from the width over the cell width (at least one), rows from the children; the
// parent's width serves when the grid has none of its own. Spacing is not counted.
TEST_F(UIAutoHeightGridTest, TheHeightFollowsTheRowsTheChildrenNeed) {
  struct Case {
    float width;
    float parentWidth;
    int children;
    float height;
  };
  const Case cases[] = {
      {500, 900, 7, 160}, {0, 250, 7, 320}, {50, 900, 7, 560}, {500, 900, 0, 0}, {500, 0, 10, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " wide, " << c.children << " children");
    SceneObject* parent = SceneObject::Create("Parent");
    parent->AddComponent<RectTransform>()->SetSizeDelta({c.parentWidth, 100});
    SceneObject* holder = SceneObject::Create("Grid");
    holder->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = holder->AddComponent<RectTransform>();
    rect->SetSizeDelta({c.width, 10});
    for (int i = 0; i < c.children; ++i) {
      SceneObject::Create("Item" + std::to_string(i))
          ->GetTransform()
          ->SetParent(holder->GetTransform(), false);
    }
    holder->SetActive(false);
    auto* grid = holder->AddComponent<orvessa::UIAutoHeightGrid>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({7, 9});
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(rect->GetRectSize().y, c.height);
    EXPECT_FLOAT_EQ(rect->GetRectSize().x, c.width);
    engine::DestroyImmediate(parent);
  }
}

// Children added later make the grid grow at the next frame.
TEST_F(UIAutoHeightGridTest, AddedChildrenGrowTheGrid) {
  SceneObject* holder = SceneObject::Create("Grid");
  auto* rect = holder->AddComponent<RectTransform>();
  rect->SetSizeDelta({500, 10});
  auto* grid = holder->AddComponent<orvessa::UIAutoHeightGrid>();
  grid->SetCellSize({100, 80});
  Step();
  EXPECT_FLOAT_EQ(rect->GetRectSize().y, 0.0f);
  for (int i = 0; i < 11; ++i) {
    SceneObject::Create("Item")->GetTransform()->SetParent(holder->GetTransform(), false);
  }
  Step();
  EXPECT_FLOAT_EQ(rect->GetRectSize().y, 240.0f);
  engine::DestroyImmediate(holder);
}

}  // namespace
