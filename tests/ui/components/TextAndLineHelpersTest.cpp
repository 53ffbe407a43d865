#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLineRenderer.h"
#include "ui/components/DrawLineUseImage.h"
#include "ui/components/LineRendererHelper.h"
#include "ui/components/TextLayoutHelper.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::text::DistanceFieldWorldText;
using engine::ui::RectTransform;
using engine::ui::UiLineRenderer;

// A line with its helper on one object, known to the scripts as `helper`.
class LineRendererHelperScript : public ScriptFixture {
 protected:
  LineRendererHelperScript() {
    SceneObject* object = Make("Line");
    line_ = object->AddComponent<UiLineRenderer>();
    auto* helper = object->AddComponent<orvessa::LineRendererHelper>();
    state_.SetGlobal("helper", lua::Value(helper));
  }

  UiLineRenderer* line_ = nullptr;
};

// The scripts' curve codes: only 1, 2, 4 and 31 choose a curve, every other one straight lines.
TEST_F(LineRendererHelperScript, CurveCodesChooseTheCurve) {
  struct Case {
    int code;
    UiLineRenderer::CurveMode mode;
  };
  const Case cases[] = {
      {1, UiLineRenderer::CurveMode::Bezier},      {2, UiLineRenderer::CurveMode::Catenary},
      {4, UiLineRenderer::CurveMode::QuickBezier}, {31, UiLineRenderer::CurveMode::ImprovedBezier},
      {3, UiLineRenderer::CurveMode::Straight},    {0, UiLineRenderer::CurveMode::Straight},
      {-1, UiLineRenderer::CurveMode::Straight},
  };
  int segments = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    line_->SetCurveMode(UiLineRenderer::CurveMode::Catenary);
    Run("helper:SetLineRendererBezierParams(" + std::to_string(++segments) + ", " +
        std::to_string(c.code) + ")");
    EXPECT_EQ(line_->GetCurveMode(), c.mode);
    EXPECT_EQ(line_->GetSegmentsPerCurve(), segments);
  }
}

// Resolution modes 1 and 2 apply it per segment and per line; others not at all. Joins are
// mitred only for 1.
TEST_F(LineRendererHelperScript, ResolutionModesAndJoins) {
  struct ResolutionCase {
    int code;
    UiLineRenderer::ResolutionMode mode;
  };
  const ResolutionCase resolutions[] = {
      {1, UiLineRenderer::ResolutionMode::PerSegment},
      {2, UiLineRenderer::ResolutionMode::PerLine},
      {0, UiLineRenderer::ResolutionMode::None},
      {3, UiLineRenderer::ResolutionMode::None},
  };
  for (const ResolutionCase& c : resolutions) {
    SCOPED_TRACE(c.code);
    Run("helper:SetLineRendererResoloution(2.5, " + std::to_string(c.code) + ")");
    EXPECT_EQ(line_->GetResolutionMode(), c.mode);
    EXPECT_FLOAT_EQ(line_->GetResolution(), 2.5f);
  }

  struct JoinCase {
    int code;
    UiLineRenderer::JoinType joins;
  };
  const JoinCase joins[] = {
      {1, UiLineRenderer::JoinType::Miter},
      {2, UiLineRenderer::JoinType::Bevel},
      {0, UiLineRenderer::JoinType::Bevel},
  };
  for (const JoinCase& c : joins) {
    SCOPED_TRACE(c.code);
    line_->SetLineJoins(c.joins == UiLineRenderer::JoinType::Miter
                            ? UiLineRenderer::JoinType::Bevel
                            : UiLineRenderer::JoinType::Miter);
    Run("helper:SetLineRendererLineJoins(" + std::to_string(c.code) + ")");
    EXPECT_EQ(line_->GetLineJoins(), c.joins);
  }

  Run("helper:SetWidth(4.5) helper:SetLineRendererLineCaps(true)"
      " helper:SetLineRendererUseNativeSize(true)");
  EXPECT_FLOAT_EQ(line_->GetLineThickness(), 4.5f);
  EXPECT_TRUE(line_->GetLineCaps());
  EXPECT_TRUE(line_->GetUseNativeSize());
}

