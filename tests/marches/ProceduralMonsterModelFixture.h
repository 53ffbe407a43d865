#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marches/ProceduralMonsterModel.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"

namespace monster_model_test {

// The server clock of the tests; start times are given relative to it.
constexpr int64_t kNow = 1'700'000'000'000;

// Model monsters over the real asset cache: templates packed into bundles by the real packer,
// the world scene's zoom-level manager over a camera rig with the zoom-curve registry, the
// march manager with its TroopsRoot, every script binding in a fresh script state, and the
// monster script table `monsterScript`, which records its calls in the global list `calls`:
//   "Init <id> <object name> <zoom level>"  "Destroy <id> <object name or nil> <zoom level>"
// Templates (each its own bundle, with its material), by the names the monster tables give:
//   "dragon_icon"  the icon: a sprite renderer
//   "dragon"       the model: zoom element, dissolve component, animator with a controller,
//                  node component (nodeModelHud Hud), mover; children Hit (inactive, box
//                  collider), Body (skinned mesh with the material "Dragon"), Hud (a child
//                  Label with the billboard)
//   "statue"       a model with a dissolve component but only a plain mesh, and neither
//                  animator, mover nor zoom element
// Zoom curves (sight distance over 160): AllUIScaleCurve (0) 1.25, MonsterModelEmo 0.7.
class ProceduralMonsterModelFixture : public cache_test::ResourceMgrFixture {
 protected:
  ProceduralMonsterModelFixture();
  ~ProceduralMonsterModelFixture() override;
  void TearDown() override;

  std::vector<lua::Value> Run(const std::string& chunk);
  // The script calls recorded since the last take.
  std::vector<std::string> TakeCalls();

  // A new model monster, known to the scripts as the global `monster`, filled as monster `id`
  // from the table text `param` with the recording script table.
  std::shared_ptr<orvessa::ProceduralMonsterModel> NewMonster(int64_t id, const std::string& param);
  // The monster, known to the scripts as the global `monster`.
  void Expose(const std::shared_ptr<orvessa::ProceduralMonsterModel>& monster);
  // A table text: the dragon's templates at cell (6000, 9000) and the `extra` entries
  // (", status = 4, ...").
  static std::string DragonTable(const std::string& extra = "");
  // Runs the monster's generation routine to its end, as the streaming manager does, then
  // steps frames until the look it asked for arrived and it is ready (at most 30); whether it
  // got ready.
  bool Generate(orvessa::ProceduralMonsterModel& monster);
  // The zoom-level manager at `level` (0 to 3).
  void ZoomTo(int level);

  // The dissolve value of the model's skinned body.
  static float Dissolve(const engine::SceneObject* model);

  lua::LuaState lua_;
  lua::LuaTable script_;
  orvessa::TroopsMgr* manager_ = nullptr;
  engine::Transform* troopsRoot_ = nullptr;
  bool packed_ = false;

 private:
  // Once the templates are packed.
  std::optional<testing_support::GameScriptScope> scripts_;
};

}  // namespace monster_model_test
