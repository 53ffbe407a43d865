#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "world/BuildManager.h"
#include "world/BuildNpc.h"
#include "world/NpcContainer.h"
#include "world/ProceduralMgr.h"
#include "world/WorldTestScene.h"

namespace city_npc_test {

// The world scene with the real asset cache and a Lua state with every binding: the zoom-level
// manager on its camera rig (sight distance 20), the streaming manager and the building
// manager, and packed templates:
//   "Prefabs/Npc/NpcDummy.prefab"  the NPC container: NpcContainer, animList {0, 1} (Idle when
//                                  standing, Walk when walking), speed 0.1
//   "Prefabs/Npc/Walker.prefab"    an NPC model: a TexSheetAnimBehaviour over a first child
//                                  "Body" whose unit definition holds Idle, Walk and Dead
//                                  and names its sprite as the normal sheet
// The own city 7 stands at map coordinates (165000, 165000), world (990, 0, 990). The script
// function MakeNpc(t) gives an NPC table functions "Init", "OnMoveEnd" and "Destroy" that
// append "Init <id>", "OnMoveEnd <id>", "Destroy <id>" to the global list `calls`; `warned`
// keeps the script warnings.
class CityNpcFixture : public cache_test::ResourceMgrFixture {
 protected:
  static constexpr int64_t kCity = 7;
  static constexpr const char* kWalker = "Prefabs/Npc/Walker.prefab";

  CityNpcFixture();
  ~CityNpcFixture() override;

  std::vector<lua::Value> Run(const std::string& chunk);
  std::vector<std::string> TakeCalls();
  std::vector<std::string> TakeWarned();
  // The city's world position.
  engine::Vector3 CityPos() const;
  // The NPC of that id, or none.
  std::shared_ptr<orvessa::BuildNpc> Npc(int64_t id) const;
  // The NPC's container, or none.
  orvessa::NpcContainer* ContainerOf(int64_t id) const;
  // Steps frames until the NPC's container shows a model; false when it never does.
  bool WaitModel(int64_t id);
  // The sight distance becomes `distance`, and the building manager hears of it.
  void SetDistance(float distance);
  // Adds an NPC from Lua: BuildManager.AddNpcObject(id, MakeNpc{<fields>}, true).
  void AddNpc(int64_t id, const std::string& fields);
  // Points of an "lPos" list, in world units (written as thousandths).
  static std::string Path(const std::vector<engine::Vector3>& points);
  // The container's position relative to the city.
  engine::Vector3 OffsetOf(int64_t id) const;

  lua::LuaState lua_;
  bool packed_ = false;
  orvessa::BuildManager* manager_ = nullptr;
  orvessa::ProceduralMgr* streaming_ = nullptr;

 private:
  std::optional<world_test_support::WorldTestScene> scene_;
};

}  // namespace city_npc_test
