#pragma once

#include <cstdint>

#include "marches/UnitMonster.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The ordinary world monster: a group of sprite-sheet units standing on one map cell, with a move
// and a battle effect, drawn from its model template at zoom levels 0 and 1 and from its icon
// farther out (or not at all). The world registry takes it from the monster pool. Main thread
// only.
class ProceduralMonster : public UnitMonster {
 public:
  // The map monsters' shared formation detail grade, set from the sight distance by streaming.
  static inline int32_t currentLodGrade = 0;

  ProceduralMonster();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // From "guideMonsterId"; above 0 it becomes the unit id of the layout's first entry.
  int32_t guideMonsterId = 0;

 protected:
  void ReadKindKeys(const lua::LuaTable& param) override;
  // The guide monster's unit takes the first entry; no first entry is a layout of no units.
  bool AdjustLayout(MonsterFormation& formation) override;
};

}  // namespace orvessa
