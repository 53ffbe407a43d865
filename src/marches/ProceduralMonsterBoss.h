#pragma once

#include <cstdint>

#include "marches/WorldMonster.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The world boss: a monster drawn at near zoom as one animated 3D model that turns on the spot to
// face its fight, idles with a turning animation while it waits and strikes every few seconds
// while it fights; its icon at far zoom. The world registry takes it from the boss pool. Main
// thread only.
class ProceduralMonsterBoss : public WorldMonster {
 public:
  ProceduralMonsterBoss();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // ---- (helper "boss") ----------------------------------------------------------------
  // ---- end (helper "boss") ------------------------------------------------------------
};

}  // namespace orvessa
