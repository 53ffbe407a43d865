/*
 * Checks the records behind the far-zoom symbols: Create hands a record to a callback, the
 * manager's tilod2Items list is where records are found and destroyed by troop id, and a record
 * shows and places a scene object. The fixture puts one manager in the scene, and the static calls
 * find it without being passed it. No symbol object loads here, so Create never lists what it
 * makes; tests that need a listed record assign tilod2Items themselves. The tests at the end drive
 * a record directly, without going through the manager.
 */
#include "marches/TroopsItemLod2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "marches/MapBiologyFixture.h"
#include "marches/Tilod2item.h"
#include "marches/Tilod2item_lua.h"
#include "platform/engine/core/Transform.h"
#include "world/ProceduralScriptClasses.h"

namespace {

using map_biology_test::MapBiologyFixture;
using map_biology_test::TestCreature;
using orvessa::Tilod2item;
using orvessa::TroopsItemLod2;

class TroopsItemLod2Test : public MapBiologyFixture {
 protected:
  // Adding the component to a scene object is all the static Create, GetTroopsItemLod2 and Destroy
  // need to work on this manager.
  TroopsItemLod2Test() { manager_ = Make("Symbols")->AddComponent<TroopsItemLod2>(); }

  // Create's answer to the callback: calls, and the record of the last one.
  struct Answer {
    // Tells a callback called with no record from a callback not called at all; item is null in
    // both cases.
    int calls = 0;
    std::shared_ptr<Tilod2item> item;
  };
  // The callback writes to a local by reference, so this holds only while Create answers before it
  // returns. A callback run later would write to an Answer that is gone.
  Answer CreateFor(orvessa::MapBiology* creature) {
    Answer answer;
    TroopsItemLod2::Create(creature, [&answer](const std::shared_ptr<Tilod2item>& item) {
      ++answer.calls;
      answer.item = item;
    });
    return answer;
  }

