/*
 * Checks how the march manager answers for the player's id, the sight of creatures and the
 * position of a march. The fixture builds a manager and a camera with a known view, and the tests
 * then call the manager's static functions directly or through a script. Creatures registered by a
 * test record the sight changes they are told, and the expectations compare those records.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraRigScene.h"
#include "marches/CreatureLookupFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/camera/Camera.h"

namespace {

using creature_lookup_test::CreatureLookupFixture;
using orvessa::TroopsMgr;

constexpr int32_t kMonster = static_cast<int32_t>(orvessa::UnitType::Monster);
constexpr int32_t kTroop = static_cast<int32_t>(orvessa::UnitType::Troop);

// The march manager of player "p1" in its scene layout, and a main camera looking straight down
// from height 10 with a 90 degree view on a square screen: its test rectangle runs from -10 to
// 10 in x and z.
class TroopsMgrCreaturesTest : public CreatureLookupFixture {
 protected:
  TroopsMgrCreaturesTest() {
    TroopsMgr::ResetStatics();
    engine::SceneObject* root = Make("Marches");
    // "Zero" is made first so that "UnitRoot" becomes the second child, the place the scene layout
    // gives it.
    Make("Zero", root);
    engine::SceneObject* unitRoot = Make("UnitRoot", root);
    Make("unitObj", unitRoot);
    Make("TroopsObj", unitRoot);
    manager_ = root->AddComponent<TroopsMgr>();
    manager_->PID = "p1";

    camera_test::MakeRig();
    camera_test::LookStraightDown();
  }
  ~TroopsMgrCreaturesTest() override { TroopsMgr::ResetStatics(); }

  TroopsMgr* manager_ = nullptr;
};

TEST_F(TroopsMgrCreaturesTest, ThePlayersIdComesFromTheManagerAndIsNoneWithoutOne) {
  EXPECT_EQ(TroopsMgr::GetPID(), std::optional<std::string>("p1"));
  EXPECT_EQ(Run("return TroopsMgr.GetPID()")[0].AsString(), "p1");
  // An unset id reaches the scripts as nil, so the comparison is made in the script and returns a
  // plain boolean.
  manager_->PID = std::nullopt;
  EXPECT_TRUE(Run("return TroopsMgr.GetPID() == nil")[0].AsBool());
  // manager_ dangles from here on, so nothing after this line may use it.
  engine::DestroyImmediate(manager_->GetSceneObject());
  EXPECT_EQ(TroopsMgr::GetPID(), std::nullopt);
}

TEST_F(TroopsMgrCreaturesTest, AMoversStepTellsAForeignCreatureOfEachChangeOfItsSight) {
  struct Case {
    const char* what;
    float x;
    float border;
    bool before;  // the creature's sight before the step
    // The sight values the step sends, in order; empty when the sight stays as it was.
    std::vector<bool> told;
  };
  // The border widens the view's edge at 10, and a border of 0 means the default 6. So x = 15 is
  // inside 10 + 6 = 16 but outside 10 + 1 = 11, and x = 29 is inside 10 + 20 = 30.
  const Case cases[] = {
      {"leaving the view", 30.0f, 0.0f, true, {false}},
      {"still out of view", 30.0f, 0.0f, false, {}},
      {"coming into view", 0.0f, 0.0f, false, {true}},
      {"still in view", 0.0f, 0.0f, true, {}},
      {"within the default border of 6", 15.0f, 0.0f, true, {}},
      {"outside a border of 1", 15.0f, 1.0f, true, {false}},
      {"within a border of 20", 29.0f, 20.0f, false, {true}},
  };
  // A new id for each case, 101 onwards, gives it a creature with an empty record.
  int64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto creature = RegisterCreature(++id, false);
    creature->mapBiologyData->pid = "p2";
    // Setting the starting sight adds nothing to sightChanges, so the record holds the step's
    // calls alone.
    creature->SetSight(c.before);
    TroopsMgr::DoMoveCheckTroopsInSight(id, kMonster, c.x, 0.0f, c.border);
    EXPECT_EQ(creature->sightChanges, c.told);
  }
}

TEST_F(TroopsMgrCreaturesTest, OwnCreaturesOtherKindsAndCreaturesWithoutDataAreLeftAlone) {
  auto own = RegisterCreature(201, false);
  own->mapBiologyData->pid = "p1";
  auto march = RegisterCreature(202, false, orvessa::UnitType::Troop);
  march->mapBiologyData->pid = "p2";
  auto bare = RegisterCreature(203, false);
  bare->SetMapBiologyData(nullptr);
  struct Case {
    const char* what;
    int64_t id;
    int32_t uType;
    const creature_lookup_test::WatchedCreature* creature;
  };
  const Case cases[] = {
      {"the own player's monster", 201, kMonster, own.get()},
      {"asked as a march: the march registry has none of the id", 202, kTroop, march.get()},
      {"no data", 203, kMonster, bare.get()},
      {"no creature", 204, kMonster, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TroopsMgr::DoMoveCheckTroopsInSight(c.id, c.uType, 500.0f, 500.0f, 0.0f);
    // Id 204 has no creature to inspect; its case passes if the call returns normally.
    if (c.creature) {
      EXPECT_TRUE(c.creature->sightChanges.empty());
    }
  }
  // The scripts' form, for a foreign monster far out of view.
  auto foreign = RegisterCreature(205, false);
  foreign->mapBiologyData->pid = "p2";
  Run("TroopsMgr.DoMoveCheckTroopsInSight(205, 1, 500, 500, 0)");
  // This creature is told at the same far position, which shows that the silence above comes from
  // owner, kind or missing data and not from the position.
  EXPECT_EQ(foreign->sightChanges, std::vector<bool>{false});
}

TEST_F(TroopsMgrCreaturesTest, TheStoredPositionOfAnAbsentMarchIsZero) {
  // No march 1 is registered, so the result is a zero vector, and a script can read its x without
  // a nil check.
  EXPECT_EQ(TroopsMgr::GetTroopsWorldPositionBase(1), engine::Vector3());
  EXPECT_EQ(Run("return TroopsMgr.GetTroopsWorldPositionBase(1).x")[0].AsNumber(), 0.0);
}

}  // namespace
