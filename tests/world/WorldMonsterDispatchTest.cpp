// The world registry's monsters: which class each "monsterType" makes, with its flag and pool
// type, its filing in the movable group and the generation queue, duplicates while out of
// sight, removal back to the pools, a set-up error, and the shadow switch.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formations/TexSheetAnimBehaviour.h"
#include "marches/MapBiologyData.h"
#include "marches/ProceduralMonster.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/ProceduralMonsterHolySpring.h"
#include "marches/ProceduralMonsterModel.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/WorldObjectPool.h"

namespace {

using orvessa::ElementFlag;
using orvessa::ElementTagType;
using orvessa::ProceduralElememt;
using orvessa::ProceduralMonster;
using orvessa::ProceduralMonsterBoss;
using orvessa::ProceduralMonsterHolySpring;
using orvessa::ProceduralMonsterModel;
using orvessa::TroopsMgr;
using orvessa::World;
using orvessa::WorldAccess;
using orvessa::WorldObjectPool;

enum class Kind { Unit, Boss, Model };

// The casts also accept derived classes, so the first match decides. A holy-spring monster is
// looked for first, as it would otherwise pass for any kind it might derive from. The recorded
// failures do not stop the function: an element of no known class is still returned as Model, with
// the test already marked failed.
Kind KindOf(const ProceduralElememt& element) {
  if (dynamic_cast<const ProceduralMonsterHolySpring*>(&element)) {
    ADD_FAILURE() << "no monster type makes a holy-spring monster";
  }
  if (dynamic_cast<const ProceduralMonster*>(&element)) return Kind::Unit;
  if (dynamic_cast<const ProceduralMonsterBoss*>(&element)) return Kind::Boss;
  EXPECT_NE(dynamic_cast<const ProceduralMonsterModel*>(&element), nullptr);
  return Kind::Model;
}

// Readiness and units of a map creature, as its own loading would leave them.
struct MonsterCreaturePeek : orvessa::MapBiology {
  // Naming the members through the derived struct passes the access check, yet the resulting
  // member pointers belong to MapBiology and so work on any creature, without casting it to this
  // type. The creature afterwards refers to `root` and `unit`, which the caller has to create
  // first.
  static void MakeReady(orvessa::MapBiology& creature, engine::SceneObject* root,
                        orvessa::TroopsUnit* unit) {
    creature.PrefabState = 0;
    creature.loadPrefabOver = true;
    creature.SetMapBiologyData(std::make_shared<orvessa::MapBiologyData>());
    creature.*(&MonsterCreaturePeek::itemObj) = engine::Ref<engine::SceneObject>(root);
    creature.*(&MonsterCreaturePeek::itemTran) =
        engine::Ref<engine::Transform>(root->GetTransform());
    (creature.*(&MonsterCreaturePeek::troopsUnits)).emplace_back(unit);
  }
};

class WorldMonsterDispatchTest : public world_registry_test::WorldRegistryFixture {
 protected:
  WorldMonsterDispatchTest() {
    // The pools are made on first use; made now, so that a later count of new elements counts
    // only objects made outside the pools.
    WorldObjectPool::SpawnCreature();
  }

  // A monster table at the view's tile with `extra` fields.
  std::string MonsterParams(const std::string& extra) const {
    // `extra` is given without a leading comma, which is added here: "monsterType = 3" yields
    // "{info = {...}, monsterType = 3}" and an empty string yields a table with "info" alone.
    return "{info = {x = " + std::to_string(kTileFive) + ", y = " + std::to_string(kTileFive) +
           "}" + (extra.empty() ? "" : ", " + extra) + "}";
  }

