#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/components/InterfaceDragFixture.h"
#include "ui/components/PageScrollView.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kPage = 225.0F;

// A hero window's pager in the middle of the screen: pages 225 wide, a viewport as wide, a side
// panel and an overlay; each page object carries its hero button. A window script follows the
// shown and rendered pages through the toolkit, which counts pages from 1.
class PageScrollViewDragTest : public InterfaceDragFixture {
 protected:
  PageScrollViewDragTest() {
    loaded_ = engine::TemplateAsset::Load("Pager", "template 'Pager'", R"({"format": 1,
      "root": {"name": "Pager", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [225, 300]}}, {"type": "Image"},
        {"type": "PageScrollView", "fields": {
          "m_Content": {"ref": "Viewport/Content", "component": "RectTransform"},
          "m_Viewport": {"ref": "Viewport", "component": "RectTransform"},
          "_pageItem": {"ref": "Page"},
          "m_rightContent": {"ref": "Side", "component": "RectTransform"},
          "pageShowHide": {"ref": "Overlay", "component": "CanvasGroup"}}}],
        "children": [
          {"name": "Viewport", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [225, 300]}}],
           "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
          {"name": "Page", "active": false, "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [225, 300]}}],
           "children": [{"name": "HeroOnClickBtn", "components": [{"type": "RectTransform"}]}]},
          {"name": "Side", "components": [{"type": "RectTransform"}]},
          {"name": "Overlay", "components": [{"type": "CanvasGroup"}]}]}})",
                                          engine::AssetResolver{});
    pager_ = engine::Instantiate(loaded_, root_->GetTransform());
    view_ = pager_->GetComponent<orvessa::PageScrollView>();
    state_.SetGlobal("Pager", lua::Value(pager_));
    Run(R"(
      heard = {}
      local function note(kind)
        return function(self, page, child) heard[#heard + 1] = kind .. page end
      end
      KEGUITools.AddPageViewValueChange(Pager.Transform, note('shown'), {}, 0)
      KEGUITools.AddPageRenderingChange(Pager.Transform, note('rendered'), {}, 0)
    )");
  }

  void TearDown() override {
    engine::DestroyImmediate(pager_);
    engine::DestroyImmediate(loaded_);
    InterfaceDragFixture::TearDown();
  }

  std::vector<std::string> Heard() { return testing_support::TakeList(state_, "heard"); }
  // The shown pages among what the script heard.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const std::string& entry : Heard()) {
      if (entry.rfind("shown", 0) == 0) shown.push_back(entry);
    }
    return shown;
  }
  engine::Transform* Content() { return pager_->GetTransform()->Find("Viewport/Content"); }
  float ContentX() { return Content()->LocalPosition().x; }
  // "<name>@<x>" for every active page object, in child order.
  std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    engine::Transform* content = Content();
    for (int i = 0; i < content->ChildCount(); ++i) {
      engine::Transform* page = content->GetChild(i);
      if (!page->GetSceneObject()->ActiveSelf()) continue;
      pages.push_back(page->GetSceneObject()->GetName() + "@" +
                      std::to_string(static_cast<int>(page->LocalPosition().x)));
    }
    return pages;
  }
  float SideX() {
    return pager_->GetTransform()
        ->Find("Side")
        ->GetSceneObject()
        ->GetComponent<engine::ui::RectTransform>()
        ->GetAnchoredPosition()
        .x;
  }
  float OverlayAlpha() {
    return pager_->GetTransform()
        ->Find("Overlay")
        ->GetSceneObject()
        ->GetComponent<engine::ui::CanvasGroup>()
        ->GetAlpha();
  }
  // The drag starts once the finger has moved 20 pixels (past the event system's threshold);
  // from there each further move counts.
  void StartDrag(float direction) {
    Press(kCentre);
    MoveBy({20.0F * direction, 0.0F});
  }
  // Releases the finger and lets the 0.4 s snap run out.
  void ReleaseAndSettle() {
    Release();
    StepFrames(25);
  }

  SceneObject* loaded_ = nullptr;
  SceneObject* pager_ = nullptr;
  orvessa::PageScrollView* view_ = nullptr;
};

