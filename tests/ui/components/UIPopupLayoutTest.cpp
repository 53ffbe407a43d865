/*
 * Checks where a popup panel lands beside the node it follows, and which of its arrows shows. The
 * fixture builds node, panel and controller by hand and leaves the controller inactive, so most
 * tests move the node, call Refresh themselves and read the panel's anchored position back. Along
 * its opening axis the panel's centre ends up half its size plus a gap from the node, then is
 * clamped to the bounds. The bounds are filled in by the first Refresh and stay in the component,
 * so later calls in a test depend on earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIPopupLayout.h"
#include "ui/components/UIPopupLayoutRoot.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using orvessa::UIPopupLayout;
using Mode = orvessa::UIPopupLayout::LayoutMode;

// An overlay canvas over a 1280 x 720 screen holding the follow node "Node", the 200 x 100 panel
// "Panel" with four arrows, and the controller "Popup". With the default gaps (100, 85) and
// bounds of the whole screen, the panel's centre may range over x in [-540, 540] and y in
// [-310, 310].
class UIPopupLayoutTest : public ScriptFixture {
 protected:
  UIPopupLayoutTest() {
    // The screen is configured before the canvas lays itself out, since the canvas takes its size
    // from it and the default bounds are derived from that size.
    engine::Screen::Configure({});
    SceneObject* root = SceneObject::Create("UIRoot");
    canvas_ = root->AddComponent<engine::ui::Canvas>();
    canvas_->UpdateLayout();
    node_ = MakeRect("Node", root, {10, 10});
    node_->GetSceneObject()->AddComponent<orvessa::UIFollowObject>();
    panel_ = MakeRect("Panel", root, {200, 100});
    for (int i = 0; i < 4; ++i) {
      RectTransform* arrow =
          MakeRect("Arrow" + std::to_string(i), panel_->GetSceneObject(), {20, 20});
      // Neither coordinate is zero, so a test can tell an axis that Refresh wrote from one it left
      // alone.
      arrow->SetAnchoredPosition({7, 9});
      arrows_.push_back(arrow);
    }
    SceneObject* controller = SceneObject::Create("Popup");
    controller->GetTransform()->SetParent(root->GetTransform(), false);
    // Inactive before the component is added: no frame refreshes the popup on its own, and the
    // fields below are set before it is first enabled.
    controller->SetActive(false);
    layout_ = controller->AddComponent<UIPopupLayout>();
    layout_->_followNode = node_->GetSceneObject()->GetComponent<orvessa::UIFollowObject>();
    layout_->_attachUI = panel_;
    for (RectTransform* arrow : arrows_) layout_->_arrows.emplace_back(arrow);
  }
  ~UIPopupLayoutTest() override { engine::Screen::Reset(); }

  // Parents the object without keeping its world position and leaves the rect at anchored (0, 0),
  // which is what tests expect of a panel that was not yet placed.
  static RectTransform* MakeRect(const std::string& name, SceneObject* parent, Vector2 size) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }

  // The index of the one active arrow; -1 when none or several are.
  int ShownArrow() const {
    int shown = -1;
    for (size_t i = 0; i < arrows_.size(); ++i) {
      if (!arrows_[i]->GetSceneObject()->ActiveSelf()) continue;
      if (shown != -1) return -1;
      shown = static_cast<int>(i);
    }
    return shown;
  }

  engine::ui::Canvas* canvas_ = nullptr;
  RectTransform* node_ = nullptr;
  RectTransform* panel_ = nullptr;
  std::vector<RectTransform*> arrows_;
  UIPopupLayout* layout_ = nullptr;
};

// The vertical band is tested first: an anchor at or beyond the shrunk top or bottom opens the
// panel down or up. Otherwise the half decides, and x = 0 counts as left. The mode names the panel
// edge that carries the arrow, so a panel opening to the right is ToLeft.
TEST_F(UIPopupLayoutTest, TheSideFollowsTheAnchorsBandAndHalf) {
  struct Case {
    const char* name;
    Vector2 anchor;
    Mode mode;
    Vector2 panel;
    // The shown arrow's anchored position: it slides along the popup's edge.
    Vector2 arrow;
  };
  // Vertical distance is 50 + 85 = 135, horizontal 100 + 100 = 200. In the first case y is 320 -
  // 135 = 185 and x is clamped from -600 to -540; the arrow makes up the difference, -600 + 540 =
  // -60, and so still points at the node. For sideways panels the arrow's y is set in the same way
  // and its x stays 7.
  const Case cases[] = {
      {"upper band near the left side opens downwards",
       {-600, 320},
       Mode::ToTop,
       {-540, 185},
       {-60, 9}},
      {"exactly on the shrunk top", {0, 310}, Mode::ToTop, {0, 175}, {0, 9}},
      {"lower band", {100, -330}, Mode::ToBottom, {100, -195}, {0, 9}},
      {"lower band near the right side", {630, -400}, Mode::ToBottom, {540, -265}, {90, 9}},
      {"left half opens to the right", {-200, 40}, Mode::ToLeft, {0, 40}, {7, 0}},
      {"just right of the centre opens to the left",
       {0.5F, -40},
       Mode::ToRight,
       {-199.5F, -40},
       {7, 0}},
      {"on the centre line opens to the right", {0, 0}, Mode::ToLeft, {200, 0}, {7, 0}},
      {"far right, clamped inside", {500, 0}, Mode::ToRight, {300, 0}, {7, 0}},
      {"far left, clamped inside", {-630, 100}, Mode::ToLeft, {-430, 100}, {7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    node_->SetAnchoredPosition(c.anchor);
    // Each Refresh slides one arrow, and the components are shared by all cases, so the untouched
    // axis must start from a known value again.
    for (RectTransform* arrow : arrows_) arrow->SetAnchoredPosition({7, 9});
    layout_->Refresh();
    EXPECT_EQ(panel_->GetAnchoredPosition(), c.panel);
    EXPECT_EQ(ShownArrow(), static_cast<int>(c.mode));
    EXPECT_EQ(arrows_[static_cast<size_t>(c.mode)]->GetAnchoredPosition(), c.arrow);
  }
}

// With four arrows this anchor would leave arrow 0 alone active and set its y to 0. Here the
// active states stay mixed, and even the arrow removed from the list keeps its place.
TEST_F(UIPopupLayoutTest, WithFewerThanFourArrowsThePanelIsPlacedAndNoArrowTouched) {
  layout_->_arrows.pop_back();
  arrows_[1]->GetSceneObject()->SetActive(false);
  node_->SetAnchoredPosition({-200, 40});
  layout_->Refresh();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 40));
  EXPECT_TRUE(arrows_[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(arrows_[1]->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(arrows_[2]->GetSceneObject()->ActiveSelf());
  for (RectTransform* arrow : arrows_) EXPECT_EQ(arrow->GetAnchoredPosition(), Vector2(7, 9));
}

// Half extents would give a different answer: the shrunk top would be 335, so an anchor at y = 320
// would open sideways instead of downwards.
TEST_F(UIPopupLayoutTest, AScaledPanelIsPlacedAsAtFullScaleAndKeepsItsScale) {
  panel_->GetTransform()->SetLocalScale(Vector3(0.5F, 0.5F, 1.0F));
  node_->SetAnchoredPosition({-600, 320});
  layout_->Refresh();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(-540, 185));
  EXPECT_EQ(panel_->GetTransform()->LocalScale(), Vector3(0.5F, 0.5F, 1.0F));
}

TEST_F(UIPopupLayoutTest, BoundsTakenFromTheScreenOnceAreKept) {
  canvas_->SetScaleFactor(2.0F);
  node_->SetAnchoredPosition({-400, 0});
  layout_->Refresh();
  // 640 x 360 canvas units: the centre may range over x in [-220, 220].
  EXPECT_EQ(layout_->RectWitch, 640.0F);
  EXPECT_EQ(layout_->RectHeight, 360.0F);
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(-200, 0));

  // The panel would land at -400 + 200 = -200 with wider bounds too, so it is the check of
  // RectWitch that proves the old bounds were kept.
  engine::Screen::SetResolution(2560, 1440, false);
  layout_->Refresh();
  EXPECT_EQ(layout_->RectWitch, 640.0F);
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(-200, 0));

  // A bounds rect set in the template is used as it is, around its own centre.
  layout_->RectX = 1000;
  layout_->RectY = 0;
  layout_->RectWitch = 400;
  layout_->RectHeight = 300;
  node_->SetAnchoredPosition({1050, 0});
  layout_->Refresh();
  // x in [900, 1100]: right of the centre 1000, so to the left of the anchor, clamped.
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(900, 0));
  EXPECT_EQ(ShownArrow(), static_cast<int>(Mode::ToRight));
}

// Hidden is skipped although it comes first in the list, and Other is ignored because Small was
// created before it and is the first child. The arrow root is given the measured size, which also
// shows the height that a node at y = 0 cannot reveal.
TEST_F(UIPopupLayoutTest, TheSizeComesFromTheFirstActiveGroupsFirstChild) {
  auto* root = panel_->GetSceneObject()->AddComponent<orvessa::UIPopupLayoutRoot>();
  RectTransform* hidden = MakeRect("Hidden", panel_->GetSceneObject(), {0, 0});
  MakeRect("Big", hidden->GetSceneObject(), {800, 400});
  hidden->GetSceneObject()->SetActive(false);
  RectTransform* shown = MakeRect("Shown", panel_->GetSceneObject(), {0, 0});
  MakeRect("Small", shown->GetSceneObject(), {300, 60});
  MakeRect("Other", shown->GetSceneObject(), {900, 900});
  root->groups = {hidden, shown};
  RectTransform* arrowRoot = MakeRect("ArrowRoot", panel_->GetSceneObject(), {1, 1});
  layout_->_arrowRoot = arrowRoot;

  node_->SetAnchoredPosition({-600, 0});
  layout_->Refresh();
  // 300 x 60: x from -490, the panel's centre 150 + 100 right of the anchor.
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(-350, 0));
  EXPECT_EQ(arrowRoot->GetSizeDelta(), Vector2(300, 60));

  // No active group: the panel's own rect.
  shown->GetSceneObject()->SetActive(false);
  // Back to the panel's own 200 x 100: -600 + 100 + 100 = -400.
  layout_->Refresh();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(-400, 0));
  EXPECT_EQ(arrowRoot->GetSizeDelta(), Vector2(200, 100));
}

// Enabling alone moves nothing; the next frame does. Switching the component off and on counts as
// an enable just as activating its object does.
TEST_F(UIPopupLayoutTest, RefreshesAtTheFirstFrameAfterEachEnableOrEveryFrame) {
  node_->SetAnchoredPosition({-200, 40});
  layout_->GetSceneObject()->SetActive(true);
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 0));
  Step();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 40));
  node_->SetAnchoredPosition({-200, 80});
  Step();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 40)) << "once per enable";
  layout_->SetEnabled(false);
  layout_->SetEnabled(true);
  Step();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 80));
  layout_->_updateEveyFrame = true;
  node_->SetAnchoredPosition({-200, 120});
  Step();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 120));
}

TEST_F(UIPopupLayoutTest, AFollowNodeUnderAnotherParentIsPlacedThroughScreenSpace) {
  // The node sits in a group moved 100 to the right: its anchored position is not a place in the
  // panel's parent, its screen point is.
  RectTransform* group = MakeRect("Group", canvas_->GetSceneObject(), {300, 300});
  group->SetAnchoredPosition({100, 0});
  node_->GetTransform()->SetParent(group->GetTransform(), false);
  node_->SetAnchoredPosition({-200, 40});
  layout_->Refresh();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 40)) << "the anchored position as it is";
  // Through the screen point the node is at -200 + 100 = -100 in the panel's parent, so the panel
  // goes to -100 + 200 = 100.
  layout_->_useChildFollowNode = true;
  layout_->Refresh();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(100, 40));
}

// Without a panel, Refresh returns before it touches the follower's flags; without a follow node
// it leaves the panel where it was.
TEST_F(UIPopupLayoutTest, MissingPartsAndTheFollowNodesFlags) {
  auto* follower = node_->GetSceneObject()->GetComponent<orvessa::UIFollowObject>();
  layout_->_attachUI = nullptr;
  layout_->Refresh();
  EXPECT_TRUE(follower->useOutRangePos) << "nothing happens without a panel";
  layout_->_attachUI = panel_;
  layout_->_followNode = nullptr;
  node_->SetAnchoredPosition({-200, 40});
  layout_->Refresh();
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(0, 0));

  // A node without a target is never parked afterwards but keeps following.
  layout_->_followNode = follower;
  layout_->Refresh();
  EXPECT_FALSE(follower->useOutRangePos);
  EXPECT_FALSE(follower->pulse);
  // With a target it is pulsed so that it stops at its place.
  follower->target = SceneObject::Create("Tower")->GetTransform();
  layout_->Refresh();
  EXPECT_TRUE(follower->pulse);
}

// Reading _arrows gives the script a table of its own: it still holds four entries after the
// component's list was replaced by an empty one.
TEST_F(UIPopupLayoutTest, ScriptsReachThePopupAndItsRoot) {
  state_.SetGlobal("popup", lua::Value(layout_->GetSceneObject()));
  state_.SetGlobal("panel", lua::Value(panel_->GetSceneObject()));
  Run(R"(
    l = popup:GetComponent('UIPopupLayout')
    l._offsetX = 50
    l.RectWitch = 800
    l.RectHeight = 600
    arrows = l._arrows
    l._arrows = {}
    r = UIPopupLayoutRoot.New(panel)
    r.groups = {}
  )");
  EXPECT_EQ(layout_->_offsetX, 50);
  EXPECT_TRUE(layout_->_arrows.empty());
  EXPECT_EQ(Run("return #arrows")[0].AsNumber(), 4.0);
  EXPECT_EQ(Run("return #r.groups")[0].AsNumber(), 0.0);
  // One decimal digit per mode, so a single number pins all four values: 0, 1, 2 and 3 in the
  // order left, right, top, bottom. The fixture's arrows are indexed by the same values.
  const std::string modes =
      "local M = UIPopupLayout.LayoutMode"
      " return M.ToLeft + 10 * M.ToRight + 100 * M.ToTop + 1000 * M.ToBottom";
  EXPECT_EQ(Run(modes)[0].AsNumber(), 3210.0);
  node_->SetAnchoredPosition({-200, 40});
  Run("l:Refresh()");
  // The gap set by the script replaces the default 100: -200 + 100 + 50 = -50, well inside the 800
  // x 600 bounds.
  EXPECT_EQ(panel_->GetAnchoredPosition(), Vector2(-50, 40));
}

}  // namespace
}  // namespace orvessa_testing
