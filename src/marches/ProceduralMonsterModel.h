#pragma once

#include <cstdint>

#include "marches/WorldMonster.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The model monster: one skinned 3D model that walks, turns and attacks through its animator,
// scales with the zoom by its own curve or a fixed size and dissolves when it dies; its icon at
// far zoom. The world registry makes it new. Main thread only.
class ProceduralMonsterModel : public WorldMonster {
 public:
  ProceduralMonsterModel();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // ---- (helper "model") ----------------------------------------------------------------
  // ---- end (helper "model") ------------------------------------------------------------
};

}  // namespace orvessa
