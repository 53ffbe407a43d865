// A ready march at the nearest zoom and in simply mode, its completion's walks and facing, and
// its members as the scripts reach them.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsItemAssetsFixture.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/World.h"

namespace troops_item_assets_test {

using orvessa::UnitType;

namespace {

// A hero, a front unit and a sub unit on row 2.
const std::vector<RecordSpec> kFormation = {{0, 0, 0}, {1, 0, 0, 11, 10}, {2, 0, 1, 12, 10, true}};

}  // namespace

// ReadyMarch returns a finished march, so most tests see only what their own changes do. The walk
// test builds its march by hand, because it counts the moves made during the set-up.
class TroopsItemZoomTest : public TroopsItemAssetsFixture {
 protected:
  // A ready march of the kind and data with kFormation's units (their places one unit apart
  // along x), built through the asset cache.
  std::shared_ptr<ItemMarch> ReadyMarch(int64_t id, UnitType type,
                                        const std::shared_ptr<orvessa::TroopsData>& data,
                                        std::vector<engine::Vector3> path = {}) {
    auto march = NewMarch(id, type, data);
    // The path goes in before the set-up because the completion reads it: a tutorial march turns
    // along its path there.
    march->pathPoints = std::move(path);
    orvessa::TroopsItem::UnitRecords records = troops_item_test::MakeRecords(kFormation);
    for (size_t i = 0; i < records.size(); ++i) {
      // The hero stands at x = 1, the front unit at 2 and the sub unit at 3. With no unit at zero,
      // a turn moves each of them and the hero's return to zero in simply mode can be seen.
      records[i]->position = {static_cast<float>(i) + 1.0f, 0.0f, 0.0f};
      records[i]->initPosition = records[i]->position;
    }
    SetUpWithRecords(*march, Instance(kRootTemplate), records, false);
    // EXPECT and not ASSERT, because ASSERT macros return without a value and do not compile in a
    // function that returns one. A march that never gets ready is therefore still returned, with
    // the failure recorded.
    EXPECT_TRUE(StepUntilReady(*march));
    TakeCalls();
    return march;
  }
};

// The full formation needs both conditions, and the limit itself counts as near: at level 0 a
// distance of 30 is full and 30.01 is thinned, while level 1 is thinned even at 5.
TEST_F(TroopsItemZoomTest, TheFullFormationShowsAtLevelZeroWithinDistanceThirty) {
  ASSERT_TRUE(packed_);
  auto march = ReadyMarch(30, UnitType::Troop, Data(30, 1));
  struct Case {
    int32_t lod;
    float distance;
    int32_t state;  // 0 full, 1 thinned
  } const cases[] = {
      {0, 30.0f, 0}, {0, 30.01f, 1}, {0, 5.0f, 0}, {1, 5.0f, 1}, {1, 30.0f, 1}, {2, 1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.lod << ", distance " << c.distance);
    march->lod = c.lod;
    march->DoLodByDist(c.distance, true);
    EXPECT_EQ(march->currFormationState, c.state);
    EXPECT_EQ(march->lodDistance, c.distance);
  }
  // -1 keeps the stored distance; the manager's hook stores a new one and switches.
  march->lod = 0;
  // The last case left 1.0 stored. Back at level 0 that is within 30, so the march returns to the
  // full formation without being given a distance.
  march->DoLodByDist(-1.0f, true);
  EXPECT_EQ(march->lodDistance, 1.0f);
  EXPECT_EQ(march->currFormationState, 0);
  march->OnSightDistanceChanged(31.0f);
  EXPECT_EQ(march->lodDistance, 31.0f);
  EXPECT_EQ(march->currFormationState, 1);
}

// The battle statuses are the two turning ones with 1024 added: 1 + 1024 = 1025 and 4 + 1024 =
// 1028. Each pair differs in that part alone, so it is what stops the turn.
TEST_F(TroopsItemZoomTest, GoingFullTurnsTheUnitsUnlessTheMarchIsInBattle) {
  ASSERT_TRUE(packed_);
  struct Case {
    int32_t status;
    bool turns;
  } const cases[] = {{4, true}, {1, true}, {1025, false}, {1028, false}};
  int64_t id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ++id;
    auto march = ReadyMarch(id, UnitType::Troop, Data(id, 1));
    march->lod = 0;
    // The march goes out to 50 first to leave the full formation, since the turn under test comes
    // with the change from thinned to full.
    march->DoLodByDist(50.0f, true);
    ASSERT_EQ(march->currFormationState, 1);
    const orvessa::TroopsUnit& unit = *march->troopsUnits[1];
    const engine::Vector3 before = unit.GetTransform()->LocalPosition();
    // Status and direction change only now, after the old place was copied into before, so a
    // difference in place can come only from the switch that follows.
    march->troopsData()->status = c.status;
    march->troopsData()->direction = 90.0f;
    march->DoLodByDist(10.0f, false);
    EXPECT_EQ(march->currFormationState, 0);
    const engine::Vector3 after = unit.GetTransform()->LocalPosition();
    if (c.turns) {
      EXPECT_EQ(after, unit.GetNewPosition(90.0f));
      EXPECT_NE(after, before);
    } else {
      EXPECT_EQ(after, before) << "units in battle keep their places";
    }
  }
}

