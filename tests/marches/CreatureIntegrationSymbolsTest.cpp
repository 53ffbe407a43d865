// Far-zoom symbols of marches made by the scripts: made at the zoom level the march is generated
// at, following the march's new paths, and gone with the march, also while still loading.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BattleMgrTestAccess.h"
#include "CreatureIntegrationFixture.h"
#include "formations/PathfindingMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItem.h"

namespace creature_integration_test {
namespace {

using orvessa::TroopsItemLod2;

class CreatureIntegrationSymbolsTest : public CreatureIntegrationFixture {
 protected:
  // The march made from a script with the owner, walking; ready once its look for the level is
  // there.
  std::shared_ptr<orvessa::TroopsItem> CreateWalking(int64_t id, const std::string& pid) {
    Run("local t = marchTable(" + std::to_string(id) + ") t.info.pid = '" + pid +
        "' t.startTime = now t.path = {postions = {{x = 0, y = 0}, {x = 6000, y = 0}}} "
        "TroopsMgr.CreateTroops(t, march)");
    std::shared_ptr<orvessa::TroopsItem> created = manager_->GetTroops(id);
    EXPECT_NE(created, nullptr) << id;
    return created;
  }
};

// The level a march is generated at decides its look: at 2 everyone's symbol shows, beyond it
// only the own player's (a foreign march has none), nearer the full look; coming to level 2
// shows both symbols.
TEST_F(CreatureIntegrationSymbolsTest, AScriptMadeMarchGetsItsSymbolByLevelAndOwner) {
  ASSERT_TRUE(packed_);
  struct Case {
    int level;
    const char* pid;
    bool symbolShown;  // the listed symbol is shown (false: hidden or none)
    bool fullLook;
    bool ready;  // a foreign march beyond level 2 has no look to be ready with
  };
  const Case cases[] = {
      {2, "p1", true, false, true},   {2, "p2", true, false, true}, {4, "p1", true, false, true},
      {4, "p2", false, false, false}, {1, "p1", false, true, true}, {0, "p2", false, true, true},
  };
  int64_t id = 100;
  std::vector<std::pair<int64_t, std::shared_ptr<orvessa::TroopsItem>>> made;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " owner " << c.pid);
    ZoomTo(c.level);
    const std::shared_ptr<orvessa::TroopsItem> created = CreateWalking(++id, c.pid);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(StepUntil([&] { return created->ReadyState(); }), c.ready);
    const engine::SceneObject* symbol = SymbolOf(id);
    EXPECT_EQ(symbol && symbol->ActiveInHierarchy(), c.symbolShown);
    if (symbol) {
      EXPECT_EQ(symbol->GetName(), "troops_sym_" + std::to_string(id));
      EXPECT_EQ(symbol->GetTransform()->GetParent(), symbolRoot_);
    }
    ASSERT_NE(created->ItemObj(), nullptr);
    EXPECT_EQ(created->ItemObj()->ActiveSelf(), c.fullLook);
    made.emplace_back(id, created);
  }
  ZoomTo(2);
  for (const auto& [madeId, created] : made) {
    SCOPED_TRACE(madeId);
    const int64_t symbolId = madeId;
    ASSERT_TRUE(StepUntil([&] { return SymbolOf(symbolId) != nullptr; }));
    EXPECT_TRUE(SymbolOf(madeId)->ActiveSelf());
    EXPECT_FALSE(created->ItemObj()->ActiveSelf());
    EXPECT_TRUE(created->ReadyState());
  }
  EXPECT_EQ(ShownSymbols(), static_cast<int>(made.size()));
}

// At level 2 the symbol walks for the march: a move order from a script gives it the new path
// (the route line drawn, the end arrow shown), and it walks toward the new end; after a position
// update made while the full look showed, the symbol comes back where the march stands.
TEST_F(CreatureIntegrationSymbolsTest, TheSymbolTakesTheMarchsNewPathsAndPositions) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  const auto created = CreateWalking(201, "p1");
  ASSERT_NE(created, nullptr);
  ASSERT_TRUE(StepUntil([&] { return created->ReadyState(); }));
  const std::shared_ptr<orvessa::Tilod2item> record = TroopsItemLod2::GetTroopsItemLod2(201);
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record->mboScript.Get(), nullptr);
  EXPECT_TRUE(record->mboScript->IsMove);
  engine::Transform* symbol = record->Lod2Obj()->GetTransform();
  const engine::Vector3 before = symbol->Position();
  StepFrames(30);
  EXPECT_GT(symbol->Position().x, before.x) << "walks toward +x";

  Run(R"(MapBiologyMgr.Move(0, 201, {positions = {{x = 0, y = 0}, {x = 0, y = 6000}},
                                     nextPoint = {x = 0, y = 6000}}, true, true))");
  // The symbol takes what is left of the new path against the server clock.
  const std::vector<engine::Vector3> newPath = {WorldAt(0, 0), WorldAt(0, 6000)};
  ASSERT_EQ(record->pathPoints.size(), 2u);
  EXPECT_TRUE(record->pathPoints.back() == newPath.back());
  EXPECT_TRUE(lines_->IsExistPath(201));
  const auto& arrow = orvessa::BattleMgrTestAccess::PathArrowPosition(*marks_);
  ASSERT_TRUE(arrow.has_value());
  EXPECT_TRUE(*arrow == newPath.back());
  const float distanceBefore = engine::Vector3::Distance(symbol->Position(), newPath.back());
  StepFrames(30);
  EXPECT_LT(engine::Vector3::Distance(symbol->Position(), newPath.back()), distanceBefore);
  EXPECT_TRUE(record->mboScript->IsMove);

  // Near, the full look shows; a position update moves the march, and far out again the
  // symbol stands where the march does.
  ZoomTo(1);
  EXPECT_FALSE(record->Lod2Obj()->ActiveSelf());
  Run("TroopsMgr.UpdateTroopsData({id = 201, x = 3000, z = 3000, isForcePos = true})");
  ZoomTo(2);
  EXPECT_TRUE(record->Lod2Obj()->ActiveSelf());
  EXPECT_LT(engine::Vector3::Distance(symbol->Position(), WorldAt(3000, 3000)), 0.01f)
      << symbol->Position().ToString();
}

// A march removed by the scripts takes its symbol along: after its paced destruction no symbol
// of it is listed or shown, whether the symbol had arrived or was still loading.
TEST_F(CreatureIntegrationSymbolsTest, RemovingTheMarchRemovesItsSymbolAlsoWhileItLoads) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    bool symbolArrived;
  };
  // The first symbol of a test loads over frames; once one went back to the cache, the next
  // arrives at once.
  const Case cases[] = {{"still loading", false}, {"arrived", true}};
  ZoomTo(2);
  int64_t id = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto created = CreateWalking(++id, "p1");
    ASSERT_NE(created, nullptr);
    if (c.symbolArrived) {
      ASSERT_TRUE(StepUntil([&] { return SymbolOf(id) != nullptr; }));
    } else {
      ASSERT_TRUE(StepUntil([&] { return created->PrefabState == 1; }));
      ASSERT_EQ(SymbolOf(id), nullptr);
    }
    Run("TroopsMgr.DestroyTroops(" + std::to_string(id) + ", 0, false)");
    EXPECT_TRUE(StepUntil([&] { return manager_->GetTroops(id) == nullptr; }));
    StepFrames(60);
    EXPECT_EQ(SymbolOf(id), nullptr);
    EXPECT_EQ(ShownSymbols(), 0);
    EXPECT_TRUE(symbols_->tilod2Items.empty());
  }
  EXPECT_EQ(OtherErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace creature_integration_test