// A point per entry in the table's order, as many as the table's length: missing coordinates
// are 0, entries that are not points keyed by integers are skipped, and entries beyond the
// length are left out rather than written past the array.
TEST_F(LineRendererHelperScript, PointTablesBecomeThePointList) {
  struct Case {
    const char* name;
    const char* table;
    std::vector<Vector2> points;
  };
  const Case cases[] = {
      {"missing coordinate", "{{x = 1, y = 2, z = 7}, {y = 5}}", {{1, 2}, {0, 5}}},
      // The length is 3 with two entries: the last point stays at the origin.
      {"hole",
       "(function() local t = {{x = 1}, {x = 2}, {x = 3}} t[2] = nil return t end)()",
       {{1, 0}, {3, 0}, {0, 0}}},
      {"key that is no index", "{{x = 1}, {x = 2}, extra = {x = 9}}", {{1, 0}, {2, 0}}},
      {"entry that is no point", "{{x = 1}, 'two'}", {{1, 0}, {0, 0}}},
      // Length 1, two entries keyed by integers.
      {"more entries than the length", "{{x = 1}, [5] = {x = 5}}", {{1, 0}}},
      {"empty", "{}", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(std::string("helper:SetPoints(") + c.table + ")");
    EXPECT_EQ(line_->GetPoints(), c.points);
  }
  Run("helper:SetPoints(nil)");
  EXPECT_TRUE(line_->GetPoints().empty());
  line_->SetPoints({{4, 4}});
  Run("helper:SetPoints(nil)");
  EXPECT_EQ(line_->GetPoints(), std::vector<Vector2>{Vector2(4, 4)});
}

// Without a line every setter does nothing; an empty sprite name is ignored.
TEST_F(LineRendererHelperScript, WithoutALineOrASpriteNameNothingChanges) {
  engine::Sprite* sprite = engine::Sprite::Create(nullptr, {0, 0, 4, 4}, {0.5f, 0.5f});
  line_->SetSprite(sprite);
  Run("helper:SetSprite('')");
  EXPECT_EQ(line_->GetSprite().Get(), sprite);

  auto* lone = Make("Lone")->AddComponent<orvessa::LineRendererHelper>();
  state_.SetGlobal("lone", lua::Value(lone));
  Run("lone:SetSprite('res_unkown') lone:SetWidth(3) lone:SetLineRendererLineCaps(true)"
      " lone:SetLineRendererBezierParams(3, 1) lone:SetLineRendererResoloution(1, 1)"
      " lone:SetLineRendererUseNativeSize(true) lone:SetLineRendererLineJoins(1)"
      " lone:SetPoints({{x = 1}})");
  EXPECT_TRUE(reports_.empty());
}

// A content-size fitter with two world texts and an object without one, a spacer and a
// background sprite renderer, all watched by one helper.
class TextLayoutHelperTest : public testing_support::PlayerFixture {
 protected:
  TextLayoutHelperTest() {
    SceneObject* fitterObject = SceneObject::Create("Fitter");
    fitterRect_ = fitterObject->AddComponent<RectTransform>();
    fitterRect_->SetSizeDelta({200.0f, 50.0f});
    auto* fitter = fitterObject->AddComponent<engine::ui::ContentSizeFitter>();
    first_ = Child(fitterObject, "First")->AddComponent<DistanceFieldWorldText>();
    Child(fitterObject, "Plain");
    second_ = Child(fitterObject, "Second")->AddComponent<DistanceFieldWorldText>();
    first_->SetText("one");
    second_->SetText("two");
    spacer_ = Child(fitterObject, "Spacer")->AddComponent<engine::ui::LayoutElement>();
    background_ = SceneObject::Create("Background")->AddComponent<engine::SpriteRenderer>();

    helper_ = SceneObject::Create("Helper")->AddComponent<orvessa::TextLayoutHelper>();
    helper_->fitter = fitter;
    helper_->spaceElem = spacer_;
    helper_->srender = background_;
  }

  static SceneObject* Child(SceneObject* parent, const char* name) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  RectTransform* fitterRect_ = nullptr;
  DistanceFieldWorldText* first_ = nullptr;
  DistanceFieldWorldText* second_ = nullptr;
  engine::ui::LayoutElement* spacer_ = nullptr;
  engine::SpriteRenderer* background_ = nullptr;
  orvessa::TextLayoutHelper* helper_ = nullptr;
};

// A text whose width changed moves the spacer a tenth, down from an odd tenth and up from an
// even one; texts of the same width move nothing.
TEST_F(TextLayoutHelperTest, AWiderTextNudgesTheSpacerByTheParityOfItsTenths) {
  struct Case {
    float from;
    float to;
  };
  const Case cases[] = {{12.3f, 12.2f}, {12.4f, 12.5f}, {0.0f, 0.1f}};
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    spacer_->SetPreferredWidth(c.from);
    Step();
    EXPECT_FLOAT_EQ(spacer_->GetPreferredWidth(), c.from);  // nothing changed
    first_->SetText(first_->GetText() + "+");
    Step();
    EXPECT_FLOAT_EQ(spacer_->GetPreferredWidth(), c.to);
    // Same length, same width.
    second_->SetText(second_->GetText() == "two" ? "owt" : "two");
    Step();
    EXPECT_FLOAT_EQ(spacer_->GetPreferredWidth(), c.to);
  }
}

