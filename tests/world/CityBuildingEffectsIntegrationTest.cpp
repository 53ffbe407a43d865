// A building's status effects through the real world: the effects are creatures of the world's
// "Effect" group, loaded from packed templates, with ids from the counter creatures share.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/time/Time.h"
#include "world/CityBuildingsFixture.h"
#include "world/World.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"

namespace city_buildings_test {
namespace {

using orvessa::BuildManager;
using orvessa::World;
using world_registry_test::CreaturePeek;

// The own city 7 on the view's tile with building 1 ("House" at offset (1, 0, 2)) placed.
class CityBuildingEffects : public CityBuildingsFixture {
 protected:
  // The building's scene object is awaited before any effect is asked for, and the entity is kept
  // so that the tests can read its effect ids after each script call.
  void SetUp() override {
    ASSERT_TRUE(packed_);
    ASSERT_NE(AddCity(kOwnCity, kTileFive, kTileFive), nullptr);
    AddBuilding(kOwnCity, 1, "House");
    ASSERT_NE(WaitObject(kOwnCity, 1), nullptr);
    building_ = Building(kOwnCity, 1);
  }
  // The time scale is global engine state. Without the reset, a test that ends at 0.5 would leave
  // the tests after it running at half speed.
  ~CityBuildingEffects() override { engine::Time::SetTimeScale(1.0f); }

  static std::shared_ptr<orvessa::ProceduralCreature> Effect(int64_t id) {
    return World::Instance()->GetCreatureByID(World::EffectTipKey, id);
  }
  // The template of the effect, or "gone".
  static std::string PrefabOf(int64_t id) {
    // The lookup is repeated on each call and not cached, because the same id has a creature
    // before a removal and none after it.
    const auto effect = Effect(id);
    return effect ? CreaturePeek::Prefab(*effect) : "gone";
  }
  // The map coordinates of the building: the city's world position plus its offset.
  static orvessa::MapCoord AtBuilding() {
    // The offset repeats the default position of AddBuilding, {x = 1, y = 0, z = 2}, so the two
    // must be changed together.
    return World::Pos2Coord(World::Coord2Pos(kTileFive, kTileFive) + engine::Vector3(1, 0, 2));
  }
  // Steps until the effect's template instance arrived.
  bool Loaded(int64_t id) {
    // The effect is looked up again in each frame, so an id whose effect has gone gives false and
    // no null pointer is followed.
    return StepUntil([id] { return Effect(id) && Effect(id)->IsLoaded(); });
  }

  std::shared_ptr<orvessa::BuildEntity> building_;
};

TEST_F(CityBuildingEffects, TheUpgradeStartsOneEffectOrTwoWithAScaffoldAndRemovalStopsBoth) {
  // A creature first: the effects continue its counter.
  const int64_t creature =
      Run("return World.ShowCreature('Build/Scaffold', 3000, 3000, 1)").at(0).AsInteger();
  struct Case {
    const char* scaffold;
    std::vector<std::string> prefabs;
  };
  // An empty scaffold name asks for the upgrade effect alone. A name adds a second effect, which
  // takes the next id.
  const Case cases[] = {
      {"", {BuildManager::EFFECT_UPGRADING}},
      {"Build/Scaffold", {BuildManager::EFFECT_UPGRADING, "Build/Scaffold"}},
  };
  // If the creature has id n, the first case uses n + 1. The second case uses n + 2 for the
  // upgrade and n + 3 for the scaffold. Removed ids are not handed out again.
  int64_t next = creature + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("scaffold '") + c.scaffold + "'");
    Run(std::string("BuildManager.SetEffect(BuildManager.EffectType.UPGRADING, 1, 7, false, '") +
        c.scaffold + "', 1)");
    // The counter stands at the last id given out, which shows that exactly as many effects were
    // made as the case lists.
    EXPECT_EQ(World::CreatureMaxID, next + static_cast<int64_t>(c.prefabs.size()) - 1);
    EXPECT_EQ(building_->effectId, next);
    EXPECT_EQ(building_->effectId1, c.prefabs.size() == 2 ? next + 1 : 0);
    std::vector<int64_t> ids;
    for (size_t i = 0; i < c.prefabs.size(); ++i) {
      const int64_t id = next + static_cast<int64_t>(i);
      ids.push_back(id);
      EXPECT_EQ(PrefabOf(id), c.prefabs[i]);
      EXPECT_FLOAT_EQ(CreaturePeek::Scale(*Effect(id)), 0.15f) << "the upgrade of size 7";
      EXPECT_EQ(world_registry_test::ElementPeek::X(*Effect(id)), AtBuilding().x);
      // A map coordinate is flat: its y is compared with the element's Z.
      EXPECT_EQ(world_registry_test::ElementPeek::Z(*Effect(id)), AtBuilding().y);
      EXPECT_TRUE(Loaded(id)) << "the packed template " << c.prefabs[i];
    }
    // Removal names the building, not the effects, so this one call has to find both ids on the
    // building and set them back to 0.
    Run("BuildManager.RemoveEffect(1)");
    for (const int64_t id : ids) EXPECT_EQ(PrefabOf(id), "gone") << id;
    EXPECT_EQ(building_->effectId, 0);
    EXPECT_EQ(building_->effectId1, 0);
    next += static_cast<int64_t>(c.prefabs.size());
  }
  EXPECT_NE(World::Instance()->GetCreatureByID(World::DynmaicCreatureKey, creature), nullptr)
      << "the creature is left alone";
}

