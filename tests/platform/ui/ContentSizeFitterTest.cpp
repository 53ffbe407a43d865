/*
 * Checks that a fitter resizes its rectangle to what a label or a layout group asks for, and when
 * that resizing takes place. Tests build a rectangle, add the content and the fitter, then trigger
 * a rebuild and compare sizes. The rebuild is either forced on one rectangle or left to the canvas
 * during a stepped frame. Setting text or a fit mode alone does not move the rectangle, so the
 * size checks come after one of the two.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::ContentSizeFitter;
using engine::ui::LayoutElement;
using engine::ui::LayoutRebuilder;
using engine::ui::RectOffset;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::VerticalLayoutGroup;
using FitMode = engine::ui::ContentSizeFitter::FitMode;
using Axis = engine::ui::RectTransform::Axis;

class ContentSizeFitterTest : public testing_support::PlayerFixture {
 protected:
  ContentSizeFitterTest() { engine::ui::RegisterUiTypes(); }

  // A null parent leaves the object at the top level, where its size delta is its whole size. The
  // rectangle belongs to the new scene object, so callers only borrow the pointer.
  static RectTransform* Rect(const std::string& name, Vector2 size, RectTransform* parent) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
};

TEST_F(ContentSizeFitterTest, AFitterSizesALabelWidthFirst) {
  // Each character is 10 wide here, so the 11 characters need 110. "abc def" just fills a width of
  // 70 and "ghi" wraps, which makes 2 * 24 = 48 high. When both axes fit, the width becomes 110
  // first and the height is then one line, 24; measuring the height first would give 48.
  struct FitCase {
    const char* name;
    FitMode horizontal;
    FitMode vertical;
    bool enabled;
    Vector2 size;
  };
  // "abc def ghi" at size 20: 110 on one line, 24 a line; in a 70 wide box it wraps to two.
  const FitCase cases[] = {
      {"PreferredWidth", FitMode::PreferredSize, FitMode::Unconstrained, true, {110, 30}},
      {"PreferredHeightWrapsAtTheWidth",
       FitMode::Unconstrained,
       FitMode::PreferredSize,
       true,
       {70, 48}},
      {"BothMeasureTheHeightAtTheNewWidth",
       FitMode::PreferredSize,
       FitMode::PreferredSize,
       true,
       {110, 24}},
      {"MinSizeOfALabelIsNothing", FitMode::MinSize, FitMode::MinSize, true, {0, 0}},
      {"DisabledLeavesTheRectangle",
       FitMode::PreferredSize,
       FitMode::PreferredSize,
       false,
       {70, 30}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new label, so the size left by one case cannot affect the wrapping in the
    // next.
    RectTransform* rect = Rect("Label", {70.0f, 30.0f}, nullptr);
    auto* text = rect->GetSceneObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("abc def ghi");
    auto* fitter = rect->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(c.horizontal);
    fitter->SetVerticalFit(c.vertical);
    fitter->SetEnabled(c.enabled);
    // The fitter is set up completely before the rebuild, because its modes and enabled flag are
    // applied there.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_EQ(rect->GetRectSize(), c.size);
  }
}

TEST_F(ContentSizeFitterTest, AFitterOverAGroupTakesTheGroupsSizes) {
  // Padding and spacing take 10 + 20 + 6 = 36. The minimum heights add 15 + 5, which gives 56, and
  // the preferred ones add 40 + 30, which gives 106. Unconstrained keeps the 500 the panel was
  // made with.
  struct GroupCase {
    const char* name;
    FitMode mode;
    float height;
  };
  // Padding 10 + 20; children preferred 40 and 30 (minimum 15 and 5), 6 apart.
  const GroupCase cases[] = {
      {"Unconstrained", FitMode::Unconstrained, 500},
      {"MinSize", FitMode::MinSize, 56},
      {"PreferredSize", FitMode::PreferredSize, 106},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = Rect("Panel", {100.0f, 500.0f}, nullptr);
    auto* group = panel->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding(RectOffset{0, 0, 10, 20});
    group->SetSpacing(6.0f);
    // Lets the children's LayoutElement heights count. Their rectangles are only 10 high each,
    // which could never add up to the preferred 106.
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    for (const auto& [min, preferred] : {std::pair{15.0f, 40.0f}, std::pair{5.0f, 30.0f}}) {
      auto* element =
          Rect("Item", {10, 10}, panel)->GetSceneObject()->AddComponent<LayoutElement>();
      element->SetMinHeight(min);
      element->SetPreferredHeight(preferred);
    }
    auto* fitter = panel->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(c.mode);
    // The fitted size can be asked for before any rebuild; the rebuild below must then arrive at
    // the same height.
    EXPECT_FLOAT_EQ(fitter->GetFittedSize(Axis::Vertical), c.height);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(panel->GetRectSize().y, c.height);
    // The horizontal fit was left unset, so the width must not change.
    EXPECT_FLOAT_EQ(panel->GetRectSize().x, 100.0f);
  }
}

TEST_F(ContentSizeFitterTest, BadModesAndNoRectangleAreRefused) {
  RectTransform* rect = Rect("Label", {70.0f, 30.0f}, nullptr);
  auto* fitter = rect->GetSceneObject()->AddComponent<ContentSizeFitter>();
  // A valid mode is set first, so the check below can tell a refused value that keeps the old mode
  // from one that falls back to the default.
  fitter->SetHorizontalFit(FitMode::PreferredSize);
  fitter->SetHorizontalFit(static_cast<FitMode>(3));
  fitter->SetVerticalFit(static_cast<FitMode>(-2));
  EXPECT_EQ(fitter->GetHorizontalFit(), FitMode::PreferredSize);
  EXPECT_EQ(fitter->GetVerticalFit(), FitMode::Unconstrained);
  // Nothing is checked afterwards: the call passes by returning on a null rectangle.
  LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr);
}

// The canvas rebuilds its tree in its late tick; until then (or an immediate rebuild) changes
// to what the layout asks for leave the rectangles as they are.
class LayoutRebuildTest : public ContentSizeFitterTest {
 protected:
  // The canvas takes its size from the screen, so the screen is configured before a test creates
  // one. The base constructor has registered the UI types by then.
  LayoutRebuildTest() { engine::Screen::Configure({}); }
  ~LayoutRebuildTest() override { engine::Screen::Reset(); }
};

TEST_F(LayoutRebuildTest, AChangeShowsAfterAnImmediateRebuildOrTheCanvasLateTick) {
  SceneObject* root = SceneObject::Create("UIRoot");
  root->AddComponent<engine::ui::Canvas>();
  // The test adds only a Canvas to the root; the rectangle fetched here came with it.
  RectTransform* canvasRect = root->GetComponent<RectTransform>();
  RectTransform* label = Rect("Label", {70.0f, 30.0f}, canvasRect);
  auto* text = label->GetSceneObject()->AddComponent<Text>();
  text->SetFontSize(20);
  auto* fitter = label->GetSceneObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(FitMode::PreferredSize);

  text->SetText("abcd");
  // The text now asks for 4 * 10 = 40, but the rectangle keeps its old width until a rebuild.
  EXPECT_FLOAT_EQ(label->GetRectSize().x, 70.0f);
  LayoutRebuilder::ForceRebuildLayoutImmediate(label);
  EXPECT_FLOAT_EQ(label->GetRectSize().x, 40.0f);

  text->SetText("abcdefgh");
  EXPECT_FLOAT_EQ(label->GetRectSize().x, 40.0f);
  // No rebuild is forced this time; the frame's late tick alone has to bring the width to 8 * 10 =
  // 80.
  Step();
  EXPECT_FLOAT_EQ(label->GetRectSize().x, 80.0f);

  // Under an inactive object nothing is rebuilt.
  label->GetSceneObject()->SetActive(false);
  text->SetText("a");
  // Both ways of rebuilding are tried on the inactive label. Either one, if it ran, would shrink
  // the width to 10 for the single character.
  Step();
  LayoutRebuilder::ForceRebuildLayoutImmediate(label);
  EXPECT_FLOAT_EQ(label->GetRectSize().x, 80.0f);
}

}  // namespace
