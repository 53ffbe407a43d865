// Stand-in until the ProceduralMonsterBoss work lands: makes the class and fills nothing in.
#include "marches/ProceduralMonsterBoss.h"

namespace orvessa {

ProceduralMonsterBoss::ProceduralMonsterBoss() {
  targetType = "";
  monsterType = 1;
}

void ProceduralMonsterBoss::SetMonsterData(int64_t /*id*/, const lua::LuaTable& /*param*/,
                                           const lua::LuaTable& /*scriptTab*/) {}

}  // namespace orvessa
