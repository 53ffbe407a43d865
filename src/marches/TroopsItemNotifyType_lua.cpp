/*
 * Publishes the notification kinds to Lua as an enum table under their C++ names; a kind added to
 * the enum reaches the scripts only when it is listed here too.
 */
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsItemNotifyType.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTroopsItemNotifyType(lua::LuaState& state) {
  using T = TroopsItemNotifyType;
  lua::BindEnum<T>(state, "TroopsItemNotifyType",
                   {{"None", T::None},
                    {"ToEmpty", T::ToEmpty},
                    {"TurnTo", T::TurnTo},
                    {"UpdateAnim", T::UpdateAnim}});
}

}  // namespace orvessa
