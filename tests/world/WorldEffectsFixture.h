#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "overlays/ProceduralIcons.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/LogCapture.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldTestScene.h"

namespace world_effects_test {

// The world scene with the real asset cache, as the registry tests have it (zoom-level manager
// on its camera rig, streaming manager, every binding in a Lua state, the view on ground tile
// (5, 5) at zoom level 0), with the assets of the effects, icon sets and area maps packed by the
// real packer:
//   FadeFx      an effect template whose inactive child "Inner" carries an Anim_Widget
//   PlainFx     an effect template without one
//   data/icons/set.json    icon-set data of the points (1, 10, 20), (2, 30, 40), (1, 50, 60)
//   data/icons/bad.json    icon-set data whose second point has two values
//   data/icons/mesh.json   icon-set data of three kinds (0 and 2 quads around the anchor, 1 a
//                          triangle) and the points (0, 1000, 2000), (1, 3000, 4000),
//                          (0, 5000, 6000), drawn by "Prefabs/IconSets/Flags.prefab"
//   data/icons/shortuv.json, outside.json, partial.json  the same with kind 1 broken: two
//                          texture coordinates, a triangle index 3, four indices
//   data/icons/nomesh.json, unsafe.json, plain.json  the same without a mesh template, with
//                          "../Flags.prefab", with a template lacking LodIconSet
//   data/icons/wide.json   no kinds, the points (300, 1, 2) and (70000, 3, 4)
//   Prefabs/MapFlag/SymMainRoot.prefab  the icon sets' root; Prefabs/IconSets/Flags.prefab a
//                          mesh filter, renderer and LodIconSet; .../Plain.prefab nothing
//   data/areas/ctrl.bytes  an area byte map of 20 x 20 cells (a 2 x 2 tile map): the byte of
//                          cell (x, y) is (x + y) % 5
//   data/areas/short.bytes one byte short of that
// The scripts' log lines are kept in the global lists `logged` (printd) and `warned` (warning);
// the engine's log lines in `log_`.
class WorldEffectsFixture : public cache_test::ResourceMgrFixture {
 protected:
  static constexpr int kTileFive = 165000;
  static constexpr const char* kIconData = "data/icons/set.json";
  static constexpr const char* kIconMeshData = "data/icons/mesh.json";
  static constexpr const char* kIconMeshTemplate = "Prefabs/IconSets/Flags.prefab";

  WorldEffectsFixture();
  ~WorldEffectsFixture() override;

  std::vector<lua::Value> Run(const std::string& chunk);
  std::vector<std::string> TakeWarned();
  // Steps frames until `done`, at most `frames`; whether it came.
  bool StepUntil(const std::function<bool()>& done, int frames = 30);
  // The icon set under `id` (none when it is not one).
  static std::shared_ptr<orvessa::ProceduralIcons> IconSet(int64_t id);
  // The points the set holds, as its data load hands them back.
  static orvessa::ProceduralIcons::Points PointsOf(orvessa::ProceduralIcons& icons);

  testing_support::LogCapture log_;
  lua::LuaState lua_;
  bool packed_ = false;
  orvessa::ProceduralMgr* streaming_ = nullptr;

 private:
  std::optional<world_test_support::WorldTestScene> scene_;
};

}  // namespace world_effects_test
