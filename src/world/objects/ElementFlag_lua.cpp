/*
 * Publishes the map object flag bits to Lua under their C++ names.
 */
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ElementFlag.h"

namespace orvessa {

// The flag bits as integers; combinations are sums of them.
void RegisterElementFlag(lua::LuaState& state) {
  // Adding works as a bitwise or while each flag is added once: NoMovingTip + Monster1 is 1 + 8 =
  // 9, but NoMovingTip twice gives 2, which is MovingBoxRange.
  lua::BindEnum<ElementFlag>(state, "ElementFlag",
                             {{"None", ElementFlag::None},
                              {"NoMovingTip", ElementFlag::NoMovingTip},
                              {"MovingBoxRange", ElementFlag::MovingBoxRange},
                              {"MovingStateIn", ElementFlag::MovingStateIn},
                              {"Monster1", ElementFlag::Monster1},
                              {"Monster2", ElementFlag::Monster2},
                              {"Monster3", ElementFlag::Monster3}});
}

}  // namespace orvessa
