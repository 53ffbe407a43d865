// The creature base's status animations, moving listeners, life cycle, script calls and debug
// log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "marches/MapBiologyBaseFixture.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsUnit.h"
#include "world/objects/ProceduralCreature.h"

namespace map_biology_test {
namespace {

using orvessa::EnumTexSheetAnimType;
using orvessa::UnitType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MapBiologyLifeCycleTest = MapBiologyBaseFixture;

// A light creature of the world registry as a moving listener, with what it heard.
class Follower : public orvessa::ProceduralCreature {
 public:
  void OnRelease() override {
    ++releases;
    ProceduralCreature::OnRelease();
  }
  bool HasRemoveAction() const { return static_cast<bool>(_agentListenerRemoveAction); }
  void RunRemoveAction() { _agentListenerRemoveAction(); }
  int releases = 0;
};

// Status codes are compared whole: a dead march still walks, the four fighting codes attack and
// every other code, a fighting collection included, idles.
TEST_F(MapBiologyLifeCycleTest, EachStatusPlaysItsAnimation) {
  struct Case {
    int32_t status;
    EnumTexSheetAnimType anim;
  };
  for (const Case& c : std::vector<Case>{{4, EnumTexSheetAnimType::Walk},
                                         {8, EnumTexSheetAnimType::Walk},
                                         {16388, EnumTexSheetAnimType::Walk},
                                         {24580, EnumTexSheetAnimType::Walk},
                                         {1025, EnumTexSheetAnimType::Attack},
                                         {1028, EnumTexSheetAnimType::Attack},
                                         {3074, EnumTexSheetAnimType::Attack},
                                         {25604, EnumTexSheetAnimType::Attack},
                                         {5122, EnumTexSheetAnimType::Idle},
                                         {1, EnumTexSheetAnimType::Idle},
                                         {12, EnumTexSheetAnimType::Idle},
                                         {0, EnumTexSheetAnimType::Idle}}) {
    EXPECT_EQ(orvessa::MapBiology::AnimTypeOfStatus(c.status), c.anim) << "status " << c.status;
  }
  EXPECT_EQ(Run("return MapBiology.AnimTypeOfStatus(8), MapBiology.AnimTypeOfStatus(5122)"),
            (std::vector<lua::Value>{lua::Value(1), lua::Value(0)}));
}

// A new status goes into the data; leaving the move statuses clears the path, staying in them
// keeps it; the animation is played (and logged) only for a ready creature.
TEST_F(MapBiologyLifeCycleTest, ChangedStatusStoresTheStatusAndClearsAStoppedPath) {
  orvessa::MapBiology::BattleLog = 1;
  struct Case {
    int32_t status;
    bool keepsPath;
  };
  for (const Case& c : std::vector<Case>{{4, true}, {8, true}, {1025, false}, {5122, false}}) {
    auto creature = MakeScripted(7, UnitType::Troop, true);
    creature->mapBiologyData->luaPath = std::make_shared<orvessa::MapBiologyData::Path>(
        orvessa::MapBiologyData::Path{{0, 0}, {300, 0}});
    creature->mapBiologyData->startTime = 1000;
    TakeDebugLines();
    creature->ChangedStatus(c.status, false);
    EXPECT_EQ(creature->mapBiologyData->status, c.status);
    EXPECT_EQ(creature->mapBiologyData->luaPath->size(), c.keepsPath ? 2u : 0u)
        << "status " << c.status;
    EXPECT_EQ(creature->mapBiologyData->startTime, c.keepsPath ? 1000 : 0);
    EXPECT_THAT(TakeDebugLines(),
                ElementsAre("~ 7 - PlayAnimByStatus: status: " + std::to_string(c.status) + ", "));
  }
  auto hidden = MakeScripted(8, UnitType::Troop, false);
  hidden->ChangedStatus(1025, true);
  EXPECT_EQ(hidden->mapBiologyData->status, 1025);
  EXPECT_THAT(TakeDebugLines(), IsEmpty());
}

// The debug log: pairs of names and values, 2 to 20 items, only above level 0, only for a
// ready creature that is not a monster.
TEST_F(MapBiologyLifeCycleTest, MyDebugWritesPairsOfNamesAndValues) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  creature->MyDebug("quiet", {lua::Value("a:"), lua::Value(1)});
  EXPECT_THAT(TakeDebugLines(), IsEmpty()) << "level 0";

