/*
 * Exercises creatures, which the registry files both in one counted list and in named groups, so
 * an object can leave one and remain in the other. The tests add creatures through AddCreature or
 * the script's ShowCreature, then move, remove, bind or walk them and look at both places.
 * Identity is the pair of group and id, while some calls take the id alone and settle for the
 * first match. Several tests also depend on removed objects going to a pool that hands them out
 * again.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "support/ScopedSettings.h"
#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralDict.h"

namespace {

using orvessa::ProceduralCreature;
using orvessa::World;
using world_registry_test::CreaturePeek;
using world_registry_test::ElementPeek;

// The moving-mode circles are a creature group of their own beside the effects.
constexpr const char* kCircles = "MovingCircle";

class WorldRegistryCreaturesTest : public world_registry_test::WorldRegistryFixture {
 protected:
  // Returns the existing object when (group, id) is already registered, so a repeated call does
  // not raise the creature count.
  std::shared_ptr<ProceduralCreature> Add(const std::string& group, int64_t id, int x = 3000,
                                          int y = 3000) {
    return world_->AddCreature(group, id, x, y, "Body", 1.0f, "");
  }
};

TEST_F(WorldRegistryCreaturesTest, DynamicCreaturesTakeIdsFromOneCounterInCallOrder) {
  const auto seen = Run(R"(
    local a = World.ShowCreature('Body', 3000, 3000, 1.5)
    local b = World.ShowCreature('Body', 6000, 3000, 1, 'Evt.Loaded')
    local c = World.ShowCreature('Body', 9000, 3000, 2)
    return a, b, c, World.CreatureMaxID, World.GetCreatureNum(),
           World.Instance:GetCreatureByID(World.DynmaicCreatureKey, 2) ~= nil
  )");
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0].AsInteger(), 1);
  EXPECT_EQ(seen[1].AsInteger(), 2);
  EXPECT_EQ(seen[2].AsInteger(), 3);
  EXPECT_EQ(seen[3].AsInteger(), 3);
  EXPECT_EQ(seen[4].AsInteger(), 3);
  EXPECT_TRUE(seen[5].AsBool());
  // The last argument is the new scale, replacing the 1.5 that creature 1 was shown with. Hiding
  // creature 2 unregisters it, which takes the count from 3 to 2.
  Run("World.MoveCreature(1, 12000, 6000, 3) World.HideCreature(2)");
  const auto moved = world_->GetCreatureByID(World::DynmaicCreatureKey, 1);
  EXPECT_EQ(ElementPeek::X(*moved), 12000);
  EXPECT_FLOAT_EQ(CreaturePeek::Scale(*moved), 3.0f);
  EXPECT_EQ(world_->GetCreatureByID(World::DynmaicCreatureKey, 2), nullptr);
  EXPECT_EQ(World::GetCreatureNum(), 2);
}

TEST_F(WorldRegistryCreaturesTest, ACreatureAtTheMapOriginIsAlwaysInSight) {
  struct Case {
    int x, y;
    bool always;
  };
  // Both coordinates have to be 0 for the flag to be set; a creature on just one of the axes is
  // placed normally.
  const Case cases[] = {{0, 0, true}, {3000, 0, false}, {0, 3000, false}};
  int64_t id = 0;
  for (const Case& c : cases) {
    const auto creature = Add(World::EffectTipKey, ++id, c.x, c.y);
    EXPECT_EQ(creature->AlwasyInSight(), c.always) << c.x << ", " << c.y;
    EXPECT_EQ(ElementPeek::X(*creature), c.x);
    EXPECT_EQ(ElementPeek::Z(*creature), c.y);
  }
  // A world position takes the flag as given.
  const auto placed =
      world_->AddCreature(kCircles, 9, engine::Vector3(60.0f, 0.0f, 30.0f), "Ring", 2.0f, "", true);
  // The position is not the origin, so the flag can only come from the argument. World x 60 reads
  // back as 10000 map units, the scale between the two coordinate systems.
  EXPECT_TRUE(placed->AlwasyInSight());
  EXPECT_EQ(ElementPeek::X(*placed), 10000);
  EXPECT_EQ(CreaturePeek::Prefab(*placed), "Ring");
}

TEST_F(WorldRegistryCreaturesTest, AnEffectAndACircleOfTheSameIdAreTwoCreatures) {
  const auto effect = Add(World::EffectTipKey, 1);
  const auto circle = Add(kCircles, 1);
  EXPECT_NE(effect, circle);
  EXPECT_EQ(World::GetCreatureNum(), 2);
  EXPECT_EQ(world_->GetCreatureByID(World::EffectTipKey, 1), effect);
  EXPECT_EQ(world_->GetCreatureByID(kCircles, 1), circle);
  EXPECT_EQ(Add(kCircles, 1), circle) << "a known (group, id) is taken again";
  EXPECT_EQ(World::GetElementById(1), effect) << "by id alone: the one added first";
  world_->MoveCreature(kCircles, 1, 9000, 9000, 1.0f);
  EXPECT_EQ(ElementPeek::X(*effect), 3000) << "moving the circle leaves the effect";
  // With the effect gone, the lookup by id alone falls through to the circle that was hidden
  // behind it.
  world_->RemoveCreatureByID(World::EffectTipKey, 1);
  EXPECT_TRUE(effect->IsReleased());
  EXPECT_FALSE(circle->IsReleased());
  EXPECT_EQ(World::GetElementById(1), circle);
  // Takes no group: it drops the creature the bare id finds, here the circle, since the effect has
  // already left.
  world_->RemoveCreatureSimple(1);
  EXPECT_EQ(World::GetCreatureNum(), 0);
}

TEST_F(WorldRegistryCreaturesTest, ASimplyRemovedCreatureStaysInItsGroupUntilTheGroupIsRemoved) {
  const auto first = Add(World::EffectTipKey, 1);
  const auto second = Add(World::EffectTipKey, 2);
  // Simple removal takes the creature off the counted list only. The group still refers to it, so
  // group membership does not prove that a creature is registered.
  Run("World.Instance:RemoveCreatureSimple(1)");
  EXPECT_EQ(World::GetCreatureNum(), 1);
  EXPECT_FALSE(first->IsReleased()) << "no destroy or release";
  EXPECT_EQ(world_->GetCreatureByID(World::EffectTipKey, 1), first) << "its group keeps it";
  log_.Clear();
  // The group now holds one unregistered and one registered creature, and both must be released.
  // Creature 1 was already given up by the simple removal, so returning it to the pool again would
  // log an error.
  Run("World.Instance:RemoveCreature(World.EffectTipKey)");
  EXPECT_TRUE(first->IsReleased()) << "the group's removal still takes it down";
  EXPECT_TRUE(second->IsReleased());
  EXPECT_EQ(World::GetCreatureNum(), 0);
  EXPECT_TRUE(log_.Errors().empty()) << "nothing is pooled twice";
  EXPECT_NE(world_->GetCreatureGroup(World::EffectTipKey, false), nullptr) << "still registered";
  EXPECT_TRUE(world_->GetCreatureGroup(World::EffectTipKey, false)->Children().empty());
}

TEST_F(WorldRegistryCreaturesTest, AGroupRemovalLeavesAPooledCreatureThatServesAnotherGroupNow) {
  // Two taken, so the pool (which keeps at most 20 and starts with 21) has room for one back.
  Add(kCircles, 4);
  const auto first = Add(World::EffectTipKey, 1);
  world_->RemoveCreatureSimple(1);
  const auto reused = Add(kCircles, 5);
  ASSERT_EQ(reused, first) << "the pool hands the same object out again";
  // The effect group still lists the object that now serves as circle 5. Removing the group by
  // membership alone would release a live circle, so the removal has to notice that the object has
  // moved on. Circles 4 and 5 make the final count of 2.
  world_->RemoveCreature(World::EffectTipKey);
  EXPECT_FALSE(reused->IsReleased());
  EXPECT_EQ(world_->GetCreatureByID(kCircles, 5), reused);
  EXPECT_EQ(World::GetCreatureNum(), 2);
}

TEST_F(WorldRegistryCreaturesTest, MissingGroupsAndMembersAreReportedWithTheirTexts) {
  testing_support::ScopedValue<int32_t> uiLog(orvessa::AppDefine::UILog);
  // Makes the "Creature" group exist with member 1, so asking it for id 4 misses the member and
  // not the group.
  Add(World::DynmaicCreatureKey, 1);
  struct Case {
    const char* chunk;
    int32_t uiLog;
    std::vector<std::string> warned;
  };
  // A missing group is warned about at level 1 when a member is looked up or removed. A missing
  // member is warned about at level 2 but not at level 1, and removing a whole missing group stays
  // silent even at level 2.
  const Case cases[] = {
      {"return World.Instance:GetCreatureByID('Nope', 4)",
       1,
       {"Missing Creature group Nope, id:4"}},
      {"World.Instance:RemoveCreatureByID('Nope', 4)", 1, {"Missing Creature group Nope, id:4"}},
      {"World.Instance:RemoveCreatureByID('Creature', 4)", 1, {}},
      {"World.Instance:RemoveCreatureByID('Creature', 4)",
       2,
       {"Missing Creature in Creature group, id:4"}},
      {"World.Instance:RemoveCreature('Nope')", 2, {}},
  };
  for (const Case& c : cases) {
    orvessa::AppDefine::UILog = c.uiLog;
    Run(c.chunk);
    EXPECT_EQ(TakeWarned(), c.warned) << c.chunk;
  }
  log_.Clear();
  // This message goes to the engine log and not through the script's warning function, hence log_
  // in place of TakeWarned.
  Run("World.Instance:MoveCreature('Creature', 4, 1, 1, 1)");
  EXPECT_TRUE(log_.Contains("Not found creature id:4 key:Creature.\n"));
  EXPECT_EQ(World::GetCreatureNum(), 1);
}

TEST_F(WorldRegistryCreaturesTest, DynamicCreaturesBindToACityAndTakeColourAndSightBorder) {
  World::AddCity(8, Params(kTileFive, kTileFive), lua::LuaTable());
  const int64_t id = World::ShowCreature("Body", 3000, 3000, 1.0f, "");
  const auto creature = world_->GetCreatureByID(World::DynmaicCreatureKey, id);
  const auto city = World::GetCityByID(8);
  // The arguments are owner id, owner type and creature id. The first call has a type other than 1
  // and the second an unknown city, so neither may set an owner. The literal creature id 1 is the
  // first one the counter gives out.
  Run("World.BindCreature(8, 2, 1) World.BindCreature(99, 1, 1)");
  EXPECT_TRUE(creature->IsOwner(nullptr)) << "only a known city (type 1) takes it";
  Run("World.BindCreature(8, 1, 1)");
  EXPECT_TRUE(creature->IsOwner(city));

  const engine::Color before = CreaturePeek::Color(*creature);
  // Neither an all-zero colour with alpha 1 nor a table without the key may overwrite the current
  // colour.
  Run("World.UpdateCreature(1, {color = {0, 0, 0, 1}}) World.UpdateCreature(1, {})");
  EXPECT_EQ(CreaturePeek::Color(*creature), before) << "black leaves the colour";
  Run("World.UpdateCreature(1, {color = {1, 0, 0, 1}, lSightBorderSize = 4})");
  EXPECT_EQ(CreaturePeek::Color(*creature), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(ElementPeek::SightBorder(*creature), 4.0f);
}

TEST_F(WorldRegistryCreaturesTest, TheCreatureWalkVisitsEachInTheOrderAdded) {
  Add(kCircles, 2);
  Add(World::EffectTipKey, 1);
  // Id 2 is added before id 1, so the result cannot come from sorting by id. The callback removes
  // effect 1 during the first visit, yet it is still visited second: removing a creature mid-walk
  // must neither break the walk nor shorten it.
  const auto seen = Run(R"(
    local walked = {}
    World.Instance:ForeachCreature(function(c)
      walked[#walked + 1] = tostring(c == World.Instance:GetCreatureByID('MovingCircle', 2))
      World.Instance:RemoveCreatureByID('Effect', 1)
    end)
    return table.concat(walked, ' ')
  )");
  EXPECT_EQ(seen[0].AsString(), "true false");
}

}  // namespace
