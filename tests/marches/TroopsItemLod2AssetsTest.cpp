// The far-zoom symbols over the real asset cache: the symbol template packed into a bundle by
// the real packer, delivered a few frames after it is asked for, a march manager and a route
// line manager in the scene, and every script binding in a fresh script state.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsItemFixture.h"
#include "TroopsMgrFixture.h"
#include "core/lua/KEGUITools.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "marches/MapBiologyFixture.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/Tilod2item_lua.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/DynmaicParamHandler.h"
#include "world/ElementTag.h"
#include "world/ProceduralScriptClasses.h"
#include "world/World.h"

namespace {

using orvessa::Tilod2item;
using orvessa::TroopsItemLod2;
using orvessa::UnitType;

constexpr int64_t kNow = 1'700'000'000'000;
constexpr const char* kSymbolTemplate = "prefabs/mapflag/symtroop.prefab";
constexpr const char* kSecondTemplate = "prefabs/mapflag/symtroop2.prefab";

// The packer's bundle entry of one file.
std::string BundleOf(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// A creature whose dynamic parameters a test sets.
class SymbolCreature : public map_biology_test::TestCreature {
 public:
  using ProceduralLua::_dynParams;
};

class TroopsItemLod2AssetsTest : public cache_test::ResourceMgrFixture {
 protected:
  TroopsItemLod2AssetsTest() {
    orvessa::TroopsMgr::ResetStatics();
    orvessa::KEGUITools::SetServerTime(kNow);
    // The symbol: a tinted flag, a head part whose children 1 and 2 carry the frame and the
    // portrait, a fade-in and a dynamic-parameter handler; no mover (one is added).
    WriteFile(CacheSource() / kSymbolTemplate,
              R"({"format": 1, "root": {"name": "SymTroop", "active": false,
                "components": [{"type": "BoxCollider"}, {"type": "AnimS_FadeSimple"}, {"type": "DynmaicParamHandler", "fields": {"initOnEnabled": true}}],
                "children": [
                  {"name": "Flag", "components": [{"type": "SpriteRenderer"}]},
                  {"name": "Head", "children": [{"name": "Bg"},
                    {"name": "Frame", "components": [{"type": "SpriteRenderer"}]},
                    {"name": "Portrait", "components": [{"type": "SpriteRenderer"}]}]}]}})");
    // A second copy under its own path, for a load that has not started before a test.
    std::filesystem::copy_file(CacheSource() / kSymbolTemplate, CacheSource() / kSecondTemplate);
    packed_ = PackCacheBundles(true, BundleOf(kSymbolTemplate) + BundleOf(kSecondTemplate));
    Run(R"(
      calls = {}
      creature = {}
      placed = {}
      function creature.InitTroop(self, obj)
        calls[#calls + 1] = "InitTroop " .. obj.Name
        placed[obj.Name] = obj.Transform.LocalPosition
      end
    )");
    script_ = lua_.GetGlobal("creature").AsTable();

    engine::SceneObject* scene = engine::SceneObject::Create("WorldScene");
    marches_ = scene->AddComponent<orvessa::TroopsMgr>();
    marches_->PID = "p1";
    routes_ = orvessa_testing::MakeRouteLines("WorldRoutes");
    symbols_ = engine::SceneObject::Create("Symbols")->AddComponent<TroopsItemLod2>();
    root_ = engine::SceneObject::Create("SymbolRoot")->GetTransform();
    symbols_->troopsItemLod2Root = engine::Ref<engine::Transform>(root_);
    symbols_->troopsItemLod2Path = kSymbolTemplate;
    symbols_->Init();
    symbols_->currLod = 2;
  }

  ~TroopsItemLod2AssetsTest() override { orvessa::TroopsMgr::ResetStatics(); }

  void TearDown() override {
    creatures_.clear();
    script_ = lua::LuaTable();
    orvessa::World::ResetStatics();
    for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      engine::DestroyImmediate(object);
    }
    ResourceMgrFixture::TearDown();
  }

  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(lua_, chunk);
  }
  std::string TakeCalls() {
    return Run("local text = table.concat(calls, ',') calls = {} return text")[0].AsString();
  }

  static engine::Vector3 WorldAt(float x, float y) {
    return orvessa::TroopsMgr::GetWorldPositionByGridPosition({x, y});
  }

  // A creature of the owner, relation and status; a moving one walks from (1000, 1000) to
  // (1300, 1000) and on to (1300, 1300) at speed 100, started 1 s ago.
  std::shared_ptr<SymbolCreature> MakeCreature(int64_t id, const std::string& pid, int32_t relation,
                                               int32_t status) {
    auto creature = std::make_shared<SymbolCreature>();
    creature->SetId(id);
    creature->SetUnitType(UnitType::Troop);
    creature->ElementType = orvessa::ElementTagType::Troop;
    auto path = std::make_shared<orvessa::MapBiologyData::Path>(
        orvessa::MapBiologyData::Path{{1000, 1000}, {1300, 1000}, {1300, 1300}});
    creature->SetMapBiologyData(std::make_shared<orvessa::MapBiologyData>(
        id, 100.0f, 90.0f, kNow - 1000, status, pid, path, std::nullopt, 0.0f, relation));
    creature->mapBiologyData->headBattle = "head_7";
    creature->mapBiologyData->headFrameBattle = "frame_2";
    creature->pathPoints = {WorldAt(1000, 1000), WorldAt(1300, 1000), WorldAt(1300, 1300)};
    creature->SetScript(script_);
    // A ready creature: its remaining points come from the server clock.
    creature->BuildLook(0);
    creatures_.push_back(creature);
    return creature;
  }

  // Registers a march of the id at map coordinates (x, y) with the march manager.
  std::shared_ptr<troops_item_test::TestMarch> RegisterMarch(int64_t id, int32_t x, int32_t y) {
    auto march = std::make_shared<troops_item_test::TestMarch>();
    march->SetId(id);
    march->SetUnitType(UnitType::Troop);
    march->SetPos(x, y);
    orvessa::TroopsMgrSettingsAccess::Register(*marches_, id, march);
    return march;
  }

  // Create's answers, in order.
  std::vector<std::shared_ptr<Tilod2item>> CreateFor(orvessa::MapBiology* creature) {
    auto answers = std::make_shared<std::vector<std::shared_ptr<Tilod2item>>>();
    TroopsItemLod2::Create(
        creature, [answers](const std::shared_ptr<Tilod2item>& item) { answers->push_back(item); });
    return *answers;
  }

  // Steps frames until no symbol load is left (at most 60).
  void StepUntilLoaded() {
    for (int frame = 0; frame < 60 && Stats()[0] > 0; ++frame) Step();
    StepFrames(2);
  }

  // The children of the symbol root that are shown.
  int ShownSymbols() const {
    int shown = 0;
    for (int i = 0; i < root_->ChildCount(); ++i) {
      if (root_->GetChild(i)->GetSceneObject()->ActiveSelf()) ++shown;
    }
    return shown;
  }

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_{lua_, true};
  lua::LuaTable script_;
  orvessa::TroopsMgr* marches_ = nullptr;
  orvessa::PathfindingMgr* routes_ = nullptr;
  TroopsItemLod2* symbols_ = nullptr;
  engine::Transform* root_ = nullptr;
  std::vector<std::shared_ptr<SymbolCreature>> creatures_;
  bool packed_ = false;
};

