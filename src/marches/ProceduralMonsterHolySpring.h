#pragma once

#include <cstdint>

#include "marches/WorldMonster.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The holy-spring monster: the unit monster with the scene parts of the holy spring (its units
// under "MonsterObj", a rune node with an item container). Taken from its own pool, which no
// monster type selects. Main thread only.
class ProceduralMonsterHolySpring : public WorldMonster {
 public:
  ProceduralMonsterHolySpring();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // ---- (helper "monster") ----------------------------------------------------------------
  // ---- end (helper "monster") ------------------------------------------------------------
};

}  // namespace orvessa