TEST_F(TroopsItemZoomTest, SimplyModeThinsToTheHeroAndLeavesCartsAlone) {
  ASSERT_TRUE(packed_);
  struct Case {
    UnitType type;
    bool canUse;
  } const kinds[] = {{UnitType::Troop, true},      {UnitType::Arena, true},
                     {UnitType::Dungeon, true},    {UnitType::Guide, true},
                     {UnitType::Transport, false}, {UnitType::Scout, false},
                     {UnitType::Monster, false}};
  for (const Case& c : kinds) {
    auto march = NewMarch(50, c.type, Data(50, 1));
    EXPECT_EQ(march->IsCanUseSimply(), c.canUse) << static_cast<int>(c.type);
  }

  auto troop = ReadyMarch(51, UnitType::Troop, Data(51, 1));
  auto cart = ReadyMarch(52, UnitType::Transport, Data(52, 1));
  EXPECT_FALSE(troop->UpdateSimplyMode()) << "the manager's mode is off, as the march's";
  // The mode is static and shared, but a march takes it over only in its own UpdateSimplyMode. The
  // troop therefore still has its three units while their objects are collected below.
  orvessa::TroopsMgr::SetSimplyMode(true, false);
  EXPECT_FALSE(cart->UpdateSimplyMode());
  EXPECT_FALSE(cart->isSimplyMode());
  EXPECT_EQ(cart->troopsUnits.size(), 3u);

  std::vector<engine::Ref<engine::SceneObject>> objects;
  for (const auto& unit : troop->troopsUnits) objects.emplace_back(unit->GetSceneObject());
  EXPECT_TRUE(troop->UpdateSimplyMode());
  EXPECT_TRUE(troop->isSimplyMode());
  ASSERT_EQ(troop->troopsUnits.size(), 1u);
  // The unit on row 0 is the one that survives. ReadyMarch had placed it at x = 1, so the zero
  // places show that thinning moves the hero to the centre and resets its initial place as well.
  const orvessa::TroopsUnit& hero = *troop->troopsUnits[0];
  EXPECT_EQ(hero.troopsUnitData->row, 0);
  EXPECT_EQ(hero.troopsUnitData->position, engine::Vector3::Zero());
  EXPECT_EQ(hero.troopsUnitData->initPosition, engine::Vector3::Zero());
  Step();
  EXPECT_TRUE(objects[0]);
  EXPECT_FALSE(objects[1]) << "a thinned unit goes back to the asset cache";
  EXPECT_FALSE(objects[2]);
  EXPECT_FALSE(troop->UpdateSimplyMode()) << "no change, nothing to do";
}

TEST_F(TroopsItemZoomTest, AMarchInStatusFourWithTwoPointsWalksTwiceAtItsCompletion) {
  ASSERT_TRUE(packed_);
  // The completion's walks each snap the march to its server-time place (one move to map
  // coordinates): the status reaction's walk, then the completion's two; showing it at level 0
  // snaps it once more. A dead march (8) only walks in the completion's first walk.
  struct Case {
    // Status 4 adds up to 1 + 2 + 1 = 4 moves. 16388 is 16384 + 4 and walks in the same way, so
    // the added part does not matter here. Status 8 makes one walk and the snap at level 0, 1 + 1
    // = 2.
    int32_t status;
    int moves;
  } const cases[] = {{4, 4}, {16388, 4}, {8, 2}};
  int64_t id = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ++id;
    auto data = Data(id, c.status);
    data->luaPath = std::make_shared<orvessa::MapBiologyData::Path>(
        orvessa::MapBiologyData::Path{{6000.0f, 9000.0f}, {60000.0f, 9000.0f}});
    data->startTime = kNow - 5000;
    auto march = NewMarch(id, UnitType::Troop, data);
    march->pathPoints = {orvessa::World::Coord2Pos(6000, 9000),
                         orvessa::World::Coord2Pos(60000, 9000)};
    orvessa::TroopsItem::UnitRecords records = troops_item_test::MakeRecords({{0, 0, 0}});
    // The counter is cleared right before the set-up, so moves made while the march was being
    // created do not count.
    march->setPosCalls = 0;
    SetUpWithRecords(*march, Instance(kRootTemplate), records, false);
    ASSERT_TRUE(StepUntilReady(*march));
    EXPECT_EQ(march->setPosCalls, c.moves);
  }
}

