/*
 * Tests building effects at two levels. The plan test calls PlanStatusEffect directly and checks
 * where an effect plays, with which prefab, for how long and at what scale, without any building.
 * The fixture tests send effects through the Lua SetEffect and RemoveEffect calls and watch the
 * ids stored on the building and the log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/BuildEffectPlan.h"
#include "world/BuildManagerFixture.h"

namespace {

using orvessa::BuildManager;
using orvessa::build_effects_detail::EffectPlace;
using orvessa::build_effects_detail::PlanStatusEffect;

TEST(BuildEffectPlanTest, EachEffectTypePlaysItsTemplateWithItsTimeAndScale) {
  struct Case {
    int type;
    int size;
    const char* scaffold;
    // Becomes the scale for type 4 (2.5 gives 2.5); type 5 takes its scale from the size instead,
    // so size 7 gives 0.15 although this is 1.
    float luaScale;
    EffectPlace place;
    std::string prefab;
    float destroyTime;
    float scale;
    // Empty unless a type that uses a scaffold is given one: here only type 5 of size 9.
    std::string scaffoldPlayed;
  };
  // Kept effects have a destroy time of 0, the one-shot ones a time above 0. For types 6 and 7 the
  // size picks the prefab, and a size without one plans nothing, as size 6 does for type 6. Types
  // 0 and 11 lie just outside the range that plays anything.
  const Case cases[] = {
      {1, 0, "", 1, EffectPlace::KeptOnBuilding, BuildManager::EFFECT_SELLP, 0, 1, ""},
      {2, 0, "", 1, EffectPlace::OnceAtBuilding, BuildManager::EFFECT_UPGRADE_FINISH, 1, 1, ""},
      {3, 0, "", 1, EffectPlace::OnceAtBuilding, BuildManager::EFFECT_UPGRADE_SMOKE, 0.5f, 1, ""},
      {4, 0, "", 2.5f, EffectPlace::KeptOnBuilding, BuildManager::EFFECT_FIRE, 0, 2.5f, ""},
      {5, 7, "", 1, EffectPlace::KeptOnBuilding, BuildManager::EFFECT_UPGRADING, 0, 0.15f, ""},
      {5, 9, "Build/scaffold", 1, EffectPlace::KeptOnBuilding, BuildManager::EFFECT_UPGRADING, 0,
       0.25f, "Build/scaffold"},
      {5, 5, "", 1, EffectPlace::KeptOnBuilding, BuildManager::EFFECT_UPGRADING, 0, 0.1f, ""},
      {6, 7, "", 1, EffectPlace::KeptOnBuilding, BuildManager::BUILD_LOCKED_NORMAL, 0, 1, ""},
      {6, 5, "", 1, EffectPlace::KeptOnBuilding, BuildManager::BUILD_LOCKED_SMALL, 0, 1, ""},
      {6, 6, "", 1, EffectPlace::None, "", 0, 1, ""},
      {7, 7, "", 1, EffectPlace::KeptOnBuilding, BuildManager::BUILD_ABLE_NORMAL, 0, 1, ""},
      {7, 5, "", 1, EffectPlace::KeptOnBuilding, BuildManager::BUILD_ABLE_SMALL, 0, 1, ""},
      {7, 9, "", 1, EffectPlace::None, "", 0, 1, ""},
      {8, 0, "", 1, EffectPlace::KeptOnBuilding, BuildManager::EFFECT_RESEARCH, 0, 1, ""},
      {9, 0, "", 1, EffectPlace::KeptOnBuilding, BuildManager::EFFECT_TREAT, 0, 1, ""},
      {10, 0, "", 1, EffectPlace::OnceAtCity, BuildManager::EFFECT_GRADE_UP, 5, 1, ""},
      {0, 7, "", 1, EffectPlace::None, "", 0, 1, ""},
      {11, 7, "", 1, EffectPlace::None, "", 0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " size " + std::to_string(c.size));
    const auto plan = PlanStatusEffect(c.type, c.size, c.scaffold, c.luaScale);
    EXPECT_EQ(plan.place, c.place);
    EXPECT_EQ(plan.prefab, c.prefab);
    EXPECT_FLOAT_EQ(plan.destroyTime, c.destroyTime);
    EXPECT_FLOAT_EQ(plan.scale, c.scale);
    EXPECT_EQ(plan.scaffold, c.scaffoldPlayed);
  }
}

class BuildManagerEffectsTest : public build_manager_test::BuildManagerFixture {};

TEST_F(BuildManagerEffectsTest,
       AKeptEffectReplacesTheBuildingsEffectsAndAMarkWithoutSizeDoesNothing) {
  AddBuilding(kOwnCity, 1);
  const auto building = Building(kOwnCity, 1);
  struct Case {
    const char* name;
    const char* call;
    bool replaced;
  };
  const Case cases[] = {
      {"lock of size 6",
       "BuildManager.SetEffect(BuildManager.EffectType.LOCKED, 1, 6, false, '', 1)", false},
      {"one-shot smoke", "BuildManager.SetEffect(3, 1, 0, false, '', 1)", false},
      {"lock of size 7",
       "BuildManager.SetEffect(BuildManager.EffectType.LOCKED, 1, 7, false, '', 1)", true},
      {"removal", "BuildManager.RemoveEffect(1)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set afresh for each case. The two numbers stand for effects already on the building: a call
    // that leaves those alone leaves both ids as they are.
    building->effectId = 41;
    building->effectId1 = 42;
    Run(c.call);
    EXPECT_EQ(building->effectId1 == 42, !c.replaced);
    // When the effects are replaced nothing is claimed about effectId, as a kept effect may store
    // its own id there.
    if (!c.replaced) {
      EXPECT_EQ(building->effectId, 41);
    }
  }
}

TEST_F(BuildManagerEffectsTest, AKeptEffectForAMissingBuildingPlaysNothingAndWarns) {
  Run("BuildManager.SetEffect(1, 5, 0, false, '', 1)");
  EXPECT_TRUE(log_.Contains("no building 5 in the own city, effect 1 not played"));
  Run("BuildManager.SetEffect(2, 5, 0, false, '', 1)");
  // Type 2 adds no second warning, so the count stays at the one from type 1.
  EXPECT_EQ(log_.CountContaining("not played"), 1) << "a one-shot effect needs no building";
}

TEST_F(BuildManagerEffectsTest, TheScriptSurfaceHasTheConstantsTheEnumerationAndTheInstance) {
  const auto seen = Run(R"(
    return BuildManager.EFFECT_SELLP, BuildManager.EffectType.GRADE_UP,
           BuildManager.Instance == nil
  )");
  EXPECT_EQ(seen.at(0).AsString(), "Effects/Build/effect_build_sleep");
  EXPECT_EQ(seen.at(1).AsInteger(), 10);
  // The third value is the comparison with nil, so false means that the instance is there.
  EXPECT_FALSE(seen.at(2).AsBool());
  Run("BuildManager.Instance:ClearAll()");
}

}  // namespace