// The background follows the fitter's rectangle times the scale rate each tick.
TEST_F(TextLayoutHelperTest, TheBackgroundTakesTheFittersSizeTimesTheScaleRate) {
  Step();
  EXPECT_EQ(background_->GetSize(), Vector2(20.0f, 5.0f));
  helper_->scaleRate = 0.5f;
  fitterRect_->SetSizeDelta({60.0f, 30.0f});
  Step();
  EXPECT_EQ(background_->GetSize(), Vector2(30.0f, 15.0f));
}

// Texts added while the helper was off are watched once it is enabled again after its start.
TEST_F(TextLayoutHelperTest, EnablingAfterTheStartCollectsTheTextsAgain) {
  Step();
  helper_->SetEnabled(false);
  auto* late =
      Child(helper_->fitter->GetSceneObject(), "Late")->AddComponent<DistanceFieldWorldText>();
  late->SetText("late");
  helper_->SetEnabled(true);
  spacer_->SetPreferredWidth(1.0f);
  Step();
  late->SetText("later");
  Step();
  EXPECT_FLOAT_EQ(spacer_->GetPreferredWidth(), 1.1f);
}

// Without a fitter nothing is collected: the ticks leave the background and spacer alone.
TEST_F(TextLayoutHelperTest, WithoutAFitterNothingIsWatched) {
  helper_->fitter = nullptr;
  spacer_->SetPreferredWidth(2.0f);
  Step();
  first_->SetText("changed");
  Step();
  EXPECT_FLOAT_EQ(spacer_->GetPreferredWidth(), 2.0f);
  EXPECT_EQ(background_->GetSize(), Vector2(1.0f, 1.0f));
}

class DrawLineUseImageTest : public testing_support::PlayerFixture {};

// Around a 200 x 100 rectangle, four lines of width 3 centred on its edges overshoot the
// corners by 1.5; they are drawn once, at start.
TEST_F(DrawLineUseImageTest, FourLinesFrameTheRectangle) {
  SceneObject* frame = SceneObject::Create("Frame");
  auto* rect = frame->AddComponent<RectTransform>();
  rect->SetSizeDelta({200.0f, 100.0f});
  auto* draw = frame->AddComponent<orvessa::DrawLineUseImage>();
  const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
  draw->lineColor = red;
  Step();

  struct Line {
    Vector2 position;
    Vector2 size;
    float rotation;
  };
  const Line expected[] = {
      {{-101.5f, 50.0f}, {203.0f, 3.0f}, 0.0f},
      {{-101.5f, -50.0f}, {203.0f, 3.0f}, 0.0f},
      {{-100.0f, -51.5f}, {103.0f, 3.0f}, 90.0f},
      {{100.0f, -51.5f}, {103.0f, 3.0f}, 90.0f},
  };
  engine::Transform* transform = frame->GetTransform();
  ASSERT_EQ(transform->ChildCount(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    SceneObject* line = transform->GetChild(i)->GetSceneObject();
    EXPECT_EQ(line->GetName(), "lineObj");
    EXPECT_TRUE(line->ActiveSelf());
    auto* lineRect = line->GetComponent<RectTransform>();
    ASSERT_NE(lineRect, nullptr);
    EXPECT_EQ(lineRect->GetAnchoredPosition(), expected[i].position);
    EXPECT_EQ(lineRect->GetSizeDelta(), expected[i].size);
    EXPECT_EQ(lineRect->GetPivot(), Vector2(0.0f, 0.5f));
    EXPECT_NEAR(line->GetTransform()->LocalEulerAngles().z, expected[i].rotation, 1e-3);
    auto* image = line->GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColor(), red);
    EXPECT_FALSE(image->GetRaycastTarget());
  }

  draw->lineWidth = 10.0f;
  rect->SetSizeDelta({50.0f, 50.0f});
  Step();
  EXPECT_EQ(transform->ChildCount(), 4);
  EXPECT_EQ(transform->GetChild(0)->GetSceneObject()->GetComponent<RectTransform>()->GetSizeDelta(),
            Vector2(203.0f, 3.0f));
}

// Without a rectangle of its own the frame is that of a 0 x 0 rectangle.
TEST_F(DrawLineUseImageTest, WithoutARectangleTheFrameIsAPoint) {
  SceneObject* plain = SceneObject::Create("Plain");
  plain->AddComponent<orvessa::DrawLineUseImage>();
  Step();
  engine::Transform* transform = plain->GetTransform();
  ASSERT_EQ(transform->ChildCount(), 4);
  auto* top = transform->GetChild(0)->GetSceneObject()->GetComponent<RectTransform>();
  EXPECT_EQ(top->GetAnchoredPosition(), Vector2(-1.5f, 0.0f));
  EXPECT_EQ(top->GetSizeDelta(), Vector2(3.0f, 3.0f));
}

}  // namespace
}  // namespace orvessa_testing
