#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/components/PageScrollView.h"
#include "ui/toolkit/KEGUIToolsScrollTargets.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;
using orvessa::LoopScrollGrid;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One scene of tests/fixtures/scroll/scroll-targets.tsv, worked out by make-scroll-targets.py in
// single precision.
struct TargetCase {
  std::string form;
  bool vertical = false;
  bool horizontal = false;
  Vector2 content, view, current, point, itemSize;
  float rowSpace = 0.0f;
  float columuSpace = 0.0f;
  Vector2 expected;
  std::string note;
};

std::vector<TargetCase> ReadTargetCases() {
  std::ifstream file(std::string(ORVESSA_TEST_FIXTURES) + "/scroll/scroll-targets.tsv");
  std::vector<TargetCase> cases;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::vector<std::string> cells;
    std::string cell;
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    if (cells.size() != 18) throw std::runtime_error("bad fixture line: " + line);
    auto at = [&cells](size_t i) { return std::stof(cells[i]); };
    TargetCase c;
    c.form = cells[0];
    c.vertical = at(1) != 0.0f;
    c.horizontal = at(2) != 0.0f;
    c.content = Vector2(at(3), at(4));
    c.view = Vector2(at(5), at(6));
    c.current = Vector2(at(7), at(8));
    c.point = Vector2(at(9), at(10));
    c.itemSize = Vector2(at(11), at(12));
    c.rowSpace = at(13);
    c.columuSpace = at(14);
    c.expected = Vector2(at(15), at(16));
    c.note = cells[17];
    cases.push_back(c);
  }
  return cases;
}

// Scripts call the scroll family in a real state; "printd" and "warning" record what the
// complaint channels write as "<channel>:<text>". Every object made here is destroyed, and every
// glide killed, before the fixture checks that no Lua reference is left.
class KEGUIToolsScroll : public ScriptFixture {
 protected:
  KEGUIToolsScroll() {
    engine::ui::RegisterUiTypes();
    testing_support::RecordComplaintChannels(state_);
  }
  void TearDown() override {
    engine::tween::Tweens::KillAll();
    for (const engine::Ref<SceneObject>& root : roots_) {
      if (root) engine::DestroyImmediate(root.Get());
    }
    ScriptFixture::TearDown();
  }

  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }

  // A new object under `parent` (a root when none), known to the scripts by its name.
  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) {
      object->GetTransform()->SetParent(parent->GetTransform(), false);
    } else {
      roots_.emplace_back(object);
    }
    state_.SetGlobal(name, lua::Value(object));
    return object;
  }
  RectTransform* MakeRect(const std::string& name, Vector2 size, SceneObject* parent = nullptr) {
    RectTransform* rect = Make(name, parent)->AddComponent<RectTransform>();
    rect->SetAnchorMin(Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(size);
    return rect;
  }
  // A scroll view "<name>" whose own rectangle is its viewport, with the content "<name>Content".
  ScrollRect* MakeView(const std::string& name, bool vertical, bool horizontal, Vector2 content,
                       Vector2 view) {
    RectTransform* rect = MakeRect(name, view);
    RectTransform* inner = MakeRect(name + "Content", content, rect->GetSceneObject());
    auto* scroll = rect->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->SetContent(inner);
    scroll->SetVertical(vertical);
    scroll->SetHorizontal(horizontal);
    state_.SetGlobal(name + "Scroll", lua::Value(scroll));
    return scroll;
  }
  // A loop grid on the scroll view's object with the case's item size and gaps, the view's
  // content and the case's viewport size.
  static LoopScrollGrid* AddGrid(ScrollRect& scroll, const TargetCase& c) {
    auto* grid = scroll.GetSceneObject()->AddComponent<LoopScrollGrid>();
    grid->itemSize = c.itemSize;
    grid->rowSpace = c.rowSpace;
    grid->columuSpace = c.columuSpace;
    grid->content = scroll.GetContent();
    grid->SetViewPort(c.view);
    return grid;
  }
  // Enough frames for a glide of `seconds` to complete.
  void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / kFrameDelta) + 2); }
  int64_t Int(const std::string& expression) { return Run("return " + expression)[0].AsInteger(); }

  std::vector<engine::Ref<SceneObject>> roots_;
};