TEST_F(CityBuildingEffects, ALockOfSizeSevenReplacesTheBuildingsEarlierEffects) {
  Run("BuildManager.SetEffect(BuildManager.EffectType.UPGRADING, 1, 7, false, 'Build/Scaffold', "
      "1)");
  // Both ids are copied now, because the lock overwrites effectId and clears effectId1.
  const int64_t upgrade = building_->effectId;
  const int64_t scaffold = building_->effectId1;
  ASSERT_TRUE(Loaded(upgrade));
  ASSERT_TRUE(Loaded(scaffold));
  // RemoveEffect is deliberately not called first: setting a new effect has to drop the old pair
  // by itself.
  Run("BuildManager.SetEffect(BuildManager.EffectType.LOCKED, 1, 7, false, '', 1)");
  EXPECT_EQ(PrefabOf(upgrade), "gone");
  EXPECT_EQ(PrefabOf(scaffold), "gone");
  // The scaffold held the highest id so far, so the lock follows it directly.
  EXPECT_EQ(building_->effectId, scaffold + 1);
  EXPECT_EQ(building_->effectId1, 0);
  EXPECT_EQ(PrefabOf(building_->effectId), BuildManager::BUILD_LOCKED_NORMAL);
  EXPECT_TRUE(Loaded(building_->effectId));
}

TEST_F(CityBuildingEffects, TheUpgradeFinishGoesAfterOneSecondOfScaledTimeAndIsNotKept) {
  struct Case {
    float timeScale;
    double realSeconds;
    bool present;
  };
  // One scaled second is bracketed from both sides. At scale 0.5, 1.9 real seconds are 0.95 scaled
  // ones and the effect is still there, while 2.1 are 1.05 and it is gone.
  const Case cases[] = {
      {1.0f, 0.9, true}, {1.0f, 1.1, false}, {0.5f, 1.9, true}, {0.5f, 2.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", " << c.realSeconds << " s");
    engine::Time::SetTimeScale(c.timeScale);
    Run("BuildManager.SetEffect(BuildManager.EffectType.UPGRADE_FINISH, 1, 7, false, '', 1)");
    // The building does not hold this id, so it is read from the counter, before anything else can
    // create a creature and move the counter on.
    const int64_t id = World::CreatureMaxID;
    EXPECT_EQ(PrefabOf(id), BuildManager::EFFECT_UPGRADE_FINISH);
    EXPECT_EQ(building_->effectId, 0) << "a one-shot effect is not kept on the building";
    EXPECT_EQ(world_registry_test::ElementPeek::X(*Effect(id)), AtBuilding().x);
    EXPECT_EQ(world_registry_test::ElementPeek::Z(*Effect(id)), AtBuilding().y);
    // At 50 frames a second 0.9 s become 45 frames. Rounding keeps a product slightly below a
    // whole number from losing a frame.
    StepFrames(static_cast<int>(std::lround(c.realSeconds * 50.0)));
    EXPECT_EQ(Effect(id) != nullptr, c.present);
    // In the cases where the effect is still present, this clears it before the next case changes
    // the time scale.
    World::RemoveEffect(id);
  }
}

}  // namespace
}  // namespace city_buildings_test
