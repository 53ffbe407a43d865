#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "ui/components/PageScrollView.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A paged view as a window template sets it up: a viewport, a content row and a 200-wide page
// template beside it. A window script follows the shown and rendered pages through the
// toolkit, which counts pages from 1.
class PageScrollViewTest : public ScriptFixture {
 protected:
  PageScrollViewTest() {
    loaded_ = engine::TemplateAsset::Load("Pages", "template 'Pages'", R"({"format": 1,
      "root": {"name": "Pages", "components": [{"type": "RectTransform"},
        {"type": "PageScrollView", "fields": {
          "m_Content": {"ref": "Content", "component": "RectTransform"},
          "m_Viewport": {"ref": "", "component": "RectTransform"},
          "_pageItem": {"ref": "Page"}}}],
        "children": [
          {"name": "Content", "components": [{"type": "RectTransform"}]},
          {"name": "Page", "active": false, "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}]}]}})",
                                          engine::AssetResolver{});
    view_ = engine::Instantiate(loaded_);
    state_.SetGlobal("View", lua::Value(view_));
    Run(R"(
      heard = {}
      local function note(kind)
        return function(self, page, child, args)
          heard[#heard + 1] = kind .. page .. '=' .. child.SceneObject.Name .. ':' .. args
        end
      end
      KEGUITools.AddPageViewValueChange(View.Transform, note('shown'), {}, 'a')
      KEGUITools.AddPageRenderingChange(View.Transform, note('rendered'), {}, 'b')
    )");
  }

  void TearDown() override {
    engine::DestroyImmediate(view_);
    engine::DestroyImmediate(loaded_);
    ScriptFixture::TearDown();
  }

  std::vector<std::string> Heard() { return testing_support::TakeList(state_, "heard"); }
  engine::Transform* Content() { return view_->GetTransform()->Find("Content"); }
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

  SceneObject* loaded_ = nullptr;
  SceneObject* view_ = nullptr;
};

TEST_F(PageScrollViewTest, ShowsTwoPageObjectsAroundThePageAndMovesTheRowToIt) {
  auto* view = view_->GetComponent<orvessa::PageScrollView>();
  view->SetPageCount(5, 3);
  EXPECT_THAT(Pages(), ElementsAre("page3@600", "page4@800"));
  EXPECT_THAT(Heard(), ElementsAre("rendered4=page3:b", "shown4=page3:a", "rendered5=page4:b"));
  EXPECT_FLOAT_EQ(Content()->LocalPosition().x, -600.0f);

  // The last page: the two page objects stay on the last two pages.
  view->SetPageCount(5, 4);
  EXPECT_THAT(Pages(), ElementsAre("page3@600", "page4@800"));
  EXPECT_THAT(Heard(), ElementsAre("rendered4=page3:b", "rendered5=page4:b", "shown5=page4:a"));
  EXPECT_FLOAT_EQ(Content()->LocalPosition().x, -800.0f);

  // One page: the second page object is put away and never comes back for a larger count.
  view->SetPageCount(1, 0);
  EXPECT_THAT(Pages(), ElementsAre("page0@0"));
  view->SetPageCount(4, 2);
  EXPECT_THAT(Pages(), ElementsAre("page2@400"));
  Heard();

  // Nothing for a count of 0 or less or a negative page.
  view->SetPageCount(0, 0);
  view->SetPageCount(3, -1);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(Pages(), ElementsAre("page2@400"));
}

}  // namespace
}  // namespace orvessa_testing
