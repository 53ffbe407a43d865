/*
 * Takes a trail from a template through Instantiate and checks that the copy has the template's
 * sorting order and enabled state, starts with no points, gathers points in the order they are
 * added and is empty after Clear. The points are added to the copy alone, so a look back at the
 * original shows whether the two share them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using engine::TrailRenderer;
using engine::Vector3;

class TrailRendererTest : public testing_support::PlayerFixture {};

// A template carries a trail with the renderer's fields; it starts without points, keeps the
// points added in order, and clearing removes them all (a copy has its own points).
TEST_F(TrailRendererTest, ATemplatesTrailKeepsItsPointsUntilCleared) {
  SceneObject* original = engine::TemplateAsset::Load("comet", "template 'comet'", R"({
      "format": 1, "root": {"name": "Comet", "children": [{"name": "Tail", "components": [
        {"type": "TrailRenderer", "fields": {"sortingOrder": 4, "enabled": false}}]}]}})",
                                                      {});
  ASSERT_NE(original, nullptr);
  SceneObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  auto* trail = copy->GetComponentInChildren<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  // A lookup by the base type must give the same object, so code that knows only renderers finds
  // the trail too.
  EXPECT_EQ(copy->GetComponentInChildren<engine::Renderer>(), trail) << "a renderer";
  EXPECT_EQ(trail->GetSortingOrder(), 4);
  EXPECT_FALSE(trail->IsEnabled());
  EXPECT_EQ(trail->GetPositionCount(), 0);

  trail->AddPosition({1, 0, 0});
  trail->AddPosition({2, 0, 0});
  EXPECT_EQ(trail->GetPositions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));
  EXPECT_EQ(original->GetComponentInChildren<TrailRenderer>(true)->GetPositionCount(), 0);
  trail->Clear();
  EXPECT_EQ(trail->GetPositionCount(), 0);
  // Clear leaves the trail usable: the next point makes the count 1, not 3.
  trail->AddPosition({3, 0, 0});
  EXPECT_EQ(trail->GetPositionCount(), 1);
}

}  // namespace
