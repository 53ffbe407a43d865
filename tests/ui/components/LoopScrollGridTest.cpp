#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/PlayerFixture.h"
#include "ui/components/LoopScrollGrid.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;
using orvessa::LoopScrollGrid;

// A scroll view of 300 × 200 whose content holds one item template of 80 × 40; the grid records
// every render as (item, draw) with the item's anchored position.
class LoopScrollGridTest : public testing_support::PlayerFixture {
 protected:
  struct Render {
    int item;
    int draw;
    Vector2 at;
  };

  LoopScrollGridTest() {
    orvessa::app::RegisterSubsystems();
    view_ = SceneObject::Create("List");
    view_->AddComponent<RectTransform>()->SetSizeDelta(Vector2(300, 200));
    SceneObject* content = SceneObject::Create("Content");
    content->GetTransform()->SetParent(view_->GetTransform(), false);
    auto* contentRect = content->AddComponent<RectTransform>();
    SceneObject* item = SceneObject::Create("Item");
    item->GetTransform()->SetParent(content->GetTransform(), false);
    item->AddComponent<RectTransform>()->SetSizeDelta(Vector2(80, 40));
    scroll_ = view_->AddComponent<ScrollRect>();
    scroll_->SetContent(contentRect);
    grid_ = view_->AddComponent<LoopScrollGrid>();
    grid_->itemSize = Vector2(80, 40);
    grid_->onItemRender = [this](int index, engine::Transform* trans, int draw) {
      renders_.push_back(
          {index, draw,
           trans->GetSceneObject()->GetComponent<RectTransform>()->GetAnchoredPosition()});
    };
  }
  ~LoopScrollGridTest() override { engine::DestroyImmediate(view_); }

  int PoolSize() const { return view_->GetTransform()->GetChild(0)->ChildCount() - 1; }

  SceneObject* view_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  LoopScrollGrid* grid_ = nullptr;
  std::vector<Render> renders_;
};

TEST_F(LoopScrollGridTest, FirstTickInitialisesOnceTakingTheViewportAndHidingTheTemplate) {
  Step();
  EXPECT_EQ(grid_->ViewPort, Vector2(300, 200));
  EXPECT_EQ(grid_->content.Get(), scroll_->GetContent());
  EXPECT_EQ(grid_->content->GetPivot(), Vector2(0, 1));
  EXPECT_FALSE(view_->GetTransform()->GetChild(0)->GetChild(0)->GetSceneObject()->ActiveSelf());
  // Three items a row (300 / 80), five rows in sight and one more.
  EXPECT_EQ(PoolSize(), 18);
  grid_->Init();
  Step();
  EXPECT_EQ(PoolSize(), 18);
}

TEST_F(LoopScrollGridTest, HorizontalListsLayOutColumnsAndSizeTheWidth) {
  scroll_->SetVertical(false);
  grid_->columuSpace = 20;
  grid_->rowSpace = 10;
  grid_->Init();
  grid_->SetChildCount(11, true);
  // Four items a column (210 / 50), so three columns: 3 × 80 + 2 × 20.
  EXPECT_EQ(grid_->content->GetRectSize().x, 280.0f);
  ASSERT_GE(renders_.size(), 6u);
  EXPECT_EQ(renders_[1].at, Vector2(0, -50));
  EXPECT_EQ(renders_[4].at, Vector2(100, 0));
  EXPECT_EQ(renders_.back().item, 10);
}

TEST_F(LoopScrollGridTest, ShorterListsPullTheContentBackIntoRange) {
  grid_->Init();
  grid_->SetChildCount(60, true);
  grid_->content->SetAnchoredPosition(Vector2(0, 600));
  grid_->RefreshViewItem();
  EXPECT_EQ(grid_->GetCurLineIndex(), 15);
  renders_.clear();
  // 9 items are three rows of 40, less than the view: the content goes back to the top.
  grid_->SetChildCount(9, false);
  EXPECT_EQ(grid_->content->GetAnchoredPosition().y, 0.0f);
  EXPECT_EQ(grid_->GetCurLineIndex(), 0);
  ASSERT_EQ(renders_.size(), 9u);
  grid_->SetChildCount(-4, true);
  EXPECT_EQ(grid_->content->GetRectSize().y, 0.0f);
}

TEST_F(LoopScrollGridTest, NoItemSizeStillGivesOneLineAndNoLoopingLines) {
  grid_->itemSize = Vector2(0, 0);
  grid_->Init();
  EXPECT_EQ(PoolSize(), 1);
  grid_->SetChildCount(5, true);
  EXPECT_EQ(grid_->GetCurLineIndex(), 0);
  EXPECT_EQ(renders_.size(), 1u);
}

}  // namespace