TEST_F(TroopsItemLod2AssetsTest, AnOwnMarchsSymbolArrivesUnderTheRootAndWalksFromTheMarch) {
  ASSERT_TRUE(packed_);
  auto creature = MakeCreature(21, "p1", 1, 4);
  creature->_dynParams = {{"iconEffect", "glow"}};
  const auto march = RegisterMarch(21, 1100, 1000);
  const engine::Vector3 start = marches_->GetTroopsPosition(21);

  const std::vector<std::shared_ptr<Tilod2item>> answers = CreateFor(creature.get());
  ASSERT_EQ(answers.size(), 1u);
  const std::shared_ptr<Tilod2item>& record = answers[0];
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->troopsID, 21);
  EXPECT_FALSE(record->movePoints.empty()) << "a moving creature's remaining points";
  EXPECT_FALSE(symbols_->IsExist(21)) << "listed once its object arrives";
  EXPECT_EQ(TroopsItemLod2::GetTroopsItemLod2Obj(21), nullptr) << "still loading";

  StepUntilLoaded();
  ASSERT_EQ(symbols_->Get(21), record);
  engine::SceneObject* symbol = record->Lod2Obj();
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(TroopsItemLod2::GetTroopsItemLod2Obj(21), symbol);
  EXPECT_EQ(symbol->GetName(), "troops_sym_21");
  EXPECT_EQ(symbol->GetTransform()->GetParent(), root_);
  EXPECT_TRUE(symbol->ActiveSelf()) << "shown at level 2";

  orvessa::MapBiologyOperation* mover = symbol->GetComponent<orvessa::MapBiologyOperation>();
  ASSERT_NE(mover, nullptr) << "added when missing";
  EXPECT_EQ(record->mboScript.Get(), mover);
  EXPECT_EQ(mover->id, 21);
  EXPECT_TRUE(mover->START_FLAG);
  EXPECT_TRUE(mover->IsMove);

  const auto* flag =
      root_->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(flag->GetColor() == engine::Color(0.0f, 222.0f, 0.0f, 1.0f));
  ASSERT_NE(record->headObj.Get(), nullptr);
  EXPECT_EQ(record->headObj->GetName(), "Head");
  EXPECT_TRUE(record->headObj->ActiveSelf()) << "the own player's portrait shows";
  EXPECT_EQ(symbol->GetComponent<orvessa::DynmaicParamHandler>()->cacheParamsDict.at("iconEffect"),
            "glow");
  EXPECT_EQ(TakeCalls(), "InitTroop troops_sym_21");

  // The walk stores the march's world position as it goes.
  const engine::Vector3 stored = orvessa::TroopsMgr::GetTroopsWorldPositionBase(21);
  StepFrames(30);
  EXPECT_FALSE(orvessa::TroopsMgr::GetTroopsWorldPositionBase(21) == stored);
  EXPECT_FALSE(symbol->GetTransform()->LocalPosition() == start);
}

