#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "core/settings/CorvaneExtensions.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCorvaneExtensions(lua::LuaState& state) {
  lua::ClassBinder<>(state, "CorvaneExtensions")
      .Static("SetWidth", &CorvaneExtensions::SetWidth)
      .Static("SetHeight", &CorvaneExtensions::SetHeight)
      .Static("SetLocalPositionX", &CorvaneExtensions::SetLocalPositionX)
      .Static("ToVectorXY2", &CorvaneExtensions::ToVectorXY2)
      // A text that is no number raises an error with the conversion's message.
      .Static("ToInt32", &CorvaneExtensions::ToInt32)
      .Static("ToFloat", &CorvaneExtensions::ToFloat);
}

}  // namespace orvessa
