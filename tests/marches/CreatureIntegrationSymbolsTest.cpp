// Far-zoom symbols of marches made by the scripts: made at the zoom level the march is generated
// at, following the march's new paths, and gone with the march, also while still loading.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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
    ASSERT_TRUE(StepUntil([&] { return SymbolOf(madeId) != nullptr; }));
    EXPECT_TRUE(SymbolOf(madeId)->ActiveSelf());
    EXPECT_FALSE(created->ItemObj()->ActiveSelf());
    EXPECT_TRUE(created->ReadyState());
  }
  EXPECT_EQ(ShownSymbols(), static_cast<int>(made.size()));
}

}  // namespace
}  // namespace creature_integration_test
