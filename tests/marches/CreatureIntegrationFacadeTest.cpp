// The scripts' creature facade on creatures the parts made for real: move orders on a generated
// march, a scout and an arena march, short battle moves, partial updates, and the arena and
// dungeon objects found by slot.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BattleMgrTestAccess.h"
#include "CreatureIntegrationFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/ArenaTroopsItem.h"
#include "marches/DungeonTroopsItem.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsUnit.h"

namespace creature_integration_test {
namespace {

using orvessa::MapBiology;

class CreatureIntegrationFacadeTest : public CreatureIntegrationFixture {
 protected:
  // A ready march (kind 0), scout (3) or arena march (4) of the id, standing at map coordinate
  // (0, 0); none (and a failure) when it never gets ready.
  std::shared_ptr<MapBiology> MakeStanding(int kind, int64_t id) {
    const std::string code = std::to_string(id);
    std::shared_ptr<MapBiology> creature;
    if (kind == 0) {
      Run("local t = marchTable(" + code + ") t.info.status = 1 TroopsMgr.CreateTroops(t, march)");
      creature = manager_->GetTroops(id);
    } else if (kind == 3) {
      Run("sendScout(" + code + ", {info = {id = " + code +
          ", status = 1, pid = 'p2', x = 0, y = 0}, path = NONE})");
      creature = manager_->GetScout(id);
    } else {
      Run("addArena(" + code + ", 2, 8)");
      creature = arena_->GetTroops(id);
    }
    EXPECT_NE(creature, nullptr) << id;
    if (!creature) return nullptr;
    EXPECT_TRUE(StepUntil([&] { return creature->ReadyState(); })) << id;
    return creature;
  }
};

// A move order from a script: the creature of the kind stores the order, walks the new path to
// its end and the end arrow stands on the last point.
TEST_F(CreatureIntegrationFacadeTest, AMoveOrderWalksAMarchAScoutAndAnArenaMarchToItsEnd) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int kind;
    int64_t id;
  };
  const Case cases[] = {{"march", 0, 801}, {"scout", 3, 802}, {"arena march", 4, 803}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<MapBiology> creature = MakeStanding(c.kind, c.id);
    ASSERT_NE(creature, nullptr);
    const engine::Vector3 end = WorldAt(0, 300);
    Run("MapBiologyMgr.Move(" + std::to_string(c.kind) + ", " + std::to_string(c.id) +
        ", {positions = {{x = 0, y = 0}, {x = 0, y = 300}}, nextPoint = {x = 0, y = 300}},"
        " true, true)");
    EXPECT_EQ(creature->pathPoints, (std::vector<engine::Vector3>{WorldAt(0, 0), end}));
    EXPECT_TRUE(creature->nextPoint == end);
    const auto& arrow = orvessa::BattleMgrTestAccess::PathArrowPosition(*marks_);
    ASSERT_TRUE(arrow.has_value());
    EXPECT_TRUE(*arrow == end);
    ASSERT_NE(creature->mboScript.Get(), nullptr);
    EXPECT_TRUE(creature->mboScript->IsMove) << "walks";
    EXPECT_TRUE(StepUntil(
        [&] { return engine::Vector3::Distance(creature->ItemTran()->Position(), end) < 0.01f; },
        600))
        << creature->ItemTran()->Position().ToString();
  }
}

// A short move in battle walks the creature along the world points at the battle speed (the
// arena's while an arena battle runs), its map coordinates following, and leaves its full look
// on the last point: the end of the walk does not set it back onto the step before.
TEST_F(CreatureIntegrationFacadeTest, AShortBattleMoveWalksTheCreatureAlongTheWorldPoints) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int kind;
    int64_t id;
    bool arenaBattle;
  };
  const Case cases[] = {{"march in battle", 0, 811, false}, {"arena march", 4, 812, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<MapBiology> creature = MakeStanding(c.kind, c.id);
    ASSERT_NE(creature, nullptr);
    Run("TroopsMgr.SetTroopsStatus(" + std::to_string(c.id) + ", 1025)");
    orvessa::ArenaMgr::B_INARENA_BATTLING = c.arenaBattle;
    const engine::Vector3 end = WorldAt(200, 0);
    Run("MapBiologyMgr.UnfoldFMove(" + std::to_string(c.kind) + ", " + std::to_string(c.id) +
        ", {Vector3.New(0, 0, 0), Vector3.New(" + std::to_string(end.x) + ", 0, 0)})");
    ASSERT_TRUE(creature->mboScript->IsSmoothMove || creature->mboScript->START_FLAG_NEW ||
                creature->mboScript->IsMove)
        << "a walk started";
    EXPECT_TRUE(StepUntil([&] {
      return engine::Vector3::Distance(creature->ItemTran()->Position(), end) < 0.01f;
    })) << creature->ItemTran()->Position().ToString();
    StepFrames(5);
    EXPECT_LT(engine::Vector3::Distance(creature->ItemTran()->Position(), end), 0.01f)
        << "the look stays on the end: " << creature->ItemTran()->Position().ToString();
    const std::vector<lua::Value> at = Run("local p = MapBiologyMgr.GetMapBiologyObjectPosition(" +
                                           std::to_string(c.id) + ") return p.x, p.z");
    EXPECT_NEAR(at.at(0).AsNumber(), end.x, 0.01);
    EXPECT_NEAR(at.at(1).AsNumber(), end.z, 0.01);
    orvessa::ArenaMgr::B_INARENA_BATTLING = false;
  }
}

