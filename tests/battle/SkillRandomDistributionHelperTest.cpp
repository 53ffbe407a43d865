#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SkillRandomDistributionHelper.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::SkillRandomDistributionHelper;

// A child's heading in whole degrees, as the scatter measures it: 0 at +z, growing towards −x.
float ScatterHeading(const Vector3& local) {
  float degrees = std::atan2(-local.x, local.z) * engine::Mathf::Rad2Deg;
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees;
}

float DistanceOf(const Vector3& local) {
  return std::sqrt(local.x * local.x + local.z * local.z);
}

class SkillRandomDistributionHelperTest : public testing_support::PlayerFixture {
 protected:
  // An inactive effect with `count` children listed for the scatter (and a centre effect);
  // enabling it scatters them.
  SkillRandomDistributionHelper* Effect(int count) {
    SceneObject* effect = SceneObject::Create("Effect");
    effect->SetActive(false);
    auto* helper = effect->AddComponent<SkillRandomDistributionHelper>();
    SceneObject* center = SceneObject::Create("Center");
    center->GetTransform()->SetParent(effect->GetTransform(), false);
    center->GetTransform()->SetLocalPosition(Vector3{0.0f, 1.0f, 0.0f});
    helper->centerPS = engine::Ref<SceneObject>(center);
    for (int i = 0; i < count; ++i) {
      SceneObject* child = SceneObject::Create("Child" + std::to_string(i));
      child->GetTransform()->SetParent(effect->GetTransform(), false);
      helper->pslist.emplace_back(child);
    }
    return helper;
  }

  static std::vector<Vector3> Scatter(SkillRandomDistributionHelper* helper) {
    SceneObject* effect = helper->GetSceneObject();
    effect->SetActive(false);
    effect->SetActive(true);
    std::vector<Vector3> placed;
    for (const auto& child : helper->pslist) {
      placed.push_back(child ? child.Get()->GetTransform()->LocalPosition() : Vector3{});
    }
    return placed;
  }
};

// Each child lands in its own sector, at least 20 degrees inside its borders; nine children
// have one possible heading each, and ten or more take their sector's middle.
TEST_F(SkillRandomDistributionHelperTest, ChildrenStayInsideTheirSectors) {
  struct Case {
    int children;
    // Per child: the lowest and highest heading it may get.
    std::vector<std::pair<float, float>> headings;
  };
  // One possible heading per child: `offset` past the start of each `width`-degree sector.
  const auto exactly = [](int children, float width, float offset) {
    std::vector<std::pair<float, float>> headings;
    headings.reserve(static_cast<size_t>(children));
    for (int i = 0; i < children; ++i) {
      const float heading = width * static_cast<float>(i) + offset;
      headings.emplace_back(heading, heading);
    }
    return headings;
  };
  const std::vector<std::pair<float, float>> nine = exactly(9, 40.0f, 20.0f);
  const std::vector<std::pair<float, float>> ten = exactly(10, 36.0f, 18.0f);
  const std::vector<Case> cases = {
      {1, {{20.0f, 339.0f}}},
      {2, {{20.0f, 159.0f}, {200.0f, 339.0f}}},
      {9, nine},
      {10, ten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    SkillRandomDistributionHelper* helper = Effect(c.children);
    for (int play = 0; play < 40; ++play) {
      const std::vector<Vector3> placed = Scatter(helper);
      for (size_t i = 0; i < placed.size(); ++i) {
        const float heading = ScatterHeading(placed[i]);
        EXPECT_GE(heading, c.headings[i].first - 0.01f) << "child " << i;
        EXPECT_LE(heading, c.headings[i].second + 0.01f) << "child " << i;
        EXPECT_FLOAT_EQ(placed[i].y, 0.0f);
      }
    }
    EXPECT_TRUE(
        helper->centerPS.Get()->GetTransform()->LocalPosition().Equals(Vector3{0.0f, 1.0f, 0.0f}));
  }
}

// Distances lie in 3.00 … 8.00 with two decimals, and the draws vary from play to play.
TEST_F(SkillRandomDistributionHelperTest, DistancesHaveTwoDecimalsWithinTheBounds) {
  SkillRandomDistributionHelper* helper = Effect(1);
  std::vector<float> seen;
  for (int play = 0; play < 300; ++play) {
    const float distance = DistanceOf(Scatter(helper)[0]);
    EXPECT_GE(distance, 3.0f - 1e-4f);
    EXPECT_LE(distance, 8.0f + 1e-4f);
    const float hundredths = distance * 100.0f;
    EXPECT_NEAR(hundredths, std::round(hundredths), 2e-3f) << distance;
    seen.push_back(distance);
  }
  EXPECT_LT(*std::min_element(seen.begin(), seen.end()), 4.0f);
  EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 7.0f);
}

// The draws come from the engine's one generator: the same seed scatters alike.
TEST_F(SkillRandomDistributionHelperTest, TheSharedGeneratorRepeatsASeededScatter) {
  SkillRandomDistributionHelper* helper = Effect(3);
  engine::Random::InitState(52);
  const std::vector<Vector3> first = Scatter(helper);
  const std::vector<Vector3> second = Scatter(helper);
  engine::Random::InitState(52);
  const std::vector<Vector3> again = Scatter(helper);
  ASSERT_EQ(first.size(), again.size());
  bool secondDiffers = false;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_TRUE(first[i].Equals(again[i])) << i;
    secondDiffers = secondDiffers || !first[i].Equals(second[i]);
  }
  EXPECT_TRUE(secondDiffers);
}

// A missing child is passed over with a warning; an empty list scatters nothing.
TEST_F(SkillRandomDistributionHelperTest, MissingChildrenAreSkipped) {
  SkillRandomDistributionHelper* helper = Effect(2);
  engine::DestroyImmediate(helper->pslist[0].Get());
  SceneObject* kept = helper->pslist[1].Get();
  Scatter(helper);
  EXPECT_GE(ScatterHeading(kept->GetTransform()->LocalPosition()), 200.0f - 0.01f);
  EXPECT_EQ(log_.Warnings().size(), 1u);

  SkillRandomDistributionHelper* empty = Effect(0);
  empty->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
