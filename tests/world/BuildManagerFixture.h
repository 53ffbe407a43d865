#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camera/SceneManager.h"
#include "world/BuildEntity.h"
#include "world/BuildManager.h"
#include "world/BuildsGroup.h"
#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"

namespace build_manager_test {

// The world scene of the registry tests with the scene input dispatcher and the building
// manager beside the streaming manager, the own city 7 and the foreign city 8 on ground tile
// (5, 5). The scripts' events are kept in order in `events` ("<name> <first argument>"; the
// arguments of the last one in `lastEvent`) and the calls
// made on building scripts in `calls` ("<function> <building> <city>").
class BuildManagerFixture : public world_registry_test::WorldRegistryFixture {
 protected:
  static constexpr int64_t kOwnCity = 7;
  static constexpr int64_t kForeignCity = 8;

  BuildManagerFixture();
  ~BuildManagerFixture() override;

  // Adds building `id` of `city` from the scripts with template `prefab` and offset `pos`.
  void AddBuilding(int64_t city, int64_t id, const std::string& prefab = "Building/house",
                   const std::string& pos = "{x = 0, y = 0, z = 0}");
  std::shared_ptr<orvessa::BuildEntity> Building(int64_t city, int64_t id) const;
  // "<name> <a>" of every event since the last take.
  std::vector<std::string> TakeEvents();
  std::vector<std::string> TakeCalls();
  // A scene object with the named children ("Gate", "Towers/WatchTower"), placed as the
  // building's scene object.
  engine::SceneObject* GiveObject(const std::shared_ptr<orvessa::BuildEntity>& building,
                                  const std::vector<std::string>& children = {});
  // Steps frames until the streaming manager's queues are empty and the building routine in
  // hand has ended (at most `frames`).
  void Settle(int frames = 40);

  orvessa::BuildManager* builds_ = nullptr;
  orvessa::SceneManager* input_ = nullptr;
};

}  // namespace build_manager_test