// Visibility at creation: everyone's symbol at level 2, only the own player's beyond it, nobody's
// nearer; the flag's tint by relation, white for a relation without one.
TEST_F(TroopsItemLod2AssetsTest, ArrivalShowsTheSymbolByLevelAndOwnerAndTintsItByRelation) {
  ASSERT_TRUE(packed_);
  struct Case {
    int32_t level;
    const char* pid;
    int32_t relation;
    bool shown;
    bool headShown;
    engine::Color tint;
  };
  const Case cases[] = {
      {2, "p1", 1, true, true, {0.0f, 222.0f, 0.0f, 1.0f}},
      {2, "p2", 2, true, false, {0.0f, 222.0f, 255.0f, 1.0f}},
      {4, "p1", 3, true, true, {222.0f, 0.0f, 0.0f, 1.0f}},
      {4, "p2", 3, false, false, {222.0f, 0.0f, 0.0f, 1.0f}},
      {1, "p1", 5, false, true, engine::Color::White()},
      {0, "p2", 0, false, false, engine::Color::White()},
  };
  int64_t id = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " owner " << c.pid);
    symbols_->currLod = c.level;
    auto creature = MakeCreature(++id, c.pid, c.relation, 1);
    ASSERT_EQ(CreateFor(creature.get()).size(), 1u);
    StepUntilLoaded();
    const std::shared_ptr<Tilod2item> record = symbols_->Get(id);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->Lod2Obj(), nullptr);
    EXPECT_EQ(record->Lod2Obj()->ActiveSelf(), c.shown);
    EXPECT_EQ(record->headObj->ActiveSelf(), c.headShown);
    const engine::SceneObject* flag =
        record->Lod2Obj()->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_TRUE(flag->GetComponent<engine::SpriteRenderer>()->GetColor() == c.tint);
  }
}

