#pragma once

// The arena and dungeon set-up that the march fixtures over TroopsIntegrationFixture's scene
// share. Header-only.

#include <string>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "platform/engine/core/SceneObject.h"

namespace battle_march_test {

// Every arena and dungeon scene flag back to outside any arena or dungeon.
inline void ResetBattleSceneFlags() {
  orvessa::ArenaMgr::B_INARENA = false;
  orvessa::ArenaMgr::B_INARENA_BATTLING = false;
  orvessa::DungeonMgr::B_INGUIDE = false;
  orvessa::DungeonMgr::B_INDUNGEON = false;
  orvessa::DungeonMgr::B_INDUNGEON_BTTALING = false;
}

// The arena manager on "Arena" and the dungeon manager on "Dungeon", each its own march root.
struct BattleManagers {
  orvessa::ArenaMgr* arena = nullptr;
  orvessa::DungeonMgr* dungeon = nullptr;
};

inline BattleManagers MakeBattleManagers() {
  return {engine::SceneObject::Create("Arena")->AddComponent<orvessa::ArenaMgr>(),
          engine::SceneObject::Create("Dungeon")->AddComponent<orvessa::DungeonMgr>()};
}

// A chunk defining the script functions `battleTable(id, idx, status)` (the fixture's
// `marchTable(id)` with the slot, the arena status code, `defaultStatus` when none is given,
// and unit type 4), `addArena(id, idx, status)` and `addDungeon(id, idx, status)`, which add
// one with the recording table `march`, each load-over callback noting "loaded <id> <flag>" in
// `calls`.
inline std::string BattleMarchFunctionsChunk(int defaultStatus) {
  return R"(
    function battleTable(id, idx, status)
      local t = marchTable(id)
      t.idx = idx
      t.info.status = status or )" +
         std::to_string(defaultStatus) + R"(
      t.unitType = 4
      return t
    end
    local function loaded(id)
      return function(flag) calls[#calls + 1] = 'loaded ' .. id .. ' ' .. tostring(flag) end
    end
    function addArena(id, idx, status)
      return ArenaMgr.Instance:AddArenaTroops(battleTable(id, idx, status), march, loaded(id))
    end
    function addDungeon(id, idx, status)
      return DungeonMgr.Instance:AddDungeonTroops(battleTable(id, idx, status), march,
                                                  loaded(id))
    end
  )";
}

}  // namespace battle_march_test
