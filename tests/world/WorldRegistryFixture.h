#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldAccess.h"
#include "world/WorldTestScene.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"

namespace world_registry_test {

// The fields the registry fills on a map object, read through the classes' own members.
struct ElementPeek : orvessa::ProceduralElememt {
  static int32_t IconState(const orvessa::ProceduralLua& o) {
    return o.*(&ElementPeek::_iconState);
  }
  static int32_t IconHoldLod(const orvessa::ProceduralLua& o) {
    return o.*(&ElementPeek::_iconHoldLod);
  }
  static const std::string& IconPrefab(const orvessa::ProceduralLua& o) {
    return o.*(&ElementPeek::_iconPrefab);
  }
  static const std::string& ModelPrefab(const orvessa::ProceduralLua& o) {
    return o.*(&ElementPeek::_modelPrefab);
  }
  static const std::string& Prefab(const orvessa::ProceduralLua& o) {
    return o.*(&ElementPeek::_prefab);
  }
  static const engine::Color& DrawColor(const orvessa::ProceduralLua& o) {
    return o.*(&ElementPeek::_drawColor);
  }
  static const std::map<std::string, std::string>& DynParams(const orvessa::ProceduralLua& o) {
    return o.*(&ElementPeek::_dynParams);
  }
  static float Yaw(const orvessa::ProceduralElememt& o) { return o.*(&ElementPeek::_yaw); }
  static const std::vector<int32_t>& MovingRange(const orvessa::ProceduralElememt& o) {
    return o.*(&ElementPeek::_movingCheckRange);
  }
  static float SightBorder(const orvessa::ProceduralBase& o) {
    return o.*(&ElementPeek::_sightBorderSize);
  }
  static int32_t X(const orvessa::ProceduralBase& o) { return o.*(&ElementPeek::_x); }
  static int32_t Z(const orvessa::ProceduralBase& o) { return o.*(&ElementPeek::_z); }
};

struct CreaturePeek : orvessa::ProceduralCreature {
  static float Scale(const orvessa::ProceduralCreature& o) { return o.*(&CreaturePeek::_scale); }
  static const std::string& Prefab(const orvessa::ProceduralCreature& o) {
    return o.*(&CreaturePeek::_prefab);
  }
  static const engine::Color& Color(const orvessa::ProceduralCreature& o) {
    return o.*(&CreaturePeek::_drawColor);
  }
};

// The world scene with the real asset cache and a Lua state with every binding: the zoom-level
// manager on its camera rig, the streaming manager, and packed templates: the city root (with
// "Center" and "Builds"), the centre model "Hero" ("prefabs/hero.prefab") and the element model
// "ElemModel". The view stands on ground tile (5, 5) at zoom level 0. The scripts' log lines
// are kept in the global lists `logged` (printd) and `warned` (warning).
class WorldRegistryFixture : public cache_test::ResourceMgrFixture {
 protected:
  // Map coordinates of the centre of ground tile (5, 5): 990 world units, 165 grids.
  static constexpr int kTileFive = 165000;
  // One ground tile in map coordinates.
  static constexpr int kTile = 30000;

  WorldRegistryFixture();
  ~WorldRegistryFixture() override;

  // The bundle entries of the templates above, for a fixture that packs its own beside them.
  static std::string RegistryBundles();

  // Runs a chunk in the test state and returns its results.
  std::vector<lua::Value> Run(const std::string& chunk);
  // The table a chunk returns.
  lua::LuaTable Table(const std::string& chunk);
  // The parameters {info = {x =, y =}} with `extra` fields ("model = 'x'").
  lua::LuaTable Params(int x, int y, const std::string& extra = "");
  // The script log lines since the last take.
  std::vector<std::string> TakeLogged();
  std::vector<std::string> TakeWarned();
  // Queues `object` for generation and steps frames until `done`; false when it never is.
  bool GenerateUntil(const std::shared_ptr<orvessa::ProceduralBase>& object,
                     const std::function<bool()>& done);

  lua::LuaState lua_;
  bool packed_ = false;
  orvessa::ProceduralMgr* streaming_ = nullptr;
  orvessa::World* world_ = nullptr;

 private:
  std::optional<world_test_support::WorldTestScene> scene_;
};

}  // namespace world_registry_test
