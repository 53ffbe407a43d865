/*
 * Lets scripts create the mask and use its id, where assigning a different value refreshes the
 * quad through Setid.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/RectMask3D.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterRectMask3D(lua::LuaState& state) {
  lua::ClassBinder<RectMask3D>(state, "RectMask3D")
      .Static("New", lua::ComponentConstructor<RectMask3D>())
      .Property("id", &RectMask3D::id, &RectMask3D::Setid);
}

}  // namespace orvessa