TEST_F(TroopsItemZoomTest, ATutorialMarchFacesAlongItsPathAndOnly2001KeepsItsCollider) {
  ASSERT_TRUE(packed_);
  for (const int64_t id : {int64_t{2001}, int64_t{2002}}) {
    SCOPED_TRACE(id);
    const std::vector<engine::Vector3> path = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}};
    auto march = ReadyMarch(id, UnitType::Guide, Data(id, 1), path);
    EXPECT_TRUE(march->AutoDirection());
    // The angle is measured from where the root stands to the second point. The path's first
    // point, at the origin, plays no part in it.
    const float expected =
        orvessa::TroopsRunningHelper::GetAngleByVec3(march->ItemTran()->Position(), path[1]);
    EXPECT_FLOAT_EQ(march->troopsData()->direction, expected);
    EXPECT_EQ(march->ItemObj()->GetComponent<engine::BoxCollider>()->IsEnabled(), id == 2001);
  }
  // A tutorial march whose points all lie at its root does not face anywhere.
  const engine::Vector3 here = orvessa::TroopsMgr::GetWorldPositionByGridPosition({6000, 9000});
  // With nowhere to face, the direction keeps the 45 its data brought. The collider also stays on
  // although the id is not 2001, so switching it off goes along with the turning. The points must
  // equal the root's place for this.
  auto still = ReadyMarch(2003, UnitType::Guide, Data(2003, 1, 45.0f), {here, here});
  EXPECT_FLOAT_EQ(still->troopsData()->direction, 45.0f);
  EXPECT_TRUE(still->ItemObj()->GetComponent<engine::BoxCollider>()->IsEnabled());
}

TEST_F(TroopsItemZoomTest, ScriptsReachTheMarchsMembersInTheirForm) {
  ASSERT_TRUE(packed_);
  auto march = ReadyMarch(70, UnitType::Troop, Data(70, 1));
  lua::Stack<std::shared_ptr<orvessa::TroopsItem>>::Push(lua_.Raw(), march);
  lua_setglobal(lua_.Raw(), "m");
  const auto values = Run(R"(
    m:SelectTarget(9, 2, {x = 3, y = 0, z = 4})
    m:Move({x = 5, y = 0, z = 6})
    m:OnDrag()
    m:ReleasesSelect()
    m:Move({{x = 1, y = 0, z = 1}, {x = 2, y = 0, z = 2}}, {x = 0, y = 0, z = 0})
    m.IsDelayDestory = true
    m.targetType = 'troop'
    return TroopsItem.TransportRootPrefab, m.RowNumber, m.MatrixNumber, m.isSimplyMode,
      m.troopsData.id, m.IsDelayDestory, m:IsCanUseSimply(), #m.pathPoints, m.currFormationState,
      m:ReadyState(), m.endPointCheckDistance
  )");
  // Five calls leave four entries: the second Move, given a list of points and a position, does
  // not reach the recorded hook.
  EXPECT_EQ(TakeCalls(), "SelectTarget 70 9 2 3.0,Move 70 5.0 6.0,OnDrag 70,OnRelease 70");
  EXPECT_EQ(values[0].AsString(), "Prefabs/troop/RootTransport.prefab");
  EXPECT_EQ(values[1].AsInteger(), 2);
  EXPECT_EQ(values[2].AsInteger(), 0);
  EXPECT_FALSE(values[3].AsBool());
  EXPECT_EQ(values[4].AsInteger(), 70);
  EXPECT_TRUE(values[5].AsBool());
  EXPECT_TRUE(values[6].AsBool());
  EXPECT_EQ(values[7].AsInteger(), 2) << "a path with a position is the creature's walk";
  EXPECT_EQ(values[8].AsInteger(), 0);
  EXPECT_TRUE(values[9].AsBool());
  EXPECT_FLOAT_EQ(static_cast<float>(values[10].AsNumber()), 0.1f);
  // Read back on the C++ side, the two assignments show that the script works on this march and
  // not on a copy.
  EXPECT_TRUE(march->IsDelayDestory());
  EXPECT_EQ(march->targetType, "troop");
  // Read-only properties refuse assignment; a record list entry of another kind and a missing
  // data record are script errors.
  const auto refused = Run(R"(
    return pcall(function() m.RowNumber = 4 end),
      pcall(function() m:SetTroopsUnits(true, {1}, {x = 0, y = 0, z = 0}, nil, false) end),
      select(2, pcall(function() m:SetTroopsData(nil) end))
  )");
  // In Lua a call that is not last in a return list gives just one value, so the first two pcalls
  // leave only their success flags. For the last one select(2, ...) drops the flag and keeps the
  // message, which is why refused[2] is text.
  EXPECT_FALSE(refused[0].AsBool());
  EXPECT_FALSE(refused[1].AsBool());
  EXPECT_NE(refused[2].AsString().find(
                "Error: troops item 'SetTroopsData' fail! The troops data is null!"),
            std::string::npos);
  EXPECT_EQ(march->RowNumber(), 2);
  lua_.SetGlobal("m", lua::Value());
}

}  // namespace troops_item_assets_test