TEST_F(KEGUIToolsScroll, TargetsFollowTheTableWorkedOutInSinglePrecision) {
  const std::vector<TargetCase> cases = ReadTargetCases();
  ASSERT_FALSE(cases.empty());
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.form + ": " + c.note);
    const int index = static_cast<int>(c.point.x);
    if (c.form == "point") {
      const Vector2 target = orvessa::toolkit_detail::PointGlideTarget(
          c.vertical, c.point, c.content, c.view, c.current);
      EXPECT_EQ(target.x, c.expected.x);
      EXPECT_EQ(target.y, c.expected.y);
    } else if (c.form == "index") {
      const Vector2 target = orvessa::toolkit_detail::IndexGlideTarget(
          c.vertical, index, c.itemSize, c.rowSpace, c.columuSpace, c.content, c.view);
      EXPECT_EQ(target.x, c.expected.x);
      EXPECT_EQ(target.y, c.expected.y);
    } else {
      EXPECT_EQ(
          orvessa::toolkit_detail::FirstItemsShow(c.vertical, index, c.itemSize, c.rowSpace,
                                                  c.columuSpace, c.content, c.view, c.current),
          c.expected.y == 1.0f);
    }
  }
}

TEST_F(KEGUIToolsScroll, TargetsOfContentNoLargerThanItsViewStayWithinTheRange) {
  // Content equal to, smaller than and of no size against the view, aimed anywhere: the
  // divisor is 0 or below, and the answer must still be a number in [0, 1].
  for (const float content : {200.0f, 100.0f, 0.0f}) {
    for (const float aim : {0.0f, 100.0f, 150.0f, -1.0e9f, 1.0e9f}) {
      for (const bool vertical : {true, false}) {
        SCOPED_TRACE(testing::Message() << "content " << content << " aim " << aim);
        const Vector2 size(content, content);
        const Vector2 view(200.0f, 200.0f);
        const Vector2 point = orvessa::toolkit_detail::PointGlideTarget(
            vertical, Vector2(aim, aim), size, view, Vector2::Zero());
        const Vector2 item = orvessa::toolkit_detail::IndexGlideTarget(
            vertical, static_cast<int>(aim / 100.0f), Vector2(50.0f, 50.0f), 0.0f, 0.0f, size,
            view);
        for (const float value : {point.x, point.y, item.x, item.y}) {
          EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << value;
        }
      }
    }
  }
}

TEST_F(KEGUIToolsScroll, GlidesMoveTheViewThereAndCallBackWithTheArguments) {
  for (const TargetCase& c : ReadTargetCases()) {
    if (c.form == "check") continue;
    // Only a content larger than its view can move along the glide's axis.
    const int axis = c.vertical ? 1 : 0;
    if (!(c.content[axis] > c.view[axis])) continue;
    SCOPED_TRACE(c.form + ": " + c.note);
    ScrollRect* scroll = MakeView("List", c.vertical, c.horizontal, c.content, c.view);
    scroll->SetNormalizedPosition(c.current);
    std::string call;
    if (c.form == "point") {
      call = "KEGUITools.ScrollRectPos(List, {" + std::to_string(c.point.x) + ", " +
             std::to_string(c.point.y) + "}, 0.2, function(a) done = a end, 'there')";
    } else {
      AddGrid(*scroll, c);
      call = "KEGUITools.ScrollRectPos(List, " + std::to_string(static_cast<int>(c.point.x)) +
             ", 0.2, function(a) done = a end, 'there')";
    }
    Run("done = nil " + call);
    EXPECT_FALSE(scroll->IsEnabled());
    StepSeconds(0.2);
    EXPECT_TRUE(scroll->IsEnabled());
    EXPECT_EQ(Global("done").AsString(), "there");
    const Vector2 reached = scroll->GetNormalizedPosition();
    EXPECT_NEAR(reached.x, c.expected.x, 1e-5);
    EXPECT_NEAR(reached.y, c.expected.y, 1e-5);
    engine::DestroyImmediate(scroll->GetSceneObject());
  }
}

