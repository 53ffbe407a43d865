// Zoom-level changes reaching every creature of the map at once: a march and a scout switch
// between their full looks and their symbols and keep walking in either, an arena march stays
// whole.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CreatureIntegrationFixture.h"
#include "marches/ArenaTroopsItem.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsItem.h"

namespace creature_integration_test {
namespace {

using CreatureIntegrationZoomTest = CreatureIntegrationFixture;

// Generated at one level and shown at another: the march and the scout walk in the look the
// level gives them (the full look near, the symbol far), and an arena march keeps its full look
// whatever the level.
TEST_F(CreatureIntegrationZoomTest, ZoomChangesReachSymbolsScoutsAndMarchesTogether) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int createdAt;
    int shownAt;
  };
  // Each case's roots are the first instances of their templates in the case list's order
  // (later cases may take instances the earlier ones gave back): a root that first wakes when
  // it is shown must not lose the walk it was given before.
  const Case cases[] = {
      {"made far, seen near", 2, 1},
      {"made near, seen far", 0, 2},
      {"made near, seen near", 1, 0},
  };
  int64_t id = 700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZoomTo(c.createdAt);
    const int64_t marchId = ++id;
    const int64_t scoutId = ++id;
    const int64_t arenaId = ++id;
    Run("local t = marchTable(" + std::to_string(marchId) +
        ") t.info.pid = 'p1' t.startTime = now "
        "t.path = {postions = {{x = 0, y = 0}, {x = 6000, y = 0}}} TroopsMgr.CreateTroops(t, "
        "march)");
    const auto created = manager_->GetTroops(marchId);
    ASSERT_NE(created, nullptr);
    const auto scout = SendScoutReady(scoutId);
    ASSERT_NE(scout, nullptr);
    Run("addArena(" + std::to_string(arenaId) + ", 1)");
    const auto arenaMarch = arena_->GetTroops(arenaId);
    ASSERT_NE(arenaMarch, nullptr);
    ASSERT_TRUE(StepUntil([&] { return created->ReadyState() && arenaMarch->ReadyState(); }));

    ZoomTo(c.shownAt);
    ASSERT_TRUE(StepUntil([&] { return created->ReadyState() && scout->ReadyState(); }));
    const bool far = c.shownAt >= 2;
    for (const orvessa::MapBiology* creature :
         {static_cast<const orvessa::MapBiology*>(created.get()),
          static_cast<const orvessa::MapBiology*>(scout.get())}) {
      const int64_t creatureId = creature == created.get() ? marchId : scoutId;
      SCOPED_TRACE(creatureId);
      engine::SceneObject* symbol = SymbolOf(creatureId);
      EXPECT_EQ(creature->ItemObj()->ActiveSelf(), !far);
      EXPECT_EQ(symbol != nullptr && symbol->ActiveSelf(), far);
      // The look that shows walks.
      const engine::Transform* shown =
          far ? (symbol ? symbol->GetTransform() : nullptr) : creature->ItemTran();
      ASSERT_NE(shown, nullptr);
      const float before = shown->Position().x;
      StepFrames(30);
      EXPECT_GT(shown->Position().x, before) << "walks toward +x in the look shown";
    }
    EXPECT_TRUE(arenaMarch->ItemObj()->ActiveSelf()) << "an arena march stays whole";
    EXPECT_EQ(SymbolOf(arenaId), nullptr);

    Run("TroopsMgr.DestroyTroops(" + std::to_string(marchId) + ", 0, false) " +
        "TroopsMgr.DestroyTroops(" + std::to_string(scoutId) + ", 0, false)");
    ASSERT_TRUE(StepUntil([&] { return manager_->GetTroops(marchId) == nullptr; }));
  }
}

}  // namespace
}  // namespace creature_integration_test
