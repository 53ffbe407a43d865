#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using engine::Material;
using engine::SceneObject;
using engine::Vector3;

class LineRendererTest : public testing_support::PlayerFixture {};

// A new line has two points at the origin and is white at both ends; a template gives its
// points (the count follows the list) and its colours, and a copy keeps them.
TEST_F(LineRendererTest, ANewLineAndATemplatesLineReadBackTheirPointsAndColours) {
  auto* fresh = SceneObject::Create("Fresh")->AddComponent<LineRenderer>();
  EXPECT_EQ(fresh->GetPositionCount(), 2);
  EXPECT_EQ(fresh->GetPosition(0), Vector3::Zero());
  EXPECT_EQ(fresh->GetPosition(1), Vector3::Zero());
  EXPECT_EQ(fresh->GetStartColor(), Color::White());
  EXPECT_EQ(fresh->GetEndColor(), Color::White());

  SceneObject* original = engine::TemplateAsset::Load("line", "template 'line'", R"({
      "format": 1, "root": {"name": "Line", "components": [{"type": "LineRenderer", "fields": {
        "positions": [[1, 2, 3], [4, 5, 6], [7, 8, 9]], "startColor": "#FF0000"}}]}})",
                                                      {});
  ASSERT_NE(original, nullptr);
  SceneObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  auto* line = copy->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  EXPECT_EQ(line->GetStartColor(), Color::Red());
  EXPECT_EQ(line->GetEndColor(), Color::White()) << "left out of the template";
}

// Points are set and read by index within the count; an index outside it, or a count below 0,
// is refused with an error line and changes nothing. A larger count adds points at the origin.
TEST_F(LineRendererTest, PointsOutsideTheCountAndNegativeCountsAreRefused) {
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPosition(0, {1, 0, 0});
  line->SetPosition(1, {2, 0, 0});

  struct Case {
    int index;
    const char* why;
  };
  for (const Case& c : {Case{-1, "below 0"}, Case{2, "at the count"}, Case{50, "far past it"}}) {
    log_.Clear();
    line->SetPosition(c.index, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(c.index), Vector3::Zero()) << c.why;
    EXPECT_EQ(log_.CountContaining("is outside the 2 positions"), 2) << c.why;
  }
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));

  line->SetPositionCount(-1);
  EXPECT_TRUE(log_.Contains("LineRenderer.SetPositionCount: a count of -1 is below 0"));
  EXPECT_EQ(line->GetPositionCount(), 2);

  line->SetPositionCount(3);
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {0, 0, 0}}));
  line->SetPositionCount(1);
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 0, 0}}));
}

// A line takes any number of points at once, none included, and reads them all back; the
// count follows, and single points read back by index.
TEST_F(LineRendererTest, AnyNumberOfPointsIsSetAtOnceAndReadBack) {
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  for (const int count : {0, 1, 2, 7, 1000}) {
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) points.emplace_back(static_cast<float>(i), 0.0f, -1.0f);
    line->SetPositions(points);
    EXPECT_EQ(line->GetPositionCount(), count);
    EXPECT_EQ(line->GetPositions(), points) << count;
    if (count > 0) {
      EXPECT_EQ(line->GetPosition(count - 1), points.back()) << count;
    }
  }
  EXPECT_TRUE(log_.Errors().empty());
}

// The line's material colour "_Color": the shared material's as set; this line's own instance
// takes a new colour without touching the shared material or another line drawing with it.
TEST_F(LineRendererTest, TheMaterialsMainColourIsThisLinesOwnOnItsInstance) {
  Material* shared = Material::Create(engine::Shader::Find("Sprites/Default"));
  shared->SetColor("_Color", Color::Red());
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  auto* other = SceneObject::Create("Other")->AddComponent<LineRenderer>();
  line->SetSharedMaterial(shared);
  other->SetSharedMaterial(shared);
  EXPECT_EQ(line->GetSharedMaterial()->GetColor("_Color"), Color::Red());

  Material* own = line->GetMaterial();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->GetColor("_Color"), Color::Red()) << "the copy starts from the shared colour";
  own->SetColor("_Color", Color::Green());
  EXPECT_EQ(line->GetMaterial()->GetColor("_Color"), Color::Green());
  EXPECT_EQ(line->GetSharedMaterial()->GetColor("_Color"), Color::Green());
  EXPECT_EQ(shared->GetColor("_Color"), Color::Red());
  EXPECT_EQ(other->GetSharedMaterial()->GetColor("_Color"), Color::Red());
}

}  // namespace
