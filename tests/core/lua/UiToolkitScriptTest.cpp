#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/ui/UiTypes.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

class UiToolkitScript : public ScriptFixture {
 protected:
  UiToolkitScript() {
    engine::Screen::Configure({});  // 1280 x 720
    engine::ui::RegisterUiTypes();
  }
  ~UiToolkitScript() override { engine::Screen::Reset(); }
};

TEST_F(UiToolkitScript, AScriptBuildsACanvasAndPlacesAnImageOnTheScreen) {
  const auto results = Run(R"(
    local root = SceneObject.New('UIRoot')
    local canvas = root:AddComponent('Canvas')
    local scaler = root:AddComponent('CanvasScaler')
    scaler.UiScaleMode = CanvasScaler.ScaleMode.ScaleWithScreenSize
    scaler.ReferenceResolution = Vector2.New(640, 360)
    scaler.MatchWidthOrHeight = 1
    Canvas.ForceUpdateCanvases()

    local icon = SceneObject.New('Icon')
    icon.Transform:SetParent(root.Transform, false)
    local rect = icon:AddComponent('RectTransform')
    rect.AnchorMin = Vector2.New(0, 0)
    rect.AnchorMax = Vector2.New(0, 0)
    rect.Pivot = Vector2.New(0, 0)
    rect.SizeDelta = Vector2.New(50, 20)
    rect.AnchoredPosition = Vector2.New(10, 10)
    local image = icon:AddComponent('Image')
    image.ImageType = Image.ImageType.Filled
    image.FillAmount = 3
    image.RaycastTarget = true

    local corners = rect.WorldCorners
    local local_point = rect:ScreenPointToLocalPoint(Vector2.New(30, 30), canvas.EventCamera)
    return canvas.ScaleFactor, canvas.RenderMode == Canvas.RenderMode.ScreenSpaceOverlay,
           canvas.IsRootCanvas, corners[1].x, corners[3].y, local_point.x, local_point.y,
           image.FillAmount, image.CanBeHit, image.Canvas == canvas, image.ScreenRect.width,
           image:ContainsScreenPoint(Vector2.New(21, 21)), #Canvas.AllCanvases(),
           rect.Rect.width, canvas.PixelRect.height
  )");
  ASSERT_EQ(results.size(), 15u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 2.0);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_NEAR(results[3].AsNumber(), 20.0, 1e-4);  // bottom-left x: 10 canvas units, scaled 2
  EXPECT_NEAR(results[4].AsNumber(), 60.0, 1e-4);  // top-right y: (10 + 20) x 2
  EXPECT_NEAR(results[5].AsNumber(), 5.0, 1e-4);
  EXPECT_NEAR(results[6].AsNumber(), 5.0, 1e-4);
  EXPECT_DOUBLE_EQ(results[7].AsNumber(), 1.0);
  EXPECT_TRUE(results[8].AsBool());
  EXPECT_TRUE(results[9].AsBool());
  EXPECT_NEAR(results[10].AsNumber(), 100.0, 1e-4);
  EXPECT_TRUE(results[11].AsBool());
  EXPECT_EQ(results[12].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(results[13].AsNumber(), 50.0);
  EXPECT_DOUBLE_EQ(results[14].AsNumber(), 720.0);
}

TEST_F(UiToolkitScript, LabelsMeasureAndLayOutThroughTheTextMetric) {
  const auto results = Run(R"(
    local label = SceneObject.New('Label')
    local rect = label:AddComponent('RectTransform')
    rect.SizeDelta = Vector2.New(70, 24)
    local text = label:AddComponent('Text')
    text.FontSize = 20
    text.Text = '<b>abc</b> def ghi'
    local layout = text.Layout
    local settings = text:GetGenerationSettings(Vector2.New(0, 0))
    local fresh = TextMetric.Generate('abc def ghi', {fontSize = 20, extents = Vector2.New(70, 0)})
    local font = TextMetric.CreateSystemFont('Arial', 35)
    return text.PreferredWidth, text.PreferredHeight, layout.characterCountVisible,
           layout.lineStarts[2], #layout.lineStarts, settings.fontSize, settings.wrap,
           fresh.lineStarts[2], TextMetric.UnitAdvance(35), font.Name,
           text.HorizontalOverflow == Text.HorizontalWrapMode.Wrap
  )");
  ASSERT_EQ(results.size(), 11u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 110.0);  // 11 units of 10; the tags are free
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 48.0);   // two lines of 24 at 70 wide
  EXPECT_EQ(results[2].AsInteger(), 15);           // the second line is cut at 24 high
  EXPECT_EQ(results[3].AsInteger(), 15);
  EXPECT_EQ(results[4].AsInteger(), 2);
  EXPECT_EQ(results[5].AsInteger(), 20);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_EQ(results[7].AsInteger(), 8);
  EXPECT_DOUBLE_EQ(results[8].AsNumber(), 17.5);
  EXPECT_EQ(results[9].AsString(), "Arial");
  EXPECT_TRUE(results[10].AsBool());
}

TEST_F(UiToolkitScript, GroupsFadesAndOutlinesAreReachable) {
  Run(R"(
    local root = SceneObject.New('Cover')
    local group = root:AddComponent('CanvasGroup')
    group.Alpha = 0.5
    local image = root:AddComponent('Image')
    image:CrossFadeAlpha(0, 0.03, true)
    cover = image
    local outline = root:AddComponent('Outline')
    outline.EffectColor = Color.New(1, 0, 0, 1)
    outline.EffectDistance = Vector2.New(2, -2)
    groupAlpha = CanvasGroup.GroupAlphaOf(root)
  )");
  StepFrames(2);
  const auto results = Run(R"(
    local outline = cover.SceneObject:GetComponent('Outline')
    return cover.FadeAlpha, cover.IsFading, cover.DrawnColor.a, groupAlpha,
           outline.EffectColor.r, outline.EffectDistance.y, outline.UseGraphicAlpha
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 0.0);
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 0.0);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.5);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), -2.0);
  EXPECT_TRUE(results[6].AsBool());
}

TEST_F(UiToolkitScript, WrongArgumentsRaiseLuasOwnWording) {
  EXPECT_THAT(ErrorOf("TextMetric.Generate('abc', 5)"),
              HasSubstr("text generation settings expected"));
  EXPECT_THAT(ErrorOf("TextMetric.Generate('abc', {fontSize = 'big'})"),
              HasSubstr("text generation settings expected"));
  EXPECT_EQ(ErrorOf("assert(CanvasGroup.GroupAlphaOf(nil) == 1)"), "");
  EXPECT_EQ(ErrorOf("assert(Canvas.FindCanvasOf(nil) == nil)"), "");
}

}  // namespace
}  // namespace orvessa_testing
