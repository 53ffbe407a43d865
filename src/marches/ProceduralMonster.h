#pragma once

#include <cstdint>

#include "marches/WorldMonster.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The ordinary world monster: a group of sprite-sheet units standing on one map cell, with a move
// and a battle effect, drawn from its model template at zoom levels 0 and 1 and from its icon
// farther out (or not at all). The world registry takes it from the monster pool. Main thread
// only.
class ProceduralMonster : public WorldMonster {
 public:
  // The map monsters' shared formation detail grade, set from the sight distance by streaming.
  static inline int32_t currentLodGrade = 0;

  ProceduralMonster();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // ---- (helper "monster") ----------------------------------------------------------------
  // ---- end (helper "monster") ------------------------------------------------------------
};

}  // namespace orvessa
