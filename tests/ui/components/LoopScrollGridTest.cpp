/*
 * Exercises a scroll list that shows long data through a small pool of reused items, and a helper
 * that hides the contents of entries out of sight. Build makes a list from a JSON template; the
 * grid is then started and its count, settings or scroll offset changed. A pooled item's name is
 * the zero-based index of its entry, so Shown reads the visible range from names, while the render
 * callback records draws in renders_ in call order. A count set before the grid has started is
 * merely recorded. Tests that loop over cases destroy the view and its template at the end of a
 * pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/components/ScrollItemShowHelper.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;
using orvessa::LoopScrollGrid;
using Arrangement = LoopScrollGrid::Arrangement;

// A list as a window template sets it up: a scroll view whose own rectangle (330 × 600, pivot at
// its top-left corner) is the viewport, an empty content and, beside it, a hidden 100 × 100 cell
// template with a label. `gridFields` are the grid's template fields; without `withContent` the
// scroll view has no content.
std::string ListTemplate(const std::string& gridFields, bool withContent = true,
                         const std::string& contentChildren = "") {
  // Leaving this out removes just the scroll view's reference. The Content object still stands in
  // the hierarchy, so Content() finds it and a test can attach it later.
  const std::string content =
      withContent ? R"("content": {"ref": "Content", "component": "RectTransform"},)" : "";
  // `gridFields` follows a comma after "item", so it must hold at least one field or the JSON
  // breaks. The cell is anchored and pivoted at the top-left corner, which is why expected
  // positions run to positive x and negative y. "Off" is an inactive label, there to show that
  // hidden texts are not written.
  return R"({"format": 1,
    "root": {"name": "List", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [330, 600], "pivot": [0, 1]}},
      {"type": "ScrollRect", "fields": {)" +
         content + R"( "vertical": true, "horizontal": false}},
      {"type": "LoopScrollGrid", "fields": {"item": {"ref": "Cell"}, )" +
         gridFields + R"(}}],
    "children": [
      {"name": "Content", "components": [{"type": "RectTransform"}], "children": [)" +
         contentChildren + R"(]},
      {"name": "Cell", "active": false, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                             "pivot": [0, 1], "sizeDelta": [100, 100]}}],
        "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Off", "active": false,
                      "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}})";
}

// The grid fields of the common case: items 100 × 100, gaps of 10, three to a line.
constexpr const char* kThreeAcross =
    R"("itemSize": [100, 100], "rowSpace": 10, "columuSpace": 10, "maxPerLine": 3)";

// One call of the render callback: the zero-based entry, the zero-based place in the pool, and the
// item's anchored position at the time of the call. An item must therefore be placed before it is
// reported.
struct Render {
  int index;
  int slot;
  Vector2 at;
};

class LoopScrollGridTest : public ScriptFixture {
 protected:
  // The pointers are null when a test built nothing or already destroyed its last case. The
  // instance goes before the template it was made from, and both before the base fixture shuts
  // down.
  void TearDown() override {
    if (view_) engine::DestroyImmediate(view_);
    if (loaded_) engine::DestroyImmediate(loaded_);
    ScriptFixture::TearDown();
  }

  // Builds the list from its template; with `record` every render is recorded.
  LoopScrollGrid* Build(const std::string& gridFields, bool withContent = true, bool record = true,
                        const std::string& contentChildren = "") {
    // Build does not start the grid, so a test can inspect it or attach content first. An empty
    // resolver is enough because the references in the template point to objects inside it.
    loaded_ = engine::TemplateAsset::Load("List", "template 'List'",
                                          ListTemplate(gridFields, withContent, contentChildren),
                                          engine::AssetResolver{});
    view_ = engine::Instantiate(loaded_);
    // The grid's log messages quote this name, and the tests search for it.
    view_->SetName("List");
    scroll_ = view_->GetComponent<ScrollRect>();
    grid_ = view_->GetComponent<LoopScrollGrid>();
    // The callback replaces the grid's own labelling, so the test of the default texts builds
    // without it. It captures the fixture, which outlives the view because TearDown destroys the
    // view first.
    if (record) {
      grid_->onItemRender = [this](int index, engine::Transform* child, int slot) {
        renders_.push_back(
            {index, slot,
             child->GetSceneObject()->GetComponent<RectTransform>()->GetAnchoredPosition()});
      };
    }
    return grid_;
  }
  engine::Transform* Content() const { return view_->GetTransform()->Find("Content"); }
  // The indices the active pooled items show, from their names.
  std::vector<int> Shown() const {
    // std::stoi throws on a name that does not start with a number, so a header is skipped by name
    // and hidden pool items are not parsed.
    std::vector<int> shown;
    engine::Transform* content = Content();
    for (int i = 0; i < content->ChildCount(); ++i) {
      SceneObject* item = content->GetChild(i)->GetSceneObject();
      if (item->ActiveSelf() && item->GetName() != "Header")
        shown.push_back(std::stoi(item->GetName()));
    }
    // Pool order is not list order once items are reused: two lines down, slot 0 shows entry 21
    // while slot 6 still shows entry 6.
    std::sort(shown.begin(), shown.end());
    return shown;
  }
  // Empties the record, so a second call sees just what was rendered since the first. The order of
  // the calls is kept, so comparing with Range checks the order as well.
  std::vector<int> Rendered() {
    std::vector<int> indices;
    for (const Render& r : renders_) indices.push_back(r.index);
    renders_.clear();
    return indices;
  }
  // Half open: Range(12, 30) is 12 to 29, and equal bounds give an empty list.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> range;
    for (int i = from; i < to; ++i) range.push_back(i);
    return range;
  }
  // Scrolls the content to `offset` along its direction and lets the scroll view report it.
  void ScrollTo(float offset) {
    const bool vertical = grid_->arrangement == Arrangement::Vertical;
    // A horizontal list advances as its content moves left, hence the minus sign; a vertical one
    // advances as its content moves up.
    grid_->content->SetAnchoredPosition(vertical ? Vector2(0, offset) : Vector2(-offset, 0));
    // Raising the event by hand makes the grid react at once, without a frame. Setting the
    // position alone does not report a scroll here.
    scroll_->OnValueChanged().Invoke(scroll_->GetNormalizedPosition());
  }

  // The fixture owns the template and the instance. scroll_ and grid_ are components of view_, so
  // once a test destroys the view they must not be used until the next Build.
  SceneObject* loaded_ = nullptr;
  SceneObject* view_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  LoopScrollGrid* grid_ = nullptr;
  std::vector<Render> renders_;
};

TEST_F(LoopScrollGridTest, PoolCoversTheViewportPlusOneLine) {
  struct Case {
    const char* note;
    std::string fields;
    int items;
  };
  // In the column case counting the gap would give ceil(330 / 150) + 1 = 4 columns and 8 items
  // instead of 10. An item height of 0 leaves no pitch to divide by, and the pool is then a single
  // line of three.
  const std::vector<Case> cases = {
      // ceil(600 / 110) + 1 = 7 lines of 3.
      {"rows of three", kThreeAcross, 21},
      // Columns: ceil(330 / 100) + 1 = 5, the column gap of 50 not counted.
      {"columns of two", R"("arrangement": 0, "itemSize": [100, 100], "columuSpace": 50,
                            "maxPerLine": 2)",
       10},
      {"no item height", R"("itemSize": [100, 0], "maxPerLine": 3)", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Build(c.fields);
    grid_->Start();
    // Far more entries than any of the pools holds, so the item count is set by the viewport and
    // not by the data.
    grid_->SetChildCount(1000, false);
    // The template stays beside the content; the pool's items are its copies, one an entry.
    EXPECT_EQ(Content()->ChildCount(), c.items);
    EXPECT_EQ(Shown(), Range(0, c.items));
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    // TearDown destroys whatever these still point to, so they are cleared after the last case has
    // been cleaned up.
    view_ = loaded_ = nullptr;
    renders_.clear();
  }
}

TEST_F(LoopScrollGridTest, PlacesEntriesByAlignmentMarginsAndHeader) {
  struct Case {
    const char* note;
    std::string fields;
    Vector2 first;
    Vector2 fifth;
  };
  // Entry 4 is the second place of the second line.
  const std::string margins =
      R"(, "marginTop": 7, "marginBottom": 8, "marginLeft": 2, "marginRight": 4)";
  // Margins count for edge alignment but not for centring: "middle" gives x = 165 − 160 = 5
  // whatever the left and right margins are. In columns the entries run downwards first, so entry
  // 4 is again one pitch across and one down from entry 0.
  const std::vector<Case> cases = {
      {"left", std::string(kThreeAcross) + margins, {2, -7}, {112, -117}},
      // 330 / 2 − (300 + 20) / 2.
      {"middle",
       std::string(kThreeAcross) + margins + R"(, "horizontalAlign": 1)",
       {5, -7},
       {115, -117}},
      // 330 − 4 − 300 − 20.
      {"right",
       std::string(kThreeAcross) + margins + R"(, "horizontalAlign": 2)",
       {6, -7},
       {116, -117}},
      {"below a header",
       std::string(kThreeAcross) + margins + R"(, "childStartPos": [0, 50])",
       {2, -57},
       {112, -167}},
      {"columns at the top",
       std::string(kThreeAcross) + margins + R"(, "arrangement": 0)",
       {2, -7},
       {112, -117}},
      // −(600 / 2 − (300 + 20) / 2).
      {"columns in the middle",
       std::string(kThreeAcross) + margins + R"(, "arrangement": 0, "verticalAlign": 1)",
       {2, -140},
       {112, -250}},
      // −(600 − 8 − 300 − 20).
      {"columns at the bottom",
       std::string(kThreeAcross) + margins + R"(, "arrangement": 0, "verticalAlign": 2)",
       {2, -272},
       {112, -382}},
      {"columns past a header",
       std::string(kThreeAcross) + margins + R"(, "arrangement": 0, "childStartPos": [30, 0])",
       {32, -7},
       {142, -117}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Build(c.fields);
    grid_->Start();
    // Drops anything Start rendered, so positions 0 and 4 below belong to the count change.
    renders_.clear();
    grid_->SetChildCount(12, false);
    // Fatal, because the next lines index up to 4. In a first fill the renders come in entry
    // order, so renders_[4] is entry 4.
    ASSERT_GE(renders_.size(), 5u);
    EXPECT_EQ(renders_[0].at, c.first);
    EXPECT_EQ(renders_[4].at, c.fifth);
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    view_ = loaded_ = nullptr;
    renders_.clear();
  }
}

TEST_F(LoopScrollGridTest, ContentHoldsTheWholeListWithItsMargins) {
  struct Case {
    const char* note;
    std::string fields;
    int count;
    Vector2 size;
  };
  const std::string margins = R"(, "marginTop": 7, "marginBottom": 8, "marginLeft": 5,
                                  "marginRight": 4)";
  // The margins along the scroll direction add to the length; the other side stays at the
  // viewport's size, 330 wide for rows and 600 high for columns. Five entries at three to a line
  // round up to two lines.
  const std::vector<Case> cases = {
      // Two lines: 7 + 8 + 2 × 100 + 10.
      {"five entries", std::string(kThreeAcross) + margins, 5, {330, 225}},
      // No line: the margins less one gap.
      {"no entry", std::string(kThreeAcross) + margins, 0, {330, 5}},
      {"a header",
       std::string(kThreeAcross) + margins + R"(, "childStartPos": [0, 40])",
       5,
       {330, 265}},
      // Two columns across: 5 + 4 + 2 × 100 + 10.
      {"five entries in columns",
       std::string(kThreeAcross) + margins + R"(, "arrangement": 0)",
       5,
       {219, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Build(c.fields);
    grid_->Start();
    grid_->SetChildCount(c.count, false);
    EXPECT_EQ(grid_->content->GetRectSize(), c.size);
    EXPECT_EQ(Shown(), Range(0, c.count));
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    view_ = loaded_ = nullptr;
    renders_.clear();
  }
}

TEST_F(LoopScrollGridTest, ShrinkingAtTheEndPullsTheEndBackToTheViewport) {
  Build(kThreeAcross);
  grid_->Start();
  // 20 lines: 2190 high, 1590 of it out of sight.
  grid_->SetChildCount(60, false);
  grid_->BackBottom();
  EXPECT_EQ(grid_->content->GetAnchoredPosition().y, 1590.0f);
  EXPECT_EQ(Shown(), Range(42, 60));
  renders_.clear();
  // 10 lines, 1090 high: the content stops at 490, line 4 first.
  grid_->SetChildCount(30, false);
  // The furthest offset is content less viewport, 1090 − 600 = 490. Left at 1590, the view would
  // lie wholly past the end of the list.
  EXPECT_EQ(grid_->content->GetAnchoredPosition().y, 490.0f);
  EXPECT_EQ(grid_->GetCurLineIndex(), 4);
  EXPECT_EQ(Shown(), Range(12, 30));
  // Every item in sight is rendered again after a count change.
  EXPECT_EQ(Rendered(), Range(12, 30));
  // A list that fits keeps its place.
  grid_->content->SetAnchoredPosition(Vector2(0, 0));
  // Two lines are 210 high, less than the viewport, so there is no end to pull back to; 210 − 600
  // must not become an offset of −390.
  grid_->SetChildCount(6, false);
  EXPECT_EQ(grid_->content->GetAnchoredPosition().y, 0.0f);
  // A negative count is taken as 0, and the items still showing are hidden.
  grid_->SetChildCount(-3, true);
  EXPECT_EQ(grid_->ChildCount(), 0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(LoopScrollGridTest, OneColumnRendersEveryItemOnALineChangeManyColumnsOnlyNewOnes) {
  struct Case {
    const char* note;
    int perLine;
    std::vector<int> rendered;
  };
  const std::vector<Case> cases = {
      {"one column", 1, Range(1, 8)},
      {"three columns", 3, Range(21, 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Build(R"("itemSize": [100, 100], "rowSpace": 10, "maxPerLine": )" + std::to_string(c.perLine));
    grid_->Start();
    grid_->SetChildCount(60, false);
    renders_.clear();
    ScrollTo(120);
    EXPECT_EQ(grid_->GetCurLineIndex(), 1);
    EXPECT_EQ(Rendered(), c.rendered);
    EXPECT_EQ(Shown(), Range(c.perLine, 8 * c.perLine));
    // A move within the line changes nothing.
    ScrollTo(150);
    EXPECT_TRUE(Rendered().empty());
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    view_ = loaded_ = nullptr;
  }
}

TEST_F(LoopScrollGridTest, ReusedItemsTakeTheFreedSlotsInPoolOrder) {
  Build(kThreeAcross);
  grid_->Start();
  grid_->SetChildCount(60, false);
  renders_.clear();
  // Two lines down: entries 0 to 5 leave slots 0 to 5, which take 21 to 26 in order.
  ScrollTo(230);
  ASSERT_EQ(renders_.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(renders_[static_cast<size_t>(i)].index, 21 + i);
    EXPECT_EQ(renders_[static_cast<size_t>(i)].slot, i);
  }
  // Entry 21 is line 7, place 0; entry 26 line 8, place 2.
  EXPECT_EQ(renders_[0].at, Vector2(0, -770));
  EXPECT_EQ(renders_[5].at, Vector2(220, -880));
}

TEST_F(LoopScrollGridTest, ItemNamesAreTheRecordAndAnUnreadableOneFreesItsSlot) {
  Build(kThreeAcross);
  grid_->Start();
  grid_->SetChildCount(60, false);
  // No digits, nothing at all, trailing text, and a number too large for a 32-bit int. "7x"
  // matters because a lenient parse would read 7, an entry already shown, and entry 4 would stay
  // missing.
  for (const char* name : {"abc", "", "7x", "99999999999"}) {
    SCOPED_TRACE(name);
    Content()->GetChild(4)->GetSceneObject()->SetName(name);
    renders_.clear();
    // Setting the same count again still goes through the items, which is what repairs the renamed
    // one.
    grid_->SetChildCount(60, false);
    // The slot counted as free and took back the entry missing from the range.
    EXPECT_EQ(Content()->GetChild(4)->GetSceneObject()->GetName(), "4");
    EXPECT_EQ(Shown(), Range(0, 21));
    ASSERT_EQ(renders_.size(), 21u);
  }
}

TEST_F(LoopScrollGridTest, BackBottomAndBackTop) {
  struct Case {
    const char* note;
    int count;
    float offset;
    std::vector<int> rendered;
  };
  const std::vector<Case> cases = {
      // 4 lines, 430 high: the target line 4 − 7 + 1 is negative and nothing is rendered.
      {"a short list", 10, -170, {}},
      {"a long list", 60, 1590, Range(42, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Build(kThreeAcross);
    grid_->Start();
    grid_->SetChildCount(c.count, false);
    renders_.clear();
    grid_->BackBottom();
    // The end of the list is set at the bottom of the viewport: 430 − 600 = −170 pushes a short
    // list down, 2190 − 600 = 1590 scrolls a long one up. Viewport pivot and content anchor are
    // both top-left, so the local position equals the anchored one.
    EXPECT_EQ(grid_->content->GetTransform()->LocalPosition().y, c.offset);
    EXPECT_EQ(Rendered(), c.rendered);
    grid_->BackTop();
    EXPECT_EQ(grid_->content->GetAnchoredPosition(), Vector2(0, 0));
    // The way back renders the first range afresh even where those entries were showing before,
    // limited by the list's length or the pool of 21.
    EXPECT_EQ(Rendered(), Range(0, std::min(c.count, 21)));
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    view_ = loaded_ = nullptr;
  }
}

TEST_F(LoopScrollGridTest, AnElasticPullPastOneLineIsIgnored) {
  struct Case {
    const char* note;
    float pulledTo;
    int lineAfter;
  };
  // Pitch 110: a pull of 111 past the start would read as line 1.
  const std::vector<Case> cases = {
      {"past one line", -111, 3},
      {"within one line", -109, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Build(kThreeAcross);
    grid_->Start();
    grid_->SetChildCount(60, false);
    ScrollTo(350);
    EXPECT_EQ(Shown(), Range(9, 30));
    ScrollTo(c.pulledTo);
    EXPECT_EQ(Shown(), Range(c.lineAfter * 3, c.lineAfter * 3 + 21));
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    view_ = loaded_ = nullptr;
  }
}

TEST_F(LoopScrollGridTest, WithoutACallbackActiveTextsShowTheZeroBasedIndex) {
  Build(kThreeAcross, true, false);
  grid_->Start();
  grid_->SetChildCount(60, false);
  ScrollTo(120);
  engine::Transform* item = Content()->GetChild(0);
  EXPECT_EQ(item->GetSceneObject()->GetName(), "21");
  EXPECT_EQ(item->Find("Label")->GetSceneObject()->GetComponent<engine::ui::Text>()->GetText(),
            "21");
  // An inactive text is passed over and keeps its empty string.
  EXPECT_EQ(item->Find("Off")->GetSceneObject()->GetComponent<engine::ui::Text>()->GetText(), "");
}

TEST_F(LoopScrollGridTest, StartWithoutContentLogsAndALaterStartRetries) {
  Build(kThreeAcross, false);
  grid_->Start();
  EXPECT_EQ(log_.CountContaining("ScrollRect List Has No Content, Please Check And Retry."), 1);
  // Uninitialised: the count is only recorded and the way back does nothing.
  grid_->SetChildCount(5, true);
  grid_->BackTop();
  EXPECT_EQ(grid_->ChildCount(), 5);
  EXPECT_EQ(Content()->ChildCount(), 0);
  EXPECT_TRUE(renders_.empty());

  // The grid looks the content up again on this Start, because the failed one did not mark it as
  // set up.
  scroll_->SetContent(Content()->GetSceneObject()->GetComponent<RectTransform>());
  grid_->Start();
  // Item positions are measured from the content's top-left corner, so pivot and anchors must lie
  // there although the template does not state them.
  EXPECT_EQ(grid_->content->GetPivot(), Vector2(0, 1));
  EXPECT_EQ(grid_->content->GetAnchorMin(), Vector2(0, 1));
  // The count recorded before the grid was ready is applied now: five entries in two lines, 2 ×
  // 100 + 10 = 210 high.
  EXPECT_EQ(Shown(), Range(0, 5));
  EXPECT_EQ(grid_->content->GetRectSize().y, 210.0f);
  // Set up for good: another Start builds nothing more.
  grid_->Start();
  EXPECT_EQ(Content()->ChildCount(), 21);
  EXPECT_EQ(log_.CountContaining("Has No Content"), 1);
}

TEST_F(LoopScrollGridTest, TheFirstFrameStartsTheGridAndAHeaderStaysUntouched) {
  Build(std::string(kThreeAcross) + R"(, "childStartIndex": 1, "childStartPos": [0, 80],
                                        "childCount": 4)",
        true, true, R"({"name": "Header", "components": [{"type": "RectTransform"}]})");
  // No explicit Start: the frame starts the grid, which takes its count of 4 from the template.
  Step();
  engine::Transform* content = Content();
  // 21 pooled items plus the header. childStartIndex 1 keeps child 0 out of the pool, so it is
  // neither renamed nor hidden.
  EXPECT_EQ(content->ChildCount(), 22);
  EXPECT_EQ(content->GetChild(0)->GetSceneObject()->GetName(), "Header");
  EXPECT_TRUE(content->GetChild(0)->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Shown(), Range(0, 4));
  // The header's extent adds to the content and shifts the items past it.
  EXPECT_EQ(grid_->content->GetRectSize(), Vector2(330, 290));
  EXPECT_EQ(
      content->GetChild(1)->GetSceneObject()->GetComponent<RectTransform>()->GetAnchoredPosition(),
      Vector2(0, -80));
}

TEST_F(LoopScrollGridTest, ChangesThatRebuildReturnToTheTop) {
  Build(kThreeAcross);
  grid_->Start();
  grid_->SetChildCount(60, false);
  ScrollTo(500);
  grid_->SetViewPort(Vector2(330, 300));
  EXPECT_EQ(grid_->content->GetAnchoredPosition().y, 0.0f);
  // ceil(300 / 110) + 1 = 4 lines; the rest of the earlier pool stays, hidden.
  EXPECT_EQ(Shown(), Range(0, 12));
  // The pool does not shrink: nine of the earlier items are now inactive, ready for a larger
  // viewport.
  EXPECT_EQ(Content()->ChildCount(), 21);
  grid_->SetMaxPerLine(2);
  EXPECT_EQ(Shown(), Range(0, 8));
  grid_->SetItem(view_->GetTransform()->Find("Cell")->GetSceneObject());
  EXPECT_EQ(grid_->itemSize, Vector2(100, 100));
  // With 60 entries the last index is 59, so −1 and 60 are both out of range for these calls and
  // the count stays.
  grid_->AddChild(-1);
  grid_->RemoveChild(60);
  EXPECT_EQ(grid_->ChildCount(), 60);
  // An index past the end still adds one entry, unlike a negative one.
  grid_->AddChild(70);
  EXPECT_EQ(grid_->ChildCount(), 61);
  grid_->RemoveChild(0);
  EXPECT_EQ(grid_->ChildCount(), 60);
}

TEST_F(LoopScrollGridTest, ItemsPerLineBelowOneAreRefusedWithAWarning) {
  Build(kThreeAcross);
  grid_->Start();
  grid_->SetChildCount(60, false);
  for (int refused : {0, -2}) {
    SCOPED_TRACE(refused);
    // A refused value leaves both the setting and the items on show as they were, and logs one
    // warning a call.
    grid_->SetMaxPerLine(refused);
    EXPECT_EQ(grid_->MaxPerLine(), 3);
    EXPECT_EQ(Shown(), Range(0, 21));
  }
  EXPECT_EQ(log_.CountContaining("items per line on 'List' refused"), 2);
}

TEST_F(LoopScrollGridTest, StartRaisesATemplateItemsPerLineBelowOneToOne) {
  struct Case {
    int written;
    int warnings;
  };
  // 0 is raised without a word; a negative count would lay lines out backwards.
  for (const Case& c : {Case{0, 0}, Case{-2, 1}}) {
    SCOPED_TRACE(c.written);
    Build(R"("itemSize": [100, 100], "rowSpace": 10, "maxPerLine": )" + std::to_string(c.written));
    grid_->Start();
    grid_->SetChildCount(10, false);
    EXPECT_EQ(grid_->MaxPerLine(), 1);
    // One to a line gives ceil(600 / 110) + 1 = 7 items for the ten entries.
    EXPECT_EQ(Shown(), Range(0, 7));
    // The log is not cleared between the cases, so their order matters: after the negative count
    // its warning would be counted for 0 as well.
    EXPECT_EQ(log_.CountContaining("items per line on 'List' taken as 1"), c.warnings);
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    view_ = loaded_ = nullptr;
  }
}

TEST_F(LoopScrollGridTest, ScriptsReachTheGridAndCountFromOne) {
  Build(kThreeAcross, true, false);
  state_.SetGlobal("List", lua::Value(view_));
  // Neither Start nor a frame comes before this script, yet the renders are expected. The callback
  // gets index and slot raised by one, while the item's name stays zero-based, hence "1@1:0!". The
  // table is passed as `self` and '!' as the extra argument.
  Run(R"(
    seen = {}
    KEGUITools.SetLoopGridItemUpdate(List, function(self, index, child, slot, extra)
      seen[#seen + 1] = index .. '@' .. slot .. ':' .. child.SceneObject.Name .. extra
    end, {}, '!')
    KEGUITools.SetLoopGridItemCount(List, 5)
    grid = KEGUITools.GetLoopScrollGrid(List)
  )");
  // Read from the end, so renders made before the last five do not matter.
  EXPECT_EQ(Run("return seen[#seen - 4]")[0].AsString(), "1@1:0!");
  EXPECT_EQ(Run("return seen[#seen]")[0].AsString(), "5@5:4!");
  Run(R"(
    grid.MaxPerLine = 2
    grid.ChildCount = 9
    grid:SetChildCount(11, true)
    grid.arrangement = LoopScrollGrid.Arrangement.Vertical
    grid.horizontalAlign = LoopScrollGrid.HorizontalAlign.Right
    grid:ReBuild()
    line = grid:GetCurLineIndex()
  )");
  const std::vector<lua::Value> read =
      Run("return grid.ChildCount, grid.MaxPerLine, grid.ViewPort.y, line");
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].AsInteger(), 11);
  EXPECT_EQ(read[1].AsInteger(), 2);
  EXPECT_EQ(read[2].AsNumber(), 600.0);
  EXPECT_EQ(read[3].AsInteger(), 0);
  EXPECT_EQ(grid_->MaxPerLine(), 2);
  // Right-aligned pair: 330 − 200 − 10.
  EXPECT_EQ(Content()
                ->GetChild(0)
                ->GetSceneObject()
                ->GetComponent<RectTransform>()
                ->GetAnchoredPosition(),
            Vector2(120, 0));
}

// Ordinary entries of 100 high with gaps of 10 in the same 600-high view: the contents of those
// out of sight are switched off as the view scrolls.
TEST_F(LoopScrollGridTest, ShowHelperHidesTheContentsOfEntriesOutOfSight) {
  // The entries are given no positions, so what is hidden has to follow from child order, item
  // size and gap. "Body" is the content whose active state is checked. Commas go between entries
  // because JSON allows none after the last.
  std::string entries;
  for (int i = 0; i < 20; ++i) {
    if (i > 0) entries += ",";
    entries += R"({"name": "E)" + std::to_string(i) +
               R"(", "components": [{"type": "RectTransform"}], "children": [{"name": "Body"}]})";
  }
  // The content is as high as 20 entries with 19 gaps: 2000 + 190 = 2190.
  loaded_ = engine::TemplateAsset::Load("Plain", "template 'Plain'", R"({"format": 1,
    "root": {"name": "Plain", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [330, 600], "pivot": [0, 1]}},
      {"type": "ScrollRect", "fields": {"content": {"ref": "Content", "component": "RectTransform"},
                                        "vertical": true, "horizontal": false}},
      {"type": "ScrollItemShowHelper", "fields": {"itemSize": [100, 100], "rowSpace": 10}}],
    "children": [{"name": "Content", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                           "pivot": [0, 1], "sizeDelta": [330, 2190]}}],
      "children": [)" + entries + "]}]}}",
                                        engine::AssetResolver{});
  // Kept in the fixture's pointers so that TearDown destroys them, although Build is not used.
  view_ = engine::Instantiate(loaded_);
  scroll_ = view_->GetComponent<ScrollRect>();
  Step();
  engine::Transform* content = Content();
  auto bodyShown = [content](int i) {
    return content->GetChild(i)->GetChild(0)->GetSceneObject()->ActiveSelf();
  };
  // Nothing is hidden before the first scroll.
  EXPECT_TRUE(bodyShown(19));
  // 330 down is line 3; ceil(600 / 110) + 2 = 8 more stay shown: entries 3 to 11.
  content->GetSceneObject()->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, 330));
  // ScrollTo cannot serve here: it goes through grid_, which is null in this test.
  scroll_->OnValueChanged().Invoke(scroll_->GetNormalizedPosition());
  // Shown would fail on these names, since "E0" does not start with a number.
  std::vector<int> shown;
  for (int i = 0; i < 20; ++i) {
    if (bodyShown(i)) shown.push_back(i);
  }
  EXPECT_EQ(shown, Range(3, 12));
  EXPECT_EQ(view_->GetComponent<orvessa::ScrollItemShowHelper>()->GetCurLineIndex(), 3);
}

}  // namespace
}  // namespace orvessa_testing
