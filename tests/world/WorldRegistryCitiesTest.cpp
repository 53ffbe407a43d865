/*
 * Checks the life of cities in the World registry, from C++ and Lua: adding, batch updates,
 * changes, walking, removal and the hand-over of the streaming focus. Adding a city files it by id
 * and in the tile group of its key, but its scene object appears only later, when the streaming
 * manager generates it. Several rules therefore depend on whether that object exists yet, and
 * GenerateUntil moves a test past that point. World's state is static and shared by the C++ calls
 * and the Lua chunks, so either side sees what the other did.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/SightManager.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"

namespace {

using orvessa::ElementSizeType;
using orvessa::ElementTagType;
using orvessa::ProceduralCity;
using orvessa::World;
using orvessa::WorldAccess;
using world_registry_test::ElementPeek;

class WorldRegistryCitiesTest : public world_registry_test::WorldRegistryFixture {
 protected:
  // Returns what the registry holds under `id` afterwards, which is null when the add was refused.
  // Repeating an id goes through World::AddCity again and yields the city already registered.
  std::shared_ptr<ProceduralCity> AddCity(int64_t id, int x, int y, const std::string& extra = "") {
    World::AddCity(id, Params(x, y, extra), Table("return {}"));
    return World::GetCityByID(id);
  }
  // The members of the tile group of `key`; none when the group does not exist.
  static size_t GroupSize(int32_t key) {
    // A missing group counts as 0, so an emptied group and one that was never made look the same
    // to callers.
    const auto group = World::GetProceduralGroup(key, false);
    return group ? group->Children().size() : 0;
  }
};

TEST_F(WorldRegistryCitiesTest, TheOwnCityIsFiledGeneratedWithItsCentreAndStaysWhenRemoved) {
  ASSERT_TRUE(packed_);
  // The id may be set before any city is registered under it; the add that follows then yields the
  // own city.
  World::SetHotCityID(7);
  const auto city = AddCity(7, kTileFive, kTileFive, "model = 'Hero'");
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(TakeLogged(), std::vector<std::string>{"-- AddCity 7"});
  EXPECT_EQ(city->ElementType, ElementTagType::City);
  EXPECT_EQ(city->ElementSize, ElementSizeType::City);
  EXPECT_TRUE(city->Prior()) << "the own city is generated ahead of others";
  EXPECT_EQ(city->PoolType, 5) << "taken from the city pool";
  EXPECT_EQ(ElementPeek::Prefab(*city), "Hero") << "the model at level 0";
  const auto group = World::GetProceduralGroup(city->Key(), false);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Children().size(), 1u);
  EXPECT_TRUE(group->IsNeedUpdate());

  // Until generation has run there is no main object, so the scene checks have to come after this.
  ASSERT_TRUE(GenerateUntil(city, [&] { return city->IsLoaded(); }));
  engine::SceneObject* root = city->GetMainObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "City 165 165");
  // kTileFive is 165000: the name shows it divided by 1000, and the scene position is six times
  // that, 165 * 6 = 990.
  EXPECT_FLOAT_EQ(root->GetTransform()->Position().x, 990.0f);
  EXPECT_EQ(city->_cityCenter->GetTransform()->GetParent()->GetSceneObject()->GetName(), "Center");
  EXPECT_EQ(World::GetCityObject(7), root);
  // Each value is read by two routes where there are two, property and function, so a binding that
  // drifts from its counterpart shows up here.
  const auto seen = Run(R"(
    local city = World.GetHotCity()
    return World.HotCityID, World.GetHotCityID(), city.IsLoaded, World.HotCity == city,
           World.GetCityObject(7).Name, World.CityCount, World.GetCityNum()
  )");
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0].AsInteger(), 7);
  EXPECT_EQ(seen[1].AsInteger(), 7);
  EXPECT_TRUE(seen[2].AsBool());
  EXPECT_TRUE(seen[3].AsBool());
  EXPECT_EQ(seen[4].AsString(), "City 165 165");
  EXPECT_EQ(seen[5].AsInteger(), 1);
  EXPECT_EQ(seen[6].AsInteger(), 1);

  Run("World.RemoveCity(7)");
  EXPECT_EQ(World::GetHotCity(), city) << "the own city is never removed";
  EXPECT_EQ(group->Children().size(), 1u);
  EXPECT_TRUE(city->IsLoaded());
}

TEST_F(WorldRegistryCitiesTest, ARemovedCityLeavesItsGroupAndIsReleasedWithItsSceneObjects) {
  ASSERT_TRUE(packed_);
  const auto city = AddCity(8, kTileFive, kTileFive, "model = 'Hero'");
  ASSERT_TRUE(GenerateUntil(city, [&] { return city->IsLoaded(); }));
  // A Ref turns false once its object is destroyed, whereas a raw pointer would be left dangling
  // for the check below.
  const engine::Ref<engine::SceneObject> root(city->GetMainObject());
  // Taken before the removal so that the group size is later measured where the city was filed.
  const int32_t key = city->Key();
  // Id 99 is unknown and is passed over without stopping the batch.
  Run("World.RemoveCityBatch({8, 99})");
  EXPECT_TRUE(WorldAccess::NeedUpdateMover());
  Step();
  EXPECT_EQ(World::GetCityByID(8), nullptr);
  EXPECT_FALSE(root) << "its scene objects are destroyed";
  EXPECT_TRUE(city->IsReleased());
  EXPECT_EQ(GroupSize(key), 0u);
  // The moving tip's refresh request is taken by the next late tick.
  EXPECT_FALSE(WorldAccess::NeedUpdateMover());
}

TEST_F(WorldRegistryCitiesTest, ParametersWithoutInfoAreAnErrorAndRegisterNothing) {
  // The three cases are an empty table, an `info` that is a number instead of a table, and other
  // parameters with no `info`.
  const char* const cases[] = {"return {}", "return {info = 3}", "return {model = 'm'}"};
  for (const char* chunk : cases) {
    log_.Clear();
    World::AddCity(1, Table(chunk), lua::LuaTable());
    EXPECT_EQ(World::GetCityByID(1), nullptr) << chunk;
    EXPECT_EQ(log_.Errors().size(), 1u) << chunk;
    EXPECT_TRUE(log_.Contains("World.AddCity 1: the parameters have no \"info\" table")) << chunk;
  }
  // A default-constructed table must register nothing either. The empty tile map shows that the
  // parameters are rejected before a group is created.
  World::AddCity(1, lua::LuaTable(), lua::LuaTable());
  EXPECT_EQ(World::CityCount(), 0);
  EXPECT_TRUE(WorldAccess::Tiles().empty()) << "no group was made";
}

TEST_F(WorldRegistryCitiesTest, AddsBeforeTheZoomLevelManagerExistsAreRefusedWithAWarning) {
  engine::DestroyImmediate(orvessa::SightManager::Instance());
  ASSERT_EQ(orvessa::SightManager::Instance(), nullptr);
  // Cleared after the manager is destroyed, so that the count of 3 covers just the adds, one
  // warning for each of the three functions.
  log_.Clear();
  World::AddCity(1, Params(kTileFive, kTileFive), lua::LuaTable());
  World::AddElement(2, Params(kTileFive, kTileFive), lua::LuaTable());
  World::AddBiology(3, Params(kTileFive, kTileFive), lua::LuaTable(), orvessa::UnitType::Monster);
  EXPECT_EQ(log_.CountContaining("Not create SightManager in AddElemnt."), 3);
  EXPECT_EQ(World::CityCount(), 0);
  EXPECT_EQ(World::GetElementNum(), 0);
}

TEST_F(WorldRegistryCitiesTest, ABatchReAddsACityWithoutSceneObjectAndUpdatesOneWithItInPlace) {
  ASSERT_TRUE(packed_);
  // A batch entry is {id, parameters, script table}. `first` and `second` are Lua globals so that
  // later chunks can compare them by identity.
  Run(R"(
    first = {}
    World.AddCityBatch({{5, {info = {x = 165000, y = 165000}}, first}})
  )");
  const auto city = World::GetCityByID(5);
  ASSERT_NE(city, nullptr);
  // Remembers the group the city is filed in, because its own Key() changes once the new position
  // is read.
  const int32_t key = city->Key();
  // No scene object yet: the second batch goes through AddCity again. The parameters are read
  // again (it moves a tile east), but it stays filed where it was and is the same pool object.
  Run(R"(
    second = {}
    World.AddCityBatch({{5, {info = {x = 195000, y = 165000}, iconState = 3}, second}})
  )");
  EXPECT_EQ(World::GetCityByID(5), city);
  EXPECT_EQ(ElementPeek::X(*city), 195000);
  // The stored icon state is one below the parameter: 3 gives 2 here, and 5 gives 4 further down.
  EXPECT_EQ(ElementPeek::IconState(*city), 2);
  EXPECT_EQ(GroupSize(key), 1u);
  // Key() now belongs to the tile at 195000, where nothing was filed.
  EXPECT_EQ(GroupSize(city->Key()), 0u);
  EXPECT_TRUE(Run("return World.GetCityScript(5) == second")[0].AsBool());
  EXPECT_EQ(TakeLogged().size(), 2u) << "AddCity ran twice";

  // With its scene object, the city is updated in place, keeps its script table and is queued.
  ASSERT_TRUE(GenerateUntil(city, [&] { return city->GetMainObject() != nullptr; }));
  // Read after generation, so the difference of one below comes from the in-place update alone.
  const int queued = streaming_->GenQueueCount();
  Run(R"(World.AddCityBatch({{5, {info = {x = 195000, y = 165000}, iconState = 5}, first}}))");
  EXPECT_EQ(ElementPeek::IconState(*city), 4);
  EXPECT_TRUE(Run("return World.GetCityScript(5) == second")[0].AsBool());
  EXPECT_TRUE(TakeLogged().empty()) << "not through AddCity";
  EXPECT_EQ(streaming_->GenQueueCount(), queued + 1);
}

TEST_F(WorldRegistryCitiesTest, ACityMovedByARepeatedAddIsRemovedFromTheGroupItIsFiledIn) {
  const auto city = AddCity(6, kTileFive, kTileFive);
  const int32_t filed = city->Key();
  // Moves the city three tiles east, from 165000 to 255000, while it stays filed under the old
  // key. Removal by the current key would miss that group and leave the released city in it.
  AddCity(6, kTileFive + 3 * kTile, kTileFive);
  // Without two different keys the checks below would prove nothing.
  ASSERT_NE(city->Key(), filed);
  World::RemoveCity(6);
  EXPECT_EQ(GroupSize(filed), 0u) << "no released city is left in the group it was filed in";
  EXPECT_EQ(GroupSize(city->Key()), 0u);
}

TEST_F(WorldRegistryCitiesTest, ChangesSetTheTemplateColourAndModelOfAKnownCity) {
  const auto city = AddCity(4, kTileFive, kTileFive, "model = 'a'");
  const auto group = World::GetProceduralGroup(city->Key(), false);
  // Both marks were set by the add and are cleared so that what is seen next comes from
  // ChangeCity.
  group->SetIsNeedUpdate(false);
  city->SetIsNeedUpate(false);
  Run("World.ChangeCity(4, 'a') World.ChangeCity(99, 'b')");
  EXPECT_FALSE(city->IsNeedUpate()) << "the same path";
  EXPECT_TRUE(group->IsNeedUpdate()) << "the group is marked in every case";
  Run("World.ChangeCity(4, 'b')");
  EXPECT_EQ(ElementPeek::Prefab(*city), "b");
  EXPECT_TRUE(city->IsNeedUpate());

  // A model change waits while the city still waits for its update.
  Run("World.ChangeCityData(4, {model = 'c', iconColor = {1, 0, 0, 1}})");
  EXPECT_EQ(ElementPeek::ModelPrefab(*city), "a");
  EXPECT_EQ(ElementPeek::DrawColor(*city), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  // Ends the wait by hand; the same model change now reaches both prefabs and queues the city
  // once, while unknown id 99 adds nothing to the queue.
  city->SetIsNeedUpate(false);
  const int queued = streaming_->GenQueueCount();
  Run("World.ChangeCityData(4, {model = 'c'}) World.ChangeCityData(99, {model = 'd'})");
  EXPECT_EQ(ElementPeek::ModelPrefab(*city), "c");
  EXPECT_EQ(ElementPeek::Prefab(*city), "c");
  EXPECT_EQ(streaming_->GenQueueCount(), queued + 1);
}

TEST_F(WorldRegistryCitiesTest, CitiesAreWalkedInTheOrderTheyWereAddedAndTheWalkMayRemoveThem) {
  // The ids are deliberately unsorted, so a walk by id would start with 10 instead of 30. City 40
  // lies ten tiles east and so belongs to another group.
  for (const int64_t id : {30, 10, 20}) AddCity(id, kTileFive, kTileFive);
  AddCity(40, kTileFive + 10 * kTile, kTileFive);
  // The callback removes city 30 during its first step, yet all four cities are visited: the
  // lookup matches once and then finds nothing, giving one true and three false. The later
  // RemoveCity(30) calls meet an id that is gone and change nothing.
  const auto seen = Run(R"(
    local listed = {}
    for _, city in ipairs(World.GetCityList()) do listed[#listed + 1] = city.Key end
    local walked = {}
    World.ForeachCity(function(city)
      walked[#walked + 1] = tostring(World.GetCityByID(30) == city)
      World.RemoveCity(30)
    end)
    local inGroup = 0
    World.ForeachCityInGroup(listed[1], function() inGroup = inGroup + 1 end)
    return #listed, table.concat(walked, ' '), inGroup, World.CityCount
  )");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].AsInteger(), 4);
  EXPECT_EQ(seen[1].AsString(), "true false false false") << "the first walked is the first added";
  EXPECT_EQ(seen[2].AsInteger(), 2) << "cities 10 and 20 are left in the view tile's group";
  EXPECT_EQ(seen[3].AsInteger(), 3);
  std::vector<int64_t> order;
  for (const auto& city : World::GetCityList()) order.push_back(ElementPeek::X(*city) / 1000);
  // City 40 comes last: 165000 + 10 * 30000 = 465000, shown as 465.
  EXPECT_EQ(order, (std::vector<int64_t>{165, 165, 465}));
}

TEST_F(WorldRegistryCitiesTest, RemovingTheFocusCityGivesTheStreamingManagerANewFocus) {
  AddCity(8, kTileFive, kTileFive);
  AddCity(9, kTileFive, kTileFive);
  World::SetHotCityID(8);
  streaming_->ResetFocusCity();
  ASSERT_EQ(streaming_->FoucusCityID(), 8);
  // The own city cannot be removed, so that role has to pass to 9 before 8 can go. The focus was
  // set while 8 was the own city, which makes this the removal of the focus city.
  World::SetHotCityID(9);
  World::RemoveCity(8);
  EXPECT_EQ(streaming_->FoucusCityID(), 9) << "at close zoom the own city becomes the focus";
}

}  // namespace