TEST_F(KEGUIToolsScroll, TwoGlidesOnOneViewRunSideBySide) {
  ScrollRect* scroll = MakeView("List", true, false, Vector2(200, 1200), Vector2(200, 200));
  scroll->SetNormalizedPosition(Vector2(0, 0.5f));
  Run(R"(
    ends = {}
    KEGUITools.ScrollRectResetPos(List, {0, 0.2}, 0.1, function(a) ends[#ends + 1] = a end, 'short')
    KEGUITools.ScrollRectResetPos(List, {0, 0.9}, 0.4, function(a) ends[#ends + 1] = a end, 'long')
  )");
  StepSeconds(0.1);
  // The short glide has ended and enabled the view, while the long one still moves it.
  EXPECT_EQ(Int("#ends"), 1);
  EXPECT_EQ(Run("return ends[1]")[0].AsString(), "short");
  EXPECT_TRUE(scroll->IsEnabled());
  const float between = scroll->GetNormalizedPosition().y;
  Step();
  EXPECT_GT(scroll->GetNormalizedPosition().y, between);
  StepSeconds(0.4);
  EXPECT_EQ(Int("#ends"), 2);
  EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.9f, 1e-5);
}

TEST_F(KEGUIToolsScroll, GlideWithoutCallbackOrArgumentsStillEnablesTheView) {
  ScrollRect* scroll = MakeView("List", true, false, Vector2(200, 1200), Vector2(200, 200));
  Run("KEGUITools.ScrollRectResetPos(List, {0, 0.75}, 0.1)");
  Run("KEGUITools.SetScrollTargetPos(ListScroll, {0, 0.25}, 0.2)");
  StepSeconds(0.2);
  EXPECT_TRUE(scroll->IsEnabled());
  EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.25f, 1e-5);
  EXPECT_NEAR(Run("return KEGUITools.GetScrollRectPos(List).y")[0].AsNumber(), 0.25, 1e-5);
}

TEST_F(KEGUIToolsScroll, IndexFormWithoutItemSizeLeavesTheViewAlone) {
  ScrollRect* scroll = MakeView("List", true, false, Vector2(200, 1200), Vector2(200, 200));
  TargetCase c;
  c.view = Vector2(200, 200);
  AddGrid(*scroll, c);
  scroll->SetNormalizedPosition(Vector2(0, 0.5f));
  Run("KEGUITools.ScrollRectPos(List, 3, 0.1, function() called = true end)");
  EXPECT_TRUE(log_.Contains("loopScrollGrid itemSize not set"));
  EXPECT_TRUE(scroll->IsEnabled());
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);
  EXPECT_FALSE(Run("return KEGUITools.CheckAllShowInScroll(List, 3)")[0].AsBool());
  EXPECT_EQ(log_.CountContaining("loopScrollGrid itemSize not set"), 2);
}

TEST_F(KEGUIToolsScroll, CallsWithoutAScrollViewComplainAndDoNothing) {
  Make("Plain");
  const auto position = Run("local p = KEGUITools.GetScrollRectPos(Plain) return p.x, p.y");
  EXPECT_EQ(position[0].AsNumber(), 0.0);
  EXPECT_EQ(position[1].AsNumber(), 0.0);
  EXPECT_TRUE(log_.Contains("Error in ScrollRectResetPos, param 1 not ScrollRect."));
  log_.Clear();

  Run("KEGUITools.ScrollRectPos(Plain, {1, 2}, 0.1)");
  EXPECT_TRUE(log_.Contains("Error in ScrollRectPos, param 1 not have ScrollRect."));
  log_.Clear();
  Run("KEGUITools.ScrollRectPos(Plain, 2, 0.1)");
  EXPECT_TRUE(
      log_.Contains("Error in ScrollRectPos, param 1 not have ScrollRect. Plain (SceneObject)\n"));
  log_.Clear();
  // A scroll view without a loop grid is not enough for the index form or the item check.
  MakeView("List", true, false, Vector2(200, 1200), Vector2(200, 200));
  Run("KEGUITools.ScrollRectPos(List, 2, 0.1)");
  EXPECT_TRUE(
      log_.Contains("Error in ScrollRectPos, param 1 not have ScrollRect. List (SceneObject)"));
  EXPECT_FALSE(Run("return KEGUITools.CheckAllShowInScroll(List, 2)")[0].AsBool());
  EXPECT_TRUE(log_.Contains("Error in ScrollRectPos, param 1 not have ScrollRect."));
  log_.Clear();
  Run("KEGUITools.ScrollRectResetPos(nil, {0, 1}, 0.1) KEGUITools.SetScrollTargetPos(nil, {0, 1}, "
      "0.1)");
  EXPECT_EQ(log_.CountContaining("Error in ScrollRectResetPos, param 1 not ScrollRect."), 2);
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);
}

