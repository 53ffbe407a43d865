#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "marches/MapBiologyFixture.h"
#include "world/World.h"
#include "world/WorldAccess.h"

namespace creature_lookup_test {

// A test creature that records the turns and sight changes asked of it, and then lets the
// creature base do its part.
class WatchedCreature : public map_biology_test::TestCreature {
 public:
  void TurnTo(float dire, bool isPlayWalkAnim) override {
    turns.push_back({dire, isPlayWalkAnim});
    TestCreature::TurnTo(dire, isPlayWalkAnim);
  }
  void ChangeInSight(bool inSight) override {
    sightChanges.push_back(inSight);
    TestCreature::ChangeInSight(inSight);
  }
  // The sight as the last camera test left it.
  void SetSight(bool inSight) { StoreInSight(inSight); }

  struct Turn {
    float dire;
    bool isPlayWalkAnim;
  };
  std::vector<Turn> turns;
  std::vector<bool> sightChanges;
};

// Creatures of the world registry, as the facade finds them; the registry is emptied again
// after each test.
class CreatureLookupFixture : public map_biology_test::MapBiologyFixture {
 protected:
  ~CreatureLookupFixture() override { orvessa::World::ResetStatics(); }

  // A watched creature of the id and kind (data speed 100, status 4), its look built when
  // `ready`, registered in the world under the id.
  std::shared_ptr<WatchedCreature> RegisterCreature(
      int64_t id, bool ready, orvessa::UnitType kind = orvessa::UnitType::Monster) {
    auto creature = std::make_shared<WatchedCreature>();
    creature->SetId(id);
    creature->SetUnitType(kind);
    creature->SetMapBiologyData(map_biology_test::MakeData(id, 100.0f, 4));
    if (ready) creature->BuildLook(1);
    orvessa::WorldAccess::PutElement(id, creature);
    return creature;
  }
};

}  // namespace creature_lookup_test
