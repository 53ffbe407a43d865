#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "marches/MapBiology.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "world/WorldRegistryFixture.h"

namespace world_monster_integration_test {

// The world's monsters as a game has them: the world registry's scene (streaming unlocked over
// ground tile (5, 5) at zoom level 0, the own city 1 shown there) with the march manager and its
// TroopsRoot, the zoom curves of the model monsters, and the monster templates packed beside
// the registry's by the real packer:
//   UnitIcon    the unit monster's icon: a sprite renderer
//   UnitModel   a box collider, a MonsterFormation of two units of soldier 102 (sheet
//               "monster_sheet"), children "Effects" ("Move", "Battle1", "Battle2", inactive)
//   BossIcon    a sprite
//   BossModel   a mover (no collider of its own), the node component, an animator with the
//               controller "BossController" (clips "Idle" and "Attack" with events), an
//               inactive "Body" with the box collider, "Hud" with a billboard label
//   DragonIcon  a sprite
//   Dragon      zoom element, dissolve component, animator, node component, mover; an inactive
//               "Hit" with the box collider, a skinned "Body" with its own material
// Every monster the scripts add with `add(id, monsterType, extra)` (a table at the view's cell
// with the templates of its kind and the Lua fields in `extra`) shares the script table
// `monster` ("data"."cfg" present), which records "Init <id> <object name> <level>" and
// "Destroy <id> <object name or nil> <level>" in the global list `calls`.
class WorldMonsterIntegrationFixture : public world_registry_test::WorldRegistryFixture {
 protected:
  static constexpr int64_t kOwnCity = 1;

  WorldMonsterIntegrationFixture();
  ~WorldMonsterIntegrationFixture() override;

  // The script calls recorded since the last take.
  std::vector<std::string> TakeCalls();
  // Zooms to `level` (0 to 3) and lets the zoom-level manager take it.
  void ZoomTo(int level);
  // Moves the view by whole ground tiles from tile (5, 5) to (tile, tile).
  void MoveViewToTile(int tile);
  // The registered monster of `id` as a map creature (null when there is none).
  static std::shared_ptr<orvessa::MapBiology> Monster(int64_t id);
  // Steps frames until every listed monster is ready (at most 60); whether they all got ready.
  bool StepUntilReady(const std::vector<int64_t>& ids);

  orvessa::TroopsMgr* manager_ = nullptr;
  engine::SceneObject* troopsRoot_ = nullptr;
};

}  // namespace world_monster_integration_test