  // Compares object identity, not ids, so a different monster filed under the same id does not
  // count.
  static bool InMovableGroup(const std::shared_ptr<ProceduralElememt>& element) {
    for (const auto& member : WorldAccess::MovableGroup()->Children()) {
      if (member == element) return true;
    }
    return false;
  }
};

TEST_F(WorldMonsterDispatchTest, EachMonsterTypeMakesItsClassWithItsFlagPoolTypeAndFiling) {
  struct Case {
    const char* monsterType;  // the Lua value; "nil" leaves the key out
    bool useNewMonsterModel;
    Kind kind;
    ElementFlag flag;
    int32_t poolType;
    bool madeNew;
  };
  // Only type 0 or a missing type follows the new-model switch: Unit when it is off, Model when it
  // is on. Type 4 gives a Model and type 5 a Unit either way, and the other values tried, -1
  // included, give a Boss. The flag does not follow from the class: a Model carries Monster2 when
  // the switch chose it and Monster3 when type 4 did.
  const Case cases[] = {
      {"0", false, Kind::Unit, ElementFlag::Monster1, 2, false},
      {"nil", false, Kind::Unit, ElementFlag::Monster1, 2, false},
      {"0", true, Kind::Model, ElementFlag::Monster2, 6, true},
      {"nil", true, Kind::Model, ElementFlag::Monster2, 6, true},
      {"1", false, Kind::Boss, ElementFlag::Monster2, 4, false},
      {"2", false, Kind::Boss, ElementFlag::Monster2, 4, false},
      {"3", true, Kind::Boss, ElementFlag::Monster2, 4, false},
      {"4", false, Kind::Model, ElementFlag::Monster3, 6, true},
      {"4", true, Kind::Model, ElementFlag::Monster3, 6, true},
      {"5", false, Kind::Unit, ElementFlag::Monster1, 2, false},
      {"5", true, Kind::Unit, ElementFlag::Monster1, 2, false},
      {"6", false, Kind::Boss, ElementFlag::Monster2, 4, false},
      {"-1", false, Kind::Boss, ElementFlag::Monster2, 4, false},
  };
  const int32_t monsterFlags = static_cast<int32_t>(ElementFlag::Monster1) |
                               static_cast<int32_t>(ElementFlag::Monster2) |
                               static_cast<int32_t>(ElementFlag::Monster3);
  int64_t id = 100;
  log_.Clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("monsterType ") + c.monsterType +
                 (c.useNewMonsterModel ? " with" : " without") + " the new model");
    ++id;
    TroopsMgr::UseNewMonsterModel = c.useNewMonsterModel;
    // Cleared for each case, because the previous monster left it set and the check below must see
    // this add set it.
    WorldAccess::MovableGroup()->SetIsNeedUpdate(false);
    const int queued = streaming_->GenQueueCount();
    // Counts constructed elements, so the difference after the add is 1 for a fresh object and 0
    // for one taken from a pool.
    const int made = ProceduralElememt::instanceMax;
    Run("World.AddBiology(" + std::to_string(id) + ", " +
        MonsterParams(std::string("monsterType = ") + c.monsterType) + ", {}, UnitType.Monster)");

    const std::shared_ptr<ProceduralElememt> monster = World::GetMonster(id);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(KindOf(*monster), c.kind);
    EXPECT_EQ(monster->PoolType, c.poolType);
    EXPECT_EQ(ProceduralElememt::instanceMax - made, c.madeNew ? 1 : 0)
        << "pooled kinds come from their pool; model monsters are made new";
    EXPECT_FALSE(monster->IsReleased());
    const auto flagValue = static_cast<int32_t>(c.flag);
    EXPECT_TRUE(World::HasElementFlag(id, flagValue));
    // Removing the expected bit from the mask leaves the other two: for Monster1 the test asks for
    // Monster2 and Monster3.
    EXPECT_FALSE(World::HasElementFlag(id, monsterFlags & ~flagValue)) << "one monster flag only";
    EXPECT_TRUE(InMovableGroup(monster));
    EXPECT_TRUE(WorldAccess::MovableGroup()->IsNeedUpdate());
    EXPECT_EQ(streaming_->GenQueueCount(), queued + 1) << "queued, not as a prior object";
  }
  // The monsters of all cases stay registered under ids 101 to 113, so a total of thirteen shows
  // that none replaced another.
  EXPECT_EQ(World::GetMonsterNum(), static_cast<int>(std::size(cases)));
  EXPECT_TRUE(log_.Errors().empty()) << "no id is taken twice";
}