// Where a symbol starts: at a registered march's position; at (-1, -1, -1) for a creature that is
// neither march nor scout and stands; at its first move point when it starts nowhere but moves
// (a scout, which the march registry does not hold).
TEST_F(TroopsItemLod2AssetsTest, TheStartPositionComesFromTheMarchElseTheFirstMovePoint) {
  ASSERT_TRUE(packed_);
  const auto march = RegisterMarch(41, 1200, 1000);
  auto marching = MakeCreature(41, "p1", 1, 1);
  auto stranger = MakeCreature(42, "p1", 1, 1);
  auto scout = MakeCreature(43, "p1", 1, 4);
  scout->ElementType = orvessa::ElementTagType::Element;
  for (const auto& creature : {marching, stranger, scout}) CreateFor(creature.get());
  StepUntilLoaded();
  ASSERT_EQ(symbols_->tilod2Items.size(), 3u);
  const std::shared_ptr<Tilod2item> scoutRecord = symbols_->Get(43);
  ASSERT_FALSE(scoutRecord->movePoints.empty());
  struct Case {
    int64_t id;
    engine::Vector3 local;
    bool walks;
  };
  const Case cases[] = {
      {41, march->GetPosition(), false},
      {42, {-1.0f, -1.0f, -1.0f}, false},
      {43, scoutRecord->movePoints.front(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::shared_ptr<Tilod2item> record = symbols_->Get(c.id);
    // Where the object stood when it arrived, before any walking frame.
    const std::vector<lua::Value> at =
        Run("local p = placed['troops_sym_" + std::to_string(c.id) + "'] return p.x, p.y, p.z");
    ASSERT_EQ(at.size(), 3u);
    const engine::Vector3 placed(static_cast<float>(at[0].AsNumber()),
                                 static_cast<float>(at[1].AsNumber()),
                                 static_cast<float>(at[2].AsNumber()));
    EXPECT_TRUE(placed == c.local) << placed.ToString() << " " << c.local.ToString();
    EXPECT_EQ(record->mboScript->START_FLAG, c.walks);
  }
}

// Two Create calls while the first object loads make two records and two objects (the list
// only knows arrived records); Destroy takes the later one first.
TEST_F(TroopsItemLod2AssetsTest, TwoCreatesWhileLoadingMakeTwoRecordsAndDestroyTakesTheLaterFirst) {
  ASSERT_TRUE(packed_);
  auto creature = MakeCreature(51, "p1", 1, 1);
  const auto first = CreateFor(creature.get());
  const auto second = CreateFor(creature.get());
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  ASSERT_NE(first[0], nullptr);
  ASSERT_NE(second[0], nullptr);
  EXPECT_NE(first[0], second[0]);
  StepUntilLoaded();
  ASSERT_EQ(symbols_->tilod2Items.size(), 2u);
  EXPECT_NE(first[0]->Lod2Obj(), second[0]->Lod2Obj());
  EXPECT_EQ(TakeCalls(), "InitTroop troops_sym_51,InitTroop troops_sym_51");

  TroopsItemLod2::Destroy(0);
  EXPECT_EQ(symbols_->tilod2Items.size(), 2u) << "id 0 does nothing";
  TroopsItemLod2::Destroy(51);
  ASSERT_EQ(symbols_->tilod2Items.size(), 1u);
  EXPECT_EQ(symbols_->tilod2Items[0], first[0]);
  EXPECT_EQ(second[0]->Lod2Obj(), nullptr);
  EXPECT_EQ(second[0]->troopsID, 0) << "reset";
  EXPECT_EQ(second[0]->unitType, UnitType::Troop) << "the unit type stays";
}

// Destroy while the object loads cancels the load: the object goes back to the cache when it
// arrives, the record never joins the list and the creature's script never hears of it; the
// other loads go on. DestroyAll cancels every load and empties the list.
TEST_F(TroopsItemLod2AssetsTest, DestroyingWhileLoadingCancelsTheLoad) {
  ASSERT_TRUE(packed_);
  auto kept = MakeCreature(61, "p1", 1, 1);
  auto dropped = MakeCreature(62, "p1", 1, 1);
  auto alsoKept = MakeCreature(63, "p1", 1, 1);
  CreateFor(kept.get());
  const auto answers = CreateFor(dropped.get());
  CreateFor(alsoKept.get());
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(answers[0], nullptr);
  TroopsItemLod2::Destroy(62);
  StepUntilLoaded();
  EXPECT_TRUE(symbols_->IsExist(61));
  EXPECT_FALSE(symbols_->IsExist(62));
  EXPECT_TRUE(symbols_->IsExist(63));
  EXPECT_EQ(answers[0]->Lod2Obj(), nullptr);
  EXPECT_EQ(TakeCalls(), "InitTroop troops_sym_61,InitTroop troops_sym_63");
  EXPECT_EQ(ShownSymbols(), 2) << "no late symbol shows";

  symbols_->troopsItemLod2Path = kSecondTemplate;
  auto late = MakeCreature(64, "p1", 1, 1);
  CreateFor(late.get());
  TroopsItemLod2::DestroyAll();
  EXPECT_TRUE(symbols_->tilod2Items.empty());
  StepUntilLoaded();
  EXPECT_TRUE(symbols_->tilod2Items.empty());
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_EQ(ShownSymbols(), 0);
}

// A template that does not load leaves the record without object and out of the list.
TEST_F(TroopsItemLod2AssetsTest, ASymbolThatDoesNotLoadNeverJoinsTheList) {
  ASSERT_TRUE(packed_);
  symbols_->troopsItemLod2Path = "prefabs/mapflag/missing.prefab";
  auto creature = MakeCreature(71, "p1", 1, 4);
  const auto answers = CreateFor(creature.get());
  ASSERT_EQ(answers.size(), 1u);
  StepFrames(30);
  EXPECT_TRUE(symbols_->tilod2Items.empty());
  EXPECT_EQ(answers[0]->Lod2Obj(), nullptr);
  // The pending load is gone: a new Create makes a new record again.
  symbols_->troopsItemLod2Path = kSymbolTemplate;
  CreateFor(creature.get());
  StepUntilLoaded();
  EXPECT_TRUE(symbols_->IsExist(71));
}

// The scripts' form: statics on the class table, the rest on the instance.
TEST_F(TroopsItemLod2AssetsTest, ScriptsDriveTheSymbolManager) {
  ASSERT_TRUE(packed_);
  auto creature = MakeCreature(81, "p1", 2, 1);
  lua_State* L = lua_.Raw();
  lua::Stack<std::shared_ptr<orvessa::ProceduralElememt>>::Push(L, creature);
  lua_setglobal(L, "walker");
  Run(R"(
    local manager = TroopsItemLod2.Instance
    manager:Init()
    tint = manager.colorDict[2]
    inited = manager.isInit
    manager:OnLodChanged(2, 3)
    level = manager.currLod
    rootName = manager.troopsItemLod2Root.SceneObject.Name
    manager:CreateTroopsItemLod2Obj(function(obj) loose = obj end)
    TroopsItemLod2.Create(walker, function(record) made = record end)
  )");
  StepUntilLoaded();
  const std::vector<lua::Value> results = Run(R"(
    local manager = TroopsItemLod2.Instance
    local obj = TroopsItemLod2.GetTroopsItemLod2Obj(81)
    local answer = {tint.g, tint.b, inited, level, rootName, loose.Name,
                    loose.Transform.Parent == manager.troopsItemLod2Root, obj.Name,
                    TroopsItemLod2.GetTroopsItemLod2(81) == made, made:ToString()}
    manager:DestroyTroopsItemLod2Obj(loose)
    TroopsItemLod2.DestroyAll()
    answer[#answer + 1] = #manager.tilod2Items
    manager.colorDict = {[5] = {r = 0.5, g = 0, b = 1}, bad = 1}
    answer[#answer + 1] = manager.colorDict[5].r
    answer[#answer + 1] = manager.colorDict[1] == nil
    return table.unpack(answer)
  )");
  ASSERT_EQ(results.size(), 13u);
  EXPECT_EQ(results[0].AsNumber(), 222.0);
  EXPECT_EQ(results[1].AsNumber(), 255.0);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsInteger(), 3);
  EXPECT_EQ(results[4].AsString(), "SymbolRoot");
  EXPECT_EQ(results[5].AsString(), "symtroop(Clone)");
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_EQ(results[7].AsString(), "troops_sym_81");
  EXPECT_TRUE(results[8].AsBool());
  EXPECT_EQ(results[9].AsString().rfind("PID:,mboScript:troops_sym_81,pathPointsC:[(", 0), 0u)
      << results[9].AsString();
  EXPECT_EQ(results[10].AsInteger(), 0);
  EXPECT_EQ(results[11].AsNumber(), 0.5) << "the tints as assigned";
  EXPECT_TRUE(results[12].AsBool());
  StepFrames(2);
  EXPECT_EQ(ShownSymbols(), 0);
  lua_.SetGlobal("walker", lua::Value());
  Run("made = nil loose = nil");
}

// A record's own walk: a new path goes to a walking mover with the route line redrawn for the
// unit types that have one; showing a symbol of a creature that is not found stops its mover.
TEST_F(TroopsItemLod2AssetsTest, NewPathsGoToTheWalkingMoverAndRedrawTheRouteLineByUnitType) {
  ASSERT_TRUE(packed_);
  struct Case {
    UnitType type;
    bool line;
  };
  const Case cases[] = {{UnitType::Troop, true},     {UnitType::Monster, false},
                        {UnitType::Transport, true}, {UnitType::Scout, true},
                        {UnitType::Arena, false},    {UnitType::Dungeon, true},
                        {UnitType::Guide, true}};
  int64_t id = 90;
  for (const Case& c : cases) {
    SCOPED_TRACE(orvessa::UnitTypeName(c.type));
    auto creature = MakeCreature(++id, "p1", 1, 4);
    creature->SetUnitType(c.type);
    CreateFor(creature.get());
    StepUntilLoaded();
    const std::shared_ptr<Tilod2item> record = symbols_->Get(id);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->mboScript->IsMove);
    routes_->RemoveItem(id);
    const std::vector<engine::Vector3> newPath = {WorldAt(1100, 1000), WorldAt(1100, 1500)};
    creature->pathPoints = newPath;
    record->UpdateMovePoints(creature.get(), newPath, WorldAt(1100, 1000), newPath[1]);
    EXPECT_EQ(record->pathPoints, newPath);
    EXPECT_EQ(routes_->IsExistPath(id), c.line);
    EXPECT_TRUE(record->Lod2Obj()->GetTransform()->LocalPosition() == WorldAt(1100, 1000));
    EXPECT_TRUE(record->mboScript->IsMove) << "walks on along the new points";

    // Hidden and shown again: the creature is no world-registry creature, so the walk stops.
    record->SetActive(false, WorldAt(0, 0));
    record->SetActive(true, WorldAt(1200, 1200));
    EXPECT_TRUE(record->Lod2Obj()->GetTransform()->Position() == WorldAt(1200, 1200));
    EXPECT_FALSE(record->mboScript->IsMove);
  }
}

}  // namespace
