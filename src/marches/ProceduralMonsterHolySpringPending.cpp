// Stand-in until the ProceduralMonsterHolySpring work lands: makes the class and fills nothing in.
#include "marches/ProceduralMonsterHolySpring.h"

namespace orvessa {

ProceduralMonsterHolySpring::ProceduralMonsterHolySpring() {
  targetType = "";
}

void ProceduralMonsterHolySpring::SetMonsterData(int64_t /*id*/, const lua::LuaTable& /*param*/,
                                                 const lua::LuaTable& /*scriptTab*/) {}

}  // namespace orvessa