TEST_F(WorldMonsterDispatchTest, OnlyTheMonsterUnitTypeMakesAnObject) {
  // The two ways of adding are both tried, each with a unit type that is not a monster. A batch
  // entry is a list of id, parameters and script table.
  Run(R"(
    World.AddBiology(1, )" +
      MonsterParams("") + R"(, {}, UnitType.Troop)
    World.AddBiologyBatch({{2, )" +
      MonsterParams("") + R"(, {}}}, UnitType.Scout)
  )");
  EXPECT_EQ(World::GetMonster(1), nullptr);
  EXPECT_EQ(World::GetMonster(2), nullptr);
  EXPECT_EQ(World::GetMonsterNum(), 0);
}

TEST_F(WorldMonsterDispatchTest, ABatchRepeatedWhileTheMonsterIsOutOfSightKeepsTheFirstObject) {
  Run("batch = {{7, " + MonsterParams("monsterType = 3") + ", {}}, {8, " + MonsterParams("") +
      ", {}}}");
  Run("World.AddBiologyBatch(batch, UnitType.Monster)");
  const auto boss = World::GetMonster(7);
  const auto unit = World::GetMonster(8);
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(unit, nullptr);
  // Precondition of the case: the repeats must arrive while both monsters are registered but have
  // no scene object.
  ASSERT_EQ(World::GetElementObject(7), nullptr) << "nothing generated yet";
  const int made = ProceduralElememt::instanceMax;
  log_.Clear();

  Run("World.AddBiologyBatch(batch, UnitType.Monster) World.AddBiologyBatch(batch, "
      "UnitType.Monster)");
  // Each of the two repeats is refused once per monster, which makes two lines for an id and four
  // errors in all.
  EXPECT_EQ(log_.CountContaining("~Error:Create same id element!id = 7 - unit type:Monster"), 2);
  EXPECT_EQ(log_.CountContaining("~Error:Create same id element!id = 8 - unit type:Monster"), 2);
  EXPECT_EQ(log_.Errors().size(), 4u);
  EXPECT_EQ(World::GetMonster(7), boss);
  EXPECT_EQ(World::GetMonster(8), unit);
  EXPECT_EQ(World::GetMonsterNum(), 2) << "each monster filed once";
  EXPECT_EQ(ProceduralElememt::instanceMax, made);
}

TEST_F(WorldMonsterDispatchTest, RemovedMonstersLeaveTheirGroupAndGoBackToTheirPools) {
  // The pools start one above the number they keep: taking a second object of a kind makes
  // room for one to come back.
  const auto spareUnit = WorldObjectPool::SpawnMonster();
  // Both spares are held until the test ends; letting one go early would not matter to the pool
  // unless it were handed back, but drawing them is what leaves the free place.
  const auto spareBoss = WorldObjectPool::SpawnMonsterBoss();
  Run("World.AddBiology(1, " + MonsterParams("monsterType = 5") + ", {}, UnitType.Monster)");
  Run("World.AddBiology(2, " + MonsterParams("monsterType = 3") + ", {}, UnitType.Monster)");
  Run("World.AddBiology(3, " + MonsterParams("monsterType = 4") + ", {}, UnitType.Monster)");
  // These references keep the three objects alive after their removal. Their state can still be
  // read, and a newly made object cannot turn up at the same address and pass for the old one in
  // the comparisons below.
  const auto unit = World::GetMonster(1);
  const auto boss = World::GetMonster(2);
  const auto model = World::GetMonster(3);

  Run("World.RemoveBiologyBatch({1, 2, 3})");
  EXPECT_EQ(World::GetMonsterNum(), 0);
  EXPECT_EQ(World::GetElementNum(), 0);
  for (const auto& monster : {unit, boss, model}) {
    EXPECT_TRUE(monster->IsReleased());
    EXPECT_FALSE(InMovableGroup(monster));
  }
  // Getting the very same object back proves that the removal returned it to the pool, which the
  // released mark alone would not show.
  EXPECT_EQ(WorldObjectPool::SpawnMonster(), unit);
  EXPECT_EQ(WorldObjectPool::SpawnMonsterBoss(), boss);
  EXPECT_NE(WorldObjectPool::SpawnMonsterModel(), model)
      << "the model pool is never drawn on, so it is full and lets a returned model go";
}

TEST_F(WorldMonsterDispatchTest, AScriptTableTheMonsterCannotReadLeavesNothingRegistered) {
  // Whatever the kind's set-up makes of a table without "info", the monster is either wholly
  // registered or not at all, and the script sees the set-up's error.
  for (const char* monsterType : {"0", "3", "4"}) {
    SCOPED_TRACE(monsterType);
    const int queued = streaming_->GenQueueCount();
    const int members = World::GetMonsterNum();
    // pcall turns an error in the set-up into a first result of false, so the loop can go on and
    // choose the expectations that fit the outcome.
    const auto seen = Run(std::string("return pcall(World.AddBiology, 9, {monsterType = ") +
                          monsterType + "}, {}, UnitType.Monster)");
    const std::shared_ptr<ProceduralElememt> monster = World::GetMonster(9);
    if (seen.at(0).AsBool()) {
      ASSERT_NE(monster, nullptr);
      EXPECT_TRUE(InMovableGroup(monster));
      EXPECT_EQ(streaming_->GenQueueCount(), queued + 1);
      // Frees id 9 for the next type, which would otherwise be refused as a duplicate.
      ASSERT_TRUE(World::RemoveElement(9));
    } else {
      // After an error nothing may remain: no entry under the id, and the same member and queue
      // counts as before the call.
      EXPECT_EQ(monster, nullptr);
      EXPECT_EQ(World::GetMonsterNum(), members);
      EXPECT_EQ(streaming_->GenQueueCount(), queued);
    }
  }
}

// A monster whose set-up fails as one reading a table without "info" does.
class MonsterWithUnreadableTable : public ProceduralMonster {
 public:
  // The id is stored before the throw, so the registry has to take down a monster that is already
  // partly set up.
  void SetMonsterData(int64_t id, const lua::LuaTable& /*param*/,
                      const lua::LuaTable& /*scriptTab*/) override {
    _id = id;
    throw std::invalid_argument("the monster table has no \"info\"");
  }
};

TEST_F(WorldMonsterDispatchTest, AFailedSetUpTakesTheStoredMonsterOutAgainAndFreesItsId) {
  const auto broken = std::make_shared<MonsterWithUnreadableTable>();
  // Set by hand because this object is built directly; 2 is the pool type that the dispatch test
  // expects of a plain monster unit.
  broken->PoolType = 2;
  const int queued = streaming_->GenQueueCount();
  // Registers directly, since a script can only name a monster type and not supply this class. The
  // error must still reach the caller after the registration has been undone.
  EXPECT_THROW(WorldAccess::RegisterMonster(9, broken, ElementFlag::Monster1, Table("return {}")),
               std::invalid_argument);
  EXPECT_EQ(World::GetMonster(9), nullptr);
  EXPECT_FALSE(InMovableGroup(broken));
  EXPECT_EQ(streaming_->GenQueueCount(), queued);
  EXPECT_FALSE(World::HasElementFlag(9, static_cast<int32_t>(ElementFlag::Monster1)));
  EXPECT_TRUE(broken->IsReleased()) << "taken down and handed back to its pool";

  log_.Clear();
  // An ordinary add under the same id is the real proof of the clean-up: a leftover entry would
  // log a duplicate error.
  Run("World.AddBiology(9, " + MonsterParams("") + ", {}, UnitType.Monster)");
  EXPECT_TRUE(log_.Errors().empty()) << "the id is free again";
  EXPECT_NE(World::GetMonster(9), nullptr);
}

TEST_F(WorldMonsterDispatchTest, TheShadowSwitchReachesTheUnitsOfEveryReadyMonster) {
  Run("World.AddBiology(1, " + MonsterParams("monsterType = 0") + ", {}, UnitType.Monster)");
  Run("World.AddBiology(2, " + MonsterParams("monsterType = 3") + ", {}, UnitType.Monster)");
  Run("World.AddBiology(3, " + MonsterParams("monsterType = 4") + ", {}, UnitType.Monster)");
  Run("World.AddBiology(4, " + MonsterParams("monsterType = 5") + ", {}, UnitType.Monster)");
  std::vector<orvessa::TexSheetAnimBehaviour*> animators;
  for (int64_t id = 1; id <= 4; ++id) {
    auto* creature = dynamic_cast<orvessa::MapBiology*>(World::GetMonster(id).get());
    ASSERT_NE(creature, nullptr);
    creature->ElementType = ElementTagType::Monster;
    engine::SceneObject* root = engine::SceneObject::Create("Monster_" + std::to_string(id));
    engine::SceneObject* unitObject = engine::SceneObject::Create("Unit");
    unitObject->GetTransform()->SetParent(root->GetTransform(), false);
    // The animator sits on a child object together with the troop unit, so the switch has to go
    // from the creature to its units and on to what stands beside them.
    animators.push_back(unitObject->AddComponent<orvessa::TexSheetAnimBehaviour>());
    // The last monster's look is not loaded: it has nothing to switch yet.
    if (id < 4) {
      MonsterCreaturePeek::MakeReady(*creature, root,
                                     unitObject->AddComponent<orvessa::TroopsUnit>());
    }
  }
  // A plain element among the monsters has no units to reach.
  World::AddElement(5, Params(kTileFive, kTileFive), lua::LuaTable());

  Run("World.SwithShadowMode(true)");
  for (size_t i = 0; i < animators.size(); ++i) {
    // Indices 0 to 2 are monsters 1 to 3, which were made ready. Monster 4 has an animator in the
    // scene too, but its creature was never given the unit, so it must stay unchanged.
    EXPECT_EQ(animators[i]->IsSimpleShadow(), i < 3) << "monster " << i + 1;
  }
  Run("World.SwithShadowMode(false)");
  // Switching off must undo the change for the three ready monsters; the fourth was never switched
  // and still reads false.
  for (const auto* animator : animators) EXPECT_FALSE(animator->IsSimpleShadow());
}

}  // namespace
