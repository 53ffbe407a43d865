#include "overlays/RandomOffsetHelper.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/HelperTemplate.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::Random;
using engine::Vector3;

constexpr int32_t kSeed = 2024;

// The next draws of the engine's generator after seeding it with kSeed.
std::array<float, 6> DrawsAfterSeed() {
  Random::InitState(kSeed);
  std::array<float, 6> draws{};
  for (float& draw : draws) draw = Random::Value();
  Random::InitState(kSeed);
  return draws;
}

class RandomOffsetHelperTest : public orvessa_testing::ScriptFixture {};

// A 3D object moves by (r − 0.5) × range on each axis from where it stands, drawn from the
// engine's generator in x, y, z order; enabled again it moves by the next draws from its new
// place.
TEST_F(RandomOffsetHelperTest, AnObjectMovesByAFreshOffsetEachTimeItIsEnabled) {
  const std::array<float, 6> r = DrawsAfterSeed();
  engine::SceneObject* tree = overlays_test::InstantiateRoot(
      R"({"name": "Tree", "transform": {"position": [1, 1, 1]},
          "components": [{"type": "RandomOffsetHelper", "fields": {"offsetMax": [2, 4, 6]}}]})");
  ASSERT_NE(tree, nullptr);
  Vector3 expected(1.0f + (r[0] - 0.5f) * 2.0f, 1.0f + (r[1] - 0.5f) * 4.0f,
                   1.0f + (r[2] - 0.5f) * 6.0f);
  EXPECT_TRUE(tree->GetTransform()->LocalPosition() == expected);
  tree->SetActive(false);
  tree->SetActive(true);
  expected += Vector3((r[3] - 0.5f) * 2.0f, (r[4] - 0.5f) * 4.0f, (r[5] - 0.5f) * 6.0f);
  EXPECT_TRUE(tree->GetTransform()->LocalPosition() == expected);
}

// An interface element moves its anchored position by the first two draws and keeps its depth;
// the third draw is left for whoever comes next.
TEST_F(RandomOffsetHelperTest, AnInterfaceElementMovesItsAnchoredPosition) {
  const std::array<float, 6> r = DrawsAfterSeed();
  engine::SceneObject* badge = overlays_test::InstantiateRoot(
      R"({"name": "Badge", "transform": {"position": [10, 20, 3]},
          "components": [{"type": "RectTransform"},
                         {"type": "RandomOffsetHelper", "fields": {"offsetMax": [8, 2, 50]}}]})");
  ASSERT_NE(badge, nullptr);
  const engine::Vector2 anchored =
      badge->GetComponent<engine::ui::RectTransform>()->GetAnchoredPosition();
  EXPECT_NEAR(anchored.x, 10.0f + (r[0] - 0.5f) * 8.0f, 1e-4f);
  EXPECT_NEAR(anchored.y, 20.0f + (r[1] - 0.5f) * 2.0f, 1e-4f);
  EXPECT_EQ(badge->GetTransform()->LocalPosition().z, 3.0f);
  EXPECT_EQ(Random::Value(), r[2]);
}

// A zero range leaves the object where it is and draws nothing; the range is a script value.
TEST_F(RandomOffsetHelperTest, AZeroRangeLeavesTheObjectAndTheGeneratorAlone) {
  const std::array<float, 6> r = DrawsAfterSeed();
  engine::SceneObject* rock = overlays_test::InstantiateRoot(
      R"({"name": "Rock", "transform": {"position": [4, 0, 4]},
          "components": [{"type": "RandomOffsetHelper"}]})");
  ASSERT_NE(rock, nullptr);
  EXPECT_TRUE(rock->GetTransform()->LocalPosition().Equals(Vector3(4.0f, 0.0f, 4.0f)));
  EXPECT_EQ(Random::Value(), r[0]);

  state_.SetGlobal("Rock", lua::Value(rock));
  const auto range =
      Run("local helper = Rock:GetComponent('RandomOffsetHelper')\n"
          "helper.offsetMax = Vector3.New(0, 1, 0)\n"
          "return helper.offsetMax.y");
  EXPECT_EQ(range.at(0).AsNumber(), 1.0);
}

}  // namespace
