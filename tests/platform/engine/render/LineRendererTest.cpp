#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Color;
using engine::LineRenderer;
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

}  // namespace
