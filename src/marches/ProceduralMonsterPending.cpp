// Stand-in until the ProceduralMonster work lands: makes the class and fills nothing in.
#include "marches/ProceduralMonster.h"

namespace orvessa {

ProceduralMonster::ProceduralMonster() {
  targetType = "";
}

void ProceduralMonster::SetMonsterData(int64_t /*id*/, const lua::LuaTable& /*param*/,
                                       const lua::LuaTable& /*scriptTab*/) {}

}  // namespace orvessa
