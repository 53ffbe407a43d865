#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marches/ProceduralMonsterBoss.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"

namespace boss_test {

// A boss whose icon and sight flag the tests can read.
class TestBoss : public orvessa::ProceduralMonsterBoss {
 public:
  engine::SceneObject* Icon() const { return _mainObj.Get(); }
  bool InSightFlag() const { return _inSight; }
  const std::string& Prefab() const { return _prefab; }
};

// Bosses over the real asset cache, the world scene's zoom-level manager (a camera rig whose
// sight distance is the camera distance, the built-in zoom table) and the march manager with its
// TroopsRoot; every script binding in a fresh script state. Templates packed by the real packer,
// named as Helper.GetFullPath names the short names:
//   BossIcon   the far-zoom icon: a sprite
//   BossModel  the 3D model: a mover, the node component (nodeModelHud "Hud"), an animator with
//              the controller "BossController" whose clips "Idle" and "Attack" carry events; an
//              inactive child "Body" with a box collider; "Hud" with a child "Label" carrying a
//              SelfBillboardComp
//   BossPlain  a model with only a box collider (no mover, no animator)
// The boss's script table `bossScript` records its calls in the global list `calls` as
// "Init <id> <object name> <level>" and "Destroy <id> <object name or nil> <level>".
class ProceduralMonsterBossFixture : public cache_test::ResourceMgrFixture {
 protected:
  static constexpr int64_t kId = 7;

  ProceduralMonsterBossFixture();
  ~ProceduralMonsterBossFixture() override;
  void TearDown() override;

  std::vector<lua::Value> Run(const std::string& chunk);
  std::vector<std::string> TakeCalls();

  // Zooms to `level` (0 to 3) and lets the zoom-level manager take it.
  void ZoomTo(int level);
  // A new boss, known to the scripts as `boss`, filled by the scripts' SetMonsterData with the
  // table `fields` (Lua table fields after "info" at cell (6000, 9000) and the templates).
  std::shared_ptr<TestBoss> NewBoss(const std::string& fields = "",
                                    const std::string& model = "BossModel");
  // Runs a fresh generation routine to its end, as the streaming manager does, then steps until
  // the wanted look arrived (the model at levels 0 and 1, else the icon); false when it never
  // did.
  bool Generate(TestBoss& boss);
  // The state the model's animator plays on layer 0 and its "Action", as "<state> <action>".
  static std::string Played(const orvessa::ProceduralMonsterBoss& boss);
  // Steps `seconds` of game time frame by frame, noting every new animator action the model
  // plays (as Played gives it) in order.
  std::vector<std::string> StepNoting(const orvessa::ProceduralMonsterBoss& boss, float seconds);

  lua::LuaState lua_;
  lua::LuaTable script_;
  orvessa::TroopsMgr* manager_ = nullptr;
  engine::SceneObject* troopsRoot_ = nullptr;
  bool packed_ = false;

 private:
  // Once the templates are packed.
  std::optional<testing_support::GameScriptScope> scripts_;
};

}  // namespace boss_test
