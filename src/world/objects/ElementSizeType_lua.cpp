/*
 * Publishes the footprint classes of map objects to Lua under their C++ names.
 */
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ElementSizeType.h"

namespace orvessa {

void RegisterElementSizeType(lua::LuaState& state) {
  // These are consecutive values, not bits, so they must not be combined: City + Element is 1 + 2
  // = 3, which reads as Monster.
  lua::BindEnum<ElementSizeType>(state, "ElementSizeType",
                                 {{"None", ElementSizeType::None},
                                  {"City", ElementSizeType::City},
                                  {"Element", ElementSizeType::Element},
                                  {"Monster", ElementSizeType::Monster},
                                  {"ElementLittle", ElementSizeType::ElementLittle},
                                  {"MonsterBoss", ElementSizeType::MonsterBoss}});
}

}  // namespace orvessa