  // Belongs to its scene object, not to the fixture: once that object is destroyed the pointer
  // must not be used.
  TroopsItemLod2* manager_ = nullptr;
};

// Without an asset cache no symbol object arrives, so the record is handed out but never listed.
TEST_F(TroopsItemLod2Test, ARecordTakesTheCreaturesIdSpeedKindAndPathAndIsHandedOutAtOnce) {
  auto creature = MakeCreature(7, orvessa::UnitType::Scout, false);
  creature->mapBiologyData->speed = 320.0f;
  creature->pathPoints = {{1, 0, 2}, {3, 0, 4}};
  const Answer answer = CreateFor(creature.get());
  ASSERT_EQ(answer.calls, 1);
  ASSERT_NE(answer.item, nullptr);
  EXPECT_EQ(answer.item->troopsID, 7);
  EXPECT_EQ(answer.item->speed, 320.0f);
  EXPECT_EQ(answer.item->unitType, orvessa::UnitType::Scout);
  EXPECT_EQ(answer.item->pathPoints, creature->pathPoints);
  EXPECT_TRUE(answer.item->movePoints.empty()) << "a standing creature has no move points";
  EXPECT_FALSE(manager_->IsExist(7)) << "listed only once its symbol object arrives";
  EXPECT_EQ(TroopsItemLod2::GetTroopsItemLod2(7), nullptr);
  EXPECT_TRUE(log_.Errors().empty());
}

// A refusal still answers the callback with null, except for a creature without data, where only
// the error is logged. An id already listed is refused silently, so its row expects no error.
TEST_F(TroopsItemLod2Test, CreateRefusesNoCreatureACreatureWithoutDataAndASecondRecord) {
  auto listed = MakeCreature(3, orvessa::UnitType::Troop, false);
  auto listedRecord = std::make_shared<Tilod2item>();
  listedRecord->troopsID = 3;
  // Listed by hand so that the third row finds id 3 taken.
  manager_->tilod2Items = {listedRecord};
  auto bare = MakeCreature(4, orvessa::UnitType::Troop, false);
  bare->SetMapBiologyData(nullptr);
  struct Case {
    const char* what;
    orvessa::MapBiology* creature;
    int calls;  // the callback is called with none, or not at all
    const char* error;
  };
  const Case cases[] = {
      {"no creature", nullptr, 1, "Error: Create 'TroopsItemLod2' fail! the 'param' is null!"},
      {"no data", bare.get(), 0,
       "Error: Create 'TroopsItemLod2' fail! the 'mapBiologyData' is null!"},
      {"a record of the id listed already", listed.get(), 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row must see only its own errors, not those of the row before.
    log_.Clear();
    const Answer answer = CreateFor(c.creature);
    EXPECT_EQ(answer.calls, c.calls);
    EXPECT_EQ(answer.item, nullptr);
    if (c.error) {
      EXPECT_EQ(log_.Errors(), std::vector<std::string>{c.error});
    } else {
      EXPECT_TRUE(log_.Errors().empty());
    }
  }
  // Still the one record put in by hand: no row added to the list or took from it.
  EXPECT_EQ(manager_->tilod2Items.size(), 1u);
}

// Two records share id 5 and only the second holds an object, which shows the search runs from the
// end: the first Destroy(5) takes the second record, the next one takes the first.
TEST_F(TroopsItemLod2Test, DestroyForgetsTheLastRecordOfTheIdAndReturnsItsSymbolObject) {
  auto first = std::make_shared<Tilod2item>();
  first->troopsID = 5;
  auto second = std::make_shared<Tilod2item>();
  second->troopsID = 5;
  const engine::Ref<engine::SceneObject> symbol(Make("Sym"));
  second->SetLod2Obj(symbol.Get());
  manager_->tilod2Items = {first, second};

  // Neither 0 nor 6 is the id of a listed record, so both calls leave the two records alone.
  TroopsItemLod2::Destroy(0);
  TroopsItemLod2::Destroy(6);
  EXPECT_EQ(manager_->tilod2Items.size(), 2u);
  TroopsItemLod2::Destroy(5);
  EXPECT_EQ(manager_->tilod2Items, std::vector<std::shared_ptr<Tilod2item>>{first});
  EXPECT_EQ(second->Lod2Obj(), nullptr);
  // The record lets go of its object at once, but the object itself is looked at only after a
  // step.
  Step();
  EXPECT_FALSE(symbol) << "back to the asset cache";
  TroopsItemLod2::Destroy(5);
  EXPECT_TRUE(manager_->tilod2Items.empty());
}

TEST_F(TroopsItemLod2Test, WithoutAManagerNoRecordIsMade) {
  // The manager goes with its scene object, leaving the static calls below with none to find.
  engine::DestroyImmediate(manager_->GetSceneObject());
  auto creature = MakeCreature(9, orvessa::UnitType::Troop, false);
  const Answer answer = CreateFor(creature.get());
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.item, nullptr);
  EXPECT_EQ(TroopsItemLod2::GetTroopsItemLod2(9), nullptr);
  // Nothing is left to check afterwards; the call only has to return without a manager.
  TroopsItemLod2::Destroy(9);
}

// The script lists the record itself before asking for it again. There 'again' starts as 'unset',
// so that nil at the end proves the second callback ran and was given nothing, rather than never
// having run.
TEST_F(TroopsItemLod2Test, ScriptsCreateFindAndDestroyRecords) {
  auto creature = MakeCreature(12, orvessa::UnitType::Troop, false);
  creature->mapBiologyData->speed = 80.0f;
  lua_State* L = state_.Raw();
  // Pushed as a pointer to the base class, which is the form the script's Create takes the
  // creature in.
  lua::Stack<std::shared_ptr<orvessa::ProceduralElememt>>::Push(L, creature);
  lua_setglobal(L, "creature");
  const std::vector<lua::Value> results = Run(R"(
    local got
    TroopsItemLod2.Create(creature, function(item) got = item end)
    local manager = TroopsItemLod2.Instance
    manager.tilod2Items = {got}
    local again = 'unset'
    TroopsItemLod2.Create(creature, function(item) again = item end)
    local found = TroopsItemLod2.GetTroopsItemLod2(12)
    local id, speed = got.troopsID, got.speed
    TroopsItemLod2.Destroy(12)
    return id, speed, again == nil, found == got, #manager.tilod2Items,
           TroopsItemLod2.GetTroopsItemLod2(12) == nil, tostring(manager.IsExist),
           tostring(manager.Get)
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsInteger(), 12);
  EXPECT_EQ(results[1].AsNumber(), 80.0);
  EXPECT_TRUE(results[2].AsBool()) << "a second Create of a listed id hands none";
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_EQ(results[4].AsInteger(), 0);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsString(), "nil") << "IsExist stays engine-side";
  EXPECT_EQ(results[7].AsString(), "nil") << "Get stays engine-side";
  // Clears the global so the script state does not keep the creature after the test.
  state_.SetGlobal("creature", lua::Value());
}

