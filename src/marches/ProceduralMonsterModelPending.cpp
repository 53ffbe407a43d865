// Stand-in until the ProceduralMonsterModel work lands: makes the class and fills nothing in.
#include "marches/ProceduralMonsterModel.h"

namespace orvessa {

ProceduralMonsterModel::ProceduralMonsterModel() {
  targetType = "";
  monsterType = 1;
}

void ProceduralMonsterModel::SetMonsterData(int64_t /*id*/, const lua::LuaTable& /*param*/,
                                            const lua::LuaTable& /*scriptTab*/) {}

}  // namespace orvessa