TEST_F(PageScrollViewDragTest, SetPageCountPlacesThePageObjectsAroundTheShownPage) {
  struct Case {
    int count;
    int page;
    std::vector<std::string> pages;
    float contentX;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      // The last of ten: the two page objects stand on pages 8 and 9.
      {10, 9, {"page8@1800", "page9@2025"}, -9 * kPage, {"rendered9", "rendered10", "shown10"}},
      {10, 0, {"page0@0", "page1@225"}, 0.0F, {"rendered1", "shown1", "rendered2"}},
      // A page past the count shows the last page.
      {3, 7, {"page1@225", "page2@450"}, -2 * kPage, {"rendered2", "rendered3", "shown3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + ", " + std::to_string(c.page));
    view_->SetPageCount(c.count, c.page);
    EXPECT_THAT(Pages(), c.pages);
    EXPECT_FLOAT_EQ(ContentX(), c.contentX);
    EXPECT_EQ(Heard(), c.heard);
  }
}

TEST_F(PageScrollViewDragTest, TheReleaseSnapsByTheShareOfAPageTheDragLeftBehind) {
  struct Case {
    const char* what;
    int from;
    // The finger's move after the drag started; the row follows by 0.9 of it.
    float move;
    int to;
  };
  const std::vector<Case> cases = {
      // 13.5 of 225 is 6 % past page 2: on to page 3.
      {"leftward 6 %", 2, -15.0F, 3},
      // 9 is 4 %: back to page 2.
      {"leftward 4 %", 2, -10.0F, 2},
      // Rightward the row must come back by more than 5 % of a page.
      {"rightward 4 %", 3, 10.0F, 3},
      {"rightward 6 %", 3, 15.0F, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view_->SetPageCount(6, c.from);
    Heard();
    StartDrag(c.move < 0.0F ? -1.0F : 1.0F);
    MoveBy({c.move, 0.0F});
    EXPECT_FLOAT_EQ(ContentX(), -c.from * kPage + 0.9F * c.move);
    ReleaseAndSettle();
    EXPECT_FLOAT_EQ(ContentX(), -c.to * kPage);
    if (c.to != c.from) {
      EXPECT_THAT(Shown(), ElementsAre("shown" + std::to_string(c.to + 1)));
    } else {
      EXPECT_THAT(Shown(), IsEmpty());
    }
    // The snap docks the side panel and shows the overlay again.
    EXPECT_FLOAT_EQ(SideX(), -605.0F);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0F);
  }
}

TEST_F(PageScrollViewDragTest, TheFirstPageHoldsTheRowWithinFivePercentOfAPage) {
  view_->SetPageCount(4, 0);
  StartDrag(1.0F);
  float furthest = ContentX();
  for (int i = 0; i < 8; ++i) {
    MoveBy({5.0F, 0.0F});
    furthest = std::max(furthest, ContentX());
  }
  // Steps of 4.5: two fit below 11.25 (5 % of 225), every later one is refused whole.
  EXPECT_NEAR(furthest, 9.0F, 1e-4F);
  EXPECT_NEAR(ContentX(), 9.0F, 1e-4F);
  ReleaseAndSettle();
  EXPECT_FLOAT_EQ(ContentX(), 0.0F);
  EXPECT_THAT(Heard(), ElementsAre("rendered1", "shown1", "rendered2"));
}

TEST_F(PageScrollViewDragTest, APageObjectLeavingTheViewIsMovedToTheOtherEndOneAStep) {
  view_->SetPageCount(10, 0);
  Heard();
  StartDrag(-1.0F);
  // 0.9 × 240 takes the row 216 to the left: page 0's object is not yet a page past the
  // viewport's left edge.
  MoveBy({-240.0F, 0.0F});
  EXPECT_THAT(Pages(), ElementsAre("page0@0", "page1@225"));
  // 0.9 × 30 more: it is past, and moves behind page 1 as page 2.
  MoveBy({-30.0F, 0.0F});
  EXPECT_THAT(Pages(), ElementsAre("page2@450", "page1@225"));
  EXPECT_THAT(Heard(), ElementsAre("rendered3"));
  ReleaseAndSettle();
  EXPECT_FLOAT_EQ(ContentX(), -2 * kPage);
  EXPECT_THAT(Heard(), ElementsAre("shown3"));

  // Back to the right: once page 2's object is more than a page right of the viewport it
  // comes round in front of page 1 as page 0.
  StartDrag(1.0F);
  MoveBy({240.0F, 0.0F});
  MoveBy({30.0F, 0.0F});
  EXPECT_THAT(Pages(), ElementsAre("page0@0", "page1@225"));
  EXPECT_THAT(Heard(), ElementsAre("rendered1"));
}

TEST_F(PageScrollViewDragTest, TheHeroButtonOfTheNearestPageFadesTheOverlayAndSlidesThePanel) {
  struct Case {
    // The button's x in the pager's space during the drag step.
    float p;
    float fade;
  };
  // 1 from 420 to 820, falling to 0 at -240 and at 1360.
  const std::vector<Case> cases = {
      {600.0F, 1.0F}, {420.0F, 1.0F},  {90.0F, 0.5F},   {-500.0F, 0.0F},
      {820.0F, 1.0F}, {1090.0F, 0.5F}, {2000.0F, 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    view_->SetPageCount(5, 2);
    // The drag step below moves the row 9 to the left.
    for (const char* page : {"page2", "page3"}) {
      Content()->Find(std::string(page) + "/HeroOnClickBtn")->SetLocalPosition({c.p + 9.0F, 0, 0});
    }
    StartDrag(-1.0F);
    MoveBy({-10.0F, 0.0F});
    EXPECT_NEAR(OverlayAlpha(), c.fade, 1e-5F);
    EXPECT_NEAR(SideX(), c.fade * -60.0F - 545.0F, 1e-3F);
    ReleaseAndSettle();
  }
}

TEST_F(PageScrollViewDragTest, DraggingSwitchedOffLeavesTheRowWhereItIs) {
  view_->SetPageCount(5, 1);
  Heard();
  view_->isDrag = false;
  StartDrag(-1.0F);
  MoveBy({-100.0F, 0.0F});
  ReleaseAndSettle();
  EXPECT_FLOAT_EQ(ContentX(), -kPage);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace orvessa_testing