// A record's symbol object, as the creature's zoom switches show and hide it.
TEST_F(TroopsItemLod2Test, ShowingASymbolPlacesItAndHidingLeavesItWhereItIs) {
  // With neither a symbol object nor a mover set, the call has nothing to show and must simply
  // return.
  Tilod2item item;
  item.SetActive(true, {1, 0, 1});  // no symbol object: nothing
  engine::SceneObject* symbol = Make("Sym");
  // Starts hidden, so the first row is a real change from hidden to shown.
  symbol->SetActive(false);
  item.SetLod2Obj(symbol);
  struct Case {
    bool active;
    engine::Vector3 position;
    engine::Vector3 placed;
  };
  // The rows run in order on one symbol, each starting from the state the last one left. Only a
  // change from hidden to shown moves it: (4, 0, 6) survives both the second show and the hide,
  // and the show after the hide takes (2, 0, 3).
  const Case cases[] = {
      {true, {4, 0, 6}, {4, 0, 6}},
      {true, {9, 0, 9}, {4, 0, 6}},  // already shown: not moved again
      {false, {1, 0, 1}, {4, 0, 6}},
      {true, {2, 0, 3}, {2, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.active << " at " << c.position.x);
    item.SetActive(c.active, c.position);
    EXPECT_EQ(symbol->ActiveSelf(), c.active);
    EXPECT_EQ(symbol->GetTransform()->Position(), c.placed);
  }
}

TEST_F(TroopsItemLod2Test, WithoutASymbolObjectTheMoversObjectServesAsOne) {
  auto creature = MakeCreature(14, orvessa::UnitType::Troop, true);
  Tilod2item item;
  item.mboScript = creature->mboScript;
  // Hidden first, so that finding it active afterwards proves SetActive reached the mover's
  // object.
  creature->ItemObj()->SetActive(false);
  item.SetActive(true, {5, 0, 5});
  EXPECT_EQ(item.Lod2Obj(), creature->ItemObj());
  EXPECT_TRUE(creature->ItemObj()->ActiveSelf());
}

// Without a mover the record only keeps the new path: there is no walk to hand points to.
TEST_F(TroopsItemLod2Test, ANewPathWithoutAMoverIsOnlyTheRecordsPath) {
  auto creature = MakeCreature(15, orvessa::UnitType::Troop, false);
  Tilod2item item;
  // A marker point that no path below contains: finding it unchanged shows the move points were
  // not touched.
  item.movePoints = {{9, 9, 9}};
  const std::vector<engine::Vector3> path = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}};
  item.UpdateMovePoints(creature.get(), path, {0, 0, 0}, {6, 0, 0});
  EXPECT_EQ(item.pathPoints, path);
  EXPECT_EQ(item.movePoints, (std::vector<engine::Vector3>{{9, 9, 9}}));

  // The scripts' form: point arrays in, point arrays out.
  lua_State* L = state_.Raw();
  // A fresh record, so its move points start empty and must still count 0 after the update. The
  // script passes nil for the creature, and the path is taken all the same.
  lua::Stack<std::shared_ptr<Tilod2item>>::Push(L, std::make_shared<Tilod2item>());
  lua_setglobal(L, "item");
  const std::vector<lua::Value> results = Run(R"(
    item:UpdateMovePoints(nil, {{x = 1, y = 0, z = 2}, {x = 3, y = 0, z = 4}},
                          {x = 0, y = 0, z = 0}, {x = 0, y = 0, z = 0})
    item.troopsID = 15
    return #item.pathPoints, item.pathPoints[2].z, #item.movePoints, item.troopsID
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsNumber(), 4.0);
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_EQ(results[3].AsInteger(), 15);
  state_.SetGlobal("item", lua::Value());
}

}  // namespace
