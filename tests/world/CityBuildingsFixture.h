#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "world/BuildEntity.h"
#include "world/BuildManager.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/WorldTestScene.h"

namespace city_buildings_test {

// The world scene with the real asset cache and a Lua state with every binding: the zoom-level
// manager on its camera rig (sight distance 20, the view on ground tile (5, 5) at zoom level
// 0), the streaming manager and the building manager, with packed templates:
//   the city root  "Center" and "Builds" (inactive) each with a declutter manager, "Builds"
//                  with a zoom-scaled element at scale 0.5
//   CityCenter     the centre model
//   House          a declutter item on the root, a collider on the child "Hit"
//   Tower          a declutter item on the child "Base", a collider on the child "Hit"
//   the effect templates of the upgrade, the lock of size 7, the upgrade finish and the
//   scaffold "Build/Scaffold"
// AddCity queues the city with the streaming manager itself (without map data no ground tile
// streams in). Every building script made by BuildingScript(id) records "<function> <id> <city>" in
// the global list `calls`; its "OnDataUpdate" adds the local x of the building's scene object as
// the manager hands it out at that moment. The scripts' events are kept in `events`
// ("<name> <city>"); a buildings request is kept, unanswered, until AnswerRequest(city) adds the
// city's buildings 21 (House) and 22 (Tower) and calls the action it was handed.
class CityBuildingsFixture : public cache_test::ResourceMgrFixture {
 protected:
  static constexpr int kTileFive = 165000;
  static constexpr int64_t kOwnCity = 7;
  static constexpr int64_t kForeignCity = 8;

  CityBuildingsFixture();
  ~CityBuildingsFixture() override;

  std::vector<lua::Value> Run(const std::string& chunk);
  std::vector<std::string> TakeCalls();
  std::vector<std::string> TakeEvents();
  // Registers city `id` at map coordinates (x, y) with the recording city script and steps
  // frames until the streaming manager has generated it and its centre arrived.
  std::shared_ptr<orvessa::ProceduralCity> AddCity(int64_t id, int x, int y);
  // Adds building `id` of `city` from the scripts: template `prefab`, offset `pos` (a Lua
  // vector table).
  void AddBuilding(int64_t city, int64_t id, const std::string& prefab,
                   const std::string& pos = "{x = 1, y = 0, z = 2}");
  std::shared_ptr<orvessa::BuildEntity> Building(int64_t city, int64_t id) const;
  // Steps frames until `done`, at most `frames`; whether it came.
  bool StepUntil(const std::function<bool()>& done, int frames = 40);
  // Steps frames until the building has a scene object; it, or none.
  engine::SceneObject* WaitObject(int64_t city, int64_t id);
  // The sight distance becomes `distance` and the zoom-level manager tells its listeners.
  void SetDistance(float distance);
  // Which of the city's containers shows: "Center", "Builds", or "both"/"none".
  static std::string Shown(const orvessa::ProceduralCity& city);

  lua::LuaState lua_;
  bool packed_ = false;
  orvessa::BuildManager* manager_ = nullptr;
  orvessa::ProceduralMgr* streaming_ = nullptr;

 private:
  std::optional<world_test_support::WorldTestScene> scene_;
};

}  // namespace city_buildings_test
