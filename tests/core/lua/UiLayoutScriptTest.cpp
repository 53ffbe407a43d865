#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/ui/UiTypes.h"

namespace orvessa_testing {
namespace {

class UiLayoutScript : public ScriptFixture {
 protected:
  UiLayoutScript() {
    engine::Screen::Configure({});  // 1280 x 720
    engine::ui::RegisterUiTypes();
  }
  ~UiLayoutScript() override { engine::Screen::Reset(); }
};

TEST_F(UiLayoutScript, AScriptStacksAColumnAndFitsItToItsContent) {
  const auto results = Run(R"(
    local function Rect(name, parent)
      local o = SceneObject.New(name)
      if parent then o.Transform:SetParent(parent.Transform, false) end
      return o, o:AddComponent('RectTransform')
    end
    local panel, panelRect = Rect('Panel')
    panelRect.SizeDelta = Vector2.New(200, 10)
    local column = panel:AddComponent('VerticalLayoutGroup')
    column.Padding = {left = 10, top = 5, bottom = 5}
    column.Spacing = 4
    column.ChildControlWidth = true
    column.ChildControlHeight = true
    column.ChildForceExpandHeight = false
    column.ChildAlignment = Text.TextAnchor.UpperCenter
    local fitter = panel:AddComponent('ContentSizeFitter')
    fitter.VerticalFit = ContentSizeFitter.FitMode.PreferredSize

    local item, itemRect = Rect('Item', panel)
    local element = item:AddComponent('LayoutElement')
    element.PreferredHeight = 30
    element.MinWidth = 50
    local label, labelRect = Rect('Label', panel)
    local text = label:AddComponent('Text')
    text.FontSize = 20
    text.Text = 'abc def ghi jkl mno pqr'
    local hidden, hiddenRect = Rect('Hidden', panel)
    hidden:AddComponent('LayoutElement').IgnoreLayout = true

    LayoutRebuilder.ForceRebuildLayoutImmediate(panelRect)
    local padding = column.Padding
    return panelRect.RectSize.y, itemRect.RectSize.x, labelRect.RectSize.x,
           labelRect.RectSize.y,
           LayoutUtility.GetPreferredSize(panelRect, RectTransform.Axis.Vertical),
           LayoutUtility.GetMinSize(itemRect, RectTransform.Axis.Horizontal),
           LayoutUtility.IsIgnoringLayout(hiddenRect), #column:GetLayoutChildren(),
           padding.left, padding.right, fitter:GetFittedSize(RectTransform.Axis.Horizontal),
           column:GetPreferredSize(RectTransform.Axis.Vertical),
           column:CalculateSizes(RectTransform.Axis.Vertical).min,
           LayoutUtility.GetLayoutSizes(itemRect, RectTransform.Axis.Vertical).preferred
  )");
  ASSERT_EQ(results.size(), 14u);
  // 5 + 30 + 4 + two lines of 24 (the label wraps at the inner width 190) + 5.
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 92.0);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 190.0);  // the item's width is expanded across
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 190.0);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 48.0);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 92.0);
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), 50.0);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_EQ(results[7].AsNumber(), 2);
  EXPECT_EQ(results[8].AsNumber(), 10);
  EXPECT_EQ(results[9].AsNumber(), 0);
  EXPECT_DOUBLE_EQ(results[10].AsNumber(), 200.0);
  EXPECT_DOUBLE_EQ(results[11].AsNumber(), 92.0);
  EXPECT_DOUBLE_EQ(results[12].AsNumber(), 14.0);  // no minimum heights: padding and spacing
  EXPECT_DOUBLE_EQ(results[13].AsNumber(), 30.0);
}

TEST_F(UiLayoutScript, AScriptLaysOutAGridAndAsksForItsSizes) {
  const auto results = Run(R"(
    local panel = SceneObject.New('Grid')
    local rect = panel:AddComponent('RectTransform')
    rect.SizeDelta = Vector2.New(300, 300)
    local grid = panel:AddComponent('GridLayoutGroup')
    grid.CellSize = Vector2.New(40, 20)
    grid.Spacing = Vector2.New(2, 3)
    grid.Constraint = GridLayoutGroup.Constraint.FixedColumnCount
    grid.ConstraintCount = 3
    grid.StartCorner = GridLayoutGroup.Corner.UpperRight
    grid.StartAxis = GridLayoutGroup.Axis.Horizontal
    local first
    for i = 1, 4 do
      local cell = SceneObject.New('Cell' .. i)
      cell.Transform:SetParent(panel.Transform, false)
      local r = cell:AddComponent('RectTransform')
      first = first or r
    end
    LayoutRebuilder.ForceRebuildLayoutImmediate(rect)
    grid.ConstraintCount = 0
    return first.AnchoredPosition.x, first.RectSize.x, grid.ConstraintCount,
           grid:GetPreferredSize(RectTransform.Axis.Horizontal),
           grid:GetPreferredSize(RectTransform.Axis.Vertical),
           grid:GetFlexibleSize(RectTransform.Axis.Vertical)
  )");
  ASSERT_EQ(results.size(), 6u);
  // The third column: 2 x 42 from the left edge, the pivot in the middle of 40.
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 104.0);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 40.0);
  EXPECT_EQ(results[2].AsNumber(), 3);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 124.0);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 43.0);
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), 0.0);
}

}  // namespace
}  // namespace orvessa_testing
