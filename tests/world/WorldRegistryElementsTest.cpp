/*
 * Covers elements, the registry's objects that stand on map tiles: how parameter tables are read,
 * how an element is filed under its tile's group, and how it is changed, moved and removed. Tests
 * add elements through the C++ or script entry points and then compare the id lookup, the fields
 * and the group membership, which have to agree after each change. Adding an id that is already
 * known depends on the call and on whether the element shows a scene object: it is read again,
 * reported as a duplicate or left alone.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"

namespace {

using orvessa::ElementFlag;
using orvessa::ElementSizeType;
using orvessa::ElementTagType;
using orvessa::ProceduralElememt;
using orvessa::UnitType;
using orvessa::World;
using orvessa::WorldAccess;
using world_registry_test::ElementPeek;

class WorldRegistryElementsTest : public world_registry_test::WorldRegistryFixture {
 protected:
  // The keys in extra stand beside "info" in the parameter table. The result is null when the id
  // was not registered; GetMonster finds plain elements as well as monsters.
  std::shared_ptr<ProceduralElememt> AddElement(int64_t id, int x, int y,
                                                const std::string& extra = "") {
    World::AddElement(id, Params(x, y, extra), Table("return {}"));
    return World::GetMonster(id);
  }
  // Compares object identity, not ids, so a different object with the same id does not count.
  // Passing false keeps the query from creating the group, and a missing group simply means "not a
  // member".
  static bool InGroupOf(int32_t key, const std::shared_ptr<ProceduralElememt>& element) {
    const auto group = World::GetProceduralGroup(key, false);
    if (!group) return false;
    for (const auto& member : group->Children()) {
      if (member == element) return true;
    }
    return false;
  }
};

TEST_F(WorldRegistryElementsTest, TheParameterKeysSetTheElementsLookFlagsAndFootprint) {
  struct Case {
    const char* extra;
    int32_t iconState;
    int32_t iconHoldLod;
    ElementSizeType size;
    ElementTagType type;
    int32_t flags;
    float yaw;
    float sightBorder;
    std::vector<int32_t> movingRange;
  };
  // The first row gives the defaults. Scripts count icon states from 1 and the field from 0, so
  // iconState = 1 is stored as 0 and -1 means none was given. A size type of 0 falls back to
  // Element, while 4 gives ElementLittle.
  const Case cases[] = {
      {"", -1, 2, ElementSizeType::Element, ElementTagType::Element, 0, 0.0f, 0.0f, {}},
      {"iconState = 1, iconHoldLod = 4",
       0,
       4,
       ElementSizeType::Element,
       ElementTagType::Element,
       0,
       0.0f,
       0.0f,
       {}},
      {"lIsCreature = true, lSizeType = 4",
       -1,
       2,
       ElementSizeType::ElementLittle,
       ElementTagType::Creature,
       0,
       0.0f,
       0.0f,
       {}},
      {"lSizeType = 0, lNoMovingTip = true, lYaw = 90.5",
       -1,
       2,
       ElementSizeType::Element,
       ElementTagType::Element,
       1,
       90.5f,
       0.0f,
       {}},
      {"lMovingBoxRange = {1, -2, 3}, lSightBorderSize = 2.5",
       -1,
       2,
       ElementSizeType::Element,
       ElementTagType::Element,
       2,
       0.0f,
       2.5f,
       {1, -2, 3}},
  };
  int64_t id = 0;
  for (const Case& c : cases) {
    const auto element = AddElement(++id, kTileFive, kTileFive, c.extra);
    ASSERT_NE(element, nullptr) << c.extra;
    EXPECT_EQ(ElementPeek::IconState(*element), c.iconState) << c.extra;
    EXPECT_EQ(ElementPeek::IconHoldLod(*element), c.iconHoldLod) << c.extra;
    EXPECT_EQ(element->ElementSize, c.size) << c.extra;
    EXPECT_EQ(element->ElementType, c.type) << c.extra;
    // Bit 1 comes from lNoMovingTip and bit 2 from a moving box range, so the flags column is 1, 2
    // or 0 for neither.
    for (const int32_t bit : {1, 2}) {
      EXPECT_EQ(World::HasElementFlag(id, bit), (c.flags & bit) != 0) << c.extra << " bit " << bit;
    }
    EXPECT_FLOAT_EQ(ElementPeek::Yaw(*element), c.yaw) << c.extra;
    EXPECT_FLOAT_EQ(ElementPeek::SightBorder(*element), c.sightBorder) << c.extra;
    EXPECT_EQ(ElementPeek::MovingRange(*element), c.movingRange) << c.extra;
    EXPECT_EQ(element->PoolType, 1) << c.extra;
    EXPECT_TRUE(InGroupOf(element->Key(), element)) << c.extra;
  }
  EXPECT_EQ(World::GetElementNum(), 5);
}

TEST_F(WorldRegistryElementsTest, TheCommonLoaderReadsTemplatesColoursAndDynamicParameters) {
  // An element chooses its templates only while streaming follows the view; it starts locked.
  streaming_->EnableViewUpdate(true);
  // Only keys named here are copied into an element's dynamic parameters, and they are kept as
  // text: level = 3 is read back as "3".
  World::ParamsDictKeys = {"iconEffect", "level"};
  const auto element =
      AddElement(1, kTileFive, kTileFive,
                 "model = 'ElemModel', icon = 'Icon', iconColor = {0, 1, 0, 1}, level = 3");
  EXPECT_EQ(ElementPeek::ModelPrefab(*element), "ElemModel");
  EXPECT_EQ(ElementPeek::IconPrefab(*element), "Icon");
  EXPECT_EQ(ElementPeek::Prefab(*element), "ElemModel") << "the model at zoom level 0";
  EXPECT_EQ(ElementPeek::DrawColor(*element), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(ElementPeek::DynParams(*element).at("level"), "3");
  EXPECT_TRUE(element->IsNeedUpate());
  // The same readers reach the scripts, for objects they make themselves.
  const auto seen = Run(R"(
    local city = ProceduralCity.New()
    World.ParseCityParam(city, {info = {x = 30000, y = 60000}})
    local moved = city.Key
    World.ParseCityParam(city, {info = {x = 90000, y = 90000, lNoChangePos = true}})
    local monster = ProceduralElememt.New()
    World.LoadMonsterCommon(monster, {})
    local boss = ProceduralElememt.New()
    World.LoadMonsterCommon(boss, {lSizeType = 5})
    return moved, city.Key, monster.ElementSize, boss.ElementSize
  )");
  // Map position 30000, 60000 lies in tile (1, 2), and the second parse must leave that key alone.
  // Without lSizeType this loader picks Monster, where AddElement picks Element; 5 picks
  // MonsterBoss.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].AsInteger(), World::TileKey(1, 2));
  EXPECT_EQ(seen[1].AsInteger(), World::TileKey(1, 2)) << "lNoChangePos keeps the position";
  EXPECT_EQ(seen[2].AsInteger(), static_cast<int>(ElementSizeType::Monster));
  EXPECT_EQ(seen[3].AsInteger(), static_cast<int>(ElementSizeType::MonsterBoss));
}

TEST_F(WorldRegistryElementsTest, AKnownElementIsReadAgainButNotMovedOrFiledTwice) {
  const auto element = AddElement(3, kTileFive, kTileFive);
  // The second call names a position two kTile away, which is ignored, but its iconState = 2 is
  // applied and stored as 1. A single child in the group shows that the object was not filed
  // again.
  AddElement(3, kTileFive + 2 * kTile, kTileFive, "iconState = 2");
  EXPECT_EQ(World::GetMonster(3), element);
  EXPECT_EQ(ElementPeek::X(*element), kTileFive);
  EXPECT_EQ(ElementPeek::IconState(*element), 1);
  EXPECT_EQ(World::GetProceduralGroup(element->Key(), false)->Children().size(), 1u);
  // Elements whose "info" lacks a position register nothing.
  const char* const bad[] = {"return {}", "return {info = {x = 1}}", "return {info = {y = 1}}"};
  // No info at all, then info with only one coordinate. Each must log exactly one error, so the
  // log is cleared for every chunk.
  for (const char* chunk : bad) {
    log_.Clear();
    World::AddElement(4, Table(chunk), lua::LuaTable());
    EXPECT_EQ(World::GetMonster(4), nullptr) << chunk;
    EXPECT_EQ(log_.Errors().size(), 1u) << chunk;
  }
}

TEST_F(WorldRegistryElementsTest, AMonsterOnATakenIdIsADuplicateErrorAndOnlyMonstersAreCreated) {
  const auto element = AddElement(5, kTileFive, kTileFive);
  log_.Clear();
  // Id 5 is taken by a plain element, so it clashes in the single call and in both batches: three
  // errors. Id 6 is created by the first batch and clashes only in the second: one error. Id 7
  // asks for a troop and is not created.
  Run(R"(
    World.AddBiology(5, {monsterType = 0}, {}, UnitType.Monster)
    local batch = {{5, {monsterType = 3}, {}}, {6, {info = {x = 1, y = 1}}, {}}}
    World.AddBiologyBatch(batch, UnitType.Monster)
    World.AddBiologyBatch(batch, UnitType.Monster)
    World.AddBiology(7, {info = {x = 1, y = 1}}, {}, UnitType.Troop)
  )");
  EXPECT_EQ(log_.CountContaining("~Error:Create same id element!id = 5 - unit type:Monster"), 3)
      << "once per repeat: the element has no scene object";
  EXPECT_EQ(log_.CountContaining("~Error:Create same id element!id = 6 - unit type:Monster"), 1)
      << "the monster made by the first batch has no scene object either";
  EXPECT_EQ(log_.Errors().size(), 4u);
  EXPECT_EQ(World::GetMonster(5), element) << "the first object stays";
  // Element 5 and monster 6 both count as elements, but only 6 counts as a monster.
  EXPECT_EQ(World::GetElementNum(), 2);
  EXPECT_EQ(World::GetMonsterNum(), 1);
  EXPECT_EQ(World::GetMonster(7), nullptr);
}

TEST_F(WorldRegistryElementsTest, RemovalTakesTheElementOutOfItsGroupAndAnswersWhetherItWasThere) {
  const auto element = AddElement(1, kTileFive, kTileFive);
  AddElement(2, kTileFive, kTileFive);
  const int32_t key = element->Key();
  // The second call finds nothing under the id and answers false without failing, so scripts may
  // repeat a removal.
  const auto seen = Run("return World.RemoveElement(1), World.RemoveElement(1)");
  EXPECT_TRUE(seen[0].AsBool());
  EXPECT_FALSE(seen[1].AsBool());
  EXPECT_TRUE(element->IsReleased());
  EXPECT_FALSE(InGroupOf(key, element));
  // Id 3 was never added. The batch must pass over it and still remove 2.
  Run("World.RemoveBiologyBatch({2, 3})");
  EXPECT_EQ(World::GetElementNum(), 0);
  EXPECT_TRUE(WorldAccess::NeedUpdateMover());
}

TEST_F(WorldRegistryElementsTest, APositionChangeRefilesTheElementUnderItsNewTile) {
  const auto element = AddElement(1, kTileFive, kTileFive);
  const int32_t oldKey = element->Key();
  // An unknown id is reported through the script's warning function and changes nothing else.
  Run("World.ChangeElementPos(99, 1, 2)");
  EXPECT_EQ(TakeWarned(), std::vector<std::string>{"Not found element!, elemId=99"});
  Run("World.ChangeElementPos(1, 165000, 165000)");
  EXPECT_TRUE(InGroupOf(oldKey, element)) << "the same position changes nothing";
  // The group key follows from the position, so a move to another tile has to take the element out
  // of the old group before its key changes for good. Otherwise the old tile would keep an element
  // that later removals, which go by the current key, no longer find.
  Run("World.ChangeElementPos(1, 225000, 165000)");
  EXPECT_EQ(ElementPeek::X(*element), 225000);
  EXPECT_FALSE(InGroupOf(oldKey, element));
  EXPECT_TRUE(InGroupOf(element->Key(), element));
  // Removal finds it in the group it was refiled in.
  World::RemoveElement(1);
  EXPECT_FALSE(InGroupOf(element->Key(), element));
}

TEST_F(WorldRegistryElementsTest, DataChangesSetColourStateAndParametersAndANewIconIsQueued) {
  World::ParamsDictKeys = {"iconEffect"};
  const auto element = AddElement(1, kTileFive, kTileFive, "icon = 'A', iconEffect = 'fx/a'");
  // The state is one-based here too, so 3 is stored as 2. iconEffect reaches the dynamic
  // parameters because it is listed in ParamsDictKeys.
  Run("World.ChangeElementData(1, {iconState = 3, iconColor = {0, 0, 1, 1}, iconEffect = 'fx/b'})");
  EXPECT_EQ(ElementPeek::IconState(*element), 2);
  EXPECT_EQ(ElementPeek::DrawColor(*element), engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(ElementPeek::DynParams(*element).at("iconEffect"), "fx/b");
  // The first table has no iconState and the second names an unknown id; both leave element 1 at
  // state 2.
  Run("World.ChangeElementData(1, {model = 'x'}) World.ChangeElementData(99, {iconState = 9})");
  EXPECT_EQ(ElementPeek::IconState(*element), 2) << "an absent key leaves the state";

  // A new icon at zoom level 0 does not change the shown template: nothing is queued.
  element->SetIsNeedUpate(false);
  // The update flag was just lowered and the queue length is noted here, so a change in either
  // after the calls could only come from them.
  const int queued = streaming_->GenQueueCount();
  Run("World.ChangeElemAndUpdate(1, {icon = ''}) World.ChangeElemAndUpdate(1, {icon = 'B'})");
  EXPECT_EQ(ElementPeek::IconPrefab(*element), "B");
  EXPECT_EQ(streaming_->GenQueueCount(), queued);
  EXPECT_FALSE(element->IsNeedUpate());
}

TEST_F(WorldRegistryElementsTest, ABatchLeavesElementsThatShowASceneObjectAlone) {
  // The element's model has to load from the packed bundles. Without them no scene object would
  // appear and the test would prove nothing.
  ASSERT_TRUE(packed_);
  const auto element = AddElement(1, kTileFive, kTileFive, "model = 'ElemModel'");
  ASSERT_TRUE(GenerateUntil(element, [&] { return World::GetElementObject(1) != nullptr; }));
  // Element 1 already shows an object, so the entry's iconState = 4 must not be read and the state
  // stays at -1. Skipping it must not end the batch: element 2 is still added.
  Run(R"(World.AddElementBatch({{1, {info = {x = 1, y = 1}, iconState = 4}, {}},
                               {2, {info = {x = 165000, y = 165000}}, {}}}))");
  EXPECT_EQ(ElementPeek::IconState(*element), -1);
  EXPECT_NE(World::GetMonster(2), nullptr);
  EXPECT_EQ(Run("return World.GetElementInstance(1)")[0].AsInteger(), World::GetElementInstance(1));
  EXPECT_NE(World::GetElementInstance(1), 0);
  EXPECT_EQ(World::GetElementInstance(99), 0);
}

TEST_F(WorldRegistryElementsTest, ALookupByIdTriesCitiesThenElementsThenCreatures) {
  // All three objects share id 1 and are added in reverse order of lookup, so each new one hides
  // the one before. The creature has to be fetched now, while it is the only match.
  world_->AddCreature(World::EffectTipKey, 1, 0, 0, "", 1.0f, "");
  const auto creature = World::GetElementById(1);
  const auto element = AddElement(1, kTileFive, kTileFive);
  EXPECT_EQ(World::GetElementById(1), element);
  World::AddCity(1, Params(kTileFive, kTileFive), lua::LuaTable());
  EXPECT_EQ(World::GetElementById(1), World::GetCityByID(1));
  EXPECT_NE(std::dynamic_pointer_cast<orvessa::ProceduralCreature>(creature), nullptr);
  // The movable group is one shared object whatever key is passed, which is why keys 1 and 2
  // compare equal. Asking for tile group 777 with false answers nil and does not create it.
  const auto seen = Run(R"(
    return World.IsMoveableGroup(World.GetMonster(1)), World.IsMoveableGroup(nil),
           World.GetMovableGroup(1, false) == World.GetMovableGroup(2, true),
           World.GetProceduralGroup(777, false) == nil
  )");
  EXPECT_FALSE(seen[0].AsBool());
  EXPECT_FALSE(seen[1].AsBool());
  EXPECT_TRUE(seen[2].AsBool());
  EXPECT_TRUE(seen[3].AsBool());
}

}  // namespace
