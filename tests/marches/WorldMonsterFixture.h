#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marches/TroopsMgr.h"
#include "marches/WorldMonster.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "resources/cache/CacheBundleEntries.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"

namespace world_monster_test {

// The world scene as the monsters use it, over the real asset cache:
// - a camera rig with the zoom-level manager (its built-in zoom table), at zoom level 0;
// - the march manager with its TroopsRoot ("TroopsRoot"), the own player "p1", and the unit
//   templates: soldier ids 200000 and above through its unit table (its common unit template
//   kBigUnitTemplate, whose unit has a child "Big"), smaller ones through the sheet names
//   (kNamedSheetId → "monster_sheet", any other the manager's default sheet);
// - every script binding in a fresh script state, and the monster script table `monster` with
//   "data"."cfg", which records its calls in the global list `calls` as
//   "Init <id> <object name> <level>" and "Destroy <id> <object name or nil> <level>";
//   `bare` is the same table without "data".
// Templates packed into bundles by the real packer when the test starts (SetUp), each named as
// Helper.GetFullPath names a short template name:
//   MonsterIcon   tagged "Icon", a sprite renderer and a box collider
//   MonsterModel  a box collider, a MonsterFormation of two units (id 101 at row 1, column 2;
//                 an empty entry; id kBigUnitId at row 2.5, column 1), children "Effects" (with
//                 "Move", "Battle1", "Battle2", inactive) and an inactive "Body"
//   MonsterEmpty  the same with a layout of no units
//   MonsterBare   the same children, no MonsterFormation
//   the unit templates: a root "Unit" with a sprite-sheet child "Body" of every animation kind
// Subclasses add their own templates with AddTemplate in their constructors.
class WorldMonsterFixture : public cache_test::ResourceMgrFixture {
 protected:
  static constexpr int32_t kBigUnitId = 200001;
  static constexpr int32_t kNamedSheetId = 102;
  static constexpr const char* kBigUnitTemplate = "prefabs/troop/bigunit.prefab";

  WorldMonsterFixture();
  ~WorldMonsterFixture() override;
  void SetUp() override;
  void TearDown() override;

  // Writes a template (its scene text) and packs it with the others at SetUp.
  void AddTemplate(const std::string& path, const std::string& text);

  // Zooms to `level` (0 to 3) and lets the zoom-level manager take it.
  void ZoomTo(int level);
  // Runs a chunk in the test's state; its results.
  std::vector<lua::Value> Run(const std::string& chunk);
  // A monster table: "info" at map cell (6000, 9000), icon "MonsterIcon", model `model`, then
  // the Lua fields in `extra` ("status = 4, direction = 90").
  lua::LuaTable MonsterTable(const std::string& model = "MonsterModel",
                             const std::string& extra = "");
  // The script calls recorded since the last take.
  std::vector<std::string> TakeCalls();
  // Runs a fresh generation routine of the monster to its end, as streaming does, then steps
  // `frames` frames so that the loads it started (the look, then its units) arrive.
  void Generate(orvessa::WorldMonster& monster, int frames = 30);

  lua::LuaState lua_;
  lua::LuaTable script_;
  lua::LuaTable bareScript_;
  orvessa::TroopsMgr* manager_ = nullptr;
  engine::SceneObject* troopsRoot_ = nullptr;
  bool packed_ = false;

 private:
  cache_test::BundleEntries bundles_;
  // From SetUp on.
  std::optional<testing_support::GameScriptScope> scripts_;
};

}  // namespace world_monster_test