// A partial update from a script reaches the generated march's data, its units and its place,
// key by key.
TEST_F(CreatureIntegrationFacadeTest, APartialUpdateReachesTheGeneratedMarch) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<MapBiology> created = MakeStanding(0, 821);
  ASSERT_NE(created, nullptr);
  struct Case {
    const char* update;
    float speed;
    float direction;
    int32_t status;
  };
  const Case cases[] = {
      {"speed = 250", 250.0f, 0.0f, 1},
      {"speed = 0, direction = -1, action = 4", 250.0f, 0.0f, 1},
      {"direction = 180", 250.0f, 180.0f, 1},
      {"status = 8", 250.0f, 180.0f, 8},
      {"x = 500", 250.0f, 180.0f, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    Run(std::string("MapBiologyMgr.UpdateParam(0, {id = 821, ") + c.update + "})");
    StepFrames(2);
    EXPECT_FLOAT_EQ(created->mapBiologyData->speed, c.speed);
    EXPECT_FLOAT_EQ(created->mapBiologyData->direction, c.direction);
    EXPECT_EQ(created->mapBiologyData->status, c.status);
    EXPECT_LT(engine::Vector3::Distance(created->ItemTran()->Position(), WorldAt(0, 0)), 0.01f)
        << "only x does not move it";
  }
  Run("MapBiologyMgr.UpdateParam(0, {id = 821, status = 1, x = 500, z = 700})");
  EXPECT_TRUE(StepUntil([&] {
    return engine::Vector3::Distance(created->ItemTran()->Position(), WorldAt(500, 700)) < 0.01f;
  })) << created->ItemTran()->Position().ToString();
}

// Kind 4 objects: the arena march on the slot of the id's low 32 bits, else the dungeon march on
// that slot, else the dungeon march of the id.
TEST_F(CreatureIntegrationFacadeTest, ArenaThenDungeonSlotsAnswerForKindFour) {
  ASSERT_TRUE(packed_);
  Run("addArena(831, 1) addDungeon(832, 1) addDungeon(833, 3) addDungeon(834, 6)");
  for (const int64_t id : {831, 832, 833, 834}) {
    const auto found = id == 831 ? std::static_pointer_cast<MapBiology>(arena_->GetTroops(id))
                                 : std::static_pointer_cast<MapBiology>(dungeon_->GetTroops(id));
    ASSERT_NE(found, nullptr) << id;
    ASSERT_TRUE(StepUntil([&] { return found->ReadyState(); })) << id;
  }
  struct Case {
    const char* id;
    const char* root;
  };
  const Case cases[] = {
      {"1", "arenatroops_831"},
      {"(1 << 32) + 1", "arenatroops_831"},
      {"3", "dungeontroops_833"},
      {"834", "dungeontroops_834"},
      {"5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::vector<lua::Value> found =
        Run(std::string("local o = MapBiologyMgr.GetMapBiologyObject(") + c.id +
            ", 4) return o and o.Name or ''");
    EXPECT_EQ(found.at(0).AsString(), c.root);
  }
  EXPECT_TRUE(Run("return MapBiologyMgr.GetMapBiology(833, 5) == nil and "
                  "MapBiologyMgr.GetMapBiologyById(833) == nil and "
                  "MapBiologyMgr.GetMapBiology(831, 4) == ArenaMgr.Instance:GetTroops(831)")[0]
                  .AsBool());
}

// The shadow switch from a script reaches the units of the world's marches and is kept for the
// creatures made after it: a scout sent later draws its unit with it, while a scout already out
// keeps the mode it was made with (the switch goes to marches only).
TEST_F(CreatureIntegrationFacadeTest, TheShadowSwitchReachesTheMarchesAndLaterCreatures) {
  ASSERT_TRUE(packed_);
  // The march's units show soldier 12, the largest id of their soldiers.
  manager_->unitPrefabPathDict[11] = kAnimatedUnitTemplate;
  manager_->unitPrefabPathDict[12] = kAnimatedUnitTemplate;
  manager_->unitPrefabPathDict[kScoutSoldier] = kAnimatedUnitTemplate;
  const std::shared_ptr<MapBiology> created = MakeStanding(0, 841);
  const std::shared_ptr<MapBiology> earlier = MakeStanding(3, 842);
  ASSERT_NE(created, nullptr);
  ASSERT_NE(earlier, nullptr);
  const auto simpleShadows = [](const MapBiology& creature) {
    int simple = 0;
    int animated = 0;
    for (const engine::Ref<orvessa::TroopsUnit>& unit : creature.GetTroopsUnits()) {
      const auto* animator =
          unit ? unit->GetSceneObject()->GetComponent<orvessa::TexSheetAnimBehaviour>() : nullptr;
      if (!animator) continue;
      ++animated;
      simple += animator->IsSimpleShadow() ? 1 : 0;
    }
    return std::make_pair(simple, animated);
  };
  const auto [before, marchAnimated] = simpleShadows(*created);
  ASSERT_GT(marchAnimated, 0);
  EXPECT_EQ(before, 0);

  Run("MapBiologyMgr.SwithShadowMode(true)");
  EXPECT_TRUE(Run("return MapBiologyMgr.bSimpleShadow")[0].AsBool());
  EXPECT_EQ(simpleShadows(*created), std::make_pair(marchAnimated, marchAnimated));
  EXPECT_EQ(simpleShadows(*earlier), std::make_pair(0, 1));
  const std::shared_ptr<MapBiology> later = MakeStanding(3, 843);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(simpleShadows(*later), std::make_pair(1, 1));

  Run("MapBiologyMgr.SwithShadowMode(false)");
  EXPECT_EQ(simpleShadows(*created), std::make_pair(0, marchAnimated));
  EXPECT_FALSE(orvessa::MapBiologyMgr::bSimpleShadow);
}

}  // namespace
}  // namespace creature_integration_test
