// Scouts and carts sent by the scripts through the march manager: their generation over the real
// asset cache, their walk, their far-zoom symbol fed with their positions from level 2, and
// their removal.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CreatureIntegrationFixture.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/Ref.h"

namespace creature_integration_test {
namespace {

using CreatureIntegrationScoutsTest = CreatureIntegrationFixture;

// A scout and a cart: the root of their kind named after the id under the march root, the one
// drawn unit, the script's "Init" with the owner, the walk along their path (the cart trailing
// its move effect), and on removal everything gone without the removal event.
TEST_F(CreatureIntegrationScoutsTest, ScoutsAndCartsGenerateWalkAndLeaveWithoutTheRemovalEvent) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int unitType;
    bool trails;
  };
  const Case cases[] = {{"scout", 3, false}, {"cart", 2, true}};
  ZoomTo(0);
  int64_t id = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    TakeEvents();
    TakeCalls();
    const auto scout = SendScoutReady(id, "{unitType = " + std::to_string(c.unitType) + "}");
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(TakeEvents(), "19:" + std::to_string(id));
    EXPECT_EQ(TakeCalls(), "Init " + std::to_string(id) + " p2");
    engine::SceneObject* root = scout->ItemObj();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "scout_" + std::to_string(id));
    EXPECT_EQ(root->GetTransform()->GetParent(), manager_->TroopsRoot.Get());
    ASSERT_EQ(scout->GetTroopsUnits().size(), 1u);
    const orvessa::TroopsUnit* unit = scout->GetTroopsUnits()[0].Get();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetSceneObject()->GetName(), "go_r-1_c-1_a1");
    EXPECT_EQ(unit->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_EQ(scout->moveEffect() != nullptr && scout->moveEffect()->ActiveSelf(), c.trails);

    const float startX = root->GetTransform()->Position().x;
    StepFrames(30);
    EXPECT_GT(root->GetTransform()->Position().x, startX) << "walks toward +x";

    const std::vector<engine::Ref<engine::SceneObject>> objects = {
        engine::Ref<engine::SceneObject>(root),
        engine::Ref<engine::SceneObject>(unit->GetSceneObject())};
    Run("TroopsMgr.DestroyTroops(" + std::to_string(id) + ", 0, false)");
    EXPECT_EQ(manager_->GetScout(id), nullptr);
    StepFrames(2);
    EXPECT_EQ(LiveCount(objects), 0);
    EXPECT_EQ(TakeEvents(), "") << "a scout's removal raises no removal event";
  }
  EXPECT_EQ(OtherErrors(), std::vector<std::string>{});
}

// From level 2 the scout is drawn as its symbol, which starts where the scout stands and takes
// every position the server sends (beyond level 2 a foreign scout's symbol is hidden but kept
// in step); nearer, the full look shows and a position update leaves the symbol where it was.
TEST_F(CreatureIntegrationScoutsTest, TheScoutsPositionsReachItsSymbolFromLevelTwoOnly) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  const auto scout = SendScoutReady(601,
                                    "{info = {id = 601, status = 1, pid = 'p2', x = 1000, "
                                    "y = 2000}, path = NONE}");
  ASSERT_NE(scout, nullptr);
  engine::SceneObject* symbol = SymbolOf(601);
  ASSERT_NE(symbol, nullptr) << "ready with its symbol at level 2";
  EXPECT_TRUE(symbol->ActiveSelf());
  EXPECT_FALSE(scout->ItemObj()->ActiveSelf());
  EXPECT_LT(engine::Vector3::Distance(symbol->GetTransform()->Position(), WorldAt(1000, 2000)),
            0.01f)
      << "starts where the scout stands";

  struct Case {
    int level;
    int x;
    engine::Vector3 symbolAt;
    bool fullLook;
    bool symbolShown;  // a foreign scout's symbol hides beyond level 2 but is still moved
  };
  const Case cases[] = {
      {2, 3000, WorldAt(3000, 2000), false, true},
      {4, 3500, WorldAt(3500, 2000), false, false},
      {1, 4000, WorldAt(3500, 2000), true, false},
      {2, 4500, WorldAt(4500, 2000), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " x " << c.x);
    ZoomTo(c.level);
    Run("TroopsMgr.UpdateScoutData({id = 601, x = " + std::to_string(c.x) + ", z = 2000})");
    EXPECT_LT(engine::Vector3::Distance(symbol->GetTransform()->Position(), c.symbolAt), 0.01f)
        << symbol->GetTransform()->Position().ToString();
    EXPECT_EQ(scout->ItemObj()->ActiveSelf(), c.fullLook);
    EXPECT_EQ(symbol->ActiveSelf(), c.symbolShown);
    EXPECT_LT(engine::Vector3::Distance(scout->ItemTran()->Position(), WorldAt(c.x, 2000)), 0.01f)
        << "the scout itself stands on the update";
  }

  Run("TroopsMgr.DestroyTroops(601, 0, false)");
  StepFrames(2);
  EXPECT_EQ(SymbolOf(601), nullptr);
  EXPECT_EQ(ShownSymbols(), 0);
}

}  // namespace
}  // namespace creature_integration_test
