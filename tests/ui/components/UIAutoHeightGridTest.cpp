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

// Children added later make the grid grow.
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

// The grid refits as soon as its children change, with no frame in between: each step below
// runs on a grid of one 100-wide column (cells 100 x 80) that starts with three children and
// takes its width from its parent. Every child counts, active or not, so the deactivation and
// activation steps first widen or narrow the parent (which the grid does not hear of) and the
// refit they cause shows in the new column count.
TEST_F(UIAutoHeightGridTest, ChildChangesRefitTheGridAtOnce) {
  struct Grid {
    SceneObject* parent;
    SceneObject* holder;
    RectTransform* rect;
  };
  struct Change {
    const char* what;
    void (*act)(Grid&);
    float height;
  };
  const Change changes[] = {
      {"a child added",
       [](Grid& g) {
         SceneObject::Create("Added")->GetTransform()->SetParent(g.holder->GetTransform(), false);
       },
       320},
      {"a child moved away",
       [](Grid& g) {
         g.holder->GetTransform()->GetChild(0)->SetParent(g.parent->GetTransform(), false);
       },
       240},
      {"a child destroyed",
       [](Grid& g) {
         engine::DestroyImmediate(g.holder->GetTransform()->GetChild(0)->GetSceneObject());
       },
       160},
      {"a child deactivated after the parent widened to three columns",
       [](Grid& g) {
         g.parent->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
         g.holder->GetTransform()->GetChild(0)->GetSceneObject()->SetActive(false);
       },
       80},
      {"the child activated after the parent narrowed to one column",
       [](Grid& g) {
         g.parent->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
         g.holder->GetTransform()->GetChild(0)->GetSceneObject()->SetActive(true);
       },
       160},
      {"a child added while the grid is off, then the grid on",
       [](Grid& g) {
         auto* grid = g.holder->GetComponent<orvessa::UIAutoHeightGrid>();
         grid->SetEnabled(false);
         SceneObject::Create("Late")->GetTransform()->SetParent(g.holder->GetTransform(), false);
         EXPECT_FLOAT_EQ(g.rect->GetRectSize().y, 160.0f);
         grid->SetEnabled(true);
       },
       240},
  };
  SceneObject* parent = SceneObject::Create("Parent");
  parent->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
  SceneObject* holder = SceneObject::Create("Grid");
  holder->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* rect = holder->AddComponent<RectTransform>();
  rect->SetSizeDelta({0, 10});
  auto* grid = holder->AddComponent<orvessa::UIAutoHeightGrid>();
  grid->SetCellSize({100, 80});
  for (int i = 0; i < 3; ++i) {
    SceneObject::Create("Item" + std::to_string(i))
        ->GetTransform()
        ->SetParent(holder->GetTransform(), false);
  }
  ASSERT_FLOAT_EQ(rect->GetRectSize().y, 240.0f);
  Grid g{parent, holder, rect};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.act(g);
    EXPECT_FLOAT_EQ(rect->GetRectSize().y, change.height);
  }
  engine::DestroyImmediate(parent);
}

}  // namespace