  orvessa::MapBiology::BattleLog = 1;
  struct Case {
    const char* name;
    std::vector<lua::Value> list;
    std::vector<std::string> lines;
  };
  std::vector<lua::Value> twenty;
  std::vector<lua::Value> twentyTwo;
  for (int i = 0; i < 11; ++i) {
    if (i < 10) {
      twenty.emplace_back("n" + std::to_string(i));
      twenty.emplace_back(i);
    }
    twentyTwo.emplace_back("n");
    twentyTwo.emplace_back(i);
  }
  for (const Case& c : std::vector<Case>{
           {"one pair", {lua::Value("x:"), lua::Value(2.5f)}, {"~ 7 - pos x: 2.5, "}},
           {"two pairs",
            {lua::Value("x:"), lua::Value(90.6f), lua::Value("ok:"), lua::Value(true)},
            {"~ 7 - pos x: 90.6, ok: True, "}},
           {"braces print as they are",
            {lua::Value("{0}"), lua::Value("v")},
            {"~ 7 - pos {0} v, "}},
           {"no items", {}, {"~ 7 - pos "}},
           {"three items", {lua::Value("x:"), lua::Value(1), lua::Value("y:")}, {}},
           {"twenty-two items", twentyTwo, {}},
       }) {
    creature->MyDebug("pos", c.list);
    EXPECT_EQ(TakeDebugLines(), c.lines) << c.name;
  }
  creature->MyDebug("pos", twenty);
  const std::vector<std::string> lines = TakeDebugLines();
  ASSERT_EQ(lines.size(), 1u) << "twenty items";
  EXPECT_EQ(lines[0].substr(0, 16), "~ 7 - pos n0 0, ");
  EXPECT_EQ(lines[0].substr(lines[0].size() - 6), "n9 9, ");

  auto monster = MakeScripted(8, UnitType::Monster, true);
  monster->MyDebug("pos", {lua::Value("x:"), lua::Value(1)});
  auto hidden = MakeScripted(9, UnitType::Troop, false);
  hidden->MyDebug("pos", {lua::Value("x:"), lua::Value(1)});
  EXPECT_THAT(TakeDebugLines(), IsEmpty()) << "monsters and unready creatures are quiet";
}

// The script's tap functions are called only on a ready creature, with its own id.
TEST_F(MapBiologyLifeCycleTest, TapsReachTheScriptWhenReady) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  creature->OnFingerDown(7);
  creature->OnFingerDown(8);
  creature->OnDoubleClick(7);
  creature->OnDoubleClick(9);
  creature->SelectState();
  EXPECT_THAT(TakeCalls(), ElementsAre("OnFingerDown 7", "OnDoubleClick 7", "OnClick 7"));

  auto hidden = MakeScripted(8, UnitType::Troop, false);
  hidden->OnFingerDown(8);
  hidden->OnDoubleClick(8);
  hidden->SelectState();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// A listener is listed once; its remove action takes it off, and keeps doing nothing once the
// creature is gone. Release lets the listeners go last first, each off the list before it hears.
TEST_F(MapBiologyLifeCycleTest, MovingListenersComeAndGo) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  auto first = std::make_shared<Follower>();
  auto second = std::make_shared<Follower>();
  creature->AddMovingListener(first);
  creature->AddMovingListener(second);
  creature->AddMovingListener(first);
  ASSERT_EQ(creature->movingHandlers.size(), 2u);
  EXPECT_TRUE(first->HasRemoveAction());

  first->RunRemoveAction();
  ASSERT_EQ(creature->movingHandlers.size(), 1u);
  EXPECT_EQ(creature->movingHandlers[0].get(), second.get());

  creature->AddMovingListener(nullptr);
  EXPECT_EQ(creature->movingHandlers.size(), 1u) << "no empty entry";
  EXPECT_TRUE(log_.Contains("MapBiology.AddMovingListener: no handler given"));

  creature->AddMovingListener(first);
  creature->Release();
  EXPECT_THAT(creature->movingHandlers, IsEmpty());
  EXPECT_EQ(first->releases, 1);
  EXPECT_EQ(second->releases, 1);
  EXPECT_FALSE(first->HasRemoveAction()) << "the listener ran and forgot its action";

  auto lingering = std::make_shared<Follower>();
  creature->AddMovingListener(lingering);
  creature.reset();
  lingering->RunRemoveAction();  // the creature is gone: nothing happens
  EXPECT_EQ(lingering->releases, 0);
}

// Destroy takes the full look down through the asset cache and marks the look unloaded; the
// data and the units stay for the next generation.
TEST_F(MapBiologyLifeCycleTest, DestroyTakesTheFullLookDown) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  engine::Ref<engine::SceneObject> root(creature->ItemObj());
  creature->PrefabState = 1;
  creature->Destroy();
  EXPECT_FALSE(creature->loadPrefabOver);
  EXPECT_EQ(creature->PrefabState, 0);
  EXPECT_EQ(creature->ItemObj(), nullptr);
  EXPECT_EQ(creature->ItemTran(), nullptr);
  EXPECT_NE(creature->mapBiologyData, nullptr);
  EXPECT_FALSE(creature->ReadyState());
  Step();
  EXPECT_FALSE(root) << "destroyed without an asset cache";
}