// A vertical list of 20 items of 100 × 50, two to a line with gaps of 10 between rows, in a
// view of 200 × 200; each item rendered is recorded by the script as "<item>@<draw>".
class LoopGrid : public KEGUIToolsScroll {
 protected:
  LoopGrid() {
    scroll_ = MakeView("List", true, false, Vector2(200, 0), Vector2(200, 200));
    // A list's viewport hangs its content from its top-left corner.
    scroll_->GetSceneObject()->GetComponent<RectTransform>()->SetPivot(Vector2(0, 1));
    item_ = MakeRect("Item", Vector2(100, 50));
    grid_ = scroll_->GetSceneObject()->AddComponent<LoopScrollGrid>();
    grid_->SetItem(item_->GetSceneObject());
    grid_->SetMaxPerLine(2);
    grid_->rowSpace = 10;
    Run(R"(
      owner = {}
      rendered = {}
      KEGUITools.SetLoopGridItemUpdate(List, function(self, item, trans, draw, args)
        rendered[#rendered + 1] = item .. '@' .. draw
        lastSelf, lastTrans, lastArgs = self, trans, args
      end, owner, 'extra')
    )");
  }
  std::vector<std::string> Rendered() {
    std::vector<std::string> items;
    const lua::LuaTable table = Global("rendered").AsTable();
    for (int64_t i = 1; i <= table.Length(); ++i) items.push_back(table.Get(i).AsString());
    Run("rendered = {}");
    return items;
  }

  ScrollRect* scroll_ = nullptr;
  RectTransform* item_ = nullptr;
  LoopScrollGrid* grid_ = nullptr;
};

TEST_F(LoopGrid, ItemCountSizesTheContentStopsAFlingAndRendersFromIndexOne) {
  scroll_->SetVelocity(Vector2(0, 800));
  Run("KEGUITools.SetLoopGridItemCount(List, 20)");
  EXPECT_EQ(scroll_->GetVelocity().y, 0.0f);
  // 10 lines of 50 with 9 gaps of 10.
  EXPECT_EQ(grid_->content->GetRectSize().y, 590.0f);
  // Setting up renders the grid's one entry of its template twice (its count, then the way back
  // to the top). The view shows 4 lines (200 / 60, rounded up) and one more is kept: 5 lines of
  // 2 items.
  EXPECT_THAT(Rendered(), ElementsAre("1@1", "1@1", "1@1", "2@2", "3@3", "4@4", "5@5", "6@6", "7@7",
                                      "8@8", "9@9", "10@10"));
  EXPECT_TRUE(Run("return lastSelf == owner and lastArgs == 'extra'")[0].AsBool());
  // Each item is named with the entry it shows, from 0.
  EXPECT_EQ(Run("return lastTrans.SceneObject.Name")[0].AsString(), "9");
  EXPECT_EQ(Int("KEGUITools.GetCurLineIndexLoopGrid(List)"), 0);
  EXPECT_EQ(grid_->ViewPort().x, 200.0f);
}

TEST_F(LoopGrid, IndexGlideRendersTheLinesItCrossesAndBackTopReturns) {
  Run("KEGUITools.SetLoopGridItemCount(List, 20)");
  Rendered();
  // The glide counts (item height + row gap) per index, 180 of the 390 the content can move for
  // index 3: the view stops with line 3 (items 7 and 8) first.
  Run("KEGUITools.ScrollRectPos(List, 3, 0.2)");
  StepSeconds(0.2);
  EXPECT_EQ(Int("KEGUITools.GetCurLineIndexLoopGrid(List)"), 3);
  // Along the way only the items that take a new entry are rendered: those of items 1 to 6,
  // which left the view, now show 11 to 16.
  EXPECT_THAT(Rendered(), ElementsAre("11@1", "12@2", "13@3", "14@4", "15@5", "16@6"));
  // The first-items test, too, counts one item height per index: 7 × 50 fits below the 180
  // scrolled away, 8 × 50 does not.
  EXPECT_TRUE(Run("return KEGUITools.CheckAllShowInScroll(List, 7)")[0].AsBool());
  EXPECT_FALSE(Run("return KEGUITools.CheckAllShowInScroll(List, 8)")[0].AsBool());

  Run("KEGUITools.BackTopLoopGrid(List)");
  EXPECT_EQ(grid_->content->GetAnchoredPosition().y, 0.0f);
  EXPECT_EQ(Int("KEGUITools.GetCurLineIndexLoopGrid(List)"), 0);
  EXPECT_EQ(Rendered().front(), "1@1");
}

TEST_F(LoopGrid, MembersWithoutAGridComplainInTheScriptsLog) {
  Make("Plain");
  EXPECT_TRUE(Run("return KEGUITools.GetLoopScrollGrid(nil) == nil")[0].AsBool());
  EXPECT_TRUE(Run("return KEGUITools.GetLoopScrollGrid(Plain) == nil")[0].AsBool());
  EXPECT_EQ(Int("KEGUITools.GetCurLineIndexLoopGrid(Plain)"), 0);
  Run("KEGUITools.InitLoopGrid(Plain) KEGUITools.SetLoopGridItemCount(nil, 3)");
  Run("KEGUITools.BackTopLoopGrid(Plain) KEGUITools.SetLoopGridItemUpdate(Plain, print)");
  EXPECT_THAT(Said(), ElementsAre("printd:!Input param1# [trans] is null.",
                                  "printd:!Input param2# [trans] no LoopScrollGrid Component.",
                                  "printd:!Input param2# [trans] no LoopScrollGrid Component.",
                                  "printd:!Input param2# [trans] no LoopScrollGrid Component.",
                                  "printd:!Input param1# [trans] is null.",
                                  "printd:!Input param2# [trans] no LoopScrollGrid Component.",
                                  "printd:!Input param2# [trans] no LoopScrollGrid Component."));
  EXPECT_TRUE(Run("return KEGUITools.GetLoopScrollGrid(List) ~= nil")[0].AsBool());
}

TEST_F(KEGUIToolsScroll, PageViewShowsTheOneBasedPageFromIndexZero) {
  // A page view as a window template sets it up: its own rectangle is the viewport, a content
  // row and a 300-wide page template beside it.
  SceneObject* source = engine::TemplateAsset::Load("Pages", "template 'Pages'", R"({"format": 1,
    "root": {"name": "Pages", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 400]}},
        {"type": "PageScrollView", "fields": {
          "m_Content": {"ref": "Content", "component": "RectTransform"},
          "m_Viewport": {"ref": "", "component": "RectTransform"},
          "_pageItem": {"ref": "Page"}}}],
      "children": [
        {"name": "Content", "components": [{"type": "RectTransform"}]},
        {"name": "Page", "active": false, "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [300, 400]}}]}]}})",
                                                    engine::AssetResolver{});
  SceneObject* view = engine::Instantiate(source);
  state_.SetGlobal("Pages", lua::Value(view));
  engine::Transform* content = view->GetTransform()->Find("Content");
  Run(R"(
    changed = {}
    local pages = Pages:GetComponent('PageScrollView')
    pages.onPageChanged = function(i, trans) changed[#changed + 1] = i .. ':' .. trans.SceneObject.Name end
    KEGUITools.SetPageViewCount(Pages, 3, 1)
  )");
  EXPECT_EQ(Run("return changed[1]")[0].AsString(), "0:page0");
  EXPECT_EQ(content->LocalPosition().x, 0.0f);
  Run("KEGUITools.SetPageViewCount(Pages, 2, 2)");
  EXPECT_EQ(Run("return changed[2]")[0].AsString(), "1:page1");
  EXPECT_EQ(content->LocalPosition().x, -300.0f);
  // A count of 0 and a transform without a page view change nothing.
  Make("Plain");
  Run("KEGUITools.SetPageViewCount(Pages, 0, 1)");
  Run("KEGUITools.SetPageViewCount(Plain, 2, 1)");
  EXPECT_EQ(Int("#changed"), 2);
  EXPECT_THAT(Said(), IsEmpty());
  engine::DestroyImmediate(view);
  engine::DestroyImmediate(source);
}

TEST_F(KEGUIToolsScroll, FixedColumnCountOfAGridLayout) {
  auto* group = Make("Grid")->AddComponent<engine::ui::GridLayoutGroup>();
  Make("Plain");
  group->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  group->SetConstraintCount(4);
  EXPECT_EQ(Int("KEGUITools.GetGridLayoutFixedColCount(Grid)"), 4);
  group->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_EQ(Int("KEGUITools.GetGridLayoutFixedColCount(Grid)"), -1);
  EXPECT_EQ(Int("KEGUITools.GetGridLayoutFixedColCount(Plain)"), -1);
  EXPECT_EQ(Int("KEGUITools.GetGridLayoutFixedColCount(nil)"), -1);
}

// A root "Grid" of three rows "Row1" … "Row3", each of two cells "Cell<r><c>"; cell 11 carries
// a label, cell 12 an image.
class GridHierarchy : public KEGUIToolsScroll {
 protected:
  GridHierarchy() {
    // The sprite cells need the sprite manager; an earlier test in the process may have
    // destroyed the one it made, which keeps the next from being made until this reset.
    orvessa::SpriteResourceMgr::ResetStatics();
    root_ = Make("Grid");
    for (int r = 1; r <= 3; ++r) {
      SceneObject* row = Make("Row" + std::to_string(r), root_);
      for (int c = 1; c <= 2; ++c) {
        MakeRect("Cell" + std::to_string(r) + std::to_string(c), Vector2(10, 10), row);
      }
    }
    engine::Transform* first = root_->GetTransform()->GetChild(0);
    label_ = first->GetChild(0)->GetSceneObject()->AddComponent<engine::ui::Text>();
    first->GetChild(1)->GetSceneObject()->AddComponent<engine::ui::Image>();
    Make("Empty");
  }
  SceneObject* root_ = nullptr;
  engine::ui::Text* label_ = nullptr;
};

TEST_F(GridHierarchy, GridChildIsTheLabelElseTheTransformAndRowZeroIsRowOne) {
  EXPECT_TRUE(
      Run("return KEGUITools.GetGridChild(Grid, 0, 0) == KEGUITools.GetGridChild(Grid, 1, 1)")[0]
          .AsBool());
  EXPECT_EQ(Run("return KEGUITools.GetGridChild(Grid, 1, 1)")[0].AsObject().Get(), label_);
  EXPECT_TRUE(Run("return KEGUITools.GetGridChild(Grid, 2, 2) == Cell22.Transform")[0].AsBool());
  EXPECT_TRUE(Run("return KEGUITools.GetGridChild(Grid, 2, 3) == nil")[0].AsBool());
  EXPECT_THAT(Said(), IsEmpty());
  Run("KEGUITools.GetGridChild(Grid, 4, 1) KEGUITools.GetGridChild(Empty, 1, 1)");
  Run("KEGUITools.GetGridChild(nil, 1, 1)");
  EXPECT_THAT(Said(), ElementsAre("warning:No child in root Transform, in SetGridText.",
                                  "warning:No child in root Transform, in SetGridText.",
                                  "warning:Not found Transform, in SetGridText."));
  EXPECT_TRUE(Run("return KEGUITools.GetGridItem(Grid, 3) == Row3")[0].AsBool());
  EXPECT_TRUE(Run("return KEGUITools.GetGridItem(Grid, 4) == nil")[0].AsBool());
  Run("KEGUITools.GetGridItem(nil, 1)");
  EXPECT_THAT(Said(), ElementsAre("warning:No child in root Transform, in SetGridText.",
                                  "warning:Not found Transform, in SetGridText."));
}

TEST_F(GridHierarchy, ItemActiveCountsFromOneAndNamesTheZeroBasedIndex) {
  Run("KEGUITools.SetGridItemActive(Grid, 0, false)");
  EXPECT_FALSE(root_->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
  Run("KEGUITools.SetGridItemActive(Grid, 3, false) KEGUITools.SetGridItemActive(Grid, 1, true)");
  EXPECT_TRUE(root_->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(root_->GetTransform()->GetChild(2)->GetSceneObject()->ActiveSelf());
  EXPECT_THAT(Said(), IsEmpty());
  Run("KEGUITools.SetGridItemActive(Grid, 5, true) KEGUITools.SetGridItemActive(nil, 1, true)");
  EXPECT_THAT(Said(),
              ElementsAre("printd:No child in root Transform, in SetGridItemContent. index=4",
                          "printd:Not found Transform, in SetGridItemContent."));
}

TEST_F(GridHierarchy, ListPositionsSetXAndZAndKeepY) {
  for (int r = 0; r < 3; ++r) {
    root_->GetTransform()->GetChild(r)->SetLocalPosition(Vector3(1, 7, 1));
  }
  Run("KEGUITools.SetListPosXZ(Grid, {{10, 20}, [3] = {30, 40}, [4] = {50, 60}, [0] = {9, 9}})");
  const engine::Transform* rows = root_->GetTransform();
  EXPECT_EQ(rows->GetChild(0)->LocalPosition(), Vector3(10, 7, 20));
  EXPECT_EQ(rows->GetChild(1)->LocalPosition(), Vector3(1, 7, 1));
  EXPECT_EQ(rows->GetChild(2)->LocalPosition(), Vector3(30, 7, 40));
  Run("KEGUITools.SetListPosXZ(Empty, {{1, 2}}) KEGUITools.SetListPosXZ(nil, {{1, 2}})");
  EXPECT_THAT(Said(), ElementsAre("printd:No child in root Transform, in SetGridText.",
                                  "printd:Not found Transform, in SetGridText."));
}

TEST_F(GridHierarchy, ItemContentReadsFlagAndValuePairs) {
  // Flag 2 (text) for cell 0 of row 1, flag 1 (sprite) for its cell 1.
  Run("KEGUITools.SetGridItemContent(Grid, 1, {'2', 'Ready', '1', 'Coin'})");
  EXPECT_EQ(label_->GetText(), "Ready");
  // The sprite reached the sprite family for the image of cell 1, which found no atlas for it.
  EXPECT_THAT(Said(), ElementsAre(HasSubstr("Coin")));
  // A flag stays in force up to the next odd key: cell 0 has no image, so only cell 1 changes;
  // another flag does nothing.
  Run("KEGUITools.SetGridItemContent(Grid, 1, {1, 'Coin', [4] = 'Gem'})");
  Run("KEGUITools.SetGridItemContent(Grid, 1, {7, 'Gone', 7, 'Gone'})");
  EXPECT_EQ(label_->GetText(), "Ready");
  EXPECT_THAT(Said(), ElementsAre(HasSubstr("Gem")));
  Run("KEGUITools.SetGridItemContent(Grid, 4, {}) KEGUITools.SetGridItemContent(Grid, 0, {})");
  Run("KEGUITools.SetGridItemContent(nil, 1, {})");
  EXPECT_THAT(Said(),
              ElementsAre("printd:No child in root Transform, in SetGridItemContent. index=3",
                          "printd:No child in root Transform, in SetGridItemContent. index=-1",
                          "printd:Not found Transform, in SetGridItemContent."));
}

}  // namespace
}  // namespace orvessa_testing