// ShiftDestroy tears everything down: afterwards the creature has no data, so data-dependent
// operations do nothing.
TEST_F(MapBiologyLifeCycleTest, ShiftDestroyLeavesNothingBehind) {
  auto creature = MakeScripted(7, UnitType::Troop, true, 3);
  auto symbol = std::make_shared<orvessa::Tilod2item>();
  creature->tilod2item = symbol;
  creature->PrefabState = 1;
  engine::Ref<engine::SceneObject> root(creature->ItemObj());
  creature->ShiftDestroy();
  EXPECT_FALSE(creature->loadPrefabOver);
  EXPECT_THAT(creature->troopsUnits, IsEmpty());
  EXPECT_FALSE(creature->mboScript);
  EXPECT_EQ(creature->ItemObj(), nullptr);
  EXPECT_EQ(creature->mapBiologyData, nullptr);
  EXPECT_EQ(creature->Tilod2item(), nullptr);
  EXPECT_EQ(creature->PrefabState, 0);
  Step();
  EXPECT_FALSE(root);

  creature->TurnTo(90.0f, true);
  creature->ChangedStatus(4, false);
  creature->UpdateBattleTarget(3);
  creature->SetDirection(90.0f, -1.0f);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FLOAT_EQ(creature->m_tempDire, 0.0f);
}

// The base's generation routine waits one frame and ends.
TEST_F(MapBiologyLifeCycleTest, GenerateYieldsOnceAndEnds) {
  auto creature = MakeScripted(7, UnitType::Troop, false);
  engine::Routine routine = creature->Generate();
  EXPECT_TRUE(routine.RunToEnd(2));
}

// The creature's members reach the scripts in their own forms: fields as values, operations
// with ':', statics on the class table, the element's members too.
TEST_F(MapBiologyLifeCycleTest, ScriptsReachTheCreature) {
  auto creature = MakeScripted(7, UnitType::Transport, true, 2);
  creature->ItemObj()->GetComponent<orvessa::MapBiologyNodeHelper>()->nodeText =
      engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Label"));
  SetGlobal("creature", creature);
  const std::vector<lua::Value> results = Run(R"(
    local before = creature.unitType
    creature.unitType = UnitType.Scout
    creature.PrefabState = 1
    creature.PrefabState = 0
    creature.pathPoints = {{x = 1, y = 0, z = 2}, {3, 0, 4}}
    creature.nextPoint = {x = 3, y = 0, z = 4}
    creature.lod = 2
    creature:ChangedStatus(1025, false)
    local helper = creature.ItemObj:GetComponent('MapBiologyNodeHelper')
    return before, creature:GetUnitType(), #creature:GetTroopsUnits(), creature.pathPoints[2].z,
        creature.mapBiologyData.status, creature.ItemTran ~= nil, creature.Tilod2item == nil,
        MapBiology.NonePoint.x, helper.nodeText.Name, creature.lod, creature:GetMainObject() == nil
  )");
  ASSERT_EQ(results.size(), 11u);
  EXPECT_EQ(results[0].AsInteger(), static_cast<int64_t>(UnitType::Transport));
  EXPECT_EQ(results[1].AsInteger(), static_cast<int64_t>(UnitType::Scout));
  EXPECT_EQ(results[2].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 4.0);
  EXPECT_EQ(results[4].AsInteger(), 1025);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_DOUBLE_EQ(results[7].AsNumber(), -1.0);
  EXPECT_EQ(results[8].AsString(), "Label");
  EXPECT_EQ(results[9].AsInteger(), 2);
  EXPECT_TRUE(results[10].AsBool());
  EXPECT_EQ(creature->pathPoints.size(), 2u);
  EXPECT_EQ(creature->nextPoint, engine::Vector3(3.0f, 0.0f, 4.0f));
  EXPECT_EQ(creature->GetUnitType(), UnitType::Scout);
  Run("creature = nil");
}

// A light creature handed over by a script follows the map creature.
TEST_F(MapBiologyLifeCycleTest, ScriptsAddLightCreaturesAsListeners) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  auto follower = std::make_shared<orvessa::ProceduralCreature>();
  SetGlobal("creature", creature);
  lua::Stack<std::shared_ptr<orvessa::ProceduralCreature>>::Push(state_.Raw(), follower);
  lua_setglobal(state_.Raw(), "follower");
  Run("creature:AddMovingListener(follower); creature:AddMovingListener(follower)");
  ASSERT_EQ(creature->movingHandlers.size(), 1u);
  EXPECT_EQ(creature->movingHandlers[0].get(),
            static_cast<orvessa::IUnitMovingHandler*>(follower.get()));
  follower->Release();  // the light creature unsubscribes itself
  EXPECT_THAT(creature->movingHandlers, IsEmpty());
  Run("creature = nil; follower = nil");
}

}  // namespace
}  // namespace map_biology_test
